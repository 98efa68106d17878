/*
 * Builds the search address for a text and turns the XML answer into a PlaceAnswer. parse() walks
 * the root's children once and hands each "result" down through readResult(), readGeometry() and
 * readLocation(). Each of these reads to the end tag of its own element, so the caller's loop goes
 * on with the next sibling. An XML error ends all the loops, and parse() judges the answer only
 * after the last child, since a status or an error may come behind the results.
 */
#include "geocoding/GooglePlaces.h"

#include "geocoding/GeocodingAnswer.h"
#include "geocoding/GeocodingRequest.h"

#include <QUrlQuery>
#include <QXmlStreamReader>

#include <cmath>
#include <optional>

namespace {

// A coordinate as the service writes it ("53.3385", "-6.2376"); nothing else
// counts: no blanks inside, no "nan" or "inf", nothing beyond the range.
std::optional<double> coordinate(const QString &text, double limit)
{
    bool ok = false;
    const double v = QStringView(text).trimmed().toDouble(&ok);
    // The limit itself still counts: 90 passes as a latitude, 90.1 does not.
    if (!ok || !std::isfinite(v) || std::abs(v) > limit) return std::nullopt;
    return v;
}

struct Point {
    std::optional<double> lat, lng;
};

// "lat" and "lng" of the current "location" element, the first of each.
void readLocation(QXmlStreamReader &xml, Point &p)
{
    // The flags mark an element as seen even when its text was unreadable, so a bad first "lat" is
    // not replaced by a later one.
    bool latSeen = false, lngSeen = false;
    while (xml.readNextStartElement()) {
        if (!latSeen && xml.name() == QLatin1String("lat")) {
            p.lat = coordinate(xml.readElementText(), 90);
            latSeen = true;
        } else if (!lngSeen && xml.name() == QLatin1String("lng")) {
            p.lng = coordinate(xml.readElementText(), 180);
            lngSeen = true;
        } else {
            xml.skipCurrentElement();
        }
    }
}

// The point of the current "geometry" element: its first "location".
void readGeometry(QXmlStreamReader &xml, Point &p)
{
    bool seen = false;
    while (xml.readNextStartElement()) {
        if (!seen && xml.name() == QLatin1String("location")) {
            readLocation(xml, p);
            seen = true;
        } else {
            xml.skipCurrentElement();
        }
    }
}

// One "result": a match when it has an address and a readable point.
std::optional<PlaceAnswer::Match> readResult(QXmlStreamReader &xml)
{
    QString address;
    bool addressSeen = false, geometrySeen = false;
    Point point;
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (!addressSeen && name == QLatin1String("formatted_address")) {
            address = xml.readElementText().trimmed();
            addressSeen = true;
        } else if (!geometrySeen && name == QLatin1String("geometry")) {
            readGeometry(xml, point);
            geometrySeen = true;
        } else {
            xml.skipCurrentElement();
        }
    }
    // Tests whether the values are present, not what they are: a latitude of 0, on the equator, is
    // a valid point.
    if (address.isEmpty() || !point.lat || !point.lng) return std::nullopt;
    return PlaceAnswer::Match{address, *point.lat, *point.lng};
}

} // namespace

PlaceAnswer PlaceAnswer::unusable(const QString &problem)
{
    // Leaves the status empty, as no status was read; GeocodingRequest uses this too for an answer
    // over its size limit.
    PlaceAnswer a;
    a.problem = problem;
    return a;
}

QUrl GooglePlaces::searchUrl(const QString &text) const
{
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("address"), GeocodingRequest::queryValue(text));
    return GeocodingRequest::serviceUrl(q);
}

PlaceAnswer GooglePlaces::parse(const QByteArray &body)
{
    const QByteArray data = GeocodingAnswer::xmlPart(body);
    if (data.isEmpty()) return PlaceAnswer::unusable(QStringLiteral("empty answer"));

    QXmlStreamReader xml(data);
    if (QString problem = GeocodingAnswer::rootProblem(xml, QLatin1String("GeocodeResponse"));
        !problem.isEmpty())
        return PlaceAnswer::unusable(problem);

    PlaceAnswer a;
    bool statusSeen = false;
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (!statusSeen && name == QLatin1String("status")) {
            a.status = xml.readElementText().trimmed();
            // Set even for an empty "status", so endProblem() can tell an empty one from a missing
            // one.
            statusSeen = true;
        } else if (a.errorMessage.isEmpty() && name == QLatin1String("error_message")) {
            a.errorMessage = xml.readElementText().trimmed();
        } else if (name == QLatin1String("result")) {
            if (auto match = readResult(xml))
                a.matches.append(*match);
            else
                ++a.skipped;
        } else {
            xml.skipCurrentElement();
        }
    }
    // Must run before the matches are accepted: it reads what follows the root's children, where a
    // cut-off may first show.
    a.problem = GeocodingAnswer::endProblem(xml, statusSeen, a.status, a.errorMessage);
    if (a.problem.isEmpty())
        a.ok = true;
    else
        a.matches.clear(); // half of a broken or refused answer is no list of places
    return a;
}
