/*
 * Turns positions into GeoJSON text and such text back into positions. Reading parses the whole
 * text first, then brings a collection's features, a single feature or a bare geometry to
 * readFeature(), which gathers the points of the geometry, reads the properties once and hands the
 * Collector one position per point. The Collector is bound to the ImportResult, which is how its
 * findings reach the caller. A root of the wrong form sets the result's error and ends the
 * reading, while a bad entry or point costs only itself.
 */
#include "files/GeoJsonFile.h"

#include "Sprache/Lang.h"
#include "files/FileFields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

using namespace FileFields;

namespace GeoJsonFile {
namespace {

// Points of one feature that are taken, so that one entry cannot fill the list.
constexpr int kMaxPointsPerFeature = 1000;
// Bounds the recursion of pointsOf(): a GeometryCollection at depths 0 to 15 is opened, one at
// depth 16 is not and counts as no point.
constexpr int kMaxDepth = 16;

// A property's text under the first of `keys` it has; numbers as text too.
QString property(const QJsonObject &props, std::initializer_list<const char *> keys)
{
    // The order of the keys is their rank. The first with text or a number wins, even when its
    // text is empty; null, booleans, arrays and objects are passed over. {"name": null, "title":
    // "Pier"} gives "Pier".
    for (const char *k : keys) {
        const QJsonValue v = props.value(QLatin1String(k));
        if (v.isString()) return v.toString();
        if (v.isDouble()) return PositionFormat::shortestDecimal(v.toDouble());
    }
    return QString();
}

// [lon, lat] or [lon, lat, altitude].
bool readPosition(const QJsonValue &v, double *lat, double *lon)
{
    const QJsonArray a = v.toArray();
    // A value that is no array became an empty one above and fails here on its size, before a[0]
    // is touched. A third value may be of any kind, as it is not read. On false the outputs keep
    // their values.
    if (a.size() < 2 || a.size() > 3 || !a[0].isDouble() || !a[1].isDouble()) return false;
    *lon = a[0].toDouble();
    *lat = a[1].toDouble();
    return true;
}

// The points of a geometry; `other` is set when it holds lines or areas.
void pointsOf(const QJsonObject &g, QJsonArray &points, bool &other, int depth)
{
    const QString type = g.value(QLatin1String("type")).toString();
    if (type == QLatin1String("Point")) {
        // Values go in unchecked; readFeature() tests them later. The recursion shares one
        // `points`, so the limit holds for the feature, not for each sub-geometry: two MultiPoints
        // of 600 in a collection give 1000 points, and the last 200 are dropped without a note.
        if (points.size() < kMaxPointsPerFeature)
            points.append(g.value(QLatin1String("coordinates")));
    } else if (type == QLatin1String("MultiPoint")) {
        for (const QJsonValue &p : g.value(QLatin1String("coordinates")).toArray())
            if (points.size() < kMaxPointsPerFeature) points.append(p);
    } else if (type == QLatin1String("GeometryCollection") && depth < kMaxDepth) {
        for (const QJsonValue &sub : g.value(QLatin1String("geometries")).toArray())
            pointsOf(sub.toObject(), points, other, depth + 1);
    } else {
        other = true;
    }
}

void readFeature(const QJsonObject &f, Collector &c, int entry)
{
    const QJsonObject props = f.value(QLatin1String("properties")).toObject();
    QJsonArray points;
    bool other = false;
    pointsOf(f.value(QLatin1String("geometry")).toObject(), points, other, 0);
    // `other` only chooses the wording here. A collection with a point and a line goes on with its
    // point.
    if (points.isEmpty()) {
        c.skip(entry, other ? Lang::own("file_not_a_point", "a line or area, not a point")
                            : QStringLiteral("no point with readable coordinates"));
        return;
    }
    const QString name = c.text(property(props, {"name", "Name", "title", "label"}), "name", entry);
    QString address = property(props, {"address", "adresse", "description", "desc", "Description"});
    // The markup goes first, so that c.text() gets plain text. Line breaks that remain are then
    // joined: "Quay 4\nHarbour" becomes "Quay 4, Harbour".
    address = c.text(htmlToText(address), "address", entry);
    address.replace(QLatin1Char('\n'), QLatin1String(", "));
    const QDateTime when = readTime(property(props, {"time", "timestamp", "datetime", "date"}));
    const QString photo = photoPath(property(props, {"photo"}));
    for (const QJsonValue &p : points) {
        double lat = NAN, lon = NAN;
        if (!readPosition(p, &lat, &lon)) {
            // Only this point is lost; the loop goes on with the others of the same feature, which
            // share its entry number.
            c.skip(entry, QStringLiteral("no point with readable coordinates"));
            continue;
        }
        c.take(lat, lon, name, address, when, photo, entry);
    }
}

} // namespace

QByteArray write(const QList<PositionVO> &records)
{
    QJsonArray features;
    for (const PositionVO &r : records) {
        if (!validLatLon(r.letztlat, r.letztlon)) continue;
        QJsonObject props;
        // The name is written even when empty; the properties below appear only when they have a
        // value.
        props.insert(QStringLiteral("name"), r.myname_text);
        const QString address = oneLineAddress(r);
        if (!address.isEmpty()) props.insert(QStringLiteral("address"), address);
        const QDateTime t = recordTime(r);
        if (t.isValid()) props.insert(QStringLiteral("time"), isoUtc(t));
        if (!r.url.isEmpty()) props.insert(QStringLiteral("photo"), photoLink(r.url));
        // RFC 7946: the longitude first.
        const QJsonObject geometry{
            {QStringLiteral("type"), QStringLiteral("Point")},
            {QStringLiteral("coordinates"), QJsonArray{r.letztlon, r.letztlat}}};
        features.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("Feature")},
                                    {QStringLiteral("geometry"), geometry},
                                    {QStringLiteral("properties"), props}});
    }
    const QJsonObject collection{{QStringLiteral("type"), QStringLiteral("FeatureCollection")},
                                 {QStringLiteral("features"), features}};
    return QJsonDocument(collection).toJson(QJsonDocument::Indented);
}

