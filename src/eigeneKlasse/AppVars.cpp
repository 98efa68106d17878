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
#include <QResource>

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
    // The faces go to the font database as the resource's own bytes, which
    // the build leaves uncompressed in the program: reading them as files
    // would copy half a megabyte a face onto the heap for the whole run.
    const auto addFont = [](const QString &path) {
        const QResource face(path);
        if (!face.isValid()) return -1;
        if (face.compressionAlgorithm() != QResource::NoCompression)
            return QFontDatabase::addApplicationFontFromData(face.uncompressedData());
        return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char *>(face.data()), qsizetype(face.size())));
    };
    const int regular = addFont(QStringLiteral(":/assets/fonts/NotoSans-Regular.ttf"));
    const int bold = addFont(QStringLiteral(":/assets/fonts/NotoSans-Bold.ttf"));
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

// Run ------------------------------------------------------------------------

void AppVars::setMode(Mode m)
{
    state.mode = m;
}

void AppVars::setVersion(const QString &number)
{
    state.versionnummer = number;
}

void AppVars::setSpeechUsable(bool usable)
{
    state.spu_geht = usable;
}

void AppVars::endFirstStart()
{
    state.firstStart = false;
}

void AppVars::countStart()
{
    state.startcounter += 1;
}

void AppVars::setLanguage(const QString &code)
{
    state.current_Language = code;
}

void AppVars::setApplicationName(const QString &name)
{
    state.Application_name = name;
}

// Position -------------------------------------------------------------------

void AppVars::onBackgroundReading(double lat, double lon, double acc)
{
    setReading(lat, lon, acc);
    state.geo_ok = true;
}

void AppVars::setReading(double lat, double lon, double acc)
{
    state.letztlat = lat;
    state.letztlon = lon;
    state.letztacc = acc;
}

void AppVars::setAddress(const QString &display, const QString &oneLine)
{
    state.adresse_unformated = oneLine;
    state.adresse = display;
}

void AppVars::setNoAddress(const QString &text)
{
    state.adresse = text;
}

void AppVars::linkPosition(double lat, double lon, double acc)
{
    state.linked_lat = lat;
    state.linked_lon = lon;
    state.linked_acc = acc;
    state.linked_position = true;
}

bool AppVars::takeLinkedPosition()
{
    if (!std::exchange(state.linked_position, false)) return false;
    setReading(state.linked_lat, state.linked_lon, state.linked_acc);
    return true;
}

void AppVars::setCurrent(const PositionVO &record)
{
    state.positionVO = record;
}

bool AppVars::changePositions(
    const std::function<bool(QList<PositionVO> &list, PositionVO &current)> &change)
{
    if (!change(state.positionarr, state.positionVO)) return false;
    return speicherSO();
}

// Settings and backgrounds ---------------------------------------------------

void AppVars::setNotificationInterval(const QString &interval)
{
    state.notification_intervall = interval;
    speicherSO();
}

void AppVars::declineRating()
{
    state.can_show_rec = false;
}

void AppVars::setDarken(double value)
{
    state.darken = value;
}

void AppVars::resetDisplay()
{
    state.darken = 0.4;
    state.backgroundurl = backgroundurl_alternativ;
    speicherSO();
}

void AppVars::chooseBackground(const QString &url)
{
    state.backgroundurl = url;
    speicherSO();
}

void AppVars::addOwnBackground(const QString &url)
{
    state.backgroundurl = url;
    state.background_array_own.prepend(url);
    speicherSO();
}

bool AppVars::removeOwnBackground(const QString &url)
{
    const bool wasBackground = state.backgroundurl == url;
    if (wasBackground) state.backgroundurl = backgroundurl_alternativ;
    state.background_array_own.removeOne(url);
    speicherSO();
    return wasBackground;
}

// Dialog flags ---------------------------------------------------------------

void AppVars::setDialogOpen(Dialog dialog, bool open)
{
    switch (dialog) {
    case Dialog::Share:
        state.alertShare_isshown = open;
        break;
    case Dialog::Name:
        state.alertname_is_shown = open;
        break;
    case Dialog::Photo:
        state.pic_is_shown = open;
        break;
    case Dialog::Vcard:
        state.alertVcard_isshown = open;
        break;
    case Dialog::Delete:
        state.alertDelete_isshown = open;
        break;
    case Dialog::Transfer:
        state.alertTransfer_isshown = open;
        break;
    }
}

