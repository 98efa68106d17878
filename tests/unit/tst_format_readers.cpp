// The exchange formats through the programs people already use for places
// and contacts: gpxpy, gpsbabel, GDAL, vobject, khard and pandas read every
// field of every export of 200 positions with hard names, and the files those
// programs write come back in with every position. A test skips where a
// program is not installed (tools/install-deps.sh installs them all).

#include "HardNames.h"
#include "TestEnv.h"

#include "files/FileFields.h"
#include "files/PositionFiles.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using PositionFiles::Format;

namespace {

// Debian's own interpreter: the packaged readers are installed for it.
const QString kPython = QStringLiteral("/usr/bin/python3");

// Lets a fresh interpreter try the import: a missing module ends it with a traceback and a
// non-zero exit code, and a crash or failed start gives a negative one, so each of these counts as
// absent. The name is pasted into the Python code and must be a plain module name.
bool pythonHas(const char *module)
{
    if (!QFile::exists(kPython)) return false;
    return QProcess::execute(kPython, {QStringLiteral("-c"),
                                       QStringLiteral("import ") + QLatin1String(module)}) == 0;
}

// Searches the PATH for an executable of that name; an empty result means there is none.
bool programExists(const char *name)
{
    return !QStandardPaths::findExecutable(QLatin1String(name)).isEmpty();
}

// Runs `program`; its standard output, or a failure with its error output.
QByteArray run(const QString &program, const QStringList &args, bool *ok)
{
    QProcess p;
    // The arguments go to the program as a list with no shell in between, so multi-line scripts
    // and paths with blanks arrive as they are and need no quoting.
    p.start(program, args);
    *ok = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    // A program that can't start and one still running after 120000 ms, two minutes, both make
    // waitForFinished() return false, so they end here like a non-zero exit code.
    if (!*ok)
        qWarning().noquote() << program << args.join(QLatin1Char(' '))
                             << "failed:" << p.readAllStandardError();
    // Whatever was printed is returned after a failure too, so a caller must look at `ok` or be
    // able to tell partial output by its content.
    return p.readAllStandardOutput();
}

// With "-c" Python puts "-c" itself into sys.argv[0], so the scripts find `args` from sys.argv[1]
// on. A failed script gives a null document, whose array() and object() are empty; the callers'
// count checks then fail instead of comparing nothing.
QJsonDocument python(const char *script, const QStringList &args)
{
    bool ok = false;
    const QByteArray out =
        run(kPython, QStringList{QStringLiteral("-c"), QString::fromUtf8(script)} + args, &ok);
    return ok ? QJsonDocument::fromJson(out) : QJsonDocument();
}

// Opened without the Text flag, so line ends are written as given. The vCard test depends on that:
// its splitting script looks for CRLF. A short write counts as a failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file that can't be opened reads like an empty one; the import test notices it by the number of
// records.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Fills in the positions only, the other members keep their defaults. The tests fetch
// HardNames::records() again and compare by index, so each call has to give the same positions in
// the same order.
Speicher hardStore()
{
    Speicher s;
    s.positionsarray = HardNames::records();
    return s;
}

// Returns the full path, or an empty string if the file could not be written. The file lives in
// `dir` and goes with it, so `dir` must outlast each use of the path. The ending in `name` should
// fit `format`, because the reading programs may go by it.
QString export200(const QTemporaryDir &dir, Format format, const QString &name)
{
    const QString path = dir.filePath(name);
    return writeFile(path, PositionFiles::write(format, hardStore())) ? path : QString();
}

// A text as programs that tidy texts leave it: gpsbabel trims the ends and
// writes line breaks as commas, GDAL's KML writer trims the start.
QString loose(QString s)
{
    // Commas become blanks before simplified() trims the ends and folds runs of white space. So
    // "A, B\nC" and "A, B,C" both end as "A B C". The other way round, "A, B" would keep two
    // blanks. Texts that differ only in commas or white space compare equal here.
    s.replace(QLatin1Char(','), QLatin1Char(' '));
    return s.simplified();
}

// The expected text for the time that the gpxpy script prints with strftime, so it has to have
// whole seconds and a final Z.
QString utcText(const PositionVO &r)
{
    return FileFields::isoUtc(FileFields::recordTime(r));
}

// GDAL's reading of `file` as GeoJSON features (every driver turns into this).
QJsonArray gdalFeatures(const QString &file, const QStringList &extra = {})
{
    // /vsistdout/ is GDAL's name for standard output, which saves a second temporary file. ogr2ogr
    // takes the destination before the source, and names after the source, here `extra`, choose
    // layers.
    bool ok = false;
    const QByteArray out = run(QStringLiteral("ogr2ogr"),
                               QStringList{QStringLiteral("-f"), QStringLiteral("GeoJSON"),
                                           QStringLiteral("/vsistdout/"), file} +
                                   extra,
                               &ok);
    // `ok` is not asked: output that is no complete JSON parses to a null document and gives an
    // empty array, which the callers' comparison with 200 catches.
    return QJsonDocument::fromJson(out).object().value(QLatin1String("features")).toArray();
}

// GeoJSON puts the longitude first, so index 0 belongs to letztlon and index 1 to letztlat. A
// failed check marks the test as failed but returns only from this helper; the caller's loop goes
// on with the next position.
void compareCoordinates(const QJsonArray &lonLat, const PositionVO &r, double tolerance)
{
    // The message shows 17 significant digits, enough to tell any two doubles apart; with fewer, a
    // value just outside the tolerance could look equal to the expected one.
    QVERIFY2(qAbs(lonLat.at(0).toDouble() - r.letztlon) <= tolerance,
             qPrintable(QString::number(lonLat.at(0).toDouble(), 'g', 17)));
    QVERIFY2(qAbs(lonLat.at(1).toDouble() - r.letztlat) <= tolerance,
             qPrintable(QString::number(lonLat.at(1).toDouble(), 'g', 17)));
}

// A waypoint without a time makes strftime fail and with it the whole script, so the export must
// give each position one. The Z is literal text, not a conversion. json.dumps escapes non-ASCII
// characters, which keeps the output independent of the locale.
const char *kGpxpyReader = R"(
import gpxpy, json, sys
g = gpxpy.parse(open(sys.argv[1], encoding='utf-8'))
print(json.dumps([{'name': w.name, 'desc': w.description, 'lat': w.latitude, 'lon': w.longitude,
                   'time': w.time.strftime('%Y-%m-%dT%H:%M:%SZ')} for w in g.waypoints]))
)";