PositionFiles::ImportResult read(const QByteArray &bytes)
{
    PositionFiles::ImportResult result;
    Collector c(result);
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    // Valid JSON with an array as its root, such as [1, 2], passes the parser, so it needs its own
    // test and message.
    if (err.error != QJsonParseError::NoError || !doc.isObject()) {
        result.error = err.error != QJsonParseError::NoError
                           ? QStringLiteral("not readable JSON (%1)").arg(err.errorString())
                           : Lang::own("file_geojson_not", "not a GeoJSON object");
        return result;
    }
    const QJsonObject root = doc.object();
    const QString type = root.value(QLatin1String("type")).toString();
    if (type == QLatin1String("FeatureCollection")) {
        const QJsonValue features = root.value(QLatin1String("features"));
        if (!features.isArray()) {
            result.error = Lang::own("file_geojson_not", "not a GeoJSON object");
            return result;
        }
        int entry = 0;
        for (const QJsonValue &f : features.toArray()) {
            // Counted before the check, so the number in a note is the feature's place in the
            // file, from 1, bad ones included.
            ++entry;
            if (!f.isObject() ||
                f.toObject().value(QLatin1String("type")) != QLatin1String("Feature"))
                c.skip(entry, Lang::own("file_geojson_not", "not a GeoJSON object"));
            else
                readFeature(f.toObject(), c, entry);
        }
    } else if (type == QLatin1String("Feature")) {
        readFeature(root, c, 1);
    } else if (!type.isEmpty()) {
        // A bare geometry: a feature without properties.
        readFeature(QJsonObject{{QStringLiteral("geometry"), root}}, c, 1);
    } else {
        // Reached when the type is missing, empty or not text. An unknown word goes the way of a
        // bare geometry above and ends as a skipped entry, not as an error of the file.
        result.error = Lang::own("file_geojson_not", "not a GeoJSON object");
    }
    return result;
}

} // namespace GeoJsonFile
