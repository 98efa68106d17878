/*
 * Keeps one process-wide set of platform facilities and hands out references to them. A getter
 * fills its slot in the shared Registry through a factory on first use, and later calls return the
 * same object. A setter replaces the slot and destroys what it held, so references taken earlier
 * must not be used afterwards. The configure functions and setMediaMaker() only store values
 * there, which the factories or callers read later. Nothing here takes a lock, so calls from
 * several threads need ordering by the caller.
 */
#include "platform/Platform.h"

namespace platform {
namespace {

// Each facility is made on first use from this platform's factory, unless a
// test has installed its own double before.
struct Registry {
    std::unique_ptr<Device> device;
    std::unique_ptr<Network> network;
    std::unique_ptr<PositionSensor> positions;
    std::unique_ptr<ShareSheet> share;
    std::unique_ptr<Composer> composer;
    std::unique_ptr<Opener> opener;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Push> push;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<MediaPicker> media;
    std::unique_ptr<Accelerometer> accelerometer;
    // Empty until setMediaMaker() is called; media() then falls back to createNoMediaPicker().
    std::function<std::unique_ptr<MediaPicker>()> mediaMaker;
    QString positionSource = QStringLiteral("default");
    QString speechCommand;
    double nmeaUere = 5.0;
    qint32 nmeaBaud = kNmeaBaud;
};

// A function-local static is built on the first call, so code that runs during static
// initialisation of another source file still finds it ready.
Registry &registry()
{
    static Registry r;
    return r;
}

// Runs `make` only while the slot is empty, so passing null to a setter makes the next getter call
// create the facility afresh. `make` must not return null, because the result is dereferenced at
// once.
template <typename T, typename Make> T &get(std::unique_ptr<T> &slot, Make make)
{
    if (!slot) slot = make();
    return *slot;
}

} // namespace

Device &Platform::device()
{
    return get(registry().device, createDevice);
}
Network &Platform::network()
{
    return get(registry().network, createNetwork);
}
PositionSensor &Platform::positions()
{
    auto &r = registry();
    return get(r.positions,
               [&] { return createPositionSensor(r.positionSource, r.nmeaUere, r.nmeaBaud); });
}
ShareSheet &Platform::share()
{
    return get(registry().share, createShareSheet);
}
Composer &Platform::composer()
{
    return get(registry().composer, createComposer);
}
Opener &Platform::opener()
{
    return get(registry().opener, createOpener);
}
Analytics &Platform::analytics()
{
    return get(registry().analytics, createAnalytics);
}
Push &Platform::push()
{
    return get(registry().push, createPush);
}
Notifications &Platform::notifications()
{
    // createNotifications() has a default argument, which a function pointer does not carry, so a
    // lambda makes the call without arguments.
    return get(registry().notifications, [] { return createNotifications(); });
}
MediaPicker &Platform::media()
{
    auto &r = registry();
    return get(r.media, [&] { return r.mediaMaker ? r.mediaMaker() : createNoMediaPicker(); });
}
Accelerometer &Platform::accelerometer()
{
    return get(registry().accelerometer, createAccelerometer);
}

void Platform::setDevice(std::unique_ptr<Device> d)
{
    registry().device = std::move(d);
}
void Platform::setNetwork(std::unique_ptr<Network> n)
{
    registry().network = std::move(n);
}
void Platform::setPositions(std::unique_ptr<PositionSensor> p)
{
    registry().positions = std::move(p);
}
void Platform::setShare(std::unique_ptr<ShareSheet> s)
{
    registry().share = std::move(s);
}
void Platform::setComposer(std::unique_ptr<Composer> c)
{
    registry().composer = std::move(c);
}
void Platform::setOpener(std::unique_ptr<Opener> o)
{
    registry().opener = std::move(o);
}
void Platform::setAnalytics(std::unique_ptr<Analytics> a)
{
    registry().analytics = std::move(a);
}
void Platform::setPush(std::unique_ptr<Push> p)
{
    registry().push = std::move(p);
}
void Platform::setNotifications(std::unique_ptr<Notifications> n)
{
    registry().notifications = std::move(n);
}
void Platform::setMedia(std::unique_ptr<MediaPicker> m)
{
    registry().media = std::move(m);
}
void Platform::setAccelerometer(std::unique_ptr<Accelerometer> a)
{
    registry().accelerometer = std::move(a);
}

void Platform::setMediaMaker(std::function<std::unique_ptr<MediaPicker>()> make)
{
    // Affects only a picker that is still to be made: one already in the slot stays until
    // setMedia() replaces it.
    registry().mediaMaker = std::move(make);
}

void Platform::configureSpeechCommand(const QString &commandLine)
{
    registry().speechCommand = commandLine;
}

QString Platform::speechCommand()
{
    return registry().speechCommand;
}

// Unlike setMediaMaker(), this also discards the present sensor, including one installed by
// setPositions(). A double must therefore be installed after this call, not before it.
void Platform::configurePositionSource(const QString &source, double nmeaUere, qint32 nmeaBaud)
{
    auto &r = registry();
    r.positionSource = source;
    r.nmeaUere = nmeaUere;
    r.nmeaBaud = nmeaBaud;
    r.positions.reset(); // made again from the new setting on next use
}

} // namespace platform
