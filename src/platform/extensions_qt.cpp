#include "platform/DesktopSpeechSide.h"
#include "platform/NativeExtensions.h"

namespace platform {

// The desktop has one native extension of its own: the speech side.
void registerNativeExtensions()
{
    NativeExtensions::install(DesktopSpeechSide::extensionId,
                              [] { return std::make_unique<DesktopSpeechSide>(); });
}

} // namespace platform
