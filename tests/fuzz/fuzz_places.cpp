// The geocoding service's answer to a place search on any bytes, as a hostile
// server or a broken proxy would send it.

#include "geocoding/GooglePlaces.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    const PlaceAnswer a = GooglePlaces::parse(body);
    // Only an accepted answer lists places, and each has an address and a point on the globe.
    if (!a.ok && !a.matches.isEmpty()) __builtin_trap();
    for (const PlaceAnswer::Match &m : a.matches)
        if (!(std::abs(m.lat) <= 90 && std::abs(m.lng) <= 180) || m.formattedAddress.isEmpty())
            __builtin_trap();
    return 0;
}
