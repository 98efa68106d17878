#pragma once

namespace platform {
/**
 * Turns the system's request to end the app (SIGTERM, SIGINT, SIGHUP on a
 * desktop) into an orderly quit of the event loop, so the app's quit handler
 * runs and writes the state before the process goes.
 */
void installTerminationHandler();
} // namespace platform
