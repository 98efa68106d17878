/*
 * Converts positions to and from GPX, KML, CSV, vCard and a JSON backup, working on bytes in
 * memory. write() and read() pick the routine for a Format, which formatFromPath() can derive from
 * a file ending. The GPX, KML, CSV and vCard readers pass each entry to a Collector, which checks
 * the coordinates and builds the record through makeRecord(); readBackup() fills its records field
 * by field instead and uses the Collector for texts and skips. An unusable entry is skipped with a
 * note and reading goes on, while a failure of the whole file sets ImportResult::error and leaves
 * no records.
 */
#include "eigeneKlasse/PositionFiles.h"

#include "eigeneKlasse/PositionExport.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

namespace PositionFiles {
namespace {

const QString kGpxNs = QStringLiteral("http://www.topografix.com/GPX/1/1");
const QString kKmlNs = QStringLiteral("http://www.opengis.net/kml/2.2");
// Once 30 notes are stored, a single "…" follows and later ones are dropped, so a file full of bad
// entries yields at most 31 lines.
constexpr int kMaxNotes = 30;

// The bounds are inclusive, so 90 and -180 pass. The readers start their coordinates at NAN, which
// fails here, so a value that was never read is rejected in the same way as one out of range.
bool validLatLon(double lat, double lon)
{
    return std::isfinite(lat) && std::isfinite(lon) && lat >= -90 && lat <= 90 && lon >= -180 &&
           lon <= 180;
}

// The moment a record was stored, from its local date and time texts.
QDateTime recordTime(const PositionVO &r)
{
    const QDate d = QDate::fromString(r.datum, QStringLiteral("dd.MM.yyyy"));
    const QTime t = QTime::fromString(r.zeit, QStringLiteral("HH:mm:ss"));
    // Without a readable date the result is invalid and the writers leave the time out; with a
    // date but no readable time, midnight is used.
    if (!d.isValid()) return {};
    return QDateTime(d, t.isValid() ? t : QTime(0, 0), Qt::LocalTime);
}

// For a UTC time Qt::ISODate ends in "Z", as in 2024-05-01T10:00:00Z, so the moment stays exact
// whatever time zone reads the file. makeRecord() turns it back into local time.
QString isoUtc(const QDateTime &t)
{
    return t.toUTC().toString(Qt::ISODate);
}

// The one-line form of a record's address: the service's own when it was
// kept, else the display lines joined again.
QString oneLineAddress(const PositionVO &r)
{
    if (!r.adresse_unformated.isEmpty()) return r.adresse_unformated;
    // A copy, because replace() works in place: "A\nB" becomes "A,B" while the record keeps its
    // lines.
    QString a = r.adresse;
    return a.replace(QLatin1Char('\n'), QLatin1Char(','));
}

// Photo paths become file links; anything else a record holds there is kept
// as it is.
QString photoLink(const QString &url)
{
    // Only a leading slash marks a local path. The fully encoded form keeps blanks and special
    // characters valid inside an href.
    if (url.startsWith(QLatin1Char('/')))
        return QUrl::fromLocalFile(url).toString(QUrl::FullyEncoded);
    return url;
}

// The way back from photoLink(). A link that is not a file URL gives an empty string, so a web
// link never ends up as a record's photo.
QString photoPath(const QString &link)
{
    const QUrl u(link);
    return u.isLocalFile() ? u.toLocalFile() : QString();
}

// Fills an ImportResult for one reader and keeps clipping, skip counting and the cap on notes in
// one place. It holds only a reference, so the result must outlive it.
class Collector {
public:
    explicit Collector(ImportResult &r) : m_r(r) {}

