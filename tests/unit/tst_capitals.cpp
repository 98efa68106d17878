// Dialog texts in capitals by the rules of the app's language, whatever
// language the device speaks: Greek capitals carry no accents, Turkish has a
// dotted capital I, and a German address stays German on a Turkish device.
// Only the share dialog's fixed English header takes the device's rules.
//
// The device's language is the process's locale, read once when Qt starts,
// so each case runs in a child of this program started with that locale.

#include "Items/Alerts/Alert_Delete.h"
#include "Items/Alerts/Alert_Share.h"
#include "Items/Alerts/Alert_Yes.h"
#include "Screens/MainScreen_handler.h"
#include "Sprache/Lang.h"
#include "display/Stage.h"
#include "eigeneKlasse/AppVars.h"
#include "myFields/MyTextfield.h"
#include "support/ManualClock.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

#include <cstdio>

namespace {

// In the child: the app in language `code`, the dialogs on a real stage;
// prints the capitals they show, one text a line.
int showCapitals(const QString &code, const QString &header, const QString &message)
{
    TestEnv env;
    AppVars::start();
    Lang::select_lang(Lang::indexOfCode(code));
    ManualClock clock;
    Stage stage;
    auto *ms = new MainScreen_handler;
    stage.setRoot(ms);
    stage.resize(480, 800);
    auto *question = new Alert_Yes;
    question->header = header;
    question->message = message;
    ms->addChild(question);
    auto *share = new Alert_Share;
    ms->addChild(share);
    auto *photoDelete = new Alert_Delete;
    ms->addChild(photoDelete);
    const QStringList lines{question->headerField()->text(), question->messageField()->text(),
                            share->headerField()->text(), photoDelete->textField()->text(),
                            QLocale::system().name()};
    std::fputs(qPrintable(lines.join(QLatin1Char('\n')) + QLatin1Char('\n')), stdout);
    return 0;
}

} // namespace

class tst_Capitals : public QObject {
    Q_OBJECT

private slots:
    void capitalsOfTheAppsLanguage_data();
    void capitalsOfTheAppsLanguage();
};

void tst_Capitals::capitalsOfTheAppsLanguage_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("headerShown");
    QTest::addColumn<QString>("messageShown");
    QTest::addColumn<QString>("shareShown");
    QTest::addColumn<QString>("deleteShown");

    QTest::newRow("Greek app, German device")
        << "de_DE.UTF-8"
        << "el" << QStringLiteral("Διαγραφή;") << QStringLiteral("Οδός Ερμού 1")
        << QStringLiteral("ΔΙΑΓΡΑΦΗ;") << QStringLiteral("ΟΔΟΣ ΕΡΜΟΥ 1") << "SHARE"
        << QStringLiteral("ΔΙΑΓΡΑΦΗ;");
    QTest::newRow("Turkish app, English device")
        << "en_US.UTF-8"
        << "tr" << QStringLiteral("Silinsin mi?") << QStringLiteral("İstiklal Caddesi")
        << QStringLiteral("SİLİNSİN Mİ?") << QStringLiteral("İSTİKLAL CADDESİ") << "SHARE"
        << QStringLiteral("SİLİNSİN Mİ?");
    QTest::newRow("German app, Turkish device")
        << "tr_TR.UTF-8"
        << "de" << QStringLiteral("Löschen?") << QStringLiteral("Marienplatz 1")
        << QStringLiteral("LÖSCHEN?") << QStringLiteral("MARIENPLATZ 1") << "SHARE"
        << QStringLiteral("LÖSCHEN?");
    QTest::newRow("English app, Turkish device")
        << "tr_TR.UTF-8"
        << "en" << QStringLiteral("Delete item?") << QStringLiteral("Via Indipendenza")
        << QStringLiteral("DELETE ITEM?") << QStringLiteral("VIA INDIPENDENZA") << "SHARE"
        << QStringLiteral("DELETE ?");
}

void tst_Capitals::capitalsOfTheAppsLanguage()
{
    QFETCH(QString, device);
    QFETCH(QString, language);
    QFETCH(QString, header);
    QFETCH(QString, message);
    QFETCH(QString, headerShown);
    QFETCH(QString, messageShown);
    QFETCH(QString, shareShown);
    QFETCH(QString, deleteShown);

    QProcess child;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("LC_ALL"), device);
    e.insert(QStringLiteral("LANG"), device);
    e.insert(QStringLiteral("LANGUAGE"), device.left(2));
    e.insert(QStringLiteral("PINVALE_CAPITALS_CHILD"), QStringLiteral("1"));
    e.insert(QStringLiteral("CAPITALS_LANGUAGE"), language);
    e.insert(QStringLiteral("CAPITALS_HEADER"), header);
    e.insert(QStringLiteral("CAPITALS_MESSAGE"), message);
    child.setProcessEnvironment(e);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    const QStringList shown =
        QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
    QVERIFY2(shown.size() >= 5, qPrintable(shown.join(QLatin1Char('|'))));
    QCOMPARE(shown.at(0), headerShown);
    QCOMPARE(shown.at(1), messageShown);
    // A fixed English text, in capitals by the device's rules: without an i,
    // the same on every device.
    QCOMPARE(shown.at(2), shareShown);
    // The photo's delete question, the string table's text.
    QCOMPARE(shown.at(3), deleteShown);
    // The child did run on a device of that language.
    QCOMPARE(shown.at(4), device.left(5));
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("PINVALE_CAPITALS_CHILD")) {
        QApplication app(argc, argv);
        return showCapitals(qEnvironmentVariable("CAPITALS_LANGUAGE"),
                            qEnvironmentVariable("CAPITALS_HEADER"),
                            qEnvironmentVariable("CAPITALS_MESSAGE"));
    }
    QApplication app(argc, argv);
    tst_Capitals test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_capitals.moc"
