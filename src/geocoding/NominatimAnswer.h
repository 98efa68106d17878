#pragma once

#include "geocoding/GeocodingAnswer.h"

#include <QByteArray>
#include <QList>
#include <QString>

/**
 * Answers of OpenStreetMap's Nominatim service in its XML format, read into
 * what the app takes from a geocoding answer. The address is built from the
 * answer's address parts the way the app shows addresses (street and number,
 * postcode and town, country), which reads like the other service's
 * formatted address; where the parts do not allow that, Nominatim's own
 * one-line name of the place is taken.
 */
namespace NominatimAnswer {

/** One place of a search answer. */
struct Place {
    QString address;
    double lat = 0;
    double lon = 0;
};

/** A reverse answer (<reversegeocode>): found with the address, or a problem. */
GeocodingAnswer parseReverse(const QByteArray &body);

/**
 * A search answer (<searchresults>): every <place> with readable coordinates
 * in range and a name, in the answer's order, at most `maxPlaces`. `problem`
 * is set when the answer as a whole is broken (then no place is returned).
 */
QList<Place> parseSearch(const QByteArray &body, QString *problem, qsizetype maxPlaces = 1000);

} // namespace NominatimAnswer
