#include "platform/Platform.h"

#include <QFile>
#include <QFileInfo>
#include <QGeoPositionInfoSource>
#include <QIODevice>
#include <QLoggingCategory>
#include <QNmeaPositionInfoSource>
#include <QSerialPort>
#include <QTcpSocket>
#include <QUrl>
#include <QVariantMap>

#include <cmath>
#include <limits>
#include <sys/stat.h>

Q_LOGGING_CATEGORY(lcPositions, "pinvale.positions")

namespace platform {
namespace {

/** No position sensor: the app waits for nothing and keeps its default position. */
class NoSensor final : public PositionSensor {
public:
    bool isSupported() const override { return false; }
    QGeoPositionInfoSource *create(QObject *) override { return nullptr; }
};

/** The system's own source (geoclue2 on a Linux desktop). */
class DefaultSensor final : public PositionSensor {
public:
    bool isSupported() const override
    {
        // Whether a source can be made at all is fixed for the run (it depends
        // on the installed plugins), so the probe is done once.
        if (m_probed < 0) {
            QGeoPositionInfoSource *probe = QGeoPositionInfoSource::createDefaultSource(nullptr);
            m_probed = probe ? 1 : 0;
            delete probe;
            if (!m_probed) qCDebug(lcPositions) << "the system offers no position source";
        }
        return m_probed == 1;
    }
    QGeoPositionInfoSource *create(QObject *parent) override
    {
        // geoclue2 grants fixes per app, by the name of its desktop file.
        const QVariantMap parameters{
            {QStringLiteral("desktopId"), QStringLiteral("com.quenlar.Pinvale")}};
        QGeoPositionInfoSource *s = QGeoPositionInfoSource::createDefaultSource(parameters, parent);
        if (!s) qCDebug(lcPositions) << "the system offers no position source";
        return s;
    }

private:
    mutable int m_probed = -1;
};

/**
 * NMEA 0183 sentences from a recorded file, a serial receiver or a TCP
 * socket. A recording is replayed in simulation mode, that is at the pace of
 * the time stamps in it, because read in real-time mode a file would deliver
 * all its readings at once, and only its last one would count. A serial port
 * or a socket delivers sentences as the receiver (or a test) produces them,
 * so those are read in real-time mode, each reading as soon as it is
 * complete.
 */
class NmeaSensor final : public PositionSensor {
public:
    enum class Kind { File, Serial, Socket };

    NmeaSensor(Kind kind, QString path, QString host, quint16 port, double uere, qint32 baud)
        : m_kind(kind), m_path(std::move(path)), m_host(std::move(host)), m_port(port),
          m_uere(uere), m_baud(baud)
    {
    }

    bool isSupported() const override
    {
        // A socket may be served only later (a receiver that starts after the
        // app), so it counts as present; a file or port must exist.
        return m_kind == Kind::Socket || QFileInfo::exists(m_path);
    }

    QGeoPositionInfoSource *create(QObject *parent) override
    {
        auto *source = new QNmeaPositionInfoSource(m_kind == Kind::File
                                                       ? QNmeaPositionInfoSource::SimulationMode
                                                       : QNmeaPositionInfoSource::RealTimeMode,
                                                   parent);
        // Without a range error QtPositioning leaves the accuracy unknown;
        // with it, horizontal accuracy = 2 x HDOP x UERE.
        source->setUserEquivalentRangeError(m_uere);
        // The device is a child of the source, so every subscription has its
        // own replay or connection and closes it when it is dropped.
        QIODevice *device = openDevice(source);
        if (!device) {
            delete source;
            return nullptr;
        }
        source->setDevice(device);
        return source;
    }

private:
    QIODevice *openDevice(QObject *owner) const
    {
        switch (m_kind) {
        case Kind::File: {
            auto *f = new QFile(m_path, owner);
            if (!f->open(QIODevice::ReadOnly)) {
                qCDebug(lcPositions)
                    << "cannot open NMEA file" << m_path << ":" << f->errorString();
                delete f;
                return nullptr;
            }
            return f;
        }
        case Kind::Serial: {
            // NMEA 0183 is 8 data bits, no parity, one stop bit; only the
            // speed differs between receivers (4800 by the standard, many
            // newer ones send at 9600 or more).
            auto *port = new QSerialPort(m_path, owner);
            port->setBaudRate(m_baud);
            port->setDataBits(QSerialPort::Data8);
            port->setParity(QSerialPort::NoParity);
            port->setStopBits(QSerialPort::OneStop);
            port->setFlowControl(QSerialPort::NoFlowControl);
            if (!port->open(QIODevice::ReadOnly)) {
                qCDebug(lcPositions)
                    << "cannot open NMEA port" << m_path << ":" << port->errorString();
                delete port;
                return nullptr;
            }
            QObject::connect(port, &QSerialPort::errorOccurred, port,
                             [port, path = m_path](QSerialPort::SerialPortError e) {
                                 if (e != QSerialPort::NoError)
                                     qCDebug(lcPositions)
                                         << "NMEA port" << path << ":" << port->errorString();
                             });
            return port;
        }
        case Kind::Socket: {
            auto *s = new QTcpSocket(owner);
            QObject::connect(s, &QAbstractSocket::errorOccurred, s,
                             [s, host = m_host, port = m_port] {
                                 qCDebug(lcPositions)
                                     << "NMEA socket" << host << port << ":" << s->errorString();
                             });
            // connectToHost() opens the device at once, so the source takes it
            // as it is and reads whenever sentences arrive.
            s->connectToHost(m_host, m_port, QIODevice::ReadOnly);
            return s;
        }
        }
        return nullptr;
    }

