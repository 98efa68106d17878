#pragma once

#include "geocoding/PlaceProvider.h"

/**
 * OpenStreetMap's Nominatim service (XML output), the address service that
 * needs no key: "/search" for the place search and "/reverse" for the address
 * of a position. Its usage policy asks for a User-Agent that names the app,
 * at most one request a second and the attribution "© OpenStreetMap
 * contributors"; the request object keeps the first two, the README the
 * third. No key is ever sent to it.
 */
class NominatimPlaces final : public PlaceProvider {
public:
    /** The public service, used when GEOCODING_URL is left at its build default. */
    static inline const QString publicService =
        QStringLiteral("https://nominatim.openstreetmap.org");

    QUrl searchUrl(const QString &text) const override;
    PlaceAnswer parseAnswer(const QByteArray &body) const override { return parse(body); }

    /** The address of (lat, lon), in English. */
    static QUrl reverseUrl(double lat, double lon);
    /** The reader behind parseAnswer(), usable without an object (tests, fuzzing). */
    static PlaceAnswer parse(const QByteArray &body);
    /** The service's address: GEOCODING_URL when set, else publicService. */
    static QString baseAddress();
};