// newline='' hands the line ends to vobject unchanged. The address is put together again from the
// non-empty parts in vCard order, so an export may spread it over street, city and country as long
// as joining with ", " restores the text. Only the address may be missing; a card without one of
// the other properties ends the script.
const char *kVobjectReader = R"(
import json, sys, vobject
cards = []
for c in vobject.readComponents(open(sys.argv[1], encoding='utf-8', newline='').read()):
    a = c.adr.value if hasattr(c, 'adr') else None
    parts = []
    if a:
        for comp in [a.box, a.extended, a.street, a.city, a.region, a.code, a.country]:
            parts += [p for p in (comp if isinstance(comp, list) else [comp]) if p]
    cards.append({'version': c.version.value, 'fn': c.fn.value, 'given': c.n.value.given,
                  'address': ', '.join(parts), 'geo': c.geo.value, 'url': c.url.value,
                  'uid': c.uid.value, 'rev': c.rev.value})
print(json.dumps(cards))
)";

// One file per card, as an address book folder (vdir) holds them.
const char *kSplitCards = R"(
import json, re, sys
t = open(sys.argv[1], encoding='utf-8', newline='').read()
cards = re.findall(r'^BEGIN:VCARD\r\n.*?^END:VCARD\r\n', t, re.S | re.M)
for i, c in enumerate(cards):
    open('%s/%03d.vcf' % (sys.argv[2], i), 'w', encoding='utf-8', newline='').write(c)
print(json.dumps([len(cards)]))
)";

