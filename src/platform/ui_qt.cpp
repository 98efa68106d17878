/*
 * Registers the media picker's maker and a voice maker that gives each new DesktopVoice the
 * caller's parent.
 */
#include "platform/DesktopSpeechSide.h"
#include "platform/DesktopVoice.h"
#include "platform/UiFacilities.h"

namespace platform {

void installUiFacilities()
{
    Platform::setMediaMaker(createMediaPicker);
    DesktopSpeechSide::setVoiceMaker([](QObject *parent) { return new DesktopVoice(parent); });
}

} // namespace platform
