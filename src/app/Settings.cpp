#include "app/Settings.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

#include <cstring>
#include <memory>

Q_LOGGING_CATEGORY(lcSettings, "pinvale.settings")

namespace {

struct Default {
    const char *name;
    const char *value;
};

// The values the build was configured with (CMake cache variables).
const Default kDefaults[] = {
    {"GEOCODING_URL", PINVALE_DEFAULT_GEOCODING_URL},
    {"GEOCODING_KEY", PINVALE_DEFAULT_GEOCODING_KEY},
    // "google" or "nominatim" (OpenStreetMap's service, which needs no key).
    {"GEOCODING_PROVIDER", "google"},
    {"MAPS_URL", PINVALE_DEFAULT_MAPS_URL},
    {"PHOTOMAPS_URL", PINVALE_DEFAULT_PHOTOMAPS_URL},
    {"DOWNLOAD_URL", PINVALE_DEFAULT_DOWNLOAD_URL},
    {"MARKET_URL", PINVALE_DEFAULT_MARKET_URL},
    {"MAKER_URL", PINVALE_DEFAULT_MAKER_URL},
    {"SERVERPIC_FOLDER", PINVALE_DEFAULT_SERVERPIC_FOLDER},
    {"POSITION_SOURCE", PINVALE_DEFAULT_POSITION_SOURCE},
    {"NMEA_UERE", "5"},
    {"NMEA_BAUD", "4800"},
    // Empty: the operating system's name comes from the platform.
    {"OS_NAME", ""},
    // The picture the desktop trial takes in place of the camera and the gallery.
    {"TEST_PICTURE", "assets/bg/0.jpg"},
    // Empty: the exchange uses every network that is up and can multicast.
    {"PEER_INTERFACE", ""},
    // Empty: the exchange's own limits, 10 s without a byte and 60 s for a whole message.
    {"PEER_IDLE_MS", ""},
    {"PEER_MESSAGE_MS", ""},
    // Empty: no recogniser, speech input stays off.
    {"SPEECH_COMMAND", ""},
    // "stretch": the design area fills the screen in both axes; "fit": uniformly, centred.
    {"SCALE_MODE", "stretch"},
};

struct Conf {
    bool looked = false;
    std::unique_ptr<QSettings> file;
};

Conf &confState()
{
    static Conf c;
    return c;
}

/** pinvale.conf in the config folder, read once until reload(); null when there is none. */
QSettings *conf()
{
    Conf &c = confState();
    if (!c.looked) {
        c.looked = true;
        const QString path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                             QStringLiteral("/pinvale.conf");
        if (QFileInfo::exists(path)) {
            c.file = std::make_unique<QSettings>(path, QSettings::IniFormat);
            if (c.file->status() != QSettings::NoError)
                qCDebug(lcSettings) << "cannot read" << path << "- using the build's settings";
            else // names only: the value of GEOCODING_KEY is a secret
                qCDebug(lcSettings) << "settings from" << path << ":" << c.file->allKeys();
        }
    }
    return c.file.get();
}

} // namespace

namespace Settings {

QString buildDefault(const char *name)
{
    for (const Default &d : kDefaults) {
        if (std::strcmp(d.name, name) == 0) return QString::fromUtf8(d.value);
    }
    return QString();
}

QString value(const char *name)
{
    const QByteArray env = QByteArrayLiteral("PINVALE_") + name;
    if (qEnvironmentVariableIsSet(env.constData())) return qEnvironmentVariable(env.constData());

    QSettings *file = conf();
    if (file && file->contains(QLatin1String(name))) {
        const QVariant v = file->value(QLatin1String(name));
        // The INI reader splits a value at unquoted commas; a link may hold
        // commas, so the parts are joined again.
        return v.typeId() == QMetaType::QStringList ? v.toStringList().join(QLatin1Char(','))
                                                    : v.toString();
    }
    return buildDefault(name);
}

void reload()
{
    confState().file.reset();
    confState().looked = false;
}

} // namespace Settings
