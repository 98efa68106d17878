#include "platform/Platform.h"

#include <QFile>
#include <QFileInfo>
#include <QGeoPositionInfoSource>
#include <QIODevice>
#include <QLoggingCategory>
#include <QNmeaPositionInfoSource>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <QUrl>

#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcPositions, "pinvale.positions")

namespace platform {
namespace {

/**
 * A serial GPS receiver (/dev/ttyUSB0, /dev/ttyACM0, a pseudo terminal) read
 * without blocking. QFile cannot serve here: it never emits readyRead(), and
 * the NMEA source only reads when told that a line has arrived. So the file
 * descriptor is watched with a socket notifier and whatever arrives is kept
 * in our own buffer until the source reads it line by line.
 */
class SerialNmeaDevice final : public QIODevice {
public:
    explicit SerialNmeaDevice(const QString &path) : m_path(path) {}
    ~SerialNmeaDevice() override { closeFd(); }

    bool openDevice()
    {
        m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
        if (m_fd < 0) {
            setErrorString(QString::fromLocal8Bit(strerror(errno)));
            return false;
        }
        // A terminal would otherwise echo, translate line ends and hold back
        // partial lines. Raw mode keeps the bytes as the receiver sent them;
        // the line speed stays whatever the system set for the port.
        termios tio{};
        if (::isatty(m_fd) && ::tcgetattr(m_fd, &tio) == 0) {
            const speed_t in = cfgetispeed(&tio);
            const speed_t out = cfgetospeed(&tio);
            cfmakeraw(&tio);
            tio.c_cflag |= CLOCAL | CREAD;
            cfsetispeed(&tio, in);
            cfsetospeed(&tio, out);
            ::tcsetattr(m_fd, TCSANOW, &tio);
        }
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] { readFromFd(); });
        return QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        return m_pending.size() + QIODevice::bytesAvailable();
    }
    bool canReadLine() const override
    {
        return m_pending.contains('\n') || QIODevice::canReadLine();
    }
    void close() override
    {
        QIODevice::close();
        closeFd();
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = qMin<qint64>(maxSize, m_pending.size());
        memcpy(data, m_pending.constData(), size_t(n));
        m_pending.remove(0, n);
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    void readFromFd()
    {
        char buf[4096];
        for (;;) {
            const ssize_t n = ::read(m_fd, buf, sizeof buf);
            if (n > 0) {
                m_pending.append(buf, n);
                // A receiver that sends no line end would otherwise grow the
                // buffer without bound; an NMEA sentence is at most 82 bytes.
                if (m_pending.size() > 64 * 1024 && !m_pending.contains('\n')) m_pending.clear();
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) break;
            // End of data (the receiver was unplugged) or a read error.
            qCDebug(lcPositions) << "serial source" << m_path << "ended:"
                                 << (n == 0 ? QStringLiteral("no more data")
                                            : QString::fromLocal8Bit(strerror(errno)));
            m_notifier->setEnabled(false);
            break;
        }
        if (!m_pending.isEmpty()) emit readyRead();
    }

    void closeFd()
    {
        if (m_notifier) m_notifier->setEnabled(false);
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
    }

    QString m_path;
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    QByteArray m_pending;
};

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
        QGeoPositionInfoSource *s = QGeoPositionInfoSource::createDefaultSource(parent);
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

    NmeaSensor(Kind kind, QString path, QString host, quint16 port, double uere)
        : m_kind(kind), m_path(std::move(path)), m_host(std::move(host)), m_port(port), m_uere(uere)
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
            auto *d = new SerialNmeaDevice(m_path);
            d->setParent(owner);
            if (!d->openDevice()) {
                qCDebug(lcPositions)
                    << "cannot open NMEA port" << m_path << ":" << d->errorString();
                delete d;
                return nullptr;
            }
            return d;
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
};

std::unique_ptr<PositionSensor> nmeaSensor(const QString &target, double uere)
{
    if (target.startsWith(QLatin1String("socket://"))) {
        const QUrl url(target);
        if (!url.isValid() || url.host().isEmpty() || url.port() <= 0) {
            qCDebug(lcPositions) << "position source: bad socket address" << target;
            return nullptr;
        }
        return std::make_unique<NmeaSensor>(NmeaSensor::Kind::Socket, QString(), url.host(),
                                            quint16(url.port()), uere);
    }
    if (target.isEmpty()) {
        qCDebug(lcPositions) << "position source: nmea: needs a file, port or socket";
        return nullptr;
    }
    // A character device or a pipe is a live receiver; anything else is a
    // recording. A path that does not exist yet is taken as a recording
    // (isSupported() then tells that it is missing).
    struct stat st {};
    const bool live = ::stat(QFile::encodeName(target).constData(), &st) == 0 &&
                      (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode));
    return std::make_unique<NmeaSensor>(live ? NmeaSensor::Kind::Serial : NmeaSensor::Kind::File,
                                        target, QString(), 0, uere);
}

} // namespace

std::unique_ptr<PositionSensor> createPositionSensor(const QString &spec, double nmeaUere)
{
    // A range error of 0 would make every reading look exact (2 x HDOP x 0),
    // so only a positive one is passed on; otherwise the accuracy of NMEA
    // readings stays unknown, and the app does not take them for a fix.
    if (!(nmeaUere > 0) || !std::isfinite(nmeaUere)) {
        if (spec.startsWith(QLatin1String("nmea:")))
            qCDebug(lcPositions) << "NMEA range error" << nmeaUere
                                 << "is no positive number: accuracies stay unknown";
        nmeaUere = std::numeric_limits<double>::quiet_NaN();
    }
    if (spec == QLatin1String("default")) return std::make_unique<DefaultSensor>();
    if (spec == QLatin1String("none")) return std::make_unique<NoSensor>();
    if (spec.startsWith(QLatin1String("nmea:"))) {
        if (auto s = nmeaSensor(spec.mid(5), nmeaUere)) return s;
        return std::make_unique<NoSensor>();
    }
    qCDebug(lcPositions) << "unknown position source" << spec << "- working without a sensor";
    return std::make_unique<NoSensor>();
}

} // namespace platform
