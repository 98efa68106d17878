// The CSV and vCard exports as other programs read them: Python's csv module
// with ";" as the separator and the vobject library, each given names and
// addresses that hold separators, quotes, line breaks, backslashes, emoji and
// right-to-left text. A field that comes back split, cut or merged with the
// next is a file the user's spreadsheet or address book gets wrong.

#include "support/TestEnv.h"
#include "support/TestPosition.h"

#include "Sprache/Lang.h"
#include "eigeneKlasse/AppVars.h"
#include "files/PositionExport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Debian's own interpreter first: the Debian packages of the readers are
// installed for it, whatever else comes first on the PATH.
QString pythonWith(const QString &module)
{
    QStringList candidates{QStringLiteral("/usr/bin/python3")};
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (!onPath.isEmpty()) candidates.append(onPath);
    for (const QString &python : std::as_const(candidates)) {
        if (!QFile::exists(python)) continue;
        QProcess p;
        p.start(python, {QStringLiteral("-c"), QStringLiteral("import ") + module});
        if (p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            return python;
    }
    return QString();
}

// Runs `script` on `file`; its standard output is one JSON document.
QJsonDocument runReader(const QString &python, const char *script, const QString &file)
{
    QProcess p;
    p.start(python, {QStringLiteral("-c"), QString::fromLatin1(script), file});
    if (!p.waitForFinished(20000) || p.exitCode() != 0) {
        qWarning().noquote() << "reader failed:" << p.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput());
}

const char *kCsvReader = R"(
import csv, json, sys
with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:
    print(json.dumps(list(csv.reader(f, delimiter=';'))))
)";

const char *kVcardReader = R"(
import json, sys, vobject
with open(sys.argv[1], encoding='utf-8', newline='') as f:
    card = vobject.readOne(f.read())
print(json.dumps({
    'given': card.n.value.given, 'family': card.n.value.family, 'fn': card.fn.value,
    'street': card.adr.value.street, 'city': card.adr.value.city,
    'note': card.note.value,
}))
)";

PositionVO recordOf(const QString &name, const QString &oneLine)
{
    return TestPosition()
        .named(name)
        .address(oneLine)
        .taken(QStringLiteral("06.07.2015"), QStringLiteral("14:11:05"))
        .at(53.3385, -6.2376)
        .accuracy(12);
}

QString written(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return QString();
    return path;
}

} // namespace

class tst_ExportReaders : public QObject {
    Q_OBJECT

private slots:
    void csvReadsBackEveryField_data() { hardNames(); }
    void csvReadsBackEveryField();
    void vcardReadsBackNameAndAddress_data() { hardNames(); }
    void vcardReadsBackNameAndAddress();

private:
    static void hardNames();
};

void tst_ExportReaders::hardNames()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");

    const QString street = QStringLiteral("Main Street 1, Sampletown, Germany");
    QTest::newRow("plain") << QStringLiteral("Car") << street;
    QTest::newRow("separator") << QStringLiteral("Home; work") << street;
    QTest::newRow("separators only") << QStringLiteral(";;") << street;
    QTest::newRow("comma") << QStringLiteral("Smith, John") << street;
    QTest::newRow("double quotes") << QStringLiteral("The \"old\" house") << street;
    QTest::newRow("a lone quote") << QStringLiteral("\"") << street;
    QTest::newRow("apostrophe") << QStringLiteral("Mum's") << street;
    QTest::newRow("line break") << QStringLiteral("first\nsecond") << street;
    QTest::newRow("backslash") << QStringLiteral("C:\\photos\\n") << street;
    QTest::newRow("everything") << QStringLiteral("a;b,\"c\"\\d\ne") << street;
    QTest::newRow("emoji") << QStringLiteral("🚗 parked 🅿️") << street;
    QTest::newRow("right-to-left")
        << QStringLiteral("البيت") << QStringLiteral("שדרות רוטשילד 1, תל אביב, ישראל");
    QTest::newRow("mixed directions") << QStringLiteral("Work עבודה; 🏢") << street;
    QTest::newRow("separator in the address")
        << QStringLiteral("Flat") << QStringLiteral("Flat 2; Back Yard, Sampletown");
    QTest::newRow("quote in the address")
        << QStringLiteral("Pub") << QStringLiteral("\"The Crown\", High Street 5, Oxford");
}

void tst_ExportReaders::csvReadsBackEveryField()
{
    QFETCH(QString, name);
    QFETCH(QString, address);
    TestEnv env;
    const QString python = pythonWith(QStringLiteral("csv"));
    if (python.isEmpty()) QSKIP("no python3 on this machine");

    // The hard record between two plain ones: it must neither take from
    // nor give to its neighbours.
    QList<PositionVO> list{recordOf(QStringLiteral("Before"), QStringLiteral("A Road 1, Town")),
                           recordOf(name, address),
                           recordOf(QStringLiteral("After"), QStringLiteral("B Road 2, Town"))};
    QTemporaryDir dir;
    const QString file =
        written(dir, QStringLiteral("Pinvale.csv"), PositionExport::csvContent(list));
    QVERIFY(!file.isEmpty());
    const QJsonArray rows = runReader(python, kCsvReader, file).array();
    QCOMPARE(rows.size(), 3);

    for (int i = 0; i < 3; ++i) {
        const PositionVO &r = list.at(i);
        QString slashed = r.adresse;
        slashed.replace(QLatin1Char('\n'), QLatin1Char('/'));
        // Each field after the first keeps the blank of its separator; the
        // line's closing ";" gives one empty field at the end.
        const QStringList expected{r.datum,
                                   QLatin1Char(' ') + r.zeit,
                                   QLatin1Char(' ') + r.myname_text,
                                   QLatin1Char(' ') + slashed,
                                   QLatin1Char(' ') + r.breitengrad,
                                   QLatin1Char(' ') + r.laengengrad,
                                   QString()};
        QStringList actual;
        for (const QJsonValue &v : rows.at(i).toArray())
            actual.append(v.toString());
        QCOMPARE(actual, expected);
    }
}

void tst_ExportReaders::vcardReadsBackNameAndAddress()
{
    QFETCH(QString, name);
    QFETCH(QString, address);
    TestEnv env;
    Lang::select_lang(Lang::indexOfCode(QStringLiteral("en")));
    const QString python = pythonWith(QStringLiteral("vobject"));
    if (python.isEmpty()) QSKIP("no python3 with vobject (Debian package python3-vobject)");

    PositionVO r = recordOf(name, address);
    QTemporaryDir dir;
    const QString file =
        written(dir, QStringLiteral("Pinvale.vcf"), PositionExport::vcardContent(r));
    QVERIFY(!file.isEmpty());
    const QJsonObject card = runReader(python, kVcardReader, file).object();
    QVERIFY(!card.isEmpty());

    // The position's name is the given name, the family name stays empty, and
    // the whole one-line address is the street: nothing spills into the town.
    QCOMPARE(card.value(QLatin1String("given")).toString(), name);
    QCOMPARE(card.value(QLatin1String("family")).toString(), QString());
    QCOMPARE(card.value(QLatin1String("fn")).toString(), name);
    QCOMPARE(card.value(QLatin1String("street")).toVariant(), QVariant(address));
    QCOMPARE(card.value(QLatin1String("city")).toString(), QString());
    QCOMPARE(card.value(QLatin1String("note")).toString(),
             QStringLiteral(" SERVICE FROM: ") + AppVars::Application_name);
}

QTEST_GUILESS_MAIN(tst_ExportReaders)
#include "tst_export_readers.moc"
