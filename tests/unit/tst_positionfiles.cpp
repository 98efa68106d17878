// Positions in the open formats: export then import gives back the same
// records, other programs' readers understand the files, files as map apps,
// phones and spreadsheets write them give the positions a user expects, and
// hostile files are refused or trimmed with a reason.

#include "TestEnv.h"

#include "files/FileCommands.h"
#include "files/PositionFiles.h"
#include "files/ZipArchive.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using PositionFiles::Format;

// Lets QTest store a Format in a data column and fetch it again. It has to stand outside any
// namespace and before the first use of the type.
Q_DECLARE_METATYPE(PositionFiles::Format)

namespace {

// Three records chosen to strain the writers: umlauts, a character beyond 16 bits, right-to-left
// text, a southern latitude, and a photo path on the second one alone. The times are local times,
// which matters for formats that store UTC.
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
    // The result is empty where this interpreter is missing; pythonHas then reports false and the
    // tests that need it are skipped.
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                             : QString();
}

bool pythonHas(const QString &module)
{
    if (debianPython().isEmpty()) return false;
    // Python exits with 1 when the import fails, and execute() returns a negative value if the
    // process cannot start or crashes. Only 0 means that the module is there.
    return QProcess::execute(debianPython(),
                             {QStringLiteral("-c"), QStringLiteral("import ") + module}) == 0;
}

