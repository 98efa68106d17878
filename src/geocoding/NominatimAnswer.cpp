/*
 * Reads the two kinds of Nominatim XML answer: parseReverse() gives one GeocodingAnswer,
 * parseSearch() a list of places. Both collect the address parts into a hash by element name and
 * let composed() build a short address from it, with the service's own display text as the
 * fallback. Both also read the document to its very end before they return anything usable, so an
 * error behind the last address still discards the whole answer.
 */
#include "geocoding/NominatimAnswer.h"

#include <QHash>
#include <QXmlStreamReader>

#include <cmath>

namespace NominatimAnswer {
namespace {

// Countries where the house number is written before the street.
bool numberFirst(const QString &countryCode)
{
    static const QStringList codes = {
        QStringLiteral("us"), QStringLiteral("ca"), QStringLiteral("gb"), QStringLiteral("ie"),
        QStringLiteral("au"), QStringLiteral("nz"), QStringLiteral("fr"), QStringLiteral("lu"),
        QStringLiteral("za"), QStringLiteral("in"), QStringLiteral("sg"), QStringLiteral("my"),
        QStringLiteral("ph"), QStringLiteral("il"), QStringLiteral("th")};
    // The match is exact and the codes are lower case; a missing or unlisted code means street
    // first.
    return codes.contains(countryCode);
}

QString firstOf(const QHash<QString, QString> &parts, std::initializer_list<const char *> keys)
{
    // The order of the keys is their priority, and a blank value counts as absent: with a blank
    // "road" and a filled "pedestrian", the latter is returned.
    for (const char *k : keys) {
        const QString v = parts.value(QLatin1String(k)).trimmed();
        if (!v.isEmpty()) return v;
    }
    return {};
}

QString joinNonEmpty(const QStringList &items, const QString &sep)
{
    // Dropping blank items first avoids stray separators: without a postcode, the second line is
    // "München", not " München".
    QStringList kept;
    for (const QString &i : items)
        if (!i.trimmed().isEmpty()) kept.append(i.trimmed());
    return kept.join(sep);
}

// "Marienplatz 1, 80331 München, Germany" from the address parts; empty when
// neither a street nor a town is known.
QString composed(const QHash<QString, QString> &parts)
{
    const QString street = firstOf(parts, {"road", "pedestrian", "footway", "path", "square",
                                           "place", "amenity", "building", "neighbourhood"});
    const QString number = firstOf(parts, {"house_number"});
    // From the larger place to the smaller and then to the region: a suburb is used only when no
    // city, town, village, hamlet or municipality is given.
    const QString town = firstOf(
        parts, {"city", "town", "village", "hamlet", "municipality", "suburb", "county", "state"});
    // A postcode or country alone is too little; the empty result sends the callers to the display
    // text.
    if (street.isEmpty() && town.isEmpty()) return {};
    const QString line1 = numberFirst(parts.value(QStringLiteral("country_code")))
                              ? joinNonEmpty({number, street}, QStringLiteral(" "))
                              : joinNonEmpty({street, number}, QStringLiteral(" "));
    const QString line2 = joinNonEmpty({firstOf(parts, {"postcode"}), town}, QStringLiteral(" "));
    return joinNonEmpty({line1, line2, firstOf(parts, {"country"})}, QStringLiteral(", "));
}

bool coordinate(QStringView text, double lo, double hi, double *out)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    // Both bounds are allowed, and *out stays untouched on failure.
    if (!ok || !std::isfinite(v) || v < lo || v > hi) return false;
    *out = v;
    return true;
}

} // namespace