// Hand-over ------------------------------------------------------------------

void AppVars::handOverSpokenPlace(bool searchNow, const QString &text)
{
    state.comes_from_speech = searchNow;
    state.speechString = text;
}

void AppVars::takeSpokenPlace()
{
    state.comes_from_speech = false;
}

void AppVars::photoForCurrentPosition()
{
    state.comes_from_search = false;
    state.bild_mit_camera = true;
    state.Fastfotoshare = true;
}

void AppVars::handOverRecord(int index)
{
    state.foto_index = index;
}

void AppVars::photoForRecord(const QString &address, double lat, double lon)
{
    state.myfakeadress = address;
    state.mysearchlat = lat;
    state.mysearchlon = lon;
    state.bild_mit_camera = false;
    state.Fastfotoshare = true;
}

void AppVars::photoForSavedRecord()
{
    state.comes_from_search = true;
}

void AppVars::setPictureToEdit(const QString &url)
{
    state.img_temp_url = url;
}

void AppVars::resetPlacement()
{
    state.img_rotation = 0;
    state.img_scale = 1;
    state.img_x = 0;
    state.img_y = 0;
}

void AppVars::setPlacementRotation(int degrees)
{
    state.img_rotation = degrees;
}

void AppVars::setPlacementScale(double scale)
{
    state.img_scale = scale;
}

// Start and store ------------------------------------------------------------

void AppVars::start()
{
    // 1. App font and base text format.
    const QString family = embeddedFamily();
    state.s3 = family.isEmpty() ? kDefaultFamily() : family;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        state.tf = QFont(s3);
        state.tf.setPixelSize(35);
    }

    // 2. Background position listener, never stopped.
    startBackgroundListener();

    // 3. The built-in pictures.
    state.background_array.clear();
    for (int i = 0; i < 5; ++i)
        state.background_array.append(QStringLiteral("assets/bg/%1.jpg").arg(i));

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
    state.notification_intervall = s.notification_intervall;
    state.current_Language = s.current_Language;
    state.can_show_rec = s.can_show_rec;
    state.darken = s.darken;
    state.backgroundurl = s.backgroundurl;
    state.background_array_own = s.background_array_own;
    state.startcounter = s.startcounter;
    // Read ahead, the positions come after the first frame (awaitPositions()).
    if (!store.restPending()) takePositions(s.positionsarray);
}

void AppVars::takePositions(QList<PositionVO> &stored)
{
    // Appended in stored order; at start-up the list is empty and simply takes them over.
    QList<PositionVO> &list = state.positionarr;
    if (list.isEmpty()) {
        list = std::move(stored);
    } else {
        list.reserve(list.size() + stored.size());
        for (const PositionVO &p : std::as_const(stored))
            list.append(p);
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
        state.network = mode == Mode::Web ? QStringLiteral("wifi") : QStringLiteral("none");
        return;
    }
    switch (net.kind()) {
    case platform::Network::Kind::Mobile:
        state.network = QStringLiteral("mobile");
        break;
    case platform::Network::Kind::Wifi:
        state.network = QStringLiteral("wifi");
        break;
    case platform::Network::Kind::None:
        state.network = mode == Mode::Web ? QStringLiteral("wifi") : QStringLiteral("none");
        break;
    }
}

void AppVars::set_languages()
{
    const QStringList preferred = platform::Platform::device().preferredLanguages();
    const QString tag = preferred.isEmpty() ? QString() : preferred.first();
    if (current_Language.isEmpty()) state.current_Language = tag.left(2);

    int row = Lang::indexOfCode(current_Language);
    // A bare "zh" (every Chinese device tag, cut to two characters) is
    // Traditional Chinese; the codes with a region choose their own setter.
    if (current_Language == QLatin1String("zh")) row = Lang::indexOfCode(QStringLiteral("zh-TW"));
    // An unknown code runs English, which then stores "en".
    Lang::select_lang(row);
    setApplicationName(Lang::appname_pro);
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
    state.current_Language.clear();
}

void AppVars::closeStoreForTests()
{
    owned().store.reset();
    owned().restoredEarly = false;
}