// By default pandas turns words such as "null" or "NA" into missing values and digits into
// numbers; dtype=str and keep_default_na=False keep them as text. header=None makes the first line
// count as data, and f[2] is the third column, the name.
const char *kPandasReader = R"(
import json, sys, pandas
f = pandas.read_csv(sys.argv[1], sep=';', header=None, encoding='utf-8-sig', dtype=str,
                    keep_default_na=False)
print(json.dumps({'rows': len(f), 'names': list(f[2])}))
)";

} // namespace

// Qt Test calls the private slots one by one and runs a slot once per row of the `_data` slot of
// the same name. The first tests let other programs read the app's exports,
// filesOfOtherProgramsComeIn goes the other way, and the last one stays within the app's own
// backup format. Each test makes its own store and files, so none depends on another having run.
class tst_FormatReaders : public QObject {
    Q_OBJECT

private slots:
    void gpxIsReadByGpxpyAndGdal();
    void kmlAndKmzAreReadByGdal_data();
    void kmlAndKmzAreReadByGdal();
    void geojsonIsReadByGdal();
    void vcardsAreReadByVobjectAndKhard();
    void theAppsCsvIsReadByPandas();
    void filesOfOtherProgramsComeIn_data();
    void filesOfOtherProgramsComeIn();
    void theBackupKeepsEveryByte();
};

void tst_FormatReaders::gpxIsReadByGpxpyAndGdal()
{
    TestEnv env;
    QTemporaryDir dir;
    const QString file = export200(dir, Format::Gpx, QStringLiteral("p.gpx"));
    const QList<PositionVO> records = HardNames::records();
    if (pythonHas("gpxpy")) {
        // Points are matched with records by index, so the export has to keep the order of the
        // list as well as its content.
        const QJsonArray points = python(kGpxpyReader, {file}).array();
        QCOMPARE(points.size(), 200);
        for (int i = 0; i < 200; ++i) {
            const QJsonObject p = points[i].toObject();
            const PositionVO &r = records[i];
            QCOMPARE(p.value(QLatin1String("name")).toString(), r.myname_text);
            QCOMPARE(p.value(QLatin1String("desc")).toString(), r.adresse_unformated);
            // QCOMPARE allows doubles a relative difference of about one part in 10^12, so no
            // tolerance of its own is needed here.
            QCOMPARE(p.value(QLatin1String("lat")).toDouble(), r.letztlat);
            QCOMPARE(p.value(QLatin1String("lon")).toDouble(), r.letztlon);
            QCOMPARE(p.value(QLatin1String("time")).toString(), utcText(r));
        }
    }
    if (programExists("ogr2ogr")) {
        // GDAL's GPX driver also offers layers for routes and tracks, while a GeoJSON output takes
        // a single layer; naming "waypoints" picks the one with the positions.
        const QJsonArray features = gdalFeatures(file, {QStringLiteral("waypoints")});
        QCOMPARE(features.size(), 200);
        for (int i = 0; i < 200; ++i) {
            const QJsonObject f = features[i].toObject();
            const QJsonObject props = f.value(QLatin1String("properties")).toObject();
            QCOMPARE(props.value(QLatin1String("name")).toString(), records[i].myname_text);
            QCOMPARE(props.value(QLatin1String("desc")).toString(), records[i].adresse_unformated);
            compareCoordinates(f.value(QLatin1String("geometry"))
                                   .toObject()
                                   .value(QLatin1String("coordinates"))
                                   .toArray(),
                               records[i], 1e-12);
        }
    }
    // Either reader alone is enough for this test, so it is skipped only when both are absent. A
    // pass may therefore mean that just one of them has read the file.
    if (!pythonHas("gpxpy") && !programExists("ogr2ogr"))
        QSKIP("neither gpxpy nor GDAL is installed");
}

// Both rows must give the same names, addresses and coordinates; the KMZ is the zipped form, and
// the file ending tells GDAL which one it gets.
void tst_FormatReaders::kmlAndKmzAreReadByGdal_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QString>("name");
    QTest::newRow("kml") << Format::Kml << QStringLiteral("p.kml");
    QTest::newRow("kmz") << Format::Kmz << QStringLiteral("p.kmz");
}

