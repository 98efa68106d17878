#include "eigeneKlasse/AppVars.h"

#include "Sprache/Lang.h"
#include "VO/Speicher.h"
#include "app/Settings.h"
#include "eigeneKlasse/MySO.h"
#include "platform/Platform.h"
#include "speech/Speech.h"

#include <QFontDatabase>
#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>

#include <cmath>
#include <memory>
#include <utility>

Q_LOGGING_CATEGORY(lcAppVars, "pinvale.appvars")

namespace {

QString kDefaultFamily()
{
    return QStringLiteral("Noto Sans");
}

// The listener, the speech bridge and the network access are children of the
// application, so they go with it rather than at static destruction after
// it; the guards tell when they have gone.
struct Owned {
    std::unique_ptr<MySO> store;
    QPointer<QGeoPositionInfoSource> listener;
    // The listener's last error that was said, until a reading comes again.
    QGeoPositionInfoSource::Error listenerError = QGeoPositionInfoSource::NoError;
    QPointer<Speech> speech;
    QPointer<QNetworkAccessManager> network;
    // The state was restored ahead of start() (a write came first), so
    // start() does not restore it a second time.
    bool restoredEarly = false;
};

Owned &owned()
{
    static Owned o;
    return o;
}

/**
 * Registers the embedded app font once per process (the font database lives
 * as long as the application) and returns its family, or an empty text when
 * it could not be registered.
 */
QString embeddedFamily()
{
    static bool tried = false;
    static QString family;
    if (tried) return family;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        qCDebug(lcAppVars) << "no GUI application: the app font is not registered";
        return QString();
    }
    tried = true;
    const int regular =
        QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/NotoSans-Regular.ttf"));
    const int bold =
        QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/NotoSans-Bold.ttf"));
    if (bold < 0) qCDebug(lcAppVars) << "the bold app font could not be registered";
    const QStringList families =
        regular < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(regular);
    if (families.isEmpty()) {
        qCDebug(lcAppVars) << "the app font could not be registered; using" << kDefaultFamily();
        return QString();
    }
    family = families.first();
    return family;
}

void startBackgroundListener()
{
    platform::Platform::configurePositionSource(Settings::value("POSITION_SOURCE"),
                                                Settings::value("NMEA_UERE").toDouble(),
                                                Settings::value("NMEA_BAUD").toInt());
    platform::PositionSensor &sensor = platform::Platform::positions();
    if (!sensor.isSupported()) {
        qCDebug(lcAppVars) << "no position sensor: keeping the default position";
        return;
    }
    QGeoPositionInfoSource *source = sensor.create(QCoreApplication::instance());
    if (!source) {
        qCDebug(lcAppVars) << "the position sensor gave no source";
        return;
    }
    owned().listener = source;
    source->setUpdateInterval(100);
    QObject::connect(
        source, &QGeoPositionInfoSource::positionUpdated, source, [](const QGeoPositionInfo &info) {
            // A reading without a position says nothing; one without a known
            // accuracy (an NMEA source reports NaN then) keeps the last one.
            if (!info.coordinate().isValid()) return;
            owned().listenerError = QGeoPositionInfoSource::NoError;
            const double reported = info.hasAttribute(QGeoPositionInfo::HorizontalAccuracy)
                                        ? info.attribute(QGeoPositionInfo::HorizontalAccuracy)
                                        : qQNaN();
            const double acc = std::isfinite(reported) ? reported : AppVars::letztacc;
            AppVars::onBackgroundReading(info.coordinate().latitude(),
                                         info.coordinate().longitude(), acc);
        });
    QObject::connect(source, &QGeoPositionInfoSource::errorOccurred, source,
                     [](QGeoPositionInfoSource::Error e) {
                         // A sensor that fails keeps failing, about once a second:
                         // said once, and again only after readings came back.
                         if (std::exchange(owned().listenerError, e) != e)
                             qCDebug(lcAppVars) << "background position listener error" << e;
                     });
    source->startUpdates();
}

} // namespace

Speech *AppVars::spu()
{
    auto &speech = owned().speech;
    if (!speech) speech = new Speech(QCoreApplication::instance());
    return speech;
}

MySO &AppVars::mySO()
{
    auto &store = owned().store;
    if (!store) store = std::make_unique<MySO>(QStringLiteral("kestmoor"));
    return *store;
}

QNetworkAccessManager &AppVars::networkAccess()
{
    auto &access = owned().network;
    if (!access) {
        access = new QNetworkAccessManager(QCoreApplication::instance());
        // A service's answer must come from that service: a redirect to
        // another scheme, host or port is not followed.
        access->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    }
    return *access;
}

QGeoPositionInfoSource *AppVars::positionListener()
{
    return owned().listener;
}

void AppVars::onBackgroundReading(double lat, double lon, double acc)
{
    letztlat = lat;
    letztlon = lon;
    letztacc = acc;
    geo_ok = true;
}

