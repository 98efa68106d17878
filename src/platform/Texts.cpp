#include "platform/Texts.h"

#include <atomic>

namespace platform {

namespace {
// Set once by the app on the UI thread before any of these texts is shown;
// atomic so a status reported on another thread reads a whole pointer.
std::atomic<Texts::Lookup> g_lookup{nullptr};
} // namespace

QString Texts::own(const char *key, const char *english)
{
    if (const Lookup lookup = g_lookup.load(std::memory_order_acquire)) return lookup(key, english);
    return QString::fromUtf8(english);
}

void Texts::setLookup(Lookup lookup)
{
    g_lookup.store(lookup, std::memory_order_release);
}

} // namespace platform