void tst_FormatReaders::kmlAndKmzAreReadByGdal()
{
    QFETCH(Format, format);
    QFETCH(QString, name);
    if (!programExists("ogr2ogr")) QSKIP("GDAL (gdal-bin) is not installed");
    TestEnv env;
    QTemporaryDir dir;
    const QString file = export200(dir, format, name);
    const QList<PositionVO> records = HardNames::records();
    // No layer is named here, and GeoJSON output takes only one, so the export has to appear to
    // GDAL as a single layer with all 200 positions.
    const QJsonArray features = gdalFeatures(file);
    QCOMPARE(features.size(), 200);
    for (int i = 0; i < 200; ++i) {
        const QJsonObject f = features[i].toObject();
        const QJsonObject props = f.value(QLatin1String("properties")).toObject();
        // Both of GDAL's KML drivers name the fields so; the address is the description.
        QCOMPARE(props.value(QLatin1String("Name")).toString(), records[i].myname_text);
        QCOMPARE(props.value(QLatin1String("description")).toString(),
                 records[i].adresse_unformated);
        // The tolerance of 1e-12 degrees is far below a micrometre on the ground, yet leaves room
        // for the last digits of a double: near 11.5 neighbouring doubles lie about 1.8e-15 apart.
        compareCoordinates(f.value(QLatin1String("geometry"))
                               .toObject()
                               .value(QLatin1String("coordinates"))
                               .toArray(),
                           records[i], 1e-12);
    }
}

void tst_FormatReaders::geojsonIsReadByGdal()
{
    if (!programExists("ogr2ogr")) QSKIP("GDAL (gdal-bin) is not installed");
    TestEnv env;
    QTemporaryDir dir;
    const QString file = export200(dir, Format::GeoJson, QStringLiteral("p.geojson"));
    const QList<PositionVO> records = HardNames::records();
    const QJsonArray features = gdalFeatures(file);
    QCOMPARE(features.size(), 200);
    for (int i = 0; i < 200; ++i) {
        const QJsonObject f = features[i].toObject();
        const QJsonObject props = f.value(QLatin1String("properties")).toObject();
        // GeoJSON prescribes no property names, so "name", "address" and "time" are the export's
        // own and part of what this test holds fixed.
        QCOMPARE(props.value(QLatin1String("name")).toString(), records[i].myname_text);
        QCOMPARE(props.value(QLatin1String("address")).toString(), records[i].adresse_unformated);
        // GDAL reads the time as a date-time field and writes it back in its own form.
        QCOMPARE(QDateTime::fromString(props.value(QLatin1String("time")).toString(), Qt::ISODate),
                 FileFields::recordTime(records[i]));
        compareCoordinates(f.value(QLatin1String("geometry"))
                               .toObject()
                               .value(QLatin1String("coordinates"))
                               .toArray(),
                           records[i], 1e-12);
    }
}

