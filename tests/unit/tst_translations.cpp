// The compiled translations of the 35 languages besides English. Lang looks
// every text up by context "Lang", the English text and the key name, so a
// file whose source or key name drifts from Lang::translatedKeys would leave
// that key empty on screen. The key list comes from Lang itself for that reason.

#include "Sprache/Lang.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>
#include <QTranslator>

namespace {

const QStringList kCodes{
    QStringLiteral("ca"), QStringLiteral("cs"),    QStringLiteral("da"),    QStringLiteral("de"),
    QStringLiteral("et"), QStringLiteral("es"),    QStringLiteral("eu"),    QStringLiteral("fr"),
    QStringLiteral("gl"), QStringLiteral("hr"),    QStringLiteral("id"),    QStringLiteral("it"),
    QStringLiteral("lv"), QStringLiteral("lt"),    QStringLiteral("hu"),    QStringLiteral("nl"),
    QStringLiteral("no"), QStringLiteral("pl"),    QStringLiteral("pt"),    QStringLiteral("ro"),
    QStringLiteral("sk"), QStringLiteral("sl"),    QStringLiteral("sr"),    QStringLiteral("fi"),
    QStringLiteral("sv"), QStringLiteral("tr"),    QStringLiteral("el"),    QStringLiteral("ru"),
    QStringLiteral("bg"), QStringLiteral("uk"),    QStringLiteral("vi"),    QStringLiteral("ja"),
    QStringLiteral("ko"), QStringLiteral("zh_CN"), QStringLiteral("zh_TW"),
};

QString qmPath(const QString &code)
{
    return QStringLiteral(":/i18n/pinvale_%1.qm").arg(code);
}

QString translated(const QTranslator &tr, const char *key)
{
    for (const Lang::Key &k : Lang::translatedKeys) {
        if (qstrcmp(k.name, key) == 0) return tr.translate("Lang", k.english, k.name);
    }
    return QString();
}

} // namespace

class tst_Translations : public QObject {
    Q_OBJECT

private slots:
    void keyTableHoldsTheTranslatedKeysOnce();
    void resourceHoldsExactlyTheLanguageFiles();
    void everyKeyIsTranslated_data();
    void everyKeyIsTranslated();
};

void tst_Translations::keyTableHoldsTheTranslatedKeysOnce()
{
    // A repeated name would hide a key that no language is checked for, and
    // the eight keys that stay English in every language have no translation.
    TestEnv env;
    const QSet<QString> fixed{QStringLiteral("ok"),
                              QStringLiteral("server_choose"),
                              QStringLiteral("picture"),
                              QStringLiteral("more_pics"),
                              QStringLiteral("device"),
                              QStringLiteral("reset"),
                              QStringLiteral("erase_backround"),
                              QStringLiteral("abort")};
    QSet<QString> names;
    for (const Lang::Key &k : Lang::translatedKeys) {
        const QString name = QLatin1String(k.name);
        QVERIFY2(!names.contains(name), k.name);
        QVERIFY2(!fixed.contains(name), k.name);
        QVERIFY2(k.field != nullptr, k.name);
        QVERIFY2(k.english != nullptr && *k.english != '\0', k.name);
        names.insert(name);
    }
    QCOMPARE(names.size(), 35);
}

void tst_Translations::resourceHoldsExactlyTheLanguageFiles()
{
    TestEnv env;
    QSet<QString> expected;
    for (const QString &code : kCodes)
        expected.insert(QStringLiteral("pinvale_%1.qm").arg(code));
    const QStringList entries = QDir(QStringLiteral(":/i18n")).entryList(QDir::Files);
    const QSet<QString> present(entries.cbegin(), entries.cend());
    QCOMPARE(present - expected, QSet<QString>());
    QCOMPARE(expected - present, QSet<QString>());
}

void tst_Translations::everyKeyIsTranslated_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : kCodes)
        QTest::newRow(qPrintable(code)) << code;
}

void tst_Translations::everyKeyIsTranslated()
{
    TestEnv env;
    QFETCH(QString, code);
    const QString path = qmPath(code);
    QVERIFY2(QFile::exists(path), qPrintable(path + QStringLiteral(" is not in the resources")));
    QTranslator tr;
    QVERIFY2(tr.load(path), qPrintable(path));

    for (const Lang::Key &k : Lang::translatedKeys) {
        const QString text = tr.translate("Lang", k.english, k.name);
        QVERIFY2(!text.isEmpty(),
                 qPrintable(code + QStringLiteral(": no text for ") + QLatin1String(k.name)));
        // A sentence of three or more words is never the same in another
        // language; an equal text means the English was copied in by mistake.
        const QString english = QString::fromUtf8(k.english);
        if (english.count(QLatin1Char(' ')) >= 2) {
            QVERIFY2(text != english, qPrintable(code + QStringLiteral(": still English for ") +
                                                 QLatin1String(k.name)));
        }
    }

    // These pairs sit side by side as buttons; the same text twice would
    // come from a shifted or duplicated line in the file.
    QVERIFY(translated(tr, "yes") != translated(tr, "no"));
    QVERIFY(translated(tr, "later") != translated(tr, "never"));
}

QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"
