// The walk over a JPEG's markers that tells a picture cut short: it must end
// on any bytes, never read past them, and give the same answer twice.

#include "pictures/JpegCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const bool first = JpegCheck::isComplete(bytes);
    if (first != JpegCheck::isComplete(bytes)) std::abort();
    return 0;
}
