// geo: links handed to the app by browsers, other apps and second starts,
// and the messages of the local socket that carries them, on any bytes.

#include "links/GeoLink.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    GeoLink link;
    QString why;
    if (GeoLink::parse(text, &link, &why)) {
        // What was taken must be a position, and its text must read back the same.
        if (!(link.lat >= -90 && link.lat <= 90 && link.lon >= -180 && link.lon <= 180))
            __builtin_trap();
        GeoLink again;
        if (!GeoLink::parse(link.toString(), &again) || again.lat != link.lat ||
            again.lon != link.lon || again.place != link.place)
            __builtin_trap();
    }
    return 0;
}
