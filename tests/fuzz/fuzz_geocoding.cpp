// The geocoding service's XML answer on any bytes, as a hostile server or a
// broken proxy would send it.

#include "geocoding/GeocodingAnswer.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    const GeocodingAnswer a = GeocodingAnswer::parse(body);
    // A found answer always carries an address.
    if (a.found && a.formattedAddress.isEmpty()) __builtin_trap();
    return 0;
}
