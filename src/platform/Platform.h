#pragma once

// The platform layer: one small interface per facility the app takes from the
// device. Desktop (Qt/Linux) implementations live in *_qt.cpp, absent
// facilities in *_none.cpp; an Android port adds *_android.cpp files. Tests
// install their own doubles through Platform::set*().

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class QGeoPositionInfoSource;

namespace platform {

/** Facts about the device and the app's package; keep-awake. */
class Device {
public:
    virtual ~Device() = default;
    /** The operating system's name as the platform reports it. */
    virtual QString osName() const = 0;
    /** The version number of the app's package. */
    virtual QString versionNumber() const = 0;
    /** The device's preferred languages, most preferred first ("de-DE", "zh-TW", ...). */
    virtual QStringList preferredLanguages() const = 0;
    /** Keeps the screen from dimming or locking while the app is in front. */
    virtual void setKeepAwake(bool on) = 0;
};

/** Network reachability and type. */
class Network : public QObject {
    Q_OBJECT
public:
    enum class Kind { None, Mobile, Wifi };
    /** False when the device services cannot be asked at all. */
    virtual bool available() const = 0;
    /** Whether anything is reachable; only meaningful when available(). */
    virtual bool reachable() const = 0;
    /** The current medium; only meaningful when available(). */
    virtual Kind kind() const = 0;
signals:
    void reachabilityChanged();
};

/** The line speed of a serial NMEA receiver unless a setting says otherwise (NMEA 0183's own). */
inline constexpr qint32 kNmeaBaud = 4800;

/** Where positions come from. */
class PositionSensor {
public:
    virtual ~PositionSensor() = default;
    /** Whether the device has a position sensor at all. */
    virtual bool isSupported() const = 0;
    /** A new, independent subscription to the sensor (null without one); owned by `parent`. */
    virtual QGeoPositionInfoSource *create(QObject *parent) = 0;
};

/**
 * What became of a hand-over to another program (share sheet, mail program,
 * file viewer): true when that program took it. Called exactly once, at once
 * or later, when the facility knows: a desktop learns it only when the
 * launcher it started has answered.
 */
using Outcome = std::function<void(bool handedOver)>;

/**
 * The system share sheet. Each call returns false when the facility is
 * missing or failed at once; `done` hears the outcome in every case.
 */
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual bool shareText(const QString &subject, const QString &text, Outcome done = {}) = 0;
    virtual bool shareFile(const QString &path, const QString &subject, const QString &text,
                           Outcome done = {}) = 0;
};

/** The e-mail composer. */
class Composer {
public:
    virtual ~Composer() = default;
    virtual bool isSupported() const = 0;
    virtual bool email(const QStringList &to, const QString &subject, const QString &body,
                       const QStringList &attachments, Outcome done = {}) = 0;
};

/** Opening web links and files with the system's programs. */
class Opener {
public:
    virtual ~Opener() = default;
    virtual bool openUrl(const QUrl &url) = 0;
    /**
     * Whether a program of this system takes links of `url`'s scheme. A
     * desktop opens web and mail links with its browser and mail program; a
     * store link (market://) only where a store app said it takes them.
     */
    virtual bool hasHandler(const QUrl &url) { return url.isValid(); }
    /**
     * Opens a file with the system's viewer for its type (the default
     * program on a desktop); `done` hears whether a program took it.
     */
    virtual bool openFile(const QString &path, Outcome done = {}) = 0;
};

/** Usage analytics; absent on desktop. */
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual bool isSupported() const = 0;
    virtual void screenView(const QString &label) = 0;
    virtual void event(const QString &category, const QString &action, const QString &label) = 0;
};

/** Hosted push notifications; absent on desktop. */
class Push : public QObject {
    Q_OBJECT
public:
    virtual bool isSupported() const = 0;
    virtual bool notificationsAvailable() const = 0;
    virtual void init(const QString &appId, const QString &senderId) = 0;
    virtual void sendTags(const QString &key, const QString &value) = 0;
signals:
    void tokenRegistered(const QString &token);
    void registrationFailed(const QString &id, const QString &text);
    void notificationReceived(const QString &payload);
    void alertDismissed(const QString &payload);
};

/**
 * Local notifications: shown by the device at a set time, also when the app
 * has ended by then. Ids are the app's own; showing a new notification under
 * an id that is still scheduled or shown is the caller's to avoid (cancel it
 * first).
 */
