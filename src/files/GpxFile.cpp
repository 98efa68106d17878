/*
 * Writes positions as GPX waypoints and reads waypoints and route points back from an XML stream.
 * read() walks the children of the root and lends the reader to readPoint() and readTrack(), which
 * share its one place in the document: each begins on a start tag and, unless the XML is broken,
 * must leave the reader on the matching end tag, or the calling loop loses its level. Their
 * findings go through one Collector into the result. An XML error stays in the reader for the
 * caller to ask about.
 */
#include "files/GpxFile.h"

#include "files/FileFields.h"

#include <QXmlStreamWriter>

#include <cmath>

using namespace FileFields;

namespace GpxFile {
namespace {

// Used for writing only. Reading compares local names, so a file with another namespace, or none,
// is read too.
const QString kGpxNs = QStringLiteral("http://www.topografix.com/GPX/1/1");

// Reads the text of the element the reader stands on; nested markup is
// flattened, so a hostile file cannot make the reader lose its place.
QString elementText(QXmlStreamReader &x)
{
    return x.readElementText(QXmlStreamReader::IncludeChildElements);
}

// One waypoint or route point: the reader stands on its start.
void readPoint(QXmlStreamReader &x, Collector &c, int entry)
{
    double lat = NAN, lon = NAN;
    // The attributes belong to the start tag and must be read before the loop moves the reader on.
    const bool haveLat = readNumber(x.attributes().value(QLatin1String("lat")), &lat);
    const bool haveLon = readNumber(x.attributes().value(QLatin1String("lon")), &lon);
    QString name, desc, cmt, photo;
    QDateTime when;
    // Each branch has to consume its element to the end; otherwise the next call would step into
    // its children and take them for fields of the point.
    while (x.readNextStartElement()) {
        const QStringView n = x.name();
        if (n == QLatin1String("name")) {
            name = c.text(elementText(x), "name", entry);
        } else if (n == QLatin1String("desc")) {
            desc = c.text(elementText(x), "description", entry);
        } else if (n == QLatin1String("cmt")) {
            cmt = c.text(elementText(x), "comment", entry);
        } else if (n == QLatin1String("time")) {
            when = readTime(elementText(x));
        } else if (n == QLatin1String("link") && photo.isEmpty()) {
            // `photo` stays empty until photoPath() yields a path, so a later link gets its turn
            // when an earlier one gave none.
            photo = photoPath(x.attributes().value(QLatin1String("href")).toString());
            x.skipCurrentElement();
        } else {
            x.skipCurrentElement();
        }
    }
    // A point cut off by broken XML is not taken half read.
    if (x.hasError()) return;
    // Tested only now, because the reader had to pass the children in any case. The range of the
    // numbers is not checked here.
    if (!haveLat || !haveLon) {
        c.skip(entry, QStringLiteral("latitude or longitude is not a number"));
        return;
    }
    // Programs that know no address put it into the comment, or the description.
    c.take(lat, lon, name, desc.isEmpty() ? cmt : desc, when, photo, entry);
}

// A track: the reader stands on its start. Counts its points and warns.
void readTrack(QXmlStreamReader &x, Collector &c, int number)
{
    QString name;
    qint64 points = 0;
    while (x.readNextStartElement()) {
        if (x.name() == QLatin1String("name")) {
            name = elementText(x).simplified().left(80);
        } else if (x.name() == QLatin1String("trkseg")) {
            while (x.readNextStartElement()) {
                // Counts over all segments of the track: two segments of 3 and 4 points are
                // reported as 7.
                if (x.name() == QLatin1String("trkpt")) ++points;
                x.skipCurrentElement();
            }
        } else {
            x.skipCurrentElement();
        }
    }
    if (x.hasError()) return;
    // A track without a name is called by its place among the tracks, so the second one becomes
    // "track 2".
    if (name.isEmpty()) name = QString::number(number);
    c.warn(QStringLiteral("track %1 of %2 points not taken (tracks are not positions)")
               .arg(name)
               .arg(points));
}

} // namespace

QByteArray write(const QList<PositionVO> &records)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    // Must come before the root element is started: the declaration then lands on it, and the
    // elements are written without a prefix.
    w.writeDefaultNamespace(kGpxNs);
    w.writeStartElement(kGpxNs, QStringLiteral("gpx"));
    w.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    w.writeAttribute(QStringLiteral("creator"), QStringLiteral("Pinvale " PINVALE_VERSION));
    w.writeStartElement(kGpxNs, QStringLiteral("metadata"));
    writeXmlText(w, kGpxNs, QStringLiteral("name"), QStringLiteral("Pinvale"));
    w.writeEndElement();
    for (const PositionVO &r : records) {
        if (!validLatLon(r.letztlat, r.letztlon)) continue;
        w.writeStartElement(kGpxNs, QStringLiteral("wpt"));
        // Attributes can only be written while the start tag is open, so both come before the
        // first child.
        w.writeAttribute(QStringLiteral("lat"), PositionFormat::shortestDecimal(r.letztlat));
        w.writeAttribute(QStringLiteral("lon"), PositionFormat::shortestDecimal(r.letztlon));
        // The schema fixes the order of a waypoint's children.
        const QDateTime t = recordTime(r);
        if (t.isValid()) writeXmlText(w, kGpxNs, QStringLiteral("time"), isoUtc(t));
        writeXmlText(w, kGpxNs, QStringLiteral("name"), r.myname_text);
        const QString address = oneLineAddress(r);
        if (!address.isEmpty()) writeXmlText(w, kGpxNs, QStringLiteral("desc"), address);
        if (!r.url.isEmpty()) {
            w.writeStartElement(kGpxNs, QStringLiteral("link"));
            // readPoint() looks for the photo in this attribute and skips the text inside the
            // link.
            w.writeAttribute(QStringLiteral("href"), photoLink(r.url));
            writeXmlText(w, kGpxNs, QStringLiteral("text"), QStringLiteral("photo"));
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

void read(QXmlStreamReader &x, PositionFiles::ImportResult &result)
{
    Collector c(result);
    int entry = 0;
    int tracks = 0;
    if (!x.readNextStartElement() || x.name() != QLatin1String("gpx")) {
        // With broken XML the error text is left unset here, since the reader already holds the
        // reason.
        if (!x.hasError()) result.error = QStringLiteral("not a GPX file");
        return;
    }
    while (x.readNextStartElement()) {
        const QStringView n = x.name();
        if (n == QLatin1String("wpt")) {
            // Waypoints and route points share one count: after two waypoints, the first point of
            // a route is entry 3. Tracks are numbered apart.
            readPoint(x, c, ++entry);
        } else if (n == QLatin1String("rte")) {
            while (x.readNextStartElement()) {
                if (x.name() == QLatin1String("rtept"))
                    readPoint(x, c, ++entry);
                else
                    x.skipCurrentElement();
            }
        } else if (n == QLatin1String("trk")) {
            readTrack(x, c, ++tracks);
        } else {
            x.skipCurrentElement();
        }
        if (x.hasError()) return;
    }
}

} // namespace GpxFile