GeocodingAnswer parseReverse(const QByteArray &body)
{
    const QByteArray data = GeocodingAnswer::xmlPart(body);
    if (data.isEmpty()) return GeocodingAnswer::unusable(QStringLiteral("empty answer"));
    QXmlStreamReader xml(data);
    if (QString problem = GeocodingAnswer::rootProblem(xml, QLatin1String("reversegeocode"));
        !problem.isEmpty())
        return GeocodingAnswer::unusable(problem);

    GeocodingAnswer a;
    QString displayName;
    QHash<QString, QString> parts;
    bool resultSeen = false;
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == QLatin1String("error") && a.errorMessage.isEmpty()) {
            // Child elements are read as text here, so markup inside the message does not fail the
            // answer. An empty "error" leaves the message empty and does not count as a refusal.
            a.errorMessage =
                xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed().left(512);
        } else if (name == QLatin1String("result") && !resultSeen) {
            displayName = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            resultSeen = true;
        } else if (name == QLatin1String("addressparts") && parts.isEmpty()) {
            while (xml.readNextStartElement()) {
                // Bounds what a long answer can make the hash hold. A repeated name overwrites its
                // earlier value and adds nothing to the count; from 64 names on, elements are
                // skipped.
                if (parts.size() < 64)
                    parts.insert(
                        xml.name().toString(),
                        xml.readElementText(QXmlStreamReader::IncludeChildElements).left(512));
                else
                    xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    // The loop above stops at the root's end tag, or at an error, for which atEnd() is true as
    // well.
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError()) return GeocodingAnswer::unusable(GeocodingAnswer::xmlProblem(xml));
    // An error message wins over any address in the same answer.
    if (!a.errorMessage.isEmpty()) {
        a.status = QStringLiteral("ZERO_RESULTS");
        a.problem = QStringLiteral("service error: ") + a.errorMessage;
        return a;
    }
    // With only a country among the parts, composed() gives nothing and the display text is used.
    a.formattedAddress = composed(parts);
    if (a.formattedAddress.isEmpty()) a.formattedAddress = displayName;
    if (a.formattedAddress.isEmpty()) {
        a.status = QStringLiteral("ZERO_RESULTS");
        a.problem = QStringLiteral("no address in the answer");
        return a;
    }
    a.status = QStringLiteral("OK");
    a.found = true;
    return a;
}

QList<Place> parseSearch(const QByteArray &body, QString *problem, qsizetype maxPlaces)
{
    // `problem` must not be null. Left empty on return, it tells a valid search without places
    // from a failed one.
    problem->clear();
    QList<Place> places;
    const QByteArray data = GeocodingAnswer::xmlPart(body);
    QXmlStreamReader xml(data);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("searchresults")) {
        *problem = xml.hasError() ? QStringLiteral("not XML: %1").arg(xml.errorString())
                                  : QStringLiteral("not a search answer");
        return {};
    }
    while (xml.readNextStartElement()) {
        // Counts only the places kept, so entries without a point or address do not use up the
        // limit. Entries past it are still read through, so broken XML there is noticed.
        if (xml.name() != QLatin1String("place") || places.size() >= maxPlaces) {
            xml.skipCurrentElement();
            continue;
        }
        // Taken before the child loop, because reading on replaces the reader's attributes and
        // "display_name" is needed afterwards.
        const QXmlStreamAttributes at = xml.attributes();
        Place p;
        // A bad "lon" can leave p.lat already set, so `located` decides below whether the place is
        // kept.
        const bool located = coordinate(at.value(QLatin1String("lat")), -90, 90, &p.lat) &&
                             coordinate(at.value(QLatin1String("lon")), -180, 180, &p.lon);
        QHash<QString, QString> parts;
        while (xml.readNextStartElement()) {
            if (parts.size() < 64)
                parts.insert(xml.name().toString(),
                             xml.readElementText(QXmlStreamReader::IncludeChildElements).left(512));
            else
                xml.skipCurrentElement();
        }
        p.address = composed(parts);
        if (p.address.isEmpty())
            p.address = at.value(QLatin1String("display_name")).toString().trimmed().left(512);
        if (located && !p.address.isEmpty()) places.append(p);
    }
    while (!xml.atEnd())
        xml.readNext();
    // Places gathered before the error are dropped too, so the caller gets no partial list.
    if (xml.hasError()) {
        *problem = GeocodingAnswer::xmlProblem(xml);
        return {};
    }
    return places;
}

} // namespace NominatimAnswer
