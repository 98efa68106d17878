// Position files of other programs (GPX, KML, CSV, vCard, the JSON backup) on
// any bytes. The first byte picks the format, the rest is the file.

#include "files/PositionFiles.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0) return 0;
    static const PositionFiles::Format formats[] = {
        PositionFiles::Format::Gpx,    PositionFiles::Format::Kml,  PositionFiles::Format::Csv,
        PositionFiles::Format::Vcard,  PositionFiles::Format::Json, PositionFiles::Format::Kmz,
        PositionFiles::Format::GeoJson};
    const PositionFiles::Format format = formats[data[0] % 7];
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    Speicher backup;
    const PositionFiles::ImportResult r = PositionFiles::read(format, bytes, &backup);
    (void)r.summary();
    return 0;
}