// Runs in two stages: vobject checks the fields and collects the UIDs, then khard has to list
// exactly these UIDs. Without khard the test is reported as skipped, but only after the vobject
// comparisons have passed.
void tst_FormatReaders::vcardsAreReadByVobjectAndKhard()
{
    TestEnv env;
    QTemporaryDir dir;
    const QString file = export200(dir, Format::Vcard, QStringLiteral("p.vcf"));
    const QList<PositionVO> records = HardNames::records();
    if (!pythonHas("vobject")) QSKIP("python3-vobject is not installed");
    const QJsonArray cards = python(kVobjectReader, {file}).array();
    QCOMPARE(cards.size(), 200);
    QSet<QString> uids;
    for (int i = 0; i < 200; ++i) {
        const QJsonObject c = cards[i].toObject();
        const PositionVO &r = records[i];
        QCOMPARE(c.value(QLatin1String("version")).toString(), QStringLiteral("4.0"));
        QCOMPARE(c.value(QLatin1String("fn")).toString(), r.myname_text);
        // The whole name stands in the given-name part of N too; it is not split into given and
        // family name.
        QCOMPARE(c.value(QLatin1String("given")).toString(), r.myname_text);
        QCOMPARE(c.value(QLatin1String("address")).toString(), r.adresse_unformated);
        // A geo: URI has the latitude first, the reverse of GeoJSON. It is compared as text, so
        // both numbers must be in their shortest decimal form, not merely close.
        QCOMPARE(c.value(QLatin1String("geo")).toString(),
                 QStringLiteral("geo:") + PositionFormat::shortestDecimal(r.letztlat) +
                     QLatin1Char(',') + PositionFormat::shortestDecimal(r.letztlon));
        // The map link keeps both numbers.
        QVERIFY2(c.value(QLatin1String("url"))
                     .toString()
                     .endsWith(PositionFormat::shortestDecimal(r.letztlat) + QStringLiteral("%2C") +
                               PositionFormat::shortestDecimal(r.letztlon)),
                 qPrintable(c.value(QLatin1String("url")).toString()));
        QVERIFY(c.value(QLatin1String("uid")).toString().startsWith(QLatin1String("urn:uuid:")));
        uids.insert(c.value(QLatin1String("uid")).toString());
        // REV is read with the app's own readTime() and compared as a time, so its notation may
        // change as long as that function understands it.
        QCOMPARE(FileFields::readTime(c.value(QLatin1String("rev")).toString()),
                 FileFields::recordTime(r));
    }
    // A set drops duplicates: two cards sharing a UID would leave 199 entries, and an address book
    // could take them for one contact.
    QCOMPARE(uids.size(), 200);

    // khard takes every card of an address book folder.
    if (!programExists("khard")) QSKIP("khard is not installed");
    const QString book = dir.filePath(QStringLiteral("book"));
    QVERIFY(QDir().mkpath(book));
    // The script writes 000.vcf to 199.vcf into the folder and prints how many cards it found. It
    // needs CRLF after the BEGIN and END lines; a card with bare line feeds would be missing from
    // the count.
    QCOMPARE(python(kSplitCards, {file, book}).array().at(0).toInt(), 200);
    const QString config = dir.filePath(QStringLiteral("khard.conf"));
    // The uid column is what the comparison below reads, hence show_uids. With skip_unparsable =
    // no khard doesn't quietly leave out a card it can't parse. /bin/true stands in for the
    // editors, as listing needs none.
    QVERIFY(writeFile(config, "[addressbooks]\n[[places]]\npath = " + book.toUtf8() +
                                  "\n[general]\neditor = /bin/true\nmerge_editor = /bin/true\n"
                                  "[contact table]\nshow_uids = yes\n[vcard]\n"
                                  "skip_unparsable = no\n"));
    bool ok = false;
    const QString listed = QString::fromUtf8(run(
        QStringLiteral("khard"),
        {QStringLiteral("-c"), config, QStringLiteral("list"), QStringLiteral("--parsable")}, &ok));
    QVERIFY(ok);
    // The parsable listing separates its columns by tabs and has the UID in front. Lines that
    // don't start with one are passed over, and comparing sets makes khard's sorting irrelevant.
    QSet<QString> listedUids;
    for (const QString &line : listed.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("urn:uuid:")))
            listedUids.insert(line.section(QLatin1Char('\t'), 0, 0));
    QCOMPARE(listedUids, uids);
    const QString addresses = QString::fromUtf8(run(
        QStringLiteral("khard"),
        {QStringLiteral("-c"), config, QStringLiteral("postaddress"), QStringLiteral("--parsable")},
        &ok));
    QVERIFY(ok);
    // One address stands for the rest: postal code and city must arrive together in the city
    // field, with the umlaut intact. The hard names therefore need a record with this city.
    QVERIFY2(addresses.contains(QStringLiteral("'city': '80331 München'")),
             qPrintable(addresses.left(400)));
}

