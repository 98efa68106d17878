#pragma once

#include "app/Settings.h"

#include <QRgb>
#include <QString>

/**
 * The app's fixed values: its colours, names and links, and the service
 * addresses that a build or the environment sets. Nothing here changes while
 * the app runs. AppVars offers them under its own name as well, which is how
 * the app reads them.
 */
struct AppConstants {
    static constexpr QRgb black = 0x000000;
    static constexpr QRgb white = 0xFFFFFF;
    static constexpr QRgb red = 0xFF0000;
    static constexpr QRgb yellow = 0xFFF17F;
    static constexpr QRgb green = 0x00FF00;
    static inline const QString filename = QStringLiteral("Pinvale_Android");
    static inline const QString shortname = QStringLiteral("Pinvale");
    static inline const QString app_Url = QStringLiteral("market://details?id=air.Android_Pinvale");
    static inline const QString backgroundurl_alternativ = QStringLiteral("assets/bg/0.jpg");
    static inline const QString php_filename = QStringLiteral("index.php");
    static inline const QString php_datafile = QStringLiteral("data.php");

    // The service addresses are build settings that the environment or
    // pinvale.conf may override, so they are read when asked for.
    static QString market_Url() { return Settings::value("MARKET_URL"); }
    static QString downloadUrl() { return Settings::value("DOWNLOAD_URL"); }
    static QString maps_Url() { return Settings::value("MAPS_URL"); }
    static QString photomaps_Url() { return Settings::value("PHOTOMAPS_URL"); }
    static QString serverpic_folder() { return Settings::value("SERVERPIC_FOLDER"); }
};
