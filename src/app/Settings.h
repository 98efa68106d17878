#pragma once

#include <QString>

/**
 * Build settings that can be overridden at run time. Each name is looked up
 * first in the environment as PINVALE_<NAME>, then in pinvale.conf (INI) in the
 * config folder, and falls back to the value the build was configured with.
 *
 * Names: GEOCODING_URL, GEOCODING_KEY, GEOCODING_PROVIDER, MAPS_URL, PHOTOMAPS_URL, DOWNLOAD_URL,
 * MARKET_URL, MAKER_URL, SERVERPIC_FOLDER, POSITION_SOURCE, NMEA_UERE, OS_NAME,
 * SPEECH_COMMAND, SCALE_MODE.
 * GEOCODING_KEY is a secret: callers never log, show or store it.
 * PEER_INTERFACE names the one network interface of the Wi-Fi exchange; PEER_IDLE_MS and
 * PEER_MESSAGE_MS shorten or lengthen its time limits.
 */
namespace Settings {
/** The effective value of setting `name`. */
QString value(const char *name);
/** The build default of `name` (empty when the build has none). */
QString buildDefault(const char *name);
/** Forgets the cached pinvale.conf so the next lookup reads it again (tests). */
void reload();
} // namespace Settings