void tst_FormatReaders::theAppsCsvIsReadByPandas()
{
    if (!pythonHas("pandas")) QSKIP("python3-pandas is not installed");
    TestEnv env;
    QTemporaryDir dir;
    const QString file = export200(dir, Format::Csv, QStringLiteral("p.csv"));
    // As no line is taken for a header, 200 rows also means that the export has no heading line of
    // its own.
    const QJsonObject read = python(kPandasReader, {file}).object();
    QCOMPARE(read.value(QLatin1String("rows")).toInt(), 200);
    // Each field after the first keeps the blank of the app's "; ".
    const QJsonArray names = read.value(QLatin1String("names")).toArray();
    const QList<PositionVO> records = HardNames::records();
    for (int i = 0; i < 200; ++i) {
        QString expected = records[i].myname_text;
        // The export writes "VCard" in place of a name that is the word "null". For such a record
        // the column must read " VCard", with the leading blank added below.
        if (expected == QLatin1String("null")) expected = QStringLiteral("VCard");
        QCOMPARE(names[i].toString(), QLatin1Char(' ') + expected);
    }
}

void tst_FormatReaders::filesOfOtherProgramsComeIn_data()
{
    // Each row makes a file of the 200 positions with another program, from
    // one of the app's exports (%in), as `%out`; the import must find all 200
    // with their names. Programs that tidy texts (blanks at the ends, line
    // breaks) are marked so; their texts are compared loosely.
    QTest::addColumn<QString>("program");
    // The program's arguments, in which filesOfOtherProgramsComeIn puts the real paths in place of
    // %in and %out.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<Format>("from");
    // The ending of this name matters: the import derives the format to read from it.
    QTest::addColumn<QString>("out");
    QTest::addColumn<bool>("trims");
    // In degrees, by how many decimals the program writes: 1e-6 is about 11 cm on the ground, 1e-9
    // about a tenth of a millimetre.
    QTest::addColumn<double>("tolerance");
    // False leaves the address out of the comparison for that row; name and coordinates are still
    // checked.
    QTest::addColumn<bool>("hasAddress");

    const QString babel = QStringLiteral("gpsbabel");
    QTest::newRow("gpsbabel GPX") << babel << QStringList{"-i", "gpx", "-f", "%in",
                                                          "-o", "gpx", "-F", "%out"}
                                  << Format::Gpx << "b.gpx" << true << 1e-9 << true;
    QTest::newRow("gpsbabel KML") << babel << QStringList{"-i", "gpx", "-f", "%in",
                                                          "-o", "kml", "-F", "%out"}
                                  << Format::Gpx << "b.kml" << true << 1e-6 << false;
    QTest::newRow("gpsbabel unicsv")
        << babel << QStringList{"-i", "gpx", "-f", "%in", "-o", "unicsv", "-F", "%out"}
        << Format::Gpx << "b.csv" << true << 1e-6 << true;
    QTest::newRow("gpsbabel GeoJSON")
        << babel << QStringList{"-i", "gpx", "-f", "%in", "-o", "geojson", "-F", "%out"}
        << Format::Gpx << "b.geojson" << true << 1e-9 << false;
    const QString ogr = QStringLiteral("ogr2ogr");
    // GDAL's KML writer drops the blanks at the start of a name.
    QTest::newRow("GDAL KML") << ogr << QStringList{"-f", "KML", "%out", "%in"} << Format::GeoJson
                              << "g.kml" << true << 1e-9 << true;
    QTest::newRow("GDAL KMZ") << ogr << QStringList{"-f", "LIBKML", "%out", "%in"}
                              << Format::GeoJson << "g.kmz" << false << 1e-9 << true;
    QTest::newRow("GDAL GPX") << ogr << QStringList{"-f", "GPX", "%out", "%in", "waypoints"}
                              << Format::Gpx << "g.gpx" << false << 1e-9 << true;
    QTest::newRow("GDAL GeoJSON") << ogr << QStringList{"-f", "GeoJSON", "%out", "%in", "waypoints"}
                                  << Format::Gpx << "g.geojson" << false << 1e-9 << false;
    // Without GEOMETRY=AS_XY GDAL's CSV has no coordinates at all; with it they come as the
    // columns X and Y.
    QTest::newRow("GDAL CSV") << ogr
                              << QStringList{"-f", "CSV", "%out", "%in", "-lco", "GEOMETRY=AS_XY"}
                              << Format::GeoJson << "g.csv" << false << 1e-9 << true;
    const QString py = kPython;
    // coordinates[1] is the latitude, as GeoJSON has the longitude first. get() with a default
    // covers a feature without an address, and index=False keeps pandas from putting its row
    // numbers in as an extra, unnamed first column.
    QTest::newRow("pandas CSV")
        << py
        << QStringList{"-c",
                       "import json, sys, pandas\n"
                       "f = json.load(open(sys.argv[1], encoding='utf-8'))['features']\n"
                       "pandas.DataFrame([{'name': x['properties']['name'],\n"
                       "  'lat': x['geometry']['coordinates'][1],\n"
                       "  'lon': x['geometry']['coordinates'][0],\n"
                       "  'address': x['properties'].get('address', ''),\n"
                       "  'time': x['properties']['time']} for x in f]"
                       ").to_csv(sys.argv[2], index=False)\n",
                       "%in", "%out"}
        << Format::GeoJson << "p.csv" << false << 1e-12 << true;
    // Builds a new GPX object instead of writing the parsed one back, so the output holds just the
    // fields passed on here, in gpxpy's own notation.
    QTest::newRow("gpxpy GPX")
        << py
        << QStringList{"-c",
                       "import gpxpy, gpxpy.gpx, sys\n"
                       "g = gpxpy.parse(open(sys.argv[1], encoding='utf-8'))\n"
                       "out = gpxpy.gpx.GPX()\n"
                       "for w in g.waypoints:\n"
                       "    out.waypoints.append(gpxpy.gpx.GPXWaypoint(w.latitude, w.longitude,\n"
                       "        name=w.name, description=w.description, time=w.time))\n"
                       "open(sys.argv[2], 'w', encoding='utf-8').write(out.to_xml())\n",
                       "%in", "%out"}
        << Format::Gpx << "x.gpx" << false << 1e-9 << true;
    // The whole address goes into the street part, so the import must not expect a city. GEO has
    // the vCard 3.0 form "latitude;longitude", the reverse of the GeoJSON pair. %r prints digits
    // that read back as the same double, which is why this row can have a tolerance of 1e-12.
    QTest::newRow("vobject vCard 3.0")
        << py
        << QStringList{"-c",
                       "import json, sys, vobject\n"
                       "f = json.load(open(sys.argv[1], encoding='utf-8'))['features']\n"
                       "out = open(sys.argv[2], 'w', encoding='utf-8', newline='')\n"
                       "for x in f:\n"
                       "    c = vobject.vCard()\n"
                       "    c.add('fn').value = x['properties']['name']\n"
                       "    c.add('n').value = vobject.vcard.Name(given=x['properties']['name'])\n"
                       "    c.add('adr').value = vobject.vcard.Address(\n"
                       "        street=x['properties'].get('address', ''))\n"
                       "    lon, lat = x['geometry']['coordinates']\n"
                       "    c.add('geo').value = '%r;%r' % (lat, lon)\n"
                       "    out.write(c.serialize())\n",
                       "%in", "%out"}
        << Format::GeoJson << "v.vcf" << false << 1e-12 << true;
}

