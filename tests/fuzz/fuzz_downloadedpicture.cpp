// A picture as it arrives from the catalogue: the check before it is stored
// and the scaled decode of a row's picture. Any bytes must end in an answer,
// the same answer twice, and a decoded picture is never larger than stored.

#include "eigeneKlasse/ServerAbfrage.h"
#include "pictures/PictureFile.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const bool picture = ServerAbfrage::decodesAsPicture(bytes);
    if (picture != ServerAbfrage::decodesAsPicture(bytes)) std::abort();
    const PictureFile::Result r = PictureFile::readBytes(bytes, QSize(120, 200));
    if (r.ok() != r.error.isEmpty()) std::abort();
    if (r.ok() && (r.image.width() > r.fullSize.width() || r.image.height() > r.fullSize.height()))
        std::abort();
    if (PictureFile::readBytes(bytes, QSize(120, 200)).ok() != r.ok()) std::abort();
    return 0;
}