// Runs a script on one file and returns what it prints. A failure comes back as text starting with
// FAILED, so that the comparison in the calling test shows Python's own error message.
QString runPython(const QString &script, const QString &file)
{
    QProcess p;
    // After -c, the next argument is the script and the one after it becomes sys.argv[1].
    p.start(debianPython(), {QStringLiteral("-c"), script, file});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("FAILED: ") + QString::fromUtf8(p.readAllStandardError());
    // Trimming removes the last line break, so that splitting the output into lines gives no empty
    // line at the end.
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace

// Goes through PositionFiles by its two main calls: write turns a Speicher into bytes, read turns
// bytes into an ImportResult with records, a count of skipped entries, warnings and an error. A
// file that is refused as a whole sets the error; a single bad entry is merely counted. The tests
// cover the round trip, foreign readers, hostile and foreign input, and finally the details of
// single formats.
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
        // Where the extension is unknown the third column is just a filler; the test does not
        // compare it.
        QTest::newRow("unknown") << "x.txt" << false << Format::Gpx;
        // A bare "gpx" is a file name without an extension, so it names no format.
        QTest::newRow("none") << "gpx" << false << Format::Gpx;
    }
    void formatFromTheExtension()
    {
        QFETCH(QString, path);
        QFETCH(bool, known);
        QFETCH(Format, format);
        Format f = Format::Gpx;
        QCOMPARE(PositionFiles::formatFromPath(path, &f), known);
        // The format is looked at only after a successful call, since a failed one promises
        // nothing about it.
        if (known) QCOMPARE(f, format);
    }

    void exportThenImportGivesTheSameRecords_data()
    {
        QTest::addColumn<Format>("format");
        // Where a format does not keep the photo, the path has to come back empty rather than
        // altered.
        QTest::addColumn<bool>("keepsPhoto");
        QTest::addColumn<int>("decimals"); // precision of the coordinates the format keeps
        QTest::newRow("gpx") << Format::Gpx << true << 15;
        QTest::newRow("kml") << Format::Kml << false << 15;
        // The app's csv writes four decimals, so 48.13743 becomes 48.1374 and is off by 0.00003.
        QTest::newRow("csv") << Format::Csv << false << 4;
        QTest::newRow("vcard") << Format::Vcard << false << 15;
        QTest::newRow("kmz") << Format::Kmz << false << 15;
        QTest::newRow("geojson") << Format::GeoJson << true << 15;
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
        // The counts are compared before the loop, which uses the same index for both lists.
        QCOMPARE(back.records.size(), store.positionsarray.size());
        // Half a unit of the last kept decimal, the most that rounding can shift a value: 0.00005
        // for csv. The added 1e-12 absorbs floating-point error and is in effect the whole
        // tolerance for the rows with 15 decimals.
        const double tolerance = 0.5 * std::pow(10.0, -decimals) + 1e-12;
        for (int i = 0; i < back.records.size(); ++i) {
            const PositionVO &a = store.positionsarray[i];
            const PositionVO &b = back.records[i];
            QVERIFY2(qAbs(a.letztlat - b.letztlat) <= tolerance,
                     qPrintable(QString::number(b.letztlat, 'g', 17)));
            QVERIFY(qAbs(a.letztlon - b.letztlon) <= tolerance);
            // The text fields must match exactly, even for csv, where the coordinates may differ
            // slightly.
            QCOMPARE(b.myname_text, a.myname_text);
            QCOMPARE(b.adresse, a.adresse);
            QCOMPARE(b.breitengrad, a.breitengrad);
            QCOMPARE(b.datum, a.datum);
            QCOMPARE(b.zeit, a.zeit);
            // Compared in both cases, so that a format which drops the photo is also shown to
            // leave no remnant of it.
            QCOMPARE(b.url, keepsPhoto ? a.url : QString());
        }
    }

    // The JSON backup is the one format here that must restore the whole store, settings included,
    // and not just the positions.
    void backupRestoresExactly()
    {
        TestEnv env;
        Speicher store;
        // Settings of different types (number, text, fraction, list) stand beside the positions,
        // so the last comparison covers more than the records.
        store.startcounter = 7;
        store.current_Language = QStringLiteral("de");
        store.darken = 0.55;
        store.background_array_own = {QStringLiteral("/data/IMG1.jpg")};
        store.positionsarray = sampleRecords();
        PositionVO unset; // never-set fields stay null, NaN coordinates stay NaN
        store.positionsarray.append(unset);
        // A copy of the first sample record, changed where writing could lose something.
        PositionVO odd = store.positionsarray.first();
        // This value needs 16 significant digits; writing it with 15 would round it to 48.8583701.
        odd.letztlat = 48.85837009999999;
        odd.adresse_unformated = QString(); // null, not empty
        odd.url = QStringLiteral("");
        store.positionsarray.append(odd);

        Speicher restored;
        // The third argument receives the restored store, while the returned result lists the
        // records as for any other format.
        const PositionFiles::ImportResult back =
            PositionFiles::read(Format::Json, PositionFiles::write(Format::Json, store), &restored);
        QVERIFY2(back.error.isEmpty(), qPrintable(back.error));
        // In C++ a NaN does not equal itself, so with NaN coordinates this holds only if comparing
        // two PositionVO treats NaN and NaN as the same.
        QCOMPARE(back.records, store.positionsarray);
        QVERIFY(restored == store);
    }

    void otherProgramsReadTheGpx()
    {
        // Skipped, not failed, where the reader is not installed. This check also ensures that
        // runPython has an interpreter to start.
        if (!pythonHas(QStringLiteral("gpxpy"))) QSKIP("python3-gpxpy is not installed");
        TestEnv env;
        Speicher store;
        store.positionsarray = sampleRecords();
        // The folder and the exported file are deleted when the test ends, whichever way it ends.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("p.gpx"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(PositionFiles::write(Format::Gpx, store));
        // Closing writes out what is still buffered; otherwise Python could read a file that is
        // cut short.
        f.close();
        // Prints one line per waypoint, with fields parted by bars: 0 latitude, 1 longitude, 2
        // name, 3 description, 4 time, 5 link. The checks below pick them by these numbers.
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
        // Stops here if the output is an error message or lacks a line, before lines[0] to
        // lines[2] are used.
        QCOMPARE(lines.size(), 3);
        // The script prints seven decimals, so 48.13743 appears as 48.1374300.
        QCOMPARE(lines[0].section(QLatin1Char('|'), 0, 2),
                 QStringLiteral("48.1374300|11.5754900|Büro"));
        QCOMPARE(lines[0].section(QLatin1Char('|'), 3, 3),
                 QStringLiteral("Marienplatz 1, 80331 München, Germany"));
        QCOMPARE(lines[1].section(QLatin1Char('|'), 2, 2), QStringLiteral("Opera 🎭"));
        // The photo's local path is exported as a file URL, since a GPX link is an address and not
        // a path.
        QCOMPARE(lines[1].section(QLatin1Char('|'), 5, 5),
                 QStringLiteral("file:///home/u/Documents/Pinvale/p.jpg"));
        QCOMPARE(lines[2].section(QLatin1Char('|'), 2, 2), QStringLiteral("העיר העתיקה"));
        // The record holds local time but GPX stores UTC. Converting the expected value the same
        // way makes the test independent of the machine's time zone.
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
        // Finds placemarks at any depth by their full KML namespace, so an export with a wrong or
        // missing namespace would print nothing.
        const QString out =
            runPython(QStringLiteral("import sys\n"
                                     "from lxml import etree\n"
                                     "ns = {'k': 'http://www.opengis.net/kml/2.2'}\n"
                                     "t = etree.parse(sys.argv[1])\n"
                                     "for p in t.findall('.//k:Placemark', ns):\n"
                                     "    print(p.findtext('k:name', namespaces=ns) + '|' + "
                                     "p.findtext('k:Point/k:coordinates', namespaces=ns))\n"),
                      file);
        // KML writes longitude before latitude, the reverse of the GPX test. Comparing the whole
        // list fixes the number and order of the placemarks as well.
        QCOMPARE(out.split(QLatin1Char('\n')),
                 QStringList({QStringLiteral("Büro|11.57549,48.13743"),
                              QStringLiteral("Opera 🎭|151.2152967,-33.8567844"),
                              QStringLiteral("העיר העתיקה|35.2345,31.7767")}));
    }

    void hostileFilesAreRefusedOrTrimmed_data()
    {
        QTest::addColumn<Format>("format");
        QTest::addColumn<QByteArray>("bytes");
        // Refused means that the file as a whole gives an error and no records. Otherwise taken
        // and skipped count its good and bad entries.
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("taken");
        QTest::addColumn<int>("skipped");
        const QByteArray wpt = "<wpt lat=\"1\" lon=\"2\"><name>ok</name></wpt>";
        // Wraps a body in a valid GPX 1.1 root, so that a row fails for its own reason and not for
        // a bad frame.
        auto gpx = [](const QByteArray &body) {
            return "<?xml version=\"1.0\"?><gpx xmlns=\"http://www.topografix.com/GPX/1/1\" "
                   "version=\"1.1\">" +
                   body + "</gpx>";
        };
        // Entity a holds ten characters and each of b to j holds the one before it three times.
        // The single &j; at the end would thus grow to 3^9 x 10 = 196830 characters.
        QByteArray laughs = "<?xml version=\"1.0\"?><!DOCTYPE gpx [<!ENTITY a \"aaaaaaaaaa\">";
        for (int i = 1; i < 10; ++i)
            laughs += QByteArray("<!ENTITY ") + char('a' + i) + " \"" + QByteArray("&") +
                      char('a' + i - 1) + ";" + QByteArray("&") + char('a' + i - 1) + ";" +
                      QByteArray("&") + char('a' + i - 1) + ";\">";
        laughs += "]><gpx><wpt lat=\"1\" lon=\"2\"><name>&j;</name></wpt></gpx>";
        QTest::newRow("entity expansion") << Format::Gpx << laughs << true << 0 << 0;
        // Expanding this entity would copy a local file into a position's name, so the import has
        // to be refused.
        QTest::newRow("external entity")
            << Format::Gpx
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE gpx [<!ENTITY x SYSTEM "
                          "\"file:///etc/passwd\">]>"
                          "<gpx><wpt lat=\"1\" lon=\"2\"><name>&x;</name></wpt></gpx>")
            << true << 0 << 0;
        // The division rounds down, so one more repetition puts the points alone above the limit.
        // With a limit of 100 and 42 bytes a point: 100/42 = 2, plus 1 is 3, which makes 126
        // bytes.
        QTest::newRow("too large")
            << Format::Gpx << gpx(wpt.repeated(int(PositionFiles::maxFileBytes / wpt.size()) + 1))
            << true << 0 << 0;
        QTest::newRow("not xml") << Format::Gpx << QByteArray("lat,lon\n1,2\n") << true << 0 << 0;
        // The frame takes 82 bytes and the first point 42, so a cut at 120 falls inside the first
        // closing wpt tag. No complete point is left to take.
        QTest::newRow("truncated") << Format::Gpx << gpx(wpt + wpt).left(120) << true << 0 << 0;
        QTest::newRow("kml as gpx") << Format::Gpx << QByteArray("<kml/>") << true << 0 << 0;
        // One good point at either end and six bad ones between them: out of range, no number,
        // NaN, a value too large for a double, a missing latitude, and a longitude beyond -180.
        // The bad ones must not stop the reading of the last.
        QTest::newRow("wrong numbers")
            << Format::Gpx
            << gpx(wpt +
                   "<wpt lat=\"91\" lon=\"0\"/><wpt lat=\"abc\" lon=\"0\"/><wpt lat=\"nan\" "
                   "lon=\"0\"/>"
                   "<wpt lat=\"1e999\" lon=\"0\"/><wpt lon=\"0\"/><wpt lat=\"0\" lon=\"-180.5\"/>" +
                   wpt)
            << false << 2 << 6;
        // The placemark inside the folder is taken. The one without a point and the one with
        // letters for coordinates are counted as skipped.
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
        // positionsarray is an object here where a list is expected, so there is nothing to go
        // through and the whole backup is refused.
        QTest::newRow("backup that is no object")
            << Format::Json << QByteArray("{\"speichern\": {\"positionsarray\": {\"a\": 1}}}")
            << true << 0 << 0;
        // Three entries are skipped: a bare number, an object with a wrong type and no
        // coordinates, and a latitude of 100. The last entry is good and is still taken.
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
        // An error text and a refusal must go together, in both directions.
        QCOMPARE(!r.error.isEmpty(), refused);
        QCOMPARE(r.records.size(), taken);
        QCOMPARE(r.skipped, skipped);
        // There is a summary for the user in every case, also when entries were merely skipped.
        QVERIFY(!r.summary().isEmpty());
        if (refused) QVERIFY(r.summary().startsWith(QStringLiteral("nothing imported: ")));
    }

    void filesOfOtherProgramsGiveTheirPositions_data()
    {
        // Files as map apps, phones and other programs write them: the
        // positions a user expects, with names and addresses as plain text.
        QTest::addColumn<Format>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("addresses");
        // A flat list with two numbers per record: record i has its latitude at 2*i and its
        // longitude at 2*i + 1.
        QTest::addColumn<QList<double>>("coordinates"); // lat, lon of each
        QTest::addColumn<int>("skipped");
        QTest::addColumn<QStringList>("warnings");

        // Waypoints and route points become positions, and a cmt serves as the address. A point
        // without a name is called "VCard". The track is left out with a warning that counts its
        // points over both segments, 2 + 1 = 3, and it does not raise the skipped count.
        QTest::newRow("gpx route and waypoint")
            << Format::Gpx
            << QByteArray(
                   "<?xml version=\"1.0\"?><gpx version=\"1.1\" "
                   "xmlns=\"http://www.topografix.com/GPX/1/1\">"
                   "<wpt lat=\"47.42\" lon=\"10.98\"><name>Zugspitze</name></wpt>"
                   "<rte><name>Tour</name><rtept lat=\"48.1\" lon=\"11.5\"><name>Start</name>"
                   "<cmt>Marienplatz</cmt></rtept><rtept lat=\"48.2\" lon=\"11.6\"/></rte>"
                   "<trk><name>Hike</name><trkseg><trkpt lat=\"1\" lon=\"2\"/><trkpt lat=\"1\" "
                   "lon=\"3\"/></trkseg><trkseg><trkpt lat=\"1\" lon=\"4\"/></trkseg></trk></gpx>")
            << QStringList{"Zugspitze", "Start", "VCard"} << QStringList{"", "Marienplatz", ""}
            << QList<double>{47.42, 10.98, 48.1, 11.5, 48.2, 11.6} << 0
            << QStringList{"track Hike of 3 points not taken (tracks are not positions)"};
        // A track without a name shows 1 in the warning where a name would stand. The older GPX
        // 1.0 namespace is accepted too, and a file without any position is no error.
        QTest::newRow("gpx track only, no name")
            << Format::Gpx
            << QByteArray("<gpx version=\"1.0\" xmlns=\"http://www.topografix.com/GPX/1/0\"><trk>"
                          "<trkseg><trkpt lat=\"1\" lon=\"2\"/></trkseg></trk></gpx>")
            << QStringList{} << QStringList{} << QList<double>{} << 0
            << QStringList{"track 1 of 1 points not taken (tracks are not positions)"};
        // HTML in the description becomes plain text: tags go, line breaks turn into commas,
        // entities are decoded. "Both ends" holds two points, one in a nested geometry, and so
        // gives two records. "Road" has only a line and is skipped. The last placemark gets its
        // name and address from its extended data.
        QTest::newRow("kml of a map app")
            << Format::Kml
            << QByteArray(
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<kml xmlns=\"http://www.opengis.net/kml/2.2\"><Document><name>Trip</name>"
                   "<Folder><name>Day 1</name><Folder><name>Food</name>"
                   "<Placemark><name>Café</name><description><![CDATA[<b>Open</b> daily<br>"
                   "Hauptstr. 1 &amp; 2<br/><a href=\"https://x.example\">Web</a>]]></description>"
                   "<styleUrl>#icon-1</styleUrl><Point><coordinates>\n  11.5,48.1,0\n</coordinates>"
                   "</Point></Placemark></Folder></Folder>"
                   "<Placemark><name>Both "
                   "ends</name><MultiGeometry><Point><coordinates>1,2</coordinates>"
                   "</Point><LineString><coordinates>1,2 3,4</coordinates></LineString>"
                   "<MultiGeometry><Point><coordinates>5,6,7</coordinates></Point></MultiGeometry>"
                   "</MultiGeometry></Placemark>"
                   "<Placemark><name>Road</name><LineString><coordinates>1,2 3,4</coordinates>"
                   "</LineString></Placemark>"
                   "<Placemark><ExtendedData><Data name=\"Name\"><value>From data</value></Data>"
                   "<Data name=\"Address\"><value>Ring 3, Wien</value></Data></ExtendedData>"
                   "<Point><coordinates>16.37,48.2</coordinates></Point></Placemark>"
                   "</Document></kml>")
            << QStringList{"Café", "Both ends", "Both ends", "From data"}
            << QStringList{"Open daily, Hauptstr. 1 & 2, Web", "", "", "Ring 3, Wien"}
            << QList<double>{48.1, 11.5, 2, 1, 6, 5, 48.2, 16.37} << 1 << QStringList{};
        // In Latin-1, =FC is ü and =DF is ß. The lone = at the end of the ADR line is a soft line
        // break, so "Deutschland" on the next line still belongs to the address. ADR also names
        // its encoding without "ENCODING=", which version 2.1 allows.
        QTest::newRow("vcard 2.1 quoted-printable latin-1")
            << Format::Vcard
            << QByteArray(
                   "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=ISO-8859-1;ENCODING=QUOTED-"
                   "PRINTABLE:;M=FCller=20Haus;;;\r\nFN;CHARSET=ISO-8859-1;ENCODING=QUOTED-"
                   "PRINTABLE:M=FCller Haus\r\nADR;HOME;CHARSET=ISO-8859-1;QUOTED-PRINTABLE:"
                   ";;Stra=DFe 1;M=FCnchen;Bayern;80331;=\r\nDeutschland\r\nGEO:48.1,11.5\r\n"
                   "END:VCARD\r\n")
            << QStringList{"Müller Haus"}
            << QStringList{"Straße 1, München, Bayern, 80331, Deutschland"}
            << QList<double>{48.1, 11.5} << 0 << QStringList{};
        // A line that starts with a blank continues the one before, which joins "Garmisch-Par" and
        // "tenkirchen". The "item1." group prefix is ignored, escaped commas and semicolons are
        // restored, the empty region leaves no gap in the address, and FN is preferred to N for
        // the name.
        QTest::newRow("vcard 3.0 of vobject, folded, utf-8")
            << Format::Vcard
            << QByteArray(
                   "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Gipfel\\, Kreuz\r\nN:;Gipfel;;;\r\n"
                   "item1.ADR;TYPE=HOME:Postfach 3;Hinterhaus;Am Berg 1\\, oben;Garmisch-Par\r\n"
                   " tenkirchen;;82467;Deutschland\r\nGEO:47.42\\;10.98\r\nEND:VCARD\r\n")
            << QStringList{"Gipfel, Kreuz"}
            << QStringList{"Postfach 3, Hinterhaus, Am Berg 1, oben, Garmisch-Partenkirchen, "
                           "82467, "
                           "Deutschland"}
            << QList<double>{47.42, 10.98} << 0 << QStringList{};
        // The first card has a geo URI whose ";u=10" must not end up in the longitude. The second
        // has no GEO, so its position comes from the q= part of the map link. The third has no
        // position and is skipped.
        QTest::newRow("vcard 4.0 and the app's own card")
            << Format::Vcard
            << QByteArray(
                   "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Oper\r\nGEO:geo:-33.8568,151.2153;u=10\r\n"
                   "ADR:;;Bennelong Point;Sydney;NSW;2000;Australia\r\nEND:VCARD\r\n"
                   "BEGIN:VCARD\r\nVERSION:2.1\r\nN:;Car;;;\r\nFN:Car\r\nADR;HOME:;;Main Street "
                   "1\\, Sampletown;;;;\r\nURL:https://www.google.de/maps?q=53.3385,-6.2376\r\n"
                   "URL:https://play.google.com/x\r\nNOTE: SERVICE FROM: Pinvale Pro\r\n"
                   "END:VCARD\r\nBEGIN:VCARD\r\nVERSION:3.0\r\nFN:Nobody\r\nEND:VCARD\r\n")
            << QStringList{"Oper", "Car"}
            << QStringList{"Bennelong Point, Sydney, NSW, 2000, Australia",
                           "Main Street 1, Sampletown"}
            << QList<double>{-33.8568, 151.2153, 53.3385, -6.2376} << 1 << QStringList{};
        // Columns are found by their header names. Quoted fields may hold line breaks, commas and
        // doubled quotes, and the byte-order mark must not become part of "Name". The blank line
        // is not counted as skipped; the broken record, which spans two lines, counts once.
        QTest::newRow("comma csv with header and line breaks")
            << Format::Csv
            << QByteArray(
                   "\xEF\xBB\xBFName,Latitude,Longitude,Description,Date,Time\r\n"
                   "\"Two\nlines\",48.1,11.5,\"Street 1, \"\"Town\"\"\",2026/03/14,08:26:53\r\n"
                   "\r\n"
                   "Plain,-33.5,151.25,,,\r\n"
                   "\"Broken\nrecord\",north,east,,,\r\n")
            << QStringList{"Two\nlines", "Plain"} << QStringList{"Street 1, \"Town\"", ""}
            << QList<double>{48.1, 11.5, -33.5, 151.25} << 1 << QStringList{};
        // A WKT point is written as longitude then latitude, so POINT (11.5 48.1) is expected as
        // 48.1, 11.5. It may be quoted or not, and the separator here is a semicolon.
        QTest::newRow("csv of GDAL with WKT and semicolons")
            << Format::Csv
            << QByteArray("WKT;name;address\nPOINT (11.5 48.1);A;x\n\"POINT (2 1)\";B;\n")
            << QStringList{"A", "B"} << QStringList{"x", ""} << QList<double>{48.1, 11.5, 1, 2} << 0
            << QStringList{};
        // The app's own layout without a header. The quotes keep the semicolon and the line break
        // inside the name, the blank before "Home" goes, and the slash in the address is read back
        // as a comma.
        QTest::newRow("app csv with a quoted line break")
            << Format::Csv
            << QByteArray("01.01.2026; 10:00:00;\" Home;\nwork\"; Main St 1/ Town; lat: 1.5000; "
                          "lon: 2.5000;\r\nbroken;\r\n")
            << QStringList{"Home;\nwork"} << QStringList{"Main St 1, Town"}
            << QList<double>{1.5, 2.5} << 1 << QStringList{};
        // GeoJSON also puts longitude first and may add a height, which is ignored. The MultiPoint
        // gives two records even though its properties are null. Skipped are the line, the
        // longitude of 200 and the bare 17.
        QTest::newRow("geojson of a web map")
            << Format::GeoJson
            << QByteArray(
                   "{\"type\": \"FeatureCollection\", \"features\": ["
                   "{\"type\": \"Feature\", \"geometry\": {\"type\": \"Point\", "
                   "\"coordinates\": [11.5, 48.1, 520]}, \"properties\": {\"name\": \"Top\", "
                   "\"description\": \"<p>Gipfel</p>\"}},"
                   "{\"type\": \"Feature\", \"geometry\": {\"type\": \"MultiPoint\", "
                   "\"coordinates\": [[1, 2], [3, 4]]}, \"properties\": null},"
                   "{\"type\": \"Feature\", \"geometry\": {\"type\": \"LineString\", "
                   "\"coordinates\": [[1, 2], [3, 4]]}, \"properties\": {}},"
                   "{\"type\": \"Feature\", \"geometry\": {\"type\": \"Point\", "
                   "\"coordinates\": [200, 0]}, \"properties\": {}},"
                   "17]}")
            << QStringList{"Top", "VCard", "VCard"} << QStringList{"Gipfel", "", ""}
            << QList<double>{48.1, 11.5, 2, 1, 4, 3} << 3 << QStringList{};
    }
    void filesOfOtherProgramsGiveTheirPositions()
    {
        QFETCH(Format, format);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        QFETCH(QStringList, addresses);
        QFETCH(QList<double>, coordinates);
        QFETCH(int, skipped);
        QFETCH(QStringList, warnings);
        TestEnv env;
        const PositionFiles::ImportResult r = PositionFiles::read(format, bytes);
        QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
        QCOMPARE(r.warnings, warnings);
        // Compared by hand so that a failure prints the import summary, which tells more than two
        // numbers.
        QVERIFY2(r.skipped == skipped, qPrintable(r.summary()));
        QStringList gotNames, gotAddresses;
        for (const PositionVO &p : r.records) {
            gotNames.append(p.myname_text);
            gotAddresses.append(p.adresse_unformated);
        }
        // Comparing the whole lists also checks the number of records, so the index into
        // coordinates below stays in range.
        QCOMPARE(gotNames, names);
        QCOMPARE(gotAddresses, addresses);
        for (int i = 0; i < r.records.size(); ++i) {
            QCOMPARE(r.records[i].letztlat, coordinates[2 * i]);
            QCOMPARE(r.records[i].letztlon, coordinates[2 * i + 1]);
        }
    }

    void timesOfOtherProgramsAreRead()
    {
        TestEnv env;
        // Both lines name the same moment: 09:26:53 at an offset of +01 is 08:26:53 UTC. They
        // differ in date separators and in the way the zone is written.
        const PositionFiles::ImportResult csv = PositionFiles::read(
            Format::Csv, "lat,lon,name,time\n1,2,a,2026-03-14T08:26:53Z\n1,2,b,2026/03/14 "
                         "09:26:53+01\n");
        QCOMPARE(csv.records.size(), 2);
        const QDateTime utc(QDate(2026, 3, 14), QTime(8, 26, 53), Qt::UTC);
        // Records hold local date and time as text, so the expected text is made from UTC in the
        // zone of the machine that runs the test.
        const QString datum = utc.toLocalTime().toString(QStringLiteral("dd.MM.yyyy"));
        const QString zeit = utc.toLocalTime().toString(QStringLiteral("HH:mm:ss"));
        for (const PositionVO &r : csv.records) {
            QCOMPARE(r.datum, datum);
            QCOMPARE(r.zeit, zeit);
        }
        // A vCard gives its time in REV, here in the short form without separators.
        const PositionFiles::ImportResult card = PositionFiles::read(
            Format::Vcard, "BEGIN:VCARD\nVERSION:4.0\nFN:x\nGEO:geo:1,2\nREV:20260314T082653Z\n"
                           "END:VCARD\n");
        QCOMPARE(card.records.size(), 1);
        QCOMPARE(card.records[0].zeit, zeit);
    }

    void kmzHoldsTheKml_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<int>("taken");
        QTest::addColumn<bool>("refused");
        const QByteArray kml =
            "<kml xmlns=\"http://www.opengis.net/kml/2.2\"><Placemark><name>a"
            "</name><Point><coordinates>2,1</coordinates></Point></Placemark></kml>";
        QTest::newRow("doc.kml") << ZipArchive::kmzOf(kml) << 1 << false;
        // Starts with the signature of a zip entry but holds no entry, so looking at the first
        // bytes alone is not enough.
        QTest::newRow("not a zip") << QByteArray("PK\x03\x04 nothing") << 0 << true;
        // The same bytes would be valid as Kml, but a file read as Kmz has to be an archive.
        QTest::newRow("a kml, not zipped") << kml << 0 << true;
        QTest::newRow("empty") << QByteArray() << 0 << true;
    }
    void kmzHoldsTheKml()
    {
        QFETCH(QByteArray, archive);
        QFETCH(int, taken);
        QFETCH(bool, refused);
        TestEnv env;
        const PositionFiles::ImportResult r = PositionFiles::read(Format::Kmz, archive);
        QCOMPARE(!r.error.isEmpty(), refused);
        QCOMPARE(r.records.size(), taken);
    }

    // Writes and rereads text that XML treats specially, in the two XML formats and in the zipped
    // KML.
    void theWritersKeepWhatXmlCannotCarryReadable()
    {
        TestEnv env;
        Speicher store;
        // XML readers turn a plain CR LF or a lone CR into LF, so carriage returns survive only if
        // written as character references. "]]>" may not stand in plain text and would end a CDATA
        // section early. The blanks around the address must not be trimmed.
        store.positionsarray = {PositionFiles::makeRecord(
            1, 2, QStringLiteral("cr\r\nlf ") + QChar(0x01) + QStringLiteral("bell ]]> 🚗"),
            QStringLiteral("  a\rb  "), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)), {})};
        for (Format f : {Format::Gpx, Format::Kml, Format::Kmz}) {
            const PositionFiles::ImportResult r =
                PositionFiles::read(f, PositionFiles::write(f, store));
            QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
            QCOMPARE(r.records.size(), 1);
            // Carriage returns and blanks come back; the control character
            // XML cannot hold becomes U+FFFD instead of breaking the file.
            QCOMPARE(r.records[0].myname_text, QStringLiteral("cr\r\nlf ") +
                                                   QChar(QChar::ReplacementCharacter) +
                                                   QStringLiteral("bell ]]> 🚗"));
            QCOMPARE(r.records[0].adresse_unformated, QStringLiteral("  a\rb  "));
        }
    }

    void vcardExportIsVersion4WithFoldedLines()
    {
        TestEnv env;
        Speicher store;
        // Forty times ü is 80 bytes in UTF-8, more than one line may hold, so the name has to be
        // folded. Its semicolon has to be escaped, or it could be taken for a separator.
        store.positionsarray = {PositionFiles::makeRecord(
            48.13743, 11.57549, QString(40, QChar(u'ü')) + QStringLiteral("; x"),
            QStringLiteral("Marienplatz 1, 80331 München, Germany"),
            QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)), {})};
        const QByteArray card = PositionFiles::write(Format::Vcard, store);
        QVERIFY(card.startsWith("BEGIN:VCARD\r\nVERSION:4.0\r\n"));
        // ADR has seven parts: post box, extension, street, town, region, postal code, country.
        // The postal code stays together with the town, and the part meant for it is left empty.
        QVERIFY(card.contains("\r\nADR:;;Marienplatz 1;80331 München;;;Germany\r\n"));
        // The comma between the coordinates is written with a backslash, which a reader has to
        // remove again.
        QVERIFY(card.contains("\r\nGEO:geo:48.13743\\,11.57549\r\n"));
        QVERIFY(card.contains("\r\nUID:urn:uuid:"));
        // Splitting at LF leaves the CR on each line. A line cut inside a character would not
        // survive the trip through QString, because the broken bytes turn into U+FFFD.
        for (const QByteArray &line : card.split('\n')) {
            QVERIFY2(line.size() <= 76, line.constData());     // 75 bytes and the CR
            QVERIFY(QString::fromUtf8(line).toUtf8() == line); // never cut inside a character
        }
        // The same position gives the same card (and UID) in the next export.
        QCOMPARE(PositionFiles::write(Format::Vcard, store), card);
        // Reading the card back shows that unfolding and unescaping restore the long name exactly.
        const PositionFiles::ImportResult back = PositionFiles::read(Format::Vcard, card);
        QCOMPARE(back.records.size(), 1);
        QCOMPARE(back.records[0].myname_text, store.positionsarray[0].myname_text);
    }

    void sameRecordMeansPlaceTimeAndName_data()
    {
        // Offsets added to the first record's coordinates; the other columns replace its name and
        // time.
        QTest::addColumn<double>("dlat");
        QTest::addColumn<double>("dlon");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("zeit");
        QTest::addColumn<bool>("same");
        QTest::newRow("identical") << 0.0 << 0.0 << "Car"
                                   << "10:00:00" << true;
        // Both coordinates differ at once and in opposite directions, and the records still count
        // as the same. On the ground 1e-7 degrees of latitude is about a centimetre.
        QTest::newRow("within 1e-7") << 0.9e-7 << -0.9e-7 << "Car"
                                     << "10:00:00" << true;
        QTest::newRow("beyond 1e-7") << 1.5e-7 << 0.0 << "Car"
                                     << "10:00:00" << false;
        // The name differs by just a trailing blank, so names are compared without trimming.
        QTest::newRow("other name") << 0.0 << 0.0 << "Car "
                                    << "10:00:00" << false;
        QTest::newRow("other second") << 0.0 << 0.0 << "Car"
                                      << "10:00:01" << false;
    }
    void sameRecordMeansPlaceTimeAndName()
    {
        QFETCH(double, dlat);
        QFETCH(double, dlon);
        QFETCH(QString, name);
        QFETCH(QString, zeit);
        QFETCH(bool, same);
        PositionVO a;
        a.letztlat = 48.1234567;
        a.letztlon = -11.7654321;
        a.myname_text = QStringLiteral("Car");
        a.datum = QStringLiteral("01.02.2026");
        a.zeit = QStringLiteral("10:00:00");
        // b starts as a copy, so a row's result depends solely on the values changed below.
        PositionVO b = a;
        b.letztlat += dlat;
        b.letztlon += dlon;
        b.myname_text = name;
        b.zeit = zeit;
        QCOMPARE(FileCommands::sameRecord(a, b), same);
    }

    // A text that is too long costs its end, not the record: the position is kept with the name
    // shortened to the limit, and the summary tells the user about it.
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

// File formats need no window, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(tst_PositionFiles)
#include "tst_positionfiles.moc"
