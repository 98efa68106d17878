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

/** The dialogs whose being open the back key asks for (AppVars::setDialogOpen()). */
enum class AppDialog { Share, Name, Photo, Vcard, Delete, Transfer };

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
 * screens. Nothing here is locked: it is read and written on the UI thread
 * only, and work that leaves it (Tasks::run) takes what it needs by value
 * before it goes and hands its result back to the UI thread (then()), as the
 * store's own file thread takes a snapshot (MySO::post()).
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

private:
    /** The one state of the running app. */
    static inline State state;

public:
    // The fields of the state under the names that the whole app uses. They
    // are read-only references into the one state: each field changes only
    // through the operations of its role further down, and each of those
    // says whether and when its change reaches the store.
    static inline const QString &s3 = state.s3;
    static inline const QFont &tf = state.tf;
    static inline const Mode &mode = state.mode;
    static inline const int &startcounter = state.startcounter;
    static inline const bool &firstStart = state.firstStart;
    static inline const QString &versionnummer = state.versionnummer;
    static inline const QString &current_Language = state.current_Language;
    static inline const QString &Application_name = state.Application_name;
    static inline const QString &network = state.network;
    static inline const bool &spu_geht = state.spu_geht;
    static inline const double &letztlat = state.letztlat;
    static inline const double &letztlon = state.letztlon;
    static inline const double &letztacc = state.letztacc;
    static inline const bool &geo_ok = state.geo_ok;
    static inline const QString &adresse = state.adresse;
    static inline const QString &adresse_unformated = state.adresse_unformated;
    static inline const QList<PositionVO> &positionarr = state.positionarr;
    static inline const PositionVO &positionVO = state.positionVO;
    static inline const bool &linked_position = state.linked_position;
    static inline const double &linked_lat = state.linked_lat;
    static inline const double &linked_lon = state.linked_lon;
    static inline const double &linked_acc = state.linked_acc;
    static inline const QString &notification_intervall = state.notification_intervall;
    static inline const bool &can_show_rec = state.can_show_rec;
    static inline const double &darken = state.darken;
    static inline const QString &backgroundurl = state.backgroundurl;
    static inline const QStringList &background_array = state.background_array;
    static inline const QStringList &background_array_own = state.background_array_own;
    static inline const bool &alertShare_isshown = state.alertShare_isshown;
    static inline const bool &alertname_is_shown = state.alertname_is_shown;
    static inline const bool &pic_is_shown = state.pic_is_shown;
    static inline const bool &alertVcard_isshown = state.alertVcard_isshown;
    static inline const bool &alertDelete_isshown = state.alertDelete_isshown;
    static inline const bool &alertTransfer_isshown = state.alertTransfer_isshown;
    static inline const bool &comes_from_speech = state.comes_from_speech;
    static inline const QString &speechString = state.speechString;
    static inline const bool &comes_from_search = state.comes_from_search;
    static inline const bool &bild_mit_camera = state.bild_mit_camera;
    static inline const bool &Fastfotoshare = state.Fastfotoshare;
    static inline const int &foto_index = state.foto_index;
    static inline const QString &myfakeadress = state.myfakeadress;
    static inline const double &mysearchlat = state.mysearchlat;
    static inline const double &mysearchlon = state.mysearchlon;
    static inline const QString &img_temp_url = state.img_temp_url;
    static inline const int &img_rotation = state.img_rotation;
    static inline const double &img_scale = state.img_scale;
    static inline const int &img_x = state.img_x;
    static inline const int &img_y = state.img_y;

    // Run: the mode, the version, speech and the start count ---------------
    /** The run mode decided at start-up. Not stored. */
    static void setMode(Mode m);
    /** The version number of the app's package. Not stored. */
    static void setVersion(const QString &number);
    /** Whether speech input is usable in this run. Not stored. */
    static void setSpeechUsable(bool usable);
    /** This run is not the first after installation (any more). Not stored. */
    static void endFirstStart();
    /**
     * One more start past the privacy notice. Stored, but not here: the
     * caller writes the store once the first frame is out and the positions
     * read ahead are in, and an ending before that writes it as well.
     */
    static void countStart();
    /**
     * The interface language now in use (set by the string table). Stored
     * with the next write: the language screen writes at once when the user
     * picks one; at start-up it goes with the start count.
     */
    static void setLanguage(const QString &code);
    /** The display name in the current language. Not stored. */
    static void setApplicationName(const QString &name);

    // Position: the last reading and address, the current record -----------
    /** Applies a reading that was taken (four assignments). Not stored. */
    static void onBackgroundReading(double lat, double lon, double acc);
    /** The reading of an address lookup; unlike a background reading it leaves `geo_ok`. */
    static void setReading(double lat, double lon, double acc);
    /** The address found for the last reading, in display form and on one line. Not stored. */
    static void setAddress(const QString &display, const QString &oneLine);
    /** No address was found: `text` says so; the one-line address stays. Not stored. */
    static void setNoAddress(const QString &text);
    /** A position handed over by a geo: link, for the next request screen. Not stored. */
    static void linkPosition(double lat, double lon, double acc);
    /**
     * Takes the linked position, if there is one, as the last reading and
     * drops it: true when there was one. Not stored.
     */
    static bool takeLinkedPosition();
    /** The current position record, rebuilt by the position screen. Not stored by itself. */
    static void setCurrent(const PositionVO &record);
    /**
     * The one way to change the saved positions (and the current record on
     * its way into them): `change` edits them and answers whether it changed
     * anything the store keeps. Every such edit is the user's, so it is
     * written to the store at once; an edit that answers false writes
     * nothing. True when the store was written.
     */
    static bool changePositions(
        const std::function<bool(QList<PositionVO> &list, PositionVO &current)> &change);

    // Settings and backgrounds ---------------------------------------------
    /** The reminder setting. Written to the store at once. */
    static void setNotificationInterval(const QString &interval);
    /**
     * The rating prompt is not to be shown again. Written by the ending of
     * the app that always follows the answer.
     */
    static void declineRating();
    /**
     * The darkening the slider shows. Written when the display settings are
     * left, so a drag does not write at every step.
     */
    static void setDarken(double value);
    /** The display settings back to the start: darkening and background. Written at once. */
    static void resetDisplay();
    /** `url` becomes the background picture. Written at once. */
    static void chooseBackground(const QString &url);
    /** A new own picture `url`, in front of the others and the background now. Written at once. */
    static void addOwnBackground(const QString &url);
    /**
     * Forgets the own picture `url`; when it was the background, the
     * built-in one takes its place. Written at once. True when the
     * background changed.
     */
    static bool removeOwnBackground(const QString &url);

    // Dialog flags, read by the back key -----------------------------------
    /** The dialogs whose being open the back key asks for. */
    using Dialog = AppDialog;
    /**
     * Whether `dialog` is open; the dialog's own OpenFlag calls this, so a
     * flag never outlives its dialog. Not stored.
     */
    static void setDialogOpen(Dialog dialog, bool open);

    // Hand-over between screens (none of it stored) ------------------------
    /**
     * A spoken or linked place for the place search: `searchNow` true when
     * the next place search searches it at once, false when the open search
     * dialog takes it.
     */
    static void handOverSpokenPlace(bool searchNow, const QString &text);
    /** The place search has taken the spoken place it was opened for. */
    static void takeSpokenPlace();
    /** The photo screen makes a photo for the current position, with the camera. */
    static void photoForCurrentPosition();
    /** The saved record at `index` is the one a photo or the viewer is about. */
    static void handOverRecord(int index);
    /** The photo screen picks a photo from the gallery for the record handed over, shown with
     * this address and these coordinates. */
    static void photoForRecord(const QString &address, double lat, double lon);
    /** The photo screen is entered from the saved list: the photo is for the record handed over.
     */
    static void photoForSavedRecord();
    /** The picture the editors work on. */
    static void setPictureToEdit(const QString &url);
    /** The picture's placement in the editors back to the start: upright, scale 1, no shift. */
    static void resetPlacement();
    /** The placement's turn, in degrees. */
    static void setPlacementRotation(int degrees);
    /** The placement's scale. */
    static void setPlacementScale(double scale);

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
    /** Puts every field back to its default and drops the store and listener (tests, restarts). */
    static void resetForTests();
    /** The state itself, for a test to arrange what it starts from. */
    static State &stateForTests() { return state; }
    /** Closes the store as at the end of a run, so that its next use opens and reads it anew
     * (tests). */
    static void closeStoreForTests();

private:
    /** Appends positions restored from the store to `positionarr`. */
    static void takePositions(QList<PositionVO> &stored);
};
