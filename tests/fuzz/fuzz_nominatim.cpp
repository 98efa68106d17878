// Answers of the OpenStreetMap address service, reverse and search, on any
// bytes. The first byte picks the kind of answer, the rest is the body.

#include "geocoding/NominatimAnswer.h"
#include "geocoding/NominatimPlaces.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0) return 0;
    const QByteArray body(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    if (data[0] % 2 == 0) {
        const GeocodingAnswer a = NominatimAnswer::parseReverse(body);
        if (a.found && a.formattedAddress.isEmpty()) __builtin_trap();
        return 0;
    }
    const PlaceAnswer a = NominatimPlaces::parse(body);
    for (const PlaceAnswer::Match &m : a.matches)
        if (!(std::abs(m.lat) <= 90 && std::abs(m.lng) <= 180) || m.formattedAddress.isEmpty())
            __builtin_trap();
    return 0;
}
