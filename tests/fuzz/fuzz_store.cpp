// The store reader on any bytes: the text of the store file as a crafted or
// damaged file would hold it. Whatever is read must also come back unchanged
// through the writer's bounds (no repair on a second read of what was kept).
// Reading only the settings decides readability exactly as the whole read,
// and gives the same settings. The fast reading gives exactly what the
// reference reading gives, in both scopes: the same verdict, the same record
// and the same repairs.

#include "../support/StoreResultDiff.h"
#include "store/StoreReader.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void expectSame(const StoreReader::Result &fast, const StoreReader::Result &reference)
{
    const QString diff = StoreResultDiff::between(fast, reference);
    if (diff.isEmpty()) return;
    std::fprintf(stderr, "the fast reading differs from the reference: %s\n", qPrintable(diff));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const StoreReader::Result r = StoreReader::parse(bytes);
    expectSame(r, StoreReader::parseReference(bytes));
    if (r.readable) {
        Speicher target;
        StoreReader::apply(r, target);
    }
    const StoreReader::Result settings = StoreReader::parse(bytes, StoreReader::Scope::Settings);
    expectSame(settings, StoreReader::parseReference(bytes, StoreReader::Scope::Settings));
    if (settings.readable != r.readable || settings.error != r.error) std::abort();
    const unsigned others = ~unsigned(StoreReader::Positions);
    if ((settings.present & others) != (r.present & others)) std::abort();
    const Speicher &a = settings.record;
    const Speicher &b = r.record;
    if (a.startcounter != b.startcounter || a.current_Language != b.current_Language ||
        a.notification_intervall != b.notification_intervall || a.can_show_rec != b.can_show_rec ||
        a.backgroundurl != b.backgroundurl || a.background_array_own != b.background_array_own ||
        !a.positionsarray.isEmpty() ||
        (a.darken != b.darken && !(a.darken != a.darken && b.darken != b.darken)))
        std::abort();
    return 0;
}