    QString text(QString s, const char *what, int entry)
    {
        // Trimming comes before the length test, so blanks around a text do not count towards the
        // limit.
        s = s.trimmed();
        if (s.size() > maxTextChars) {
            s = StoreLimits::clipped(s);
            note(QStringLiteral("entry %1: %2 cut to %3 characters")
                     .arg(entry)
                     .arg(QLatin1String(what))
                     .arg(maxTextChars));
        }
        return s;
    }
    void skip(int entry, const QString &why)
    {
        // The counter rises even when note() no longer stores lines, so summary() reports the true
        // number of skipped entries.
        ++m_r.skipped;
        note(QStringLiteral("entry %1 skipped: %2").arg(entry).arg(why));
    }
    void note(const QString &line)
    {
        // At exactly 30 notes the "…" is appended, which makes the size 31; from then on neither
        // branch applies.
        if (m_r.notes.size() < kMaxNotes)
            m_r.notes.append(line);
        else if (m_r.notes.size() == kMaxNotes)
            m_r.notes.append(QStringLiteral("…"));
    }
    // Callers may pass NAN or out-of-range values: such an entry turns into a skip with a note,
    // not a record.
    void take(double lat, double lon, const QString &name, const QString &address,
              const QDateTime &when, const QString &photo, int entry)
    {
        if (!validLatLon(lat, lon)) {
            skip(entry, QStringLiteral("coordinates missing or out of range"));
            return;
        }
        m_r.records.append(makeRecord(lat, lon, name, address, when, photo));
    }

private:
    ImportResult &m_r;
};

bool readNumber(QStringView s, double *out)
{
    bool ok = false;
    const double v = s.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

// --- GPX -------------------------------------------------------------------

QByteArray writeGpx(const QList<PositionVO> &records)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    // Has to come before the first start element: the namespace is then declared on the root, and
    // the elements below are written without a prefix.
    w.writeDefaultNamespace(kGpxNs);
    w.writeStartElement(kGpxNs, QStringLiteral("gpx"));
    w.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    w.writeAttribute(QStringLiteral("creator"), QStringLiteral("Pinvale " PINVALE_VERSION));
    w.writeStartElement(kGpxNs, QStringLiteral("metadata"));
    w.writeTextElement(kGpxNs, QStringLiteral("name"), QStringLiteral("Pinvale"));
    w.writeEndElement();
    for (const PositionVO &r : records) {
        // A waypoint must have both coordinates, so a record without a valid pair is left out of
        // the file without a message.
        if (!validLatLon(r.letztlat, r.letztlon)) continue;
        w.writeStartElement(kGpxNs, QStringLiteral("wpt"));
        w.writeAttribute(QStringLiteral("lat"), PositionFormat::shortestDecimal(r.letztlat));
        w.writeAttribute(QStringLiteral("lon"), PositionFormat::shortestDecimal(r.letztlon));
        // The schema fixes the order of a waypoint's children.
        const QDateTime t = recordTime(r);
        if (t.isValid()) w.writeTextElement(kGpxNs, QStringLiteral("time"), isoUtc(t));
        w.writeTextElement(kGpxNs, QStringLiteral("name"), r.myname_text);
        const QString address = oneLineAddress(r);
        if (!address.isEmpty()) w.writeTextElement(kGpxNs, QStringLiteral("desc"), address);
        if (!r.url.isEmpty()) {
            w.writeStartElement(kGpxNs, QStringLiteral("link"));
            // Attributes can only be written directly after the start element, before its text or
            // children.
            w.writeAttribute(QStringLiteral("href"), photoLink(r.url));
            w.writeTextElement(kGpxNs, QStringLiteral("text"), QStringLiteral("photo"));
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

// Reads the text of the element the reader stands on; nested markup is
// flattened, so a hostile file cannot make the reader lose its place.
QString elementText(QXmlStreamReader &x)
{
    return x.readElementText(QXmlStreamReader::IncludeChildElements);
}

// Takes the waypoints directly under the root and skips tracks, routes and everything else.
// Elements are matched by local name and the namespace is not checked. Each branch must consume
// its element to the end, through elementText() or skipCurrentElement(); otherwise the next
// readNextStartElement() would step into its children and the loops would lose their level.
void readGpx(QXmlStreamReader &x, ImportResult &result)
{
    Collector c(result);
    int entry = 0;
    if (!x.readNextStartElement() || x.name() != QLatin1String("gpx")) {
        // When the XML itself is broken, the message is left to readXml(), which adds the line
        // number.
        if (!x.hasError()) result.error = QStringLiteral("not a GPX file");
        return;
    }
    {
        while (x.readNextStartElement()) {
            if (x.name() != QLatin1String("wpt")) {
                x.skipCurrentElement();
                continue;
            }
            ++entry;
            double lat = NAN, lon = NAN;
            // The coordinates are attributes of the wpt start tag and must be read before the
            // reader moves on to a child.
            const bool haveLat = readNumber(x.attributes().value(QLatin1String("lat")), &lat);
            const bool haveLon = readNumber(x.attributes().value(QLatin1String("lon")), &lon);
            QString name, desc, photo;
            QDateTime when;
            while (x.readNextStartElement()) {
                const QStringView n = x.name();
                if (n == QLatin1String("name")) {
                    name = c.text(elementText(x), "name", entry);
                } else if (n == QLatin1String("desc")) {
                    desc = c.text(elementText(x), "description", entry);
                } else if (n == QLatin1String("time")) {
                    // An unreadable time gives an invalid QDateTime, for which makeRecord() puts
                    // in the current moment.
                    when = QDateTime::fromString(elementText(x).trimmed(), Qt::ISODateWithMs);
                } else if (n == QLatin1String("link") && photo.isEmpty()) {
                    // The href is fetched before skipCurrentElement(), which moves the reader off
                    // the start tag. Since photoPath() returns an empty string for a web link, the
                    // first link to a local file wins, not simply the first link.
                    photo = photoPath(x.attributes().value(QLatin1String("href")).toString());
                    x.skipCurrentElement();
                } else {
                    x.skipCurrentElement();
                }
            }
            // Ends before a half-read waypoint can be taken; readXml() then reports the error.
            if (x.hasError()) return;
            if (!haveLat || !haveLon)
                c.skip(entry, QStringLiteral("latitude or longitude is not a number"));
            else
                c.take(lat, lon, name, desc, when, photo, entry);
        }
    }
}

// --- KML -------------------------------------------------------------------

QByteArray writeKml(const QList<PositionVO> &records)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeDefaultNamespace(kKmlNs);
    w.writeStartElement(kKmlNs, QStringLiteral("kml"));
    w.writeStartElement(kKmlNs, QStringLiteral("Document"));
    w.writeTextElement(kKmlNs, QStringLiteral("name"), QStringLiteral("Pinvale"));
    for (const PositionVO &r : records) {
        // Left out as in writeGpx(), since the Point below needs both numbers.
        if (!validLatLon(r.letztlat, r.letztlon)) continue;
        w.writeStartElement(kKmlNs, QStringLiteral("Placemark"));
        w.writeTextElement(kKmlNs, QStringLiteral("name"), r.myname_text);
        const QString address = oneLineAddress(r);
        if (!address.isEmpty()) w.writeTextElement(kKmlNs, QStringLiteral("address"), address);
        const QDateTime t = recordTime(r);
        if (t.isValid()) {
            w.writeStartElement(kKmlNs, QStringLiteral("TimeStamp"));
            w.writeTextElement(kKmlNs, QStringLiteral("when"), isoUtc(t));
            w.writeEndElement();
        }
        w.writeStartElement(kKmlNs, QStringLiteral("Point"));
        // KML gives the longitude first.
        w.writeTextElement(kKmlNs, QStringLiteral("coordinates"),
                           PositionFormat::shortestDecimal(r.letztlon) + QLatin1Char(',') +
                               PositionFormat::shortestDecimal(r.letztlat));
        w.writeEndElement();
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

// Gathers what one Placemark holds. Its children may come in any order, so the coordinates are
// parsed, and the choice between address and description made, only after the element has ended.
struct Placemark {
    QString name, address, description, coordinates;
    QDateTime when;
    // Set once a coordinates element was seen, whether or not its text is readable.
    bool hasPoint = false;
};

// Calls itself for Point and TimeStamp, so that their content lands in the same Placemark. The
// depth test makes name, address and description count only as direct children, and it bounds the
// recursion. Lines and polygons are not entered but skipped, so their coordinates are never
// mistaken for a position.
void readPlacemark(QXmlStreamReader &x, Placemark &p, Collector &c, int entry, int depth = 0)
{
    while (x.readNextStartElement()) {
        const QStringView n = x.name();
        if (n == QLatin1String("name") && depth == 0) {
            p.name = c.text(elementText(x), "name", entry);
        } else if (n == QLatin1String("address") && depth == 0) {
            p.address = c.text(elementText(x), "address", entry);
        } else if (n == QLatin1String("description") && depth == 0) {
            p.description = c.text(elementText(x), "description", entry);
        } else if (n == QLatin1String("when")) {
            p.when = QDateTime::fromString(elementText(x).trimmed(), Qt::ISODateWithMs);
        } else if (n == QLatin1String("coordinates") && !p.hasPoint) {
            // One position fits easily into 256 characters; the cut keeps a huge list of numbers
            // from being carried along and split later.
            p.coordinates = elementText(x).left(256);
            p.hasPoint = true;
        } else if ((n == QLatin1String("Point") || n == QLatin1String("TimeStamp")) && depth < 2) {
            readPlacemark(x, p, c, entry, depth + 1);
        } else {
            x.skipCurrentElement();
        }
    }
}

// Walks Documents and Folders recursively. The entry number is passed by reference, so the
// numbering in the notes runs on across nested folders. A container met at depth 16 is skipped
// whole, which limits the use of the stack on deeply nested files.
void readKmlContainer(QXmlStreamReader &x, Collector &c, int &entry, int depth)
{
    while (x.readNextStartElement()) {
        const QStringView n = x.name();
        if (n == QLatin1String("Placemark")) {
            ++entry;
            Placemark p;
            readPlacemark(x, p, c, entry);
            if (x.hasError()) return;
            // For "10.0,53.5,12" parts[0] is the longitude and parts[1] the latitude; a third
            // part, the altitude, is ignored. Without coordinates the split gives one empty part,
            // and the entry is skipped below.
            const QStringList parts = p.coordinates.trimmed().split(QLatin1Char(','));
            double lat = NAN, lon = NAN;
            if (!p.hasPoint || parts.size() < 2 || !readNumber(parts[0], &lon) ||
                !readNumber(parts[1], &lat)) {
                c.skip(entry, QStringLiteral("no point with readable coordinates"));
                continue;
            }
            // The address element wins and the description only stands in for a missing one. No
            // photo is read from KML.
            c.take(lat, lon, p.name, p.address.isEmpty() ? p.description : p.address, p.when,
                   QString(), entry);
        } else if ((n == QLatin1String("Document") || n == QLatin1String("Folder")) && depth < 16) {
            readKmlContainer(x, c, entry, depth + 1);
        } else {
            x.skipCurrentElement();
        }
    }
}

void readKml(QXmlStreamReader &x, ImportResult &result)
{
    Collector c(result);
    if (!x.readNextStartElement() || x.name() != QLatin1String("kml")) {
        if (!x.hasError()) result.error = QStringLiteral("not a KML file");
        return;
    }
    int entry = 0;
    readKmlContainer(x, c, entry, 0);
}

// The common frame of both XML formats. The reader function fills the result, and afterwards an
// XML error is turned into a message. An import is all or nothing at this level: with an error
// set, records already read are dropped.
ImportResult readXml(const QByteArray &bytes, void (*reader)(QXmlStreamReader &, ImportResult &))
{
    ImportResult result;
    QXmlStreamReader x(bytes);
    // Entities declared in a document type can multiply a small file into
    // gigabytes; neither format needs one, so such a file is refused whole.
    {
        // A second reader looks ahead, because the real one must still stand at the start of the
        // document when it is handed over. A document type can only come before the root element,
        // so the search ends at the first start element. If the prolog is malformed, atEnd() turns
        // true and the real reader reports the error.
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
    // A message set by the reader function itself takes precedence over the parser's.
    if (x.hasError() && result.error.isEmpty()) {
        result.error = QStringLiteral("not readable XML (line %1: %2)")
                           .arg(x.lineNumber())
                           .arg(x.errorString());
    }
    // Notes already stored stay in the result, but summary() shows only the error.
    if (!result.error.isEmpty()) {
        result.records.clear();
        result.skipped = 0;
    }
    return result;
}

// --- CSV and vCard ---------------------------------------------------------

// One line of the app's CSV, split at ";" outside double quotes; quotes are
// doubled inside a quoted field.
QStringList splitCsvRecord(const QString &text, qsizetype &pos)
{
    // Reads from pos and leaves it behind the line end, consuming at least one character whenever
    // text is left, which is what lets the loop in readCsv() finish. The line a; "b;c"; d gives
    // the fields "a", "b;c" and " d"; outside quotes the callers trim. A line break inside quotes
    // belongs to the field.
    QStringList fields;
    QString field;
    bool quoted = false;
    while (pos < text.size()) {
        const QChar ch = text.at(pos++);
        if (quoted) {
            if (ch == QLatin1Char('"')) {
                // Two quotes in a row stand for one quote character, and the second is stepped
                // over; a single one closes the quoted part.
                if (pos < text.size() && text.at(pos) == QLatin1Char('"')) {
                    field.append(ch);
                    ++pos;
                } else {
                    quoted = false;
                }
            } else {
                field.append(ch);
            }
        } else if (ch == QLatin1Char('"') && field.trimmed().isEmpty()) {
            // A quote opens a quoted part only when nothing but blanks came before it, and those
            // blanks are dropped. In a field such as 5" pipe the quote is an ordinary character.
            field.clear();
            quoted = true;
        } else if (ch == QLatin1Char(';')) {
            fields.append(field);
            field.clear();
        } else if (ch == QLatin1Char('\n')) {
            break;
        } else if (ch != QLatin1Char('\r')) {
            field.append(ch);
        }
    }
    // Rows written by csvContent() end in ";", so nothing remains after the sixth field and no
    // empty seventh is added. A blank line gives an empty list, which readCsv() passes over.
    if (!field.trimmed().isEmpty()) fields.append(field);
    return fields;
}

// "lat: 53.5000" or a bare number.
bool readLabelledNumber(const QString &field, double *out)
{
    QString s = field.trimmed();
    const qsizetype colon = s.indexOf(QLatin1Char(':'));
    // Everything up to the first colon is dropped: "lat: 53.5000" leaves " 53.5000", and
    // readNumber() trims the blank.
    if (colon >= 0) s = s.mid(colon + 1);
    return readNumber(s, out);
}

ImportResult readCsv(const QByteArray &bytes)
{
    ImportResult result;
    Collector c(result);
    QString text = QString::fromUtf8(bytes);
    // A byte order mark left in place would become part of the first date and make it unreadable.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    qsizetype pos = 0;
    int entry = 0;
    while (pos < text.size()) {
        const QStringList f = splitCsvRecord(text, pos);
        // Blank lines are not counted, so the number in a note is that of the non-empty line, not
        // of the line in the file.
        if (f.isEmpty()) continue;
        ++entry;
        // date; time; name; address (lines joined by "/"); latitude; longitude
        double lat = NAN, lon = NAN;
        // The size is tested first because f[4] and f[5] must exist. A heading line also ends up
        // here, since its last columns are not numbers, and is reported as skipped; fields beyond
        // the sixth are ignored.
        if (f.size() < 6 || !readLabelledNumber(f[4], &lat) || !readLabelledNumber(f[5], &lon)) {
            c.skip(entry,
                   QStringLiteral("not a line of date; time; name; address; latitude; longitude"));
            continue;
        }
        const QDate d = QDate::fromString(f[0].trimmed(), QStringLiteral("dd.MM.yyyy"));
        const QTime t = QTime::fromString(f[1].trimmed(), QStringLiteral("HH:mm:ss"));
        // An unreadable time means midnight of that day, while an unreadable date leaves the whole
        // moment invalid, and makeRecord() then takes the current one.
        const QDateTime when =
            d.isValid() ? QDateTime(d, t.isValid() ? t : QTime(0, 0)) : QDateTime();
        QString address = c.text(f[3], "address", entry);
        // Reverses the line join of csvContent(): "A/B" becomes "A,B", the one-line form that
        // makeRecord() expects.
        address.replace(QLatin1Char('/'), QLatin1Char(','));
        c.take(lat, lon, c.text(f[2], "name", entry), address, when, QString(), entry);
    }
    return result;
}

QString vcardUnescape(QStringView v)
{
    QString out;
    out.reserve(v.size());
    for (qsizetype i = 0; i < v.size(); ++i) {
        // The character after a backslash is taken literally, so "\;" gives ";", except that "\n"
        // and "\N" give a line break. A backslash at the very end has nothing to escape and is
        // kept.
        if (v[i] == QLatin1Char('\\') && i + 1 < v.size()) {
            const QChar n = v[++i];
            out.append(n == QLatin1Char('n') || n == QLatin1Char('N') ? QChar(QLatin1Char('\n'))
                                                                      : n);
        } else {
            out.append(v[i]);
        }
    }
    return out;
}

// Splits a structured vCard value at ";" that are not escaped.
QStringList vcardParts(QStringView v)
{
    // Splitting comes before unescaping, because afterwards an escaped ";" could not be told from
    // a separator: a\;b;c gives "a;b" and "c". The part after the last separator is always added,
    // so the list is never empty, even for an empty value.
    QStringList parts;
    qsizetype from = 0;
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (v[i] == QLatin1Char('\\')) {
            // Steps over the escaped character so that it cannot act as a separator.
            ++i;
        } else if (v[i] == QLatin1Char(';')) {
            parts.append(vcardUnescape(v.mid(from, i - from)));
            from = i + 1;
        }
    }
    parts.append(vcardUnescape(v.mid(from)));
    return parts;
}

ImportResult readVcard(const QByteArray &bytes)
{
    ImportResult result;
    Collector c(result);
    // Folded lines continue with a blank at the start of the next one.
    QString text = QString::fromUtf8(bytes);
    // Line ends are unified first, since the unfolding below looks for a plain "\n" followed by a
    // blank or tab and removes both.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QRegularExpression(QStringLiteral("\n[ \t]")), QString());
    int entry = 0;
    bool inCard = false;
    QString name, address;
    double lat = NAN, lon = NAN;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        // Parameters are cut off and case is ignored: "ADR;HOME:;;Street 1" has the key "ADR". A
        // line without a colon gets an empty key and matches none of the properties.
        const QString key =
            line.left(colon < 0 ? 0 : colon).section(QLatin1Char(';'), 0, 0).toUpper();
        const QStringView value = colon < 0 ? QStringView() : QStringView(line).mid(colon + 1);
        if (line.trimmed().compare(QLatin1String("BEGIN:VCARD"), Qt::CaseInsensitive) == 0) {
            // Everything gathered so far is reset, so no name or coordinate carries over from the
            // card before. A card is taken only at its END line; one that lacks it is dropped here
            // or at the end of the text.
            inCard = true;
            ++entry;
            name.clear();
            address.clear();
            lat = lon = NAN;
        } else if (!inCard) {
            continue;
        } else if (key == QLatin1String("FN")) {
            name = c.text(vcardUnescape(value), "name", entry);
        } else if (key == QLatin1String("ADR")) {
            const QStringList p = vcardParts(value);
            // The third component of ADR is the street, where vcardContent() puts the whole
            // address. With fewer than three components the first one is used.
            address = c.text(p.size() > 2 ? p[2] : p.value(0), "address", entry);
        } else if (key == QLatin1String("GEO") && !std::isfinite(lat)) {
            // The test for a finite lat lets the first usable pair win, whether it comes from GEO
            // or URL. Both "geo:53.5,10" and "53.5;10" are understood, latitude first.
            QString g = value.toString().remove(QLatin1String("geo:"));
            const QStringList p = g.split(QRegularExpression(QStringLiteral("[;,]")));
            // Both values are reset together; otherwise a readable latitude with a broken
            // longitude would keep a later line from being tried.
            if (p.size() < 2 || !readNumber(p[0], &lat) || !readNumber(p[1], &lon)) lat = lon = NAN;
        } else if (key == QLatin1String("URL") && !std::isfinite(lat)) {
            // The map link the app writes: …/maps?q=<lat>,<lon>
            const QString q = QUrlQuery(QUrl(value.toString())).queryItemValue(QStringLiteral("q"));
            // A URL without a q value splits into one empty part and leaves the coordinates unset,
            // so other links in a card do no harm.
            const QStringList p = q.split(QLatin1Char(','));
            if (p.size() != 2 || !readNumber(p[0], &lat) || !readNumber(p[1], &lon))
                lat = lon = NAN;
        } else if (line.trimmed().compare(QLatin1String("END:VCARD"), Qt::CaseInsensitive) == 0) {
            inCard = false;
            // A card without coordinates still holds NAN here, and take() turns it into a skip. No
            // date is passed, so the record gets the moment of the import.
            c.take(lat, lon, name, address, {}, QString(), entry);
        }
    }
    return result;
}

QByteArray writeVcards(const QList<PositionVO> &records)
{
    QByteArray out;
    // Copied on purpose: vcardContent() writes a default name into its argument, and the store
    // must not change through an export.
    for (PositionVO r : records) {
        // vcardContent() ends without a line break, so one is needed between cards for the next
        // BEGIN:VCARD to start its own line.
        if (!out.isEmpty()) out += "\r\n";
        out += PositionExport::vcardContent(r);
    }
    return out;
}

// --- JSON backup -----------------------------------------------------------

QJsonValue textValue(const QString &s)
{
    // A null text is written as JSON null and an empty one as "", so the difference is kept in the
    // file; readBackup() turns null into a null QString again.
    return s.isNull() ? QJsonValue() : QJsonValue(s);
}
QJsonValue numberValue(double d)
{
    // JSON has no NaN or infinity. They are written as null, which makes readBackup() leave the
    // number at its starting value.
    return std::isfinite(d) ? QJsonValue(d) : QJsonValue();
}

QByteArray writeBackup(const Speicher &s)
{
    QJsonArray positions;
    for (const PositionVO &r : s.positionsarray) {
        QJsonObject o;
        // Names and members come from the tables in PositionVO, which readBackup() walks too, so
        // writing and reading cover the same record fields.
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
    return QJsonDocument(QJsonObject{{QStringLiteral("speichern"), v}})
        .toJson(QJsonDocument::Indented);
}

// The backup pointer may be null, in which case only the positions are read. When the file is
// refused, *backup keeps its old content, since it is assigned only at the end.
ImportResult readBackup(const QByteArray &bytes, Speicher *backup)
{
    ImportResult result;
    Collector c(result);
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    // A missing key or a value of another type gives an empty object in this chain, so the one
    // test of v below covers all these cases.
    const QJsonObject v = doc.object().value(QLatin1String("speichern")).toObject();
    if (err.error != QJsonParseError::NoError || !doc.isObject() || v.isEmpty()) {
        result.error = err.error != QJsonParseError::NoError
                           ? QStringLiteral("not readable JSON (%1)").arg(err.errorString())
                           : QStringLiteral("not a Pinvale backup (no \"speichern\" object)");
        return result;
    }
    const QJsonValue list = v.value(QLatin1String("positionsarray"));
    // A missing list is an error, but an empty array is accepted and gives a result with no
    // records.
    if (!list.isArray()) {
        result.error = QStringLiteral("the backup holds no list of positions");
        return result;
    }
    int entry = 0;
    for (const QJsonValue &e : list.toArray()) {
        ++entry;
        if (!e.isObject()) {
            c.skip(entry, QStringLiteral("not an object"));
            continue;
        }
        const QJsonObject o = e.toObject();
        PositionVO r;
        // A missing field keeps the value a new PositionVO starts with, and null is accepted as
        // well. Any other mismatch of types rejects the whole entry, so no record comes in half
        // filled.
        bool wrongType = false;
        for (const auto &f : PositionVO::textFields) {
            const QJsonValue fv = o.value(QLatin1String(f.name));
            if (fv.isString())
                r.*f.member = c.text(fv.toString(), f.name, entry);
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
            // Only reached when at least one coordinate is finite: a record with neither is kept
            // as a position without coordinates, while a half pair is refused.
            c.skip(entry, QStringLiteral("coordinates out of range"));
            continue;
        }
        result.records.append(r);
    }
    if (backup) {
        // The fresh object supplies the defaults: each setting that is missing or has the wrong
        // type keeps its value from there. Texts are cut to fixed lengths so that a damaged file
        // cannot bring in huge settings.
        Speicher s;
        s.startcounter = v.value(QLatin1String("startcounter")).toInt(s.startcounter);
        s.current_Language =
            v.value(QLatin1String("current_Language")).toString(s.current_Language).left(16);
        s.notification_intervall = v.value(QLatin1String("notification_intervall"))
                                       .toString(s.notification_intervall)
                                       .left(32);
        s.can_show_rec = v.value(QLatin1String("can_show_rec")).toBool(s.can_show_rec);
        const double darken = v.value(QLatin1String("darken")).toDouble(s.darken);
        // A value outside 0 to 1 is ignored and the default stays.
        if (darken >= 0 && darken <= 1) s.darken = darken;
        s.backgroundurl =
            v.value(QLatin1String("backgroundurl")).toString(s.backgroundurl).left(maxTextChars);
        for (const QJsonValue &b : v.value(QLatin1String("background_array_own")).toArray())
            if (b.isString()) s.background_array_own.append(b.toString().left(maxTextChars));
        // Entries skipped above are therefore absent from the restored store, too.
        s.positionsarray = result.records;
        *backup = s;
    }
    return result;
}

} // namespace

bool formatFromPath(const QString &path, Format *format)
{
    // The suffix is what follows the last dot, in lower case, so "trip.old.GPX" gives "gpx". With
    // an unknown ending *format is not written and the result is false.
    const QString ext = QFileInfo(path).suffix().toLower();
    static const std::pair<QLatin1String, Format> known[] = {
        {QLatin1String("gpx"), Format::Gpx},   {QLatin1String("kml"), Format::Kml},
        {QLatin1String("csv"), Format::Csv},   {QLatin1String("vcf"), Format::Vcard},
        {QLatin1String("json"), Format::Json},
    };
    for (const auto &[name, f] : known) {
        if (ext == name) {
            *format = f;
            return true;
        }
    }
    return false;
}

QString knownExtensions()
{
    // Not derived from the table in formatFromPath(); a new ending has to be added in both places.
    return QStringLiteral(".gpx, .kml, .csv, .vcf, .json");
}

QByteArray write(Format format, const Speicher &store)
{
    // There is no default branch, so a compiler can warn when a new Format value is not handled
    // here.
    switch (format) {
    case Format::Gpx:
        return writeGpx(store.positionsarray);
    case Format::Kml:
        return writeKml(store.positionsarray);
    case Format::Csv: {
        // csvContent() fills in missing names in the list it is given, and the store is const.
        // Copying a QList is cheap until the first such write.
        QList<PositionVO> copy = store.positionsarray;
        return PositionExport::csvContent(copy);
    }
    case Format::Vcard:
        return writeVcards(store.positionsarray);
    case Format::Json:
        return writeBackup(store);
    }
    return {};
}

// Only the JSON format uses the backup pointer; for the others *backup stays untouched.
ImportResult read(Format format, const QByteArray &bytes, Speicher *backup)
{
    // Tested before any parsing, so an oversized file costs no further memory. A file of exactly
    // maxFileBytes is still read.
    if (bytes.size() > maxFileBytes) {
        ImportResult r;
        r.error =
            QStringLiteral("the file is larger than %1 MiB").arg(maxFileBytes / (1024 * 1024));
        return r;
    }
    switch (format) {
    case Format::Gpx:
        return readXml(bytes, &readGpx);
    case Format::Kml:
        return readXml(bytes, &readKml);
    case Format::Csv:
        return readCsv(bytes);
    case Format::Vcard:
        return readVcard(bytes);
    case Format::Json:
        return readBackup(bytes, backup);
    }
    return {};
}

PositionVO makeRecord(double lat, double lon, const QString &name, const QString &address,
                      const QDateTime &when, const QString &photo)
{
    PositionVO r;
    // A missing moment becomes the current one. The conversion is needed because datum and zeit
    // hold local time: 2024-05-01T23:30:00Z read in a zone two hours ahead is stored as 02.05.2024
    // and 01:30:00.
    const QDateTime t = (when.isValid() ? when : QDateTime::currentDateTime()).toLocalTime();
    r.letztlat = lat;
    r.letztlon = lon;
    r.breitengrad = PositionFormat::latitudeText(lat);
    r.laengengrad = PositionFormat::longitudeText(lon);
    r.datum = t.toString(QStringLiteral("dd.MM.yyyy"));
    r.zeit = t.toString(QStringLiteral("HH:mm:ss"));
    r.genauigkeit = QString();
    // Both forms are kept: the one-line text, which oneLineAddress() prefers on export, and the
    // display form made from it.
    r.adresse_unformated = address;
    r.adresse = PositionFormat::displayAddress(address);
    r.url = photo;
    // An empty name leaves whatever name a new PositionVO starts with.
    if (!name.isEmpty()) r.myname_text = name;
    return r;
}

QString ImportResult::summary() const
{
    // An error replaces the whole report, counts and notes included.
    if (!error.isEmpty()) return QStringLiteral("nothing imported: ") + error;
    // The plural depends on the count: "1 position taken, 0 skipped" but "2 positions taken, 1
    // skipped". Each note follows on a line of its own.
    QString s = QStringLiteral("%1 position%2 taken, %3 skipped")
                    .arg(records.size())
                    .arg(records.size() == 1 ? QString() : QStringLiteral("s"))
                    .arg(skipped);
    for (const QString &n : notes)
        s += QLatin1Char('\n') + n;
    return s;
}

} // namespace PositionFiles
