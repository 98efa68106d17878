#pragma once

#include "VO/PositionVO.h"
#include "app/AppConstants.h"
#include "app/TextFormats.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class MySO;
class QObject;
class Speech;
class QGeoPositionInfoSource;
class QNetworkAccessManager;

/** The run mode: a phone, or the desktop trial. */
enum class AppMode { Mobile, Web };

/**
 * Everything of AppVars that changes during a run, each field with its
 * default. Putting the whole state back to its defaults is one assignment.
 */
struct AppState {
    // App font and base text format, filled by start().
    QString s3 = QStringLiteral("Noto Sans");
    QFont tf;

    // Run state.
    AppMode mode = AppMode::Web;
    int startcounter = 0;
    bool firstStart = true;
    QString versionnummer = QStringLiteral("1");
    QString current_Language;
    QString Application_name = QStringLiteral("Pinvale");
    QString network = QStringLiteral("none");
    bool spu_geht = false;

    // Position state.
    double letztlat = 53.3385;
    double letztlon = -6.2376;
    double letztacc = 12;
    bool geo_ok = false;
    QString adresse;
    QString adresse_unformated;
    QList<PositionVO> positionarr;
    PositionVO positionVO;
    // A position handed over by a geo: link: the next request screen looks
    // it up at once instead of waiting for a reading. Kept apart from
    // letztlat/letztlon, which the background listener keeps overwriting.
    bool linked_position = false;
    double linked_lat = 0;
    double linked_lon = 0;
    double linked_acc = 5;

    // Settings and backgrounds.
    QString notification_intervall = QStringLiteral("weekly");
    bool can_show_rec = true;
    double darken = 0.4;
    QString backgroundurl = QStringLiteral("assets/bg/0.jpg");
    QStringList background_array;
    QStringList background_array_own;

    // Dialog flags, read by the back key. Each is tied to its dialog by
    // the owner's call of the dialog's setOpenFlag(), which also lowers it
    // when the dialog closes or goes away, so a flag never outlives its dialog.
    bool alertShare_isshown = false;
    bool alertname_is_shown = false;
    bool pic_is_shown = false;
    bool alertVcard_isshown = false;
    bool alertDelete_isshown = false;
    bool alertTransfer_isshown = false;

    // Hand-over fields between screens.
    bool comes_from_speech = false;
    QString speechString;
    bool comes_from_search = false;
    bool bild_mit_camera = false;
    bool Fastfotoshare = false;
    int foto_index = 0;
    QString myfakeadress;
    double mysearchlat = 0;
    double mysearchlon = 0;
    QString img_temp_url;
    int img_rotation = 0;
    double img_scale = 1;
    int img_x = 0;
    int img_y = 0;
};

/**
 * The app's one global state: fixed values, settings, the last reading and
 * address, the saved positions, dialog flags and the hand-over fields between
 * screens. Everything runs on the UI thread, so nothing here is locked.
 */
class AppVars : public AppConstants, public TextFormats {
public:
    // The fixed values (colours, names, links, service addresses) and the
    // date and time texts are AppConstants and TextFormats, which lend
    // AppVars their names: AppVars::green, AppVars::convert_digit().

    static Speech *spu();

    /** The run mode: a phone, or the desktop trial. */
    using Mode = AppMode;
    /** Everything that changes during a run, with its defaults. */
    using State = AppState;

    /** The one state of the running app. */
    static inline State state;

