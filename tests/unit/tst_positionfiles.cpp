// Positions in the open formats: export then import gives back the same
// records, other programs' readers understand the files, and hostile files
// are refused or trimmed with a reason.

#include "TestEnv.h"

#include "eigeneKlasse/PositionFiles.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using PositionFiles::Format;

Q_DECLARE_METATYPE(PositionFiles::Format)

namespace {

QList<PositionVO> sampleRecords()
{
    const QDateTime t1(QDate(2026, 3, 14), QTime(9, 26, 53));
    const QDateTime t2(QDate(2025, 12, 31), QTime(23, 59, 59));
    QList<PositionVO> list;
    list << PositionFiles::makeRecord(48.13743, 11.57549, QStringLiteral("Büro"),
                                      QStringLiteral("Marienplatz 1, 80331 München, Germany"), t1,
                                      QString())
         << PositionFiles::makeRecord(-33.8567844, 151.2152967, QStringLiteral("Opera 🎭"),
                                      QStringLiteral("Bennelong Point, Sydney NSW 2000, Australia"),
                                      t2, QStringLiteral("/home/u/Documents/Pinvale/p.jpg"))
         << PositionFiles::makeRecord(31.7767, 35.2345, QStringLiteral("העיר העתיקה"),
                                      QStringLiteral("Old City, Jerusalem"), t1, QString());
    return list;
}

// The Debian interpreter, which has the packaged readers (a developer's
// own python3 on PATH may not).
QString debianPython()
{
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                             : QString();
}

bool pythonHas(const QString &module)
{
    if (debianPython().isEmpty()) return false;
    return QProcess::execute(debianPython(),
                             {QStringLiteral("-c"), QStringLiteral("import ") + module}) == 0;
}

QString runPython(const QString &script, const QString &file)
{
    QProcess p;
    p.start(debianPython(), {QStringLiteral("-c"), script, file});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("FAILED: ") + QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace

class tst_PositionFiles : public QObject {
    Q_OBJECT

private slots:
    void formatFromTheExtension_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("known");
        QTest::addColumn<Format>("format");
        QTest::newRow("gpx") << "/tmp/a.gpx" << true << Format::Gpx;
        QTest::newRow("upper case") << "B.KML" << true << Format::Kml;
        QTest::newRow("csv") << "list.csv" << true << Format::Csv;
        QTest::newRow("vcard") << "x.vcf" << true << Format::Vcard;
        QTest::newRow("backup") << "x.json" << true << Format::Json;
        QTest::newRow("unknown") << "x.txt" << false << Format::Gpx;
        QTest::newRow("none") << "gpx" << false << Format::Gpx;
    }
    void formatFromTheExtension()
    {
        QFETCH(QString, path);
        QFETCH(bool, known);
        QFETCH(Format, format);
        Format f = Format::Gpx;
        QCOMPARE(PositionFiles::formatFromPath(path, &f), known);
        if (known) QCOMPARE(f, format);
    }

    void exportThenImportGivesTheSameRecords_data()
    {
        QTest::addColumn<Format>("format");
        QTest::addColumn<bool>("keepsPhoto");
        QTest::addColumn<int>("decimals"); // precision of the coordinates the format keeps
        QTest::newRow("gpx") << Format::Gpx << true << 15;
        QTest::newRow("kml") << Format::Kml << false << 15;
        QTest::newRow("csv") << Format::Csv << false << 4;
        QTest::newRow("vcard") << Format::Vcard << false << 15;
    }
    void exportThenImportGivesTheSameRecords()
    {
        QFETCH(Format, format);
        QFETCH(bool, keepsPhoto);
        QFETCH(int, decimals);
        TestEnv env;
        Speicher store;
        store.positionsarray = sampleRecords();
        const QByteArray bytes = PositionFiles::write(format, store);
        const PositionFiles::ImportResult back = PositionFiles::read(format, bytes);
        QVERIFY2(back.error.isEmpty(), qPrintable(back.error));
        QCOMPARE(back.skipped, 0);
        QCOMPARE(back.records.size(), store.positionsarray.size());
        const double tolerance = 0.5 * std::pow(10.0, -decimals) + 1e-12;
        for (int i = 0; i < back.records.size(); ++i) {
            const PositionVO &a = store.positionsarray[i];
            const PositionVO &b = back.records[i];
            QVERIFY2(qAbs(a.letztlat - b.letztlat) <= tolerance,
                     qPrintable(QString::number(b.letztlat, 'g', 17)));
            QVERIFY(qAbs(a.letztlon - b.letztlon) <= tolerance);
            QCOMPARE(b.myname_text, a.myname_text);
            QCOMPARE(b.adresse, a.adresse);
            QCOMPARE(b.breitengrad, a.breitengrad);
            if (format != Format::Vcard) { // a vCard carries no time
                QCOMPARE(b.datum, a.datum);
                QCOMPARE(b.zeit, a.zeit);
            }
            QCOMPARE(b.url, keepsPhoto ? a.url : QString());
        }
    }

    void backupRestoresExactly()
    {
        TestEnv env;
        Speicher store;
        store.startcounter = 7;
        store.current_Language = QStringLiteral("de");
        store.darken = 0.55;
        store.background_array_own = {QStringLiteral("/data/IMG1.jpg")};
        store.positionsarray = sampleRecords();
        PositionVO unset; // never-set fields stay null, NaN coordinates stay NaN
        store.positionsarray.append(unset);
        PositionVO odd = store.positionsarray.first();
        odd.letztlat = 48.85837009999999;
        odd.adresse_unformated = QString(); // null, not empty
        odd.url = QStringLiteral("");
        store.positionsarray.append(odd);

        Speicher restored;
        const PositionFiles::ImportResult back =
            PositionFiles::read(Format::Json, PositionFiles::write(Format::Json, store), &restored);
        QVERIFY2(back.error.isEmpty(), qPrintable(back.error));
        QCOMPARE(back.records, store.positionsarray);
        QVERIFY(restored == store);
    }

    void otherProgramsReadTheGpx()
    {
        if (!pythonHas(QStringLiteral("gpxpy"))) QSKIP("python3-gpxpy is not installed");
        TestEnv env;
        Speicher store;
        store.positionsarray = sampleRecords();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("p.gpx"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(PositionFiles::write(Format::Gpx, store));
        f.close();
        const QString out =
            runPython(QStringLiteral("import sys, gpxpy\n"
                                     "g = gpxpy.parse(open(sys.argv[1], encoding='utf-8'))\n"
                                     "for w in g.waypoints:\n"
                                     "    print('%.7f|%.7f|%s|%s|%s|%s' % (w.latitude, "
                                     "w.longitude, w.name, w.description,\n"
                                     "          w.time.strftime('%Y-%m-%dT%H:%M:%S') if w.time "
                                     "else '', w.link or ''))\n"),
                      file);
        const QStringList lines = out.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0].section(QLatin1Char('|'), 0, 2),
                 QStringLiteral("48.1374300|11.5754900|Büro"));
        QCOMPARE(lines[0].section(QLatin1Char('|'), 3, 3),
                 QStringLiteral("Marienplatz 1, 80331 München, Germany"));
        QCOMPARE(lines[1].section(QLatin1Char('|'), 2, 2), QStringLiteral("Opera 🎭"));
        QCOMPARE(lines[1].section(QLatin1Char('|'), 5, 5),
                 QStringLiteral("file:///home/u/Documents/Pinvale/p.jpg"));
        QCOMPARE(lines[2].section(QLatin1Char('|'), 2, 2), QStringLiteral("העיר העתיקה"));
        const QDateTime utc = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)).toUTC();
        QCOMPARE(lines[0].section(QLatin1Char('|'), 4, 4),
                 utc.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    }

    void otherProgramsReadTheKml()
    {
        if (!pythonHas(QStringLiteral("lxml"))) QSKIP("python3-lxml is not installed");
        TestEnv env;
        Speicher store;
        store.positionsarray = sampleRecords();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("p.kml"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(PositionFiles::write(Format::Kml, store));
        f.close();
        const QString out =
            runPython(QStringLiteral("import sys\n"
                                     "from lxml import etree\n"
                                     "ns = {'k': 'http://www.opengis.net/kml/2.2'}\n"
                                     "t = etree.parse(sys.argv[1])\n"
                                     "for p in t.findall('.//k:Placemark', ns):\n"
                                     "    print(p.findtext('k:name', namespaces=ns) + '|' + "
                                     "p.findtext('k:Point/k:coordinates', namespaces=ns))\n"),
                      file);
        QCOMPARE(out.split(QLatin1Char('\n')),
                 QStringList({QStringLiteral("Büro|11.57549,48.13743"),
                              QStringLiteral("Opera 🎭|151.2152967,-33.8567844"),
                              QStringLiteral("העיר העתיקה|35.2345,31.7767")}));
    }

    void hostileFilesAreRefusedOrTrimmed_data()
    {
        QTest::addColumn<Format>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("taken");
        QTest::addColumn<int>("skipped");
        const QByteArray wpt = "<wpt lat=\"1\" lon=\"2\"><name>ok</name></wpt>";
        auto gpx = [](const QByteArray &body) {
            return "<?xml version=\"1.0\"?><gpx xmlns=\"http://www.topografix.com/GPX/1/1\" "
                   "version=\"1.1\">" +
                   body + "</gpx>";
        };
        QByteArray laughs = "<?xml version=\"1.0\"?><!DOCTYPE gpx [<!ENTITY a \"aaaaaaaaaa\">";
        for (int i = 1; i < 10; ++i)
            laughs += QByteArray("<!ENTITY ") + char('a' + i) + " \"" + QByteArray("&") +
                      char('a' + i - 1) + ";" + QByteArray("&") + char('a' + i - 1) + ";" +
                      QByteArray("&") + char('a' + i - 1) + ";\">";
        laughs += "]><gpx><wpt lat=\"1\" lon=\"2\"><name>&j;</name></wpt></gpx>";
        QTest::newRow("entity expansion") << Format::Gpx << laughs << true << 0 << 0;
        QTest::newRow("external entity")
            << Format::Gpx
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE gpx [<!ENTITY x SYSTEM "
                          "\"file:///etc/passwd\">]>"
                          "<gpx><wpt lat=\"1\" lon=\"2\"><name>&x;</name></wpt></gpx>")
            << true << 0 << 0;
        QTest::newRow("too large")
            << Format::Gpx << gpx(wpt.repeated(int(PositionFiles::maxFileBytes / wpt.size()) + 1))
            << true << 0 << 0;
        QTest::newRow("not xml") << Format::Gpx << QByteArray("lat,lon\n1,2\n") << true << 0 << 0;
        QTest::newRow("truncated") << Format::Gpx << gpx(wpt + wpt).left(120) << true << 0 << 0;
        QTest::newRow("kml as gpx") << Format::Gpx << QByteArray("<kml/>") << true << 0 << 0;
        QTest::newRow("wrong numbers")
            << Format::Gpx
            << gpx(wpt +
                   "<wpt lat=\"91\" lon=\"0\"/><wpt lat=\"abc\" lon=\"0\"/><wpt lat=\"nan\" "
                   "lon=\"0\"/>"
                   "<wpt lat=\"1e999\" lon=\"0\"/><wpt lon=\"0\"/><wpt lat=\"0\" lon=\"-180.5\"/>" +
                   wpt)
            << false << 2 << 6;
        QTest::newRow("kml without point")
            << Format::Kml
            << QByteArray(
                   "<kml "
                   "xmlns=\"http://www.opengis.net/kml/2.2\"><Document><Placemark><name>a</name>"
                   "</Placemark><Folder><Placemark><Point><coordinates>2,1,0</coordinates></Point>"
                   "</Placemark></Folder><Placemark><Point><coordinates>x,y</coordinates></Point>"
                   "</Placemark></Document></kml>")
            << false << 1 << 2;
        QTest::newRow("csv with a short line")
            << Format::Csv
            << QByteArray(
                   "01.01.2026; 10:00:00; A; Street/ Town; lat: 1.0000; lon: 2.0000;\r\nx;y\r\n")
            << false << 1 << 1;
        QTest::newRow("backup that is no object")
            << Format::Json << QByteArray("{\"speichern\": {\"positionsarray\": {\"a\": 1}}}")
            << true << 0 << 0;
        QTest::newRow("backup with wrong types")
            << Format::Json
            << QByteArray(
                   "{\"speichern\": {\"positionsarray\": [1, {\"adresse\": 5}, {\"letztlat\": 100, "
                   "\"letztlon\": 0}, {\"letztlat\": 1, \"letztlon\": 2}]}}")
            << false << 1 << 3;
    }
    void hostileFilesAreRefusedOrTrimmed()
    {
        QFETCH(Format, format);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, refused);
        QFETCH(int, taken);
        QFETCH(int, skipped);
        TestEnv env;
        const PositionFiles::ImportResult r = PositionFiles::read(format, bytes);
        QCOMPARE(!r.error.isEmpty(), refused);
        QCOMPARE(r.records.size(), taken);
        QCOMPARE(r.skipped, skipped);
        QVERIFY(!r.summary().isEmpty());
        if (refused) QVERIFY(r.summary().startsWith(QStringLiteral("nothing imported: ")));
    }

    void longTextsAreCut()
    {
        TestEnv env;
        const QByteArray name(100000, 'n');
        const PositionFiles::ImportResult r = PositionFiles::read(
            Format::Gpx, "<gpx><wpt lat=\"1\" lon=\"2\"><name>" + name + "</name></wpt></gpx>");
        QCOMPARE(r.records.size(), 1);
        QCOMPARE(r.records[0].myname_text.size(), PositionFiles::maxTextChars);
        QVERIFY(r.summary().contains(QStringLiteral("cut")));
    }
};

QTEST_GUILESS_MAIN(tst_PositionFiles)
#include "tst_positionfiles.moc"