class Notifications {
public:
    virtual ~Notifications() = default;
    /** Whether the device can show local notifications at all. */
    virtual bool isSupported() const = 0;
    /** Prepares the device services; false when that failed (the other calls may still work). */
    virtual bool setUp() = 0;
    /** Withdraws notification `id`: a scheduled one never shows, a shown one is closed. */
    virtual void cancel(int id) = 0;
    /** Shows `title` and `body` under `id` `seconds` from now; false when it cannot be scheduled.
     */
    virtual bool schedule(int id, int seconds, const QString &title, const QString &body) = 0;
};

/**
 * The photo gallery picker and the device camera. Each request ends in
 * exactly one of picked() (a local file holds the picture's bytes), cancelled()
 * (the user gave up, or the camera failed while it was open) or notStarted()
 * (the picker or the camera could not be opened at all).
 */
class MediaPicker : public QObject {
    Q_OBJECT
public:
    /** Whether a camera for still pictures is there. */
    virtual bool hasCamera() const = 0;
    /** Opens the gallery picker for one image. */
    virtual void browseImage() = 0;
    /** Opens the camera for one still picture. */
    virtual void takePhoto() = 0;
signals:
    void picked(const QString &localFile);
    void cancelled();
    void notStarted(const QString &why);
};

/** The accelerometer; absent on most desktops. */
class Accelerometer : public QObject {
    Q_OBJECT
public:
    /** Whether the device has an accelerometer. */
    virtual bool isSupported() const = 0;
    /** Starts readings (nothing happens without an accelerometer). */
    virtual void start() = 0;
    virtual void stop() = 0;
signals:
    /** Acceleration along the device's axes, in m/s². */
    void reading(double x, double y, double z);
};

/** The registry of the facilities in use. */
class Platform {
public:
    static Device &device();
    static Network &network();
    static PositionSensor &positions();
    static ShareSheet &share();
    static Composer &composer();
    static Opener &opener();
    static Analytics &analytics();
    static Push &push();
    static Notifications &notifications();
    static MediaPicker &media();
    static Accelerometer &accelerometer();

    static void setDevice(std::unique_ptr<Device> d);
    static void setNetwork(std::unique_ptr<Network> n);
    static void setPositions(std::unique_ptr<PositionSensor> p);
    static void setShare(std::unique_ptr<ShareSheet> s);
    static void setComposer(std::unique_ptr<Composer> c);
    static void setOpener(std::unique_ptr<Opener> o);
    static void setAnalytics(std::unique_ptr<Analytics> a);
    static void setPush(std::unique_ptr<Push> p);
    static void setNotifications(std::unique_ptr<Notifications> n);
    static void setMedia(std::unique_ptr<MediaPicker> m);
    static void setAccelerometer(std::unique_ptr<Accelerometer> a);

    /**
     * The maker of the media picker that media() makes when none was set.
     * The desktop's picker opens windows of its own (the gallery's file
     * dialog, the camera's capture view), so it lives with the user
     * interface, which installs it (installUiFacilities()); a program without
     * one has no camera and no gallery.
     */
    static void setMediaMaker(std::function<std::unique_ptr<MediaPicker>()> make);

    /**
     * The speech recogniser program of the desktop: a command line (split
     * into program and arguments like a shell would, but never run by one);
     * empty when there is none.
     */
    static void configureSpeechCommand(const QString &commandLine);
    static QString speechCommand();

    /**
     * Configures the desktop position sensor from the setting POSITION_SOURCE
     * ("default", "nmea:<file|serial port|socket://host:port>", "none"), the
     * range error of an NMEA source and the line speed of a serial one.
     */
    static void configurePositionSource(const QString &source, double nmeaUere,
                                        qint32 nmeaBaud = kNmeaBaud);
};

// Factories of this platform's implementations (one *_qt.cpp / *_none.cpp each).
std::unique_ptr<Device> createDevice();
std::unique_ptr<Network> createNetwork();
std::unique_ptr<PositionSensor> createPositionSensor(const QString &source, double nmeaUere,
                                                     qint32 nmeaBaud = kNmeaBaud);
std::unique_ptr<ShareSheet> createShareSheet();
std::unique_ptr<Composer> createComposer();
std::unique_ptr<Opener> createOpener();
std::unique_ptr<Analytics> createAnalytics();
std::unique_ptr<Push> createPush();
/**
 * Local notifications. On a desktop they are shown by a small helper program
 * that outlives the app; `helperProgram` names it (empty: the one installed
 * beside the app's own program).
 */
std::unique_ptr<Notifications> createNotifications(const QString &helperProgram = {});
/** A media picker without camera and gallery: every request answers notStarted(). */
std::unique_ptr<MediaPicker> createNoMediaPicker();
std::unique_ptr<Accelerometer> createAccelerometer();

} // namespace platform
