/*
 * Turns the stored positions into the bytes of a file format and reads such bytes back into
 * records. write() and read() each switch on the Format, which formatFromPath() can derive from a
 * file name, and hand the work to that format's own reader or writer; the JSON backup, the mending
 * of XML and the walk through a KMZ are done here. Readers report through an ImportResult: a set
 * error means the file was refused and its records dropped, while a single bad entry only counts
 * as skipped. No state is kept between calls, and the caller's store is never changed.
 */
#include "files/PositionFiles.h"

#include "Sprache/Lang.h"
#include "files/CsvFile.h"
#include "files/FileFields.h"
#include "files/GeoJsonFile.h"
#include "files/GpxFile.h"
#include "files/KmlFile.h"
#include "files/PositionExport.h"
#include "files/VcardFile.h"
#include "files/ZipArchive.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSet>
#include <QXmlStreamReader>

#include <cmath>
#include <cstring>
#include <functional>

namespace PositionFiles {
namespace {

using FileFields::Collector;
using FileFields::validLatLon;

// "]]>" may not stand in XML text, yet libkml writes it bare when a name holds
// it, and a strict reader then refuses the whole file. Outside CDATA sections,
// comments, processing instructions and tags it is written "]]&gt;" here,
// which is what the writer meant; everything else stays as it is.
QByteArray mendCdataEnds(const QByteArray &bytes)
{
    if (!bytes.contains("]]>")) return bytes;
    QByteArray out;
    out.reserve(bytes.size() + 16);
    qsizetype i = 0;
    // Copies from `i` up to and including the end marker and moves `i` behind it. When the marker
    // is missing, the rest of the input is copied, which also ends the loop.
    const auto skipTo = [&](const char *end) {
        const qsizetype e = bytes.indexOf(end, i);
        const qsizetype stop = e < 0 ? bytes.size() : e + qsizetype(strlen(end));
        out.append(bytes.mid(i, stop - i));
        i = stop;
    };
    while (i < bytes.size()) {
        const QByteArrayView rest = QByteArrayView(bytes).sliced(i);
        if (rest.startsWith("<![CDATA[")) {
            skipTo("]]>");
        } else if (rest.startsWith("<!--")) {
            skipTo("-->");
        } else if (rest.startsWith("<?")) {
            skipTo("?>");
        } else if (rest.startsWith("<")) {
            // A tag, its attribute values quoted.
            qsizetype j = i + 1;
            char quote = 0;
            // A ">" inside a quoted attribute value does not end the tag, so the quote that opened
            // the value is remembered until the same character comes again; the other kind of
            // quote counts as text.
            while (j < bytes.size() && (quote || bytes[j] != '>')) {
                if (quote && bytes[j] == quote)
                    quote = 0;
                else if (!quote && (bytes[j] == '"' || bytes[j] == '\''))
                    quote = bytes[j];
                ++j;
            }
            // `j` stands on the ">" or, for an unfinished tag, at the end of the input; the
            // minimum keeps `stop` within the bytes.
            const qsizetype stop = std::min(j + 1, bytes.size());
            out.append(bytes.mid(i, stop - i));
            i = stop;
        } else if (rest.startsWith("]]>")) {
            out.append("]]&gt;");
            i += 3;
        } else {
            // Going on by a single byte matters for runs of brackets: in "]]]>" the first "]" is
            // copied alone and the next round finds "]]>", giving "]]]&gt;".
            out.append(bytes[i++]);
        }
    }
    return out;
}

// Runs one format's reader over the mended bytes, all or nothing. The reader fills the result it
// is given and may set its own error, which takes precedence over the parser's.
ImportResult readXml(const QByteArray &raw,
                     const std::function<void(QXmlStreamReader &, ImportResult &)> &reader)
{
    ImportResult result;
    const QByteArray bytes = mendCdataEnds(raw);
    QXmlStreamReader x(bytes);
    // Entities declared in a document type can multiply a small file into
    // gigabytes; neither format needs one, so such a file is refused whole.
    {
        // A second reader looks ahead so that `x` still stands at the start for the format's
        // reader. A document type can only come before the root element, so the search ends at the
        // first start element. Broken XML just ends this loop; `x` meets the same fault later and
        // reports it.
        QXmlStreamReader probe(bytes);
        while (!probe.atEnd()) {
            const auto t = probe.readNext();
            if (t == QXmlStreamReader::DTD) {
                result.error =
                    QStringLiteral("the file declares a document type, which is not read");
                return result;
            }
            if (t == QXmlStreamReader::StartElement) break;
        }
    }
    x.setEntityExpansionLimit(0);
    reader(x, result);
    if (x.hasError() && result.error.isEmpty()) {
        result.error = QStringLiteral("not readable XML (line %1: %2)")
                           .arg(x.lineNumber())
                           .arg(x.errorString());
    }
    // A file that breaks off after 40 good points gives no records rather than 40, so an error
    // never comes with a partial import. Notes and warnings stay.
    if (!result.error.isEmpty()) {
        result.records.clear();
        result.skipped = 0;
    }
    return result;
}

// A KMZ: the document, and the documents beside it that its network links
// name (GDAL keeps each layer in a file of its own), each read once, their
// placemarks in the order of the links; the unpacked bytes are bounded as a
// whole.
ImportResult readKmz(const QByteArray &bytes)
{
    ImportResult result;
    QString error, docName;
    const QByteArray doc = ZipArchive::kmlOfKmz(bytes, maxFileBytes, &error, &docName);
    if (!error.isEmpty()) {
        result.error = error;
        return result;
    }
    QStringList pending;
    // Names are entered when they are queued, not when they are read, and the main document is in
    // from the start. Documents that link to each other, or a link given twice, therefore cannot
    // make the loop run on.
    QSet<QString> seen{docName};
    // What the main document took when unpacked is already spent; each further document is
    // unpacked within what is left.
    qint64 budget = maxFileBytes - doc.size();
    const auto readOne = [&](const QByteArray &kml, const QString &name) {
        ImportResult part = readXml(kml, [&](QXmlStreamReader &x, ImportResult &r) {
            QStringList links;
            KmlFile::read(x, r, &links);
            // Links are relative to the document that holds them.
            const QString folder = name.contains(QLatin1Char('/'))
                                       ? name.section(QLatin1Char('/'), 0, -2) + QLatin1Char('/')
                                       : QString();
            for (const QString &l : std::as_const(links)) {
                // For the document "a/b/main.kml" the folder is "a/b/", so the link "../c.kml"
                // becomes "a/c.kml". Cleaning the path also gives different spellings of one
                // target the same name in `seen`. A target that still begins with ".." would lie
                // above the archive's root and is dropped.
                const QString target = QDir::cleanPath(folder + l);
                if (!target.startsWith(QLatin1String("..")) && !seen.contains(target)) {
                    seen.insert(target);
                    pending.append(target);
                }
            }
        });
        // The first error is kept and stops the loop below, so links queued by a document that
        // failed are not followed.
        if (!part.error.isEmpty() && result.error.isEmpty()) result.error = part.error;
        result.records.append(part.records);
        result.skipped += part.skipped;
        result.notes.append(part.notes);
        result.warnings.append(part.warnings);
    };
    readOne(doc, docName);
    while (!pending.isEmpty() && result.error.isEmpty() && budget > 0) {
        const QString name = pending.takeFirst();
        const QByteArray kml = ZipArchive::file(bytes, name, budget, &error);
        if (!error.isEmpty()) {
            // A linked document that cannot be unpacked costs only a note, unlike one that is
            // unpacked but unreadable, which fails the whole import. The text must be cleared
            // because the next round tests the same variable.
            result.notes.append(error);
            error.clear();
            continue;
        }
        budget -= kml.size();
        readOne(kml, name);
    }
    // readXml() emptied only the part that failed; the records of documents read before it are
    // dropped here.
    if (!result.error.isEmpty()) {
        result.records.clear();
        result.skipped = 0;
    }
    return result;
}

// --- JSON backup -----------------------------------------------------------

QJsonValue textValue(const QString &s)
{
    // Null and empty texts are kept apart: null is written as JSON null and "" as an empty string,
    // and readBackup() restores each as it was. oneLineAddress() in the CSV and vCard builders,
    // for one, depends on the difference.
    return s.isNull() ? QJsonValue() : QJsonValue(s);
}
QJsonValue numberValue(double d)
{
    // JSON has no NaN or infinity. Such a number is written as null, and on reading null leaves
    // the field at the value a new PositionVO has.
    return std::isfinite(d) ? QJsonValue(d) : QJsonValue();
}

QByteArray writeBackup(const Speicher &s)
{
    QJsonArray positions;
    for (const PositionVO &r : s.positionsarray) {
        QJsonObject o;
        // Field names and members come from the tables in PositionVO, which readBackup() walks
        // too, so a field added to a table is both written and restored.
        for (const auto &f : PositionVO::textFields)
            o.insert(QLatin1String(f.name), textValue(r.*f.member));
        for (const auto &f : PositionVO::numberFields)
            o.insert(QLatin1String(f.name), numberValue(r.*f.member));
        positions.append(o);
    }
    QJsonObject v;
    v.insert(QStringLiteral("startcounter"), s.startcounter);
    v.insert(QStringLiteral("current_Language"), s.current_Language);
    v.insert(QStringLiteral("notification_intervall"), s.notification_intervall);
    v.insert(QStringLiteral("can_show_rec"), s.can_show_rec);
    v.insert(QStringLiteral("darken"), s.darken);
    v.insert(QStringLiteral("backgroundurl"), s.backgroundurl);
    v.insert(QStringLiteral("positionsarray"), positions);
    v.insert(QStringLiteral("background_array_own"),
             QJsonArray::fromStringList(s.background_array_own));
    // readBackup() refuses a file without this outer "speichern" object.
    return QJsonDocument(QJsonObject{{QStringLiteral("speichern"), v}})
        .toJson(QJsonDocument::Indented);
}

// Reads what writeBackup() wrote. `backup` may be null; it is assigned only at the end, so a
// refused file leaves the caller's Speicher as it was.
ImportResult readBackup(const QByteArray &bytes, Speicher *backup)
{
    ImportResult result;
    Collector c(result);
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    // Each step of this chain gives an empty object when the value is absent or of another type,
    // so a root that is an array ends in the same test as a missing "speichern".
    const QJsonObject v = doc.object().value(QLatin1String("speichern")).toObject();
    if (err.error != QJsonParseError::NoError || !doc.isObject() || v.isEmpty()) {
        result.error = err.error != QJsonParseError::NoError
                           ? QStringLiteral("not readable JSON (%1)").arg(err.errorString())
                           : QStringLiteral("not a Pinvale backup (no \"speichern\" object)");
        return result;
    }
    const QJsonValue list = v.value(QLatin1String("positionsarray"));
    // An empty list is accepted, as the backup of a store without positions; only a missing list
    // or another type is refused.
    if (!list.isArray()) {
        result.error = QStringLiteral("the backup holds no list of positions");
        return result;
    }
    int entry = 0;
    for (const QJsonValue &e : list.toArray()) {
        // Counted before any test, so the number reported for a skipped entry is its place in the
        // file, starting at 1.
        ++entry;
        if (!e.isObject()) {
            c.skip(entry, QStringLiteral("not an object"));
            continue;
        }
        const QJsonObject o = e.toObject();
        PositionVO r;
        bool wrongType = false;
        for (const auto &f : PositionVO::textFields) {
            // A key that is absent leaves the field at its default, so a backup lacking some
            // fields can still be read. Any type other than text or null rejects the record.
            const QJsonValue fv = o.value(QLatin1String(f.name));
            if (fv.isString())
                r.*f.member = c.text(fv.toString(), f.name, entry); // as it stands: no trimming
            else if (fv.isNull())
                r.*f.member = QString();
            else if (!fv.isUndefined())
                wrongType = true;
        }
        for (const auto &f : PositionVO::numberFields) {
            const QJsonValue fv = o.value(QLatin1String(f.name));
            if (fv.isDouble())
                r.*f.member = fv.toDouble();
            else if (!fv.isNull() && !fv.isUndefined())
                wrongType = true;
        }
        if (wrongType) {
            c.skip(entry, QStringLiteral("a field has the wrong type"));
            continue;
        }
        // A backup restores records exactly, so the texts are taken as they
        // stand; only the coordinates are checked, because other programs
        // use them.
        if ((std::isfinite(r.letztlat) || std::isfinite(r.letztlon)) &&
            !validLatLon(r.letztlat, r.letztlon)) {
            // The pair is tested as soon as one coordinate is finite, so half a position does not
            // slip through. A record with neither is kept as one without coordinates.
            c.skip(entry, QStringLiteral("coordinates out of range"));
            continue;
        }
        result.records.append(r);
    }
    if (backup) {
        Speicher s;
        // Each setting falls back to the value of a fresh Speicher when it is absent or has the
        // wrong type; a bad setting never fails the import.
        s.startcounter = v.value(QLatin1String("startcounter")).toInt(s.startcounter);
        s.current_Language =
            v.value(QLatin1String("current_Language")).toString(s.current_Language).left(16);
        s.notification_intervall = v.value(QLatin1String("notification_intervall"))
                                       .toString(s.notification_intervall)
                                       .left(32);
        s.can_show_rec = v.value(QLatin1String("can_show_rec")).toBool(s.can_show_rec);
        const double darken = v.value(QLatin1String("darken")).toDouble(s.darken);
        // A value such as 1.5 is ignored, not clamped to 1, and the default stays.
        if (darken >= 0 && darken <= 1) s.darken = darken;
        s.backgroundurl =
            v.value(QLatin1String("backgroundurl")).toString(s.backgroundurl).left(maxTextChars);
        for (const QJsonValue &b : v.value(QLatin1String("background_array_own")).toArray())
            if (b.isString()) s.background_array_own.append(b.toString().left(maxTextChars));
        // Only the records that passed the tests above, not the raw list of the file.
        s.positionsarray = result.records;
        *backup = s;
    }
    return result;
}

} // namespace

bool formatFromPath(const QString &path, Format *format)
{
    // Only the part after the last dot counts, in any case: "Trip.old.KMZ" gives "kmz". A GeoJSON
    // file named ".json" is therefore taken for a backup.
    const QString ext = QFileInfo(path).suffix().toLower();
    static const std::pair<QLatin1String, Format> known[] = {
        {QLatin1String("gpx"), Format::Gpx},         {QLatin1String("kml"), Format::Kml},
        {QLatin1String("kmz"), Format::Kmz},         {QLatin1String("csv"), Format::Csv},
        {QLatin1String("vcf"), Format::Vcard},       {QLatin1String("json"), Format::Json},
        {QLatin1String("geojson"), Format::GeoJson},
    };
    for (const auto &[name, f] : known) {
        if (ext == name) {
            *format = f;
            return true;
        }
    }
    // `*format` is left untouched here, so the caller must look at the return value first.
    return false;
}

QString knownExtensions()
{
    // Must be kept in step with the table in formatFromPath().
    return QStringLiteral(".gpx, .kml, .kmz, .csv, .vcf, .json, .geojson");
}

QByteArray write(Format format, const Speicher &store)
{
    switch (format) {
    case Format::Gpx:
        return GpxFile::write(store.positionsarray);
    case Format::Kml:
        return KmlFile::write(store.positionsarray);
    case Format::Kmz:
        return ZipArchive::kmzOf(KmlFile::write(store.positionsarray));
    case Format::Csv: {
        // csvContent() renames unnamed records in the list it is given; the copy takes those
        // changes and the store keeps its names.
        QList<PositionVO> copy = store.positionsarray;
        return PositionExport::csvContent(copy);
    }
    case Format::Vcard:
        return VcardFile::write(store.positionsarray);
    case Format::Json:
        return writeBackup(store);
    case Format::GeoJson:
        return GeoJsonFile::write(store.positionsarray);
    }
    return {};
}

ImportResult read(Format format, const QByteArray &bytes, Speicher *backup)
{
    // Tested before any parsing. For a KMZ this bounds only the packed size; readKmz() bounds the
    // unpacked bytes itself.
    if (bytes.size() > maxFileBytes) {
        ImportResult r;
        r.error =
            QStringLiteral("the file is larger than %1 MiB").arg(maxFileBytes / (1024 * 1024));
        return r;
    }
    switch (format) {
    case Format::Gpx:
        return readXml(bytes, &GpxFile::read);
    case Format::Kml:
        // Without a list for them, the network links of a plain KML are not followed: there is no
        // archive to look them up in.
        return readXml(bytes, [](QXmlStreamReader &x, ImportResult &r) { KmlFile::read(x, r); });
    case Format::Kmz:
        return readKmz(bytes);
    case Format::Csv:
        return CsvFile::read(bytes);
    case Format::Vcard:
        return VcardFile::read(bytes);
    case Format::Json:
        // The one format that carries settings; for the others `backup` is not touched.
        return readBackup(bytes, backup);
    case Format::GeoJson:
        return GeoJsonFile::read(bytes);
    }
    return {};
}

// Builds a record with the display texts derived from the raw values, so that both agree. The
// coordinates are taken unchecked.
PositionVO makeRecord(double lat, double lon, const QString &name, const QString &address,
                      const QDateTime &when, const QString &photo)
{
    PositionVO r;
    // An invalid time becomes the present moment. The conversion can change the date as well:
    // 22:30 UTC on 1 July is 00:30 on 2 July in a zone two hours ahead.
    const QDateTime t = (when.isValid() ? when : QDateTime::currentDateTime()).toLocalTime();
    r.letztlat = lat;
    r.letztlon = lon;
    r.breitengrad = PositionFormat::latitudeText(lat);
    r.laengengrad = PositionFormat::longitudeText(lon);
    r.datum = t.toString(QStringLiteral("dd.MM.yyyy"));
    r.zeit = t.toString(QStringLiteral("HH:mm:ss"));
    r.genauigkeit = QString();
    r.adresse_unformated = address;
    r.adresse = PositionFormat::displayAddress(address);
    r.url = photo;
    // Without a name the field keeps the default of PositionVO.
    if (!name.isEmpty()) r.myname_text = name;
    return r;
}

QString ImportResult::summary() const
{
    if (!error.isEmpty()) return QStringLiteral("nothing imported: ") + error;
    // Stored duplicates count as skipped in the first line and are then named on their own: 12
    // records, 3 skipped and 2 already stored give "12 positions taken, 5 skipped", followed by a
    // line for the 2.
    QString s = QStringLiteral("%1 position%2 taken, %3 skipped")
                    .arg(records.size())
                    .arg(records.size() == 1 ? QString() : QStringLiteral("s"))
                    .arg(skipped + alreadyStored);
    if (alreadyStored > 0)
        s += QLatin1Char('\n') + Lang::own("file_already_stored",
                                           "%1 of them already stored (same place, time and name)")
                                     .arg(alreadyStored);
    for (const QString &n : notes)
        s += QLatin1Char('\n') + n;
    return s;
}

} // namespace PositionFiles
