// Built with the core's settings, this file must compile: the probe of a UI
// header beside it fails for the reason it is meant to, not for a broken setup.
#include "eigeneKlasse/AppVars.h"
#include "platform/Platform.h"

int layeringProbeCore()
{
    return AppVars::positionarr.isEmpty() ? 0 : 1;
}