void tst_FormatReaders::filesOfOtherProgramsComeIn()
{
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    QFETCH(Format, from);
    QFETCH(QString, out);
    QFETCH(bool, trims);
    QFETCH(double, tolerance);
    QFETCH(bool, hasAddress);
    // The Python rows share one interpreter, so the library a row needs is found by its name in
    // the script, which is args[1], right after "-c". A row with a further library needs a
    // condition of its own here.
    if (program == kPython) {
        const QString code = args.at(1);
        if (!QFile::exists(kPython) ||
            (code.contains(QLatin1String("pandas")) && !pythonHas("pandas")) ||
            (code.contains(QLatin1String("gpxpy")) && !pythonHas("gpxpy")) ||
            (code.contains(QLatin1String("vobject")) && !pythonHas("vobject")))
            QSKIP("the Python library is not installed");
    } else if (!programExists(program.toUtf8().constData())) {
        QSKIP("the program is not installed");
    }
    TestEnv env;
    QTemporaryDir dir;
    // Only two source formats are told apart: whatever isn't GPX gets the name in.geojson. A row
    // with another source format would need its own ending here.
    const QString in = export200(
        dir, from, from == Format::Gpx ? QStringLiteral("in.gpx") : QStringLiteral("in.geojson"));
    const QString target = dir.filePath(out);
    // Works on this row's copy of the arguments. The replacement runs over the Python scripts as
    // well, so these must not contain "%in" or "%out" themselves.
    for (QString &a : args)
        a.replace(QLatin1String("%in"), in).replace(QLatin1String("%out"), target);
    bool ok = false;
    run(program, args, &ok);
    QVERIFY(ok);

    Format format;
    // The format comes from the file name and not from the row, so the recognition of endings is
    // tested along with the reading.
    QVERIFY(PositionFiles::formatFromPath(target, &format));
    const PositionFiles::ImportResult back = PositionFiles::read(format, readFile(target));
    QVERIFY2(back.error.isEmpty(), qPrintable(back.error));
    // Nothing skipped and exactly 200 records: together they rule out both lost positions and
    // extra ones made from other parts of the file.
    QCOMPARE(back.skipped, 0);
    QCOMPARE(back.records.size(), 200);
    const QList<PositionVO> records = HardNames::records();
    for (int i = 0; i < 200; ++i) {
        const PositionVO &a = records[i];
        const PositionVO &b = back.records[i];
        // libkml (GDAL's KMZ) closes the CDATA section it puts a name into at
        // the name's own "]]>": the rest stands after it, and no reader can
        // put the name back together. The file still comes in whole.
        const bool cdataBroken =
            out.endsWith(QLatin1String(".kmz")) && a.myname_text.contains(QLatin1String("]]>"));
        // Only the name is exempt for such a record; its coordinates and address are still
        // compared.
        if (!cdataBroken)
            QCOMPARE(trims ? loose(b.myname_text) : b.myname_text,
                     trims ? loose(a.myname_text) : a.myname_text);
        QVERIFY2(qAbs(a.letztlat - b.letztlat) <= tolerance &&
                     qAbs(a.letztlon - b.letztlon) <= tolerance,
                 qPrintable(QStringLiteral("%1: %2,%3")
                                .arg(i)
                                .arg(b.letztlat, 0, 'g', 17)
                                .arg(b.letztlon, 0, 'g', 17)));
        // gpsbabel gives a waypoint without a description its name as one.
        if (hasAddress && !(trims && a.adresse_unformated.isEmpty()))
            QCOMPARE(trims ? loose(b.adresse_unformated) : b.adresse_unformated,
                     trims ? loose(a.adresse_unformated) : a.adresse_unformated);
    }
}

// Needs no other program and is never skipped. The store is written and read back in memory and
// must come out equal, without any tolerance or tidying.
void tst_FormatReaders::theBackupKeepsEveryByte()
{
    TestEnv env;
    Speicher store = hardStore();
    // The settings get values of their own, so that a setting lost on the way shows up as a
    // difference. The picture path has blanks at both ends and an umlaut, which trimming or a
    // wrong encoding would damage.
    store.current_Language = QStringLiteral("de");
    store.darken = 0.7;
    store.notification_intervall = QStringLiteral("never");
    store.background_array_own = {QStringLiteral(" /odd path/ü.jpg ")};
    Speicher restored;
    const PositionFiles::ImportResult back =
        PositionFiles::read(Format::Json, PositionFiles::write(Format::Json, store), &restored);
    QVERIFY2(back.error.isEmpty(), qPrintable(back.error));
    QCOMPARE(back.skipped, 0);
    // The positions are checked in the result itself, and the next line compares the store that
    // read() filled through its third argument.
    QCOMPARE(back.records, store.positionsarray);
    QVERIFY(restored == store);
}

// Starts without a GUI application, so no display is needed. The .moc include below is required
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_FormatReaders)
#include "tst_format_readers.moc"
