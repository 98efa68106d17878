// Built with the core's settings, this file must not compile: the core sees
// no header of the user interface, so a core file that reaches up into the
// screens is stopped by the build.
#include "Screens/MainScreen_handler.h"

int layeringProbeUi()
{
    return 0;
}
