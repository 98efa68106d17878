/*
 * Builds the request addresses for Nominatim's search and reverse look-up and turns a search
 * answer into a PlaceAnswer. Both addresses go through endpoint(), which asks baseAddress() for
 * the service anew each time and attaches the query. NominatimAnswer::parseSearch() reads the XML,
 * and parse() maps its places or its problem to the answer's fields.
 */
#include "geocoding/NominatimPlaces.h"

#include "VO/PositionVO.h"
#include "app/Settings.h"
#include "geocoding/GeocodingRequest.h"
#include "geocoding/NominatimAnswer.h"

#include <QUrlQuery>

namespace {

// Nominatim sends at most 40 places for one search.
constexpr int kSearchLimit = 40;

QUrl endpoint(const QString &path, const QUrlQuery &query)
{
    QUrl url = GeocodingRequest::serviceEndpoint(NominatimPlaces::baseAddress(), path);
    // Must come before setQuery(): a query would make the empty QUrl non-empty, and callers could
    // no longer tell that there is no usable address.
    if (url.isEmpty()) return {};
    url.setQuery(query);
    return url;
}

} // namespace

QString NominatimPlaces::baseAddress()
{
    const QString setting = Settings::value("GEOCODING_URL");
    // The build default names the other service; left at it, the public
    // Nominatim answers.
    return setting == Settings::buildDefault("GEOCODING_URL") ? publicService : setting;
}

QUrl NominatimPlaces::searchUrl(const QString &text) const
{
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("q"), GeocodingRequest::queryValue(text));
    q.addQueryItem(QStringLiteral("format"), QStringLiteral("xml"));
    // Asks for the separate address parts, from which the reader builds each address.
    q.addQueryItem(QStringLiteral("addressdetails"), QStringLiteral("1"));
    q.addQueryItem(QStringLiteral("limit"), QString::number(kSearchLimit));
    return endpoint(QStringLiteral("/search"), q);
}

QUrl NominatimPlaces::reverseUrl(double lat, double lon)
{
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("lat"), PositionFormat::shortestDecimal(lat));
    q.addQueryItem(QStringLiteral("lon"), PositionFormat::shortestDecimal(lon));
    q.addQueryItem(QStringLiteral("format"), QStringLiteral("xml"));
    q.addQueryItem(QStringLiteral("addressdetails"), QStringLiteral("1"));
    q.addQueryItem(QStringLiteral("zoom"), QStringLiteral("18"));
    q.addQueryItem(QStringLiteral("accept-language"), QStringLiteral("en"));
    return endpoint(QStringLiteral("/reverse"), q);
}

PlaceAnswer NominatimPlaces::parse(const QByteArray &body)
{
    QString problem;
    const QList<NominatimAnswer::Place> places = NominatimAnswer::parseSearch(body, &problem);
    // Tested before the empty list, because a broken answer returns no places either and would
    // otherwise pass for a search without matches.
    if (!problem.isEmpty()) return PlaceAnswer::unusable(problem);
    PlaceAnswer a;
    // Like the other service, a search that found nothing is no list.
    if (places.isEmpty()) {
        a.status = QStringLiteral("ZERO_RESULTS");
        a.problem = QStringLiteral("service status ZERO_RESULTS");
        return a;
    }
    a.ok = true;
    a.status = QStringLiteral("OK");
    // The braces fill Match by position, so its fields must stay in the order address, latitude,
    // longitude.
    for (const NominatimAnswer::Place &p : places)
        a.matches.append({p.address, p.lat, p.lon});
    return a;
}
