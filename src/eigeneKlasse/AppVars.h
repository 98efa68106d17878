#pragma once

#include "VO/PositionVO.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

class MySO;
class Speech;
class QGeoPositionInfoSource;

/**
 * The app's one global state: fixed values, settings, the last reading and
 * address, the saved positions, dialog flags and the hand-over fields between
 * screens. Everything runs on the UI thread, so nothing here is locked.
 */
class AppVars {
public:
    // Fixed values ---------------------------------------------------------
    static constexpr QRgb black = 0x000000;
    static constexpr QRgb white = 0xFFFFFF;
    static constexpr QRgb red = 0xFF0000;
    static constexpr QRgb yellow = 0xFFF17F;
    static constexpr QRgb green = 0x00FF00;
    /** Family name of the embedded app font, filled by start(). */
    static inline QString s3 = QStringLiteral("Noto Sans");
    /** Base text format: app font, size 35 (pixels), white text. */
    static inline QFont tf;
    static inline const QString filename = QStringLiteral("Pinvale_Android");
    static inline const QString shortname = QStringLiteral("Pinvale");
    static inline const QString app_Url = QStringLiteral("market://details?id=air.Android_Pinvale");
    static QString market_Url();
    static QString downloadUrl();
    static QString maps_Url();
    static QString photomaps_Url();
    static QString serverpic_folder();
    static inline const QString php_filename = QStringLiteral("index.php");
    static inline const QString php_datafile = QStringLiteral("data.php");

    // Run state ------------------------------------------------------------
    static inline QString mode = QStringLiteral("web");
    static inline int startcounter = 0;
    static inline bool firstStart = true;
    static inline QString versionnummer = QStringLiteral("1");
    static inline QString current_Language;
    static inline QString Application_name = QStringLiteral("Pinvale");
    static inline QString network = QStringLiteral("none");
    static Speech *spu();
    static inline bool spu_geht = false;

    // Position state -------------------------------------------------------
    static inline double letztlat = 53.3385;
    static inline double letztlon = -6.2376;
    static inline double letztacc = 12;
    static inline bool geo_ok = false;
    static inline QString adresse = QStringLiteral("");
    static inline QString adresse_unformated = QStringLiteral("");
    static inline QList<PositionVO> positionarr;
    static inline PositionVO positionVO;

    // Settings and backgrounds ----------------------------------------------
    static inline QString notification_intervall = QStringLiteral("weekly");
    static inline bool can_show_rec = true;
    static inline double darken = 0.4;
    static inline QString backgroundurl = QStringLiteral("assets/bg/0.jpg");
    static inline const QString backgroundurl_alternativ = QStringLiteral("assets/bg/0.jpg");
    static inline QStringList background_array;
    static inline QStringList background_array_own;

    // Dialog flags (read by the back key) ------------------------------------
    static inline bool alertShare_isshown = false;
    static inline bool alertname_is_shown = false;
    static inline bool pic_is_shown = false;
    static inline bool alertVcard_isshown = false;
    static inline bool alertDelete_isshown = false;
    static inline bool alertTransfer_isshown = false;

    // Hand-over fields between screens ----------------------------------------
    static inline bool comes_from_speech = false;
    static inline QString speechString;
    static inline bool comes_from_search = false;
    static inline bool bild_mit_camera = false;
    static inline bool Fastfotoshare = false;
    static inline int foto_index = 0;
    static inline QString myfakeadress;
    static inline double mysearchlat = 0;
    static inline double mysearchlon = 0;
    static inline QString img_temp_url;
    static inline int img_rotation = 0;
    static inline double img_scale = 1;
    static inline int img_x = 0;
    static inline int img_y = 0;

    // Operations -------------------------------------------------------------
    /** Start-up of the state: font, background listener, built-in pictures, restore. */
    static void start();
    /** Writes the whole persisted state to the store; false when the write failed. */
    static bool speicherSO();
    /** Restores the persisted state from the store (called by start()). */
    static void holeSO();
    /** Determines the network type into `network`. */
    static void checkNetwork();
    /** Picks the interface language from the stored code or the device language. */
    static void set_languages();
    /** `s` with its 16-bit units in reverse order. */
    static QString reverse_String(const QString &s);
    /** The decimal text of n, with a leading "0" when n < 10. */
    static QString convert_digit(int n);
    /** DD.MM.YYYY of the local time of `d`. */
    static QString convert_date_to_Date_fullYear(const QDateTime &d);
    /** HH:MM:SS of the local time of `d`. */
    static QString convert_date_to_Hour_inclSecond(const QDateTime &d);

    /** The store "kestmoor", opened on first use. */
    static MySO &mySO();
    /** The background position listener, or null when the device has no sensor. */
    static QGeoPositionInfoSource *positionListener();
    /** Applies a reading of the background listener (four assignments). */
    static void onBackgroundReading(double lat, double lon, double acc);

    /** Puts every field back to its default and drops the store and listener (tests, restarts). */
    static void resetForTests();
};
