// The EXIF orientation reader of the photo screen: it must end on any bytes,
// never read past them, and give the same answer twice.

#include "pictures/ExifOrientation.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const int first = ExifOrientation::of(bytes);
    if (first < -1 || first > 0xFFFF || first != ExifOrientation::of(bytes)) std::abort();
    return 0;
}
