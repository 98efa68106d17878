/*
 * Keeps one factory per extension id in a process-wide table that fills itself with the platform's
 * own sides on first access.
 */
#include "platform/NativeExtensions.h"

#include <QHash>

namespace platform {
namespace {

struct Registry {
    bool filled = false;
    QHash<QString, NativeFactory> sides;
};

Registry &registry()
{
    static Registry r;
    if (!r.filled) {
        // Set before registering, because install() comes back through registry() and would
        // otherwise register again without end.
        r.filled = true;
        registerNativeExtensions();
    }
    return r;
}

} // namespace

std::unique_ptr<NativeContext> NativeExtensions::createContext(const QString &extensionId)
{
    const auto it = registry().sides.constFind(extensionId);
    if (it == registry().sides.cend() || !*it) return nullptr;
    return (*it)();
}

void NativeExtensions::install(const QString &extensionId, NativeFactory factory)
{
    Registry &r = registry();
    if (factory)
        r.sides.insert(extensionId, std::move(factory));
    else
        r.sides.remove(extensionId);
}

void NativeExtensions::restoreDefaults()
{
    Registry &r = registry();
    // Clearing first also removes ids that the defaults do not include.
    r.sides.clear();
    registerNativeExtensions();
}

} // namespace platform
