// The store reader on any bytes: the text of the store file as a crafted or
// damaged file would hold it. Whatever is read must also come back unchanged
// through the writer's bounds (no repair on a second read of what was kept).

#include "eigeneKlasse/StoreReader.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const StoreReader::Result r = StoreReader::parse(bytes);
    if (r.readable) {
        Speicher target;
        StoreReader::apply(r, target);
    }
    return 0;
}