    // The fields of the state under the names that the whole app uses. They
    // are references into `state`, so they hold no value of their own.
    static inline QString &s3 = state.s3;
    static inline QFont &tf = state.tf;
    static inline Mode &mode = state.mode;
    static inline int &startcounter = state.startcounter;
    static inline bool &firstStart = state.firstStart;
    static inline QString &versionnummer = state.versionnummer;
    static inline QString &current_Language = state.current_Language;
    static inline QString &Application_name = state.Application_name;
    static inline QString &network = state.network;
    static inline bool &spu_geht = state.spu_geht;
    static inline double &letztlat = state.letztlat;
    static inline double &letztlon = state.letztlon;
    static inline double &letztacc = state.letztacc;
    static inline bool &geo_ok = state.geo_ok;
    static inline QString &adresse = state.adresse;
    static inline QString &adresse_unformated = state.adresse_unformated;
    static inline QList<PositionVO> &positionarr = state.positionarr;
    static inline PositionVO &positionVO = state.positionVO;
    static inline bool &linked_position = state.linked_position;
    static inline double &linked_lat = state.linked_lat;
    static inline double &linked_lon = state.linked_lon;
    static inline double &linked_acc = state.linked_acc;
    static inline QString &notification_intervall = state.notification_intervall;
    static inline bool &can_show_rec = state.can_show_rec;
    static inline double &darken = state.darken;
    static inline QString &backgroundurl = state.backgroundurl;
    static inline QStringList &background_array = state.background_array;
    static inline QStringList &background_array_own = state.background_array_own;
    static inline bool &alertShare_isshown = state.alertShare_isshown;
    static inline bool &alertname_is_shown = state.alertname_is_shown;
    static inline bool &pic_is_shown = state.pic_is_shown;
    static inline bool &alertVcard_isshown = state.alertVcard_isshown;
    static inline bool &alertDelete_isshown = state.alertDelete_isshown;
    static inline bool &alertTransfer_isshown = state.alertTransfer_isshown;
    static inline bool &comes_from_speech = state.comes_from_speech;
    static inline QString &speechString = state.speechString;
    static inline bool &comes_from_search = state.comes_from_search;
    static inline bool &bild_mit_camera = state.bild_mit_camera;
    static inline bool &Fastfotoshare = state.Fastfotoshare;
    static inline int &foto_index = state.foto_index;
    static inline QString &myfakeadress = state.myfakeadress;
    static inline double &mysearchlat = state.mysearchlat;
    static inline double &mysearchlon = state.mysearchlon;
    static inline QString &img_temp_url = state.img_temp_url;
    static inline int &img_rotation = state.img_rotation;
    static inline double &img_scale = state.img_scale;
    static inline int &img_x = state.img_x;
    static inline int &img_y = state.img_y;

    // Operations -------------------------------------------------------------
    /** Start-up of the state: font, background listener, built-in pictures, restore. */
    static void start();
    /**
     * Writes the whole persisted state to the store. The UI thread only takes
     * a snapshot of the state (the lists are shared, not copied) and hands it
     * to the store's file thread (MySO::post()), so a store action costs it
     * no file work; the newest state wins and writes keep their order. True
     * when the write was handed over; flushStore() waits for it and tells
     * whether it succeeded.
     */
    static bool speicherSO();
    /**
     * Waits until the state handed to the store has reached the file: at
     * every end of the app (quit, the system's end, leaving the foreground).
     * False when the last write failed.
     */
    static bool flushStore();
    /**
     * Restores the persisted state from the store (called by start()). After
     * a read ahead the positions follow with awaitPositions().
     */
    static void holeSO();
    /**
     * Begins reading the store on a worker thread, so that start() finds it
     * read: called as early as possible at start-up, once the application's
     * name is set. Nothing of the state changes until start().
     */
    static void readStoreAhead();
    /**
     * A store read ahead gives its settings to start() and its positions
     * later: this begins reading them on a worker thread (after the first
     * frame), and awaitPositions() puts them into `positionarr`. Whatever
     * shows, sends, changes or writes the positions calls awaitPositions()
     * first; the request screen, the first one, needs none of them.
     */
    static void readPositionsAhead();
    /**
     * Runs `work` on the UI thread once awaitPositions() no longer waits:
     * at once when the positions are there, else when the worker has read
     * them. Nothing runs once `context` is gone.
     */
    static void whenPositionsRead(QObject *context, std::function<void()> work);
    /** Waits for the positions of a store read ahead and appends them to `positionarr`. */
    static void awaitPositions();
    /** Determines the network type into `network`. */
    static void checkNetwork();
    /** Picks the interface language from the stored code or the device language. */
    static void set_languages();
    /** The store "kestmoor", opened on first use. */
    static MySO &mySO();
    /** The app's one access to the web, shared by every request (connections and caches with it).
     */
    static QNetworkAccessManager &networkAccess();
    /** The background position listener, or null when the device has no sensor. */
    static QGeoPositionInfoSource *positionListener();
    /** Applies a reading of the background listener (four assignments). */
    static void onBackgroundReading(double lat, double lon, double acc);

private:
    /** Appends positions restored from the store to `positionarr`. */
    static void takePositions(QList<PositionVO> &stored);

public:
    /** Puts every field back to its default and drops the store and listener (tests, restarts). */
    static void resetForTests();
    /** Closes the store as at the end of a run, so that its next use opens and reads it anew
     * (tests). */
    static void closeStoreForTests();
};