void AppVars::start()
{
    // 1. App font and base text format.
    const QString family = embeddedFamily();
    s3 = family.isEmpty() ? kDefaultFamily() : family;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        tf = QFont(s3);
        tf.setPixelSize(35);
    }

    // 2. Background position listener, never stopped.
    startBackgroundListener();

    // 3. The built-in pictures.
    background_array.clear();
    for (int i = 0; i < 5; ++i)
        background_array.append(QStringLiteral("assets/bg/%1.jpg").arg(i));

    // 4. Restore from the store.
    if (!std::exchange(owned().restoredEarly, false)) holeSO();
}

bool AppVars::speicherSO()
{
    // A write while the store is still being read ahead, before the state
    // was restored, would put the defaults over the stored positions: the
    // state is restored first.
    if (mySO().readAheadPending()) {
        holeSO();
        owned().restoredEarly = true;
    }
    awaitPositions();
    Speicher s;
    s.current_Language = current_Language;
    s.notification_intervall = notification_intervall;
    s.startcounter = startcounter;
    s.can_show_rec = can_show_rec;
    s.darken = darken;
    s.backgroundurl = backgroundurl;
    s.background_array_own = background_array_own;
    s.positionsarray = positionarr; // shared until either side changes, so no copy is made
    mySO().post(std::move(s));
    return true;
}

bool AppVars::flushStore()
{
    return owned().store ? owned().store->flush() : true;
}

void AppVars::holeSO()
{
    MySO &store = mySO();
    if (!store.daten_vorhanden()) return;
    Speicher s;
    store.holeSO(s);
    notification_intervall = s.notification_intervall;
    current_Language = s.current_Language;
    can_show_rec = s.can_show_rec;
    darken = s.darken;
    backgroundurl = s.backgroundurl;
    background_array_own = s.background_array_own;
    startcounter = s.startcounter;
    // Read ahead, the positions come after the first frame (awaitPositions()).
    if (!store.restPending()) takePositions(s.positionsarray);
}

void AppVars::takePositions(QList<PositionVO> &stored)
{
    // Appended in stored order; at start-up the list is empty and simply takes them over.
    if (positionarr.isEmpty()) {
        positionarr = std::move(stored);
    } else {
        positionarr.reserve(positionarr.size() + stored.size());
        for (const PositionVO &p : std::as_const(stored))
            positionarr.append(p);
    }
}

void AppVars::readPositionsAhead()
{
    if (owned().store) owned().store->readRestAhead();
}

void AppVars::whenPositionsRead(QObject *context, std::function<void()> work)
{
    if (!owned().store) {
        work();
        return;
    }
    owned().store->whenRestRead([guard = QPointer<QObject>(context), work = std::move(work)] {
        if (guard) work();
    });
}

void AppVars::awaitPositions()
{
    if (!owned().store || !owned().store->restPending()) return;
    Speicher s;
    owned().store->holeRest(s);
    takePositions(s.positionsarray);
}

void AppVars::readStoreAhead()
{
    mySO().readAhead();
}

void AppVars::checkNetwork()
{
    platform::Network &net = platform::Platform::network();
    if (!net.available()) {
        qCDebug(lcAppVars) << "network type unknown (no device service); keeping" << network;
        return;
    }
    if (!net.reachable()) {
        // The desktop mode is meant for trying the app, so it never stops at
        // a missing connection.
        network = mode == Mode::Web ? QStringLiteral("wifi") : QStringLiteral("none");
        return;
    }
    switch (net.kind()) {
    case platform::Network::Kind::Mobile:
        network = QStringLiteral("mobile");
        break;
    case platform::Network::Kind::Wifi:
        network = QStringLiteral("wifi");
        break;
    case platform::Network::Kind::None:
        network = mode == Mode::Web ? QStringLiteral("wifi") : QStringLiteral("none");
        break;
    }
}

void AppVars::set_languages()
{
    const QStringList preferred = platform::Platform::device().preferredLanguages();
    const QString tag = preferred.isEmpty() ? QString() : preferred.first();
    if (current_Language.isEmpty()) current_Language = tag.left(2);

    int row = Lang::indexOfCode(current_Language);
    // A bare "zh" (every Chinese device tag, cut to two characters) is
    // Traditional Chinese; the codes with a region choose their own setter.
    if (current_Language == QLatin1String("zh")) row = Lang::indexOfCode(QStringLiteral("zh-TW"));
    // An unknown code runs English, which then stores "en".
    Lang::select_lang(row);
    Application_name = Lang::appname_pro;
}

void AppVars::resetForTests()
{
    Owned &o = owned();
    delete o.listener;
    delete o.speech;
    delete o.network;
    o.store.reset();
    o.restoredEarly = false;
    o.listenerError = QGeoPositionInfoSource::NoError;

    state = State();

    // The title bars of a previous run are gone; English is the state before
    // any language is chosen, with no language code recorded yet.
    Lang::onAppNameChanged = nullptr;
    Lang::setenglish();
    current_Language.clear();
}

void AppVars::closeStoreForTests()
{
    owned().store.reset();
    owned().restoredEarly = false;
}
