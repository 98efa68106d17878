#pragma once

#include "geocoding/PlaceProvider.h"

/**
 * The forward search of the geocoding service (Google Geocoding API, XML
 * output): one query variable "address" with the text exactly as given, plus
 * the service key when one is set and may be sent. No language and no sensor
 * flag: the matches come in the service's own wording.
 *
 * The answer is read as a stream: the root's "status" and "error_message",
 * and for every "result" its first "formatted_address" and the "lat" and
 * "lng" of "geometry/location".
 */
class GooglePlaces final : public PlaceProvider {
public:
    QUrl searchUrl(const QString &text) const override;
    PlaceAnswer parseAnswer(const QByteArray &body) const override { return parse(body); }

    /** The reader behind parseAnswer(), usable without an object (tests, fuzzing, benchmarks). */
    static PlaceAnswer parse(const QByteArray &body);
};