    Kind m_kind;
    QString m_path;
    QString m_host;
    quint16 m_port;
    double m_uere;
    qint32 m_baud;
};

std::unique_ptr<PositionSensor> nmeaSensor(const QString &target, double uere, qint32 baud)
{
    if (target.startsWith(QLatin1String("socket://"))) {
        const QUrl url(target);
        if (!url.isValid() || url.host().isEmpty() || url.port() <= 0) {
            qCDebug(lcPositions) << "position source: bad socket address" << target;
            return nullptr;
        }
        return std::make_unique<NmeaSensor>(NmeaSensor::Kind::Socket, QString(), url.host(),
                                            quint16(url.port()), uere, baud);
    }
    if (target.isEmpty()) {
        qCDebug(lcPositions) << "position source: nmea: needs a file, port or socket";
        return nullptr;
    }
    // A character device is a serial receiver; anything else is a recording.
    // A path that does not exist yet is taken as a recording (isSupported()
    // then tells that it is missing). A pipe is neither: it has no line
    // settings and cannot be replayed at the pace of its time stamps.
    struct stat st {};
    const bool exists = ::stat(QFile::encodeName(target).constData(), &st) == 0;
    if (exists && S_ISFIFO(st.st_mode)) {
        qCDebug(lcPositions) << "position source" << target
                             << "is a pipe: use a serial port, a file or socket://host:port";
        return nullptr;
    }
    const bool serial = exists && S_ISCHR(st.st_mode);
    return std::make_unique<NmeaSensor>(serial ? NmeaSensor::Kind::Serial : NmeaSensor::Kind::File,
                                        target, QString(), 0, uere, baud);
}

} // namespace

std::unique_ptr<PositionSensor> createPositionSensor(const QString &source, double nmeaUere,
                                                     qint32 nmeaBaud)
{
    // A range error of 0 would make every reading look exact (2 x HDOP x 0),
    // so only a positive one is passed on; otherwise the accuracy of NMEA
    // readings stays unknown, and the app does not take them for a fix.
    if (!(nmeaUere > 0) || !std::isfinite(nmeaUere)) {
        if (source.startsWith(QLatin1String("nmea:")))
            qCDebug(lcPositions) << "NMEA range error" << nmeaUere
                                 << "is no positive number: accuracies stay unknown";
        nmeaUere = std::numeric_limits<double>::quiet_NaN();
    }
    if (!(nmeaBaud > 0)) {
        if (source.startsWith(QLatin1String("nmea:")))
            qCDebug(lcPositions) << "NMEA line speed" << nmeaBaud << "is no positive number; using"
                                 << kNmeaBaud;
        nmeaBaud = kNmeaBaud;
    }
    if (source == QLatin1String("default")) return std::make_unique<DefaultSensor>();
    if (source == QLatin1String("none")) return std::make_unique<NoSensor>();
    if (source.startsWith(QLatin1String("nmea:"))) {
        if (auto s = nmeaSensor(source.mid(5), nmeaUere, nmeaBaud)) return s;
        return std::make_unique<NoSensor>();
    }
    qCDebug(lcPositions) << "unknown position source" << source << "- working without a sensor";
    return std::make_unique<NoSensor>();
}

} // namespace platform
