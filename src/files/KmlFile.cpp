#include "files/KmlFile.h"

#include "Sprache/Lang.h"
#include "files/FileFields.h"

#include <QUrl>
#include <QXmlStreamWriter>

#include <cmath>

using namespace FileFields;

namespace KmlFile {
namespace {

const QString kKmlNs = QStringLiteral("http://www.opengis.net/kml/2.2");
// Placemarks within placemarks do not exist, but documents, folders and
// multi-geometries nest; deeper than this is no map app's file.
constexpr int kMaxDepth = 16;
// Points of one placemark that are taken, so that one entry cannot fill the list.
constexpr int kMaxPointsPerPlacemark = 1000;

QString elementText(QXmlStreamReader &x)
{
    return x.readElementText(QXmlStreamReader::IncludeChildElements);
}

struct Placemark {
    QString name, address, description;
    // Fields of the extended data, by their lower-case names.
    QString dataName, dataAddress, dataTime;
    QStringList points; // the texts of its <coordinates> of points
    QDateTime when;
    bool otherGeometry = false;
};

// The geometry the reader stands on: a point gives its coordinates, a
// MultiGeometry its points at any depth; lines and polygons give none.
void readGeometry(QXmlStreamReader &x, Placemark &p, int depth)
{
    const QStringView n = x.name();
    if (n == QLatin1String("Point")) {
        while (x.readNextStartElement()) {
            if (x.name() == QLatin1String("coordinates") &&
                p.points.size() < kMaxPointsPerPlacemark)
                p.points.append(elementText(x).left(256));
            else
                x.skipCurrentElement();
        }
    } else if (n == QLatin1String("MultiGeometry") && depth < kMaxDepth) {
        while (x.readNextStartElement())
            readGeometry(x, p, depth + 1);
    } else {
        p.otherGeometry = true;
        x.skipCurrentElement();
    }
}

// <Data name="…"><value>…</value></Data> and <SchemaData><SimpleData
// name="…">…</SimpleData></SchemaData>: the columns of the table a map was
// made from. Those that name an address, a name or a time are kept.
void readExtendedData(QXmlStreamReader &x, Placemark &p, Collector &c, int entry)
{
    const auto keep = [&](const QString &field, const QString &value) {
        const QString f = field.trimmed().toLower();
        if (p.dataAddress.isEmpty() &&
            (f == QLatin1String("address") || f == QLatin1String("adresse") ||
             f == QLatin1String("description") || f == QLatin1String("desc")))
            p.dataAddress = c.text(value, "address", entry); // plain text, not HTML
        else if (p.dataName.isEmpty() &&
                 (f == QLatin1String("name") || f == QLatin1String("title")))
            p.dataName = c.text(value, "name", entry);
        else if (p.dataTime.isEmpty() &&
                 (f == QLatin1String("time") || f == QLatin1String("timestamp")))
            p.dataTime = value.left(64);
    };
    while (x.readNextStartElement()) {
        const QStringView n = x.name();
        if (n == QLatin1String("Data")) {
            const QString field = x.attributes().value(QLatin1String("name")).toString();
            while (x.readNextStartElement()) {
                if (x.name() == QLatin1String("value"))
                    keep(field, elementText(x));
                else
                    x.skipCurrentElement();
            }
        } else if (n == QLatin1String("SchemaData")) {
            while (x.readNextStartElement()) {
                if (x.name() == QLatin1String("SimpleData")) {
                    // The name first: reading the text moves past the attributes.
                    const QString field = x.attributes().value(QLatin1String("name")).toString();
                    keep(field, elementText(x));
                } else
                    x.skipCurrentElement();
            }
        } else {
            x.skipCurrentElement();
        }
    }
}

void readPlacemark(QXmlStreamReader &x, Placemark &p, Collector &c, int entry)
{
    while (x.readNextStartElement()) {
        const QStringView n = x.name();
        if (n == QLatin1String("name")) {
            p.name = c.text(elementText(x), "name", entry);
        } else if (n == QLatin1String("address")) {
            p.address = c.text(elementText(x), "address", entry);
        } else if (n == QLatin1String("description")) {
            // HTML (often inside CDATA) becomes plain text before it is cut.
            p.description = c.text(htmlToText(elementText(x)).trimmed(), "description", entry);
        } else if (n == QLatin1String("ExtendedData")) {
            readExtendedData(x, p, c, entry);
        } else if (n == QLatin1String("TimeStamp")) {
            while (x.readNextStartElement()) {
                if (x.name() == QLatin1String("when"))
                    p.when = readTime(elementText(x));
                else
                    x.skipCurrentElement();
            }
        } else if (n == QLatin1String("Point") || n == QLatin1String("MultiGeometry")) {
            readGeometry(x, p, 0);
        } else if (n == QLatin1String("LineString") || n == QLatin1String("Polygon") ||
                   n == QLatin1String("LinearRing") || n == QLatin1String("Track") ||
                   n == QLatin1String("MultiTrack")) {
            p.otherGeometry = true;
            x.skipCurrentElement();
        } else {
            x.skipCurrentElement();
        }
    }
}

// "lon,lat[,alt]" with blanks allowed around the parts.
bool readCoordinates(const QString &text, double *lat, double *lon)
{
    const QStringList parts = text.simplified().split(QLatin1Char(','));
    return parts.size() >= 2 && parts.size() <= 3 && readNumber(parts[0], lon) &&
           readNumber(parts[1], lat);
}

void takePlacemark(const Placemark &p, Collector &c, int entry)
{
    if (p.points.isEmpty()) {
        c.skip(entry, p.otherGeometry ? Lang::own("file_not_a_point", "a line or area, not a point")
                                      : QStringLiteral("no point with readable coordinates"));
        return;
    }
    // One address line: the lines of a description are joined as the
    // geocoder joins the parts of an address.
    QString address = p.address.isEmpty() ? p.dataAddress : p.address;
    if (address.isEmpty()) address = p.description;
    address.replace(QLatin1Char('\n'), QLatin1String(", "));
    const QString name = p.name.isEmpty() ? p.dataName : p.name;
    const QDateTime when = p.when.isValid() ? p.when : readTime(p.dataTime);
    for (const QString &point : p.points) {
        double lat = NAN, lon = NAN;
        if (!readCoordinates(point, &lat, &lon)) {
            c.skip(entry, QStringLiteral("no point with readable coordinates"));
            continue;
        }
        c.take(lat, lon, name, address, when, QString(), entry);
    }
}

// The target of a network link when it is a file beside the document.
void readNetworkLink(QXmlStreamReader &x, QStringList *links)
{
    while (x.readNextStartElement()) {
        if (x.name() == QLatin1String("Link") || x.name() == QLatin1String("Url")) {
            while (x.readNextStartElement()) {
                if (x.name() != QLatin1String("href")) {
                    x.skipCurrentElement();
                    continue;
                }
                const QString href = elementText(x).trimmed();
                const QUrl url(href);
                if (links && links->size() < 64 && url.isRelative() && !href.isEmpty() &&
                    !href.startsWith(QLatin1Char('/')))
                    links->append(url.path());
            }
        } else {
            x.skipCurrentElement();
        }
    }
}

void readContainer(QXmlStreamReader &x, Collector &c, int &entry, int depth, QStringList *links)
{
    while (x.readNextStartElement()) {
        const QStringView n = x.name();
        if (n == QLatin1String("NetworkLink")) {
            readNetworkLink(x, links);
        } else if (n == QLatin1String("Placemark")) {
            ++entry;
            Placemark p;
            readPlacemark(x, p, c, entry);
            if (x.hasError()) return;
            takePlacemark(p, c, entry);
        } else if ((n == QLatin1String("Document") || n == QLatin1String("Folder")) &&
                   depth < kMaxDepth) {
            readContainer(x, c, entry, depth + 1, links);
        } else {
            x.skipCurrentElement();
        }
        if (x.hasError()) return;
    }
}

} // namespace

QByteArray write(const QList<PositionVO> &records)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeDefaultNamespace(kKmlNs);
    w.writeStartElement(kKmlNs, QStringLiteral("kml"));
    w.writeStartElement(kKmlNs, QStringLiteral("Document"));
    writeXmlText(w, kKmlNs, QStringLiteral("name"), QStringLiteral("Pinvale"));
    for (const PositionVO &r : records) {
        if (!validLatLon(r.letztlat, r.letztlon)) continue;
        w.writeStartElement(kKmlNs, QStringLiteral("Placemark"));
        writeXmlText(w, kKmlNs, QStringLiteral("name"), r.myname_text);
        const QString address = oneLineAddress(r);
        if (!address.isEmpty()) {
            writeXmlText(w, kKmlNs, QStringLiteral("address"), address);
            // Most readers (GDAL, Google Earth's balloon, gpsbabel) show only
            // the description. It is plain text: a "<" in an address stays a
            // character, written escaped, never markup.
            writeXmlText(w, kKmlNs, QStringLiteral("description"), address);
        }
        const QDateTime t = recordTime(r);
        if (t.isValid()) {
            w.writeStartElement(kKmlNs, QStringLiteral("TimeStamp"));
            writeXmlText(w, kKmlNs, QStringLiteral("when"), isoUtc(t));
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

void read(QXmlStreamReader &x, PositionFiles::ImportResult &result, QStringList *links)
{
    Collector c(result);
    if (!x.readNextStartElement() || x.name() != QLatin1String("kml")) {
        if (!x.hasError()) result.error = QStringLiteral("not a KML file");
        return;
    }
    int entry = 0;
    readContainer(x, c, entry, 0, links);
}

} // namespace KmlFile
