#include "platform/LinkChannel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

Q_LOGGING_CATEGORY(lcLinks, "pinvale.links")

namespace platform {

namespace {
// A peer that says nothing must not hold its connection open for ever.
constexpr int kReadTimeoutMs = 5000;
// What the lock file may hold: the process id and the socket, two short lines.
constexpr qint64 kLockFileMaxBytes = 4096;

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

/**
 * Creates `folder` and its missing parents 0700, and tightens an existing
 * `folder` of this user that others may enter. False when it is not a
 * folder of this user afterwards.
 */
bool makePrivateFolder(const QString &folder)
{
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    QString at;
    for (const QString &part : clean.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        at += QLatin1Char('/') + part;
        if (::mkdir(QFile::encodeName(at).constData(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat st {};
    const QByteArray path = QFile::encodeName(clean);
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    if ((st.st_mode & 0077) != 0 && ::chmod(path.constData(), 0700) != 0) return false;
    return true;
}

/** Whether `folder` is a real folder of this user that nobody else may enter. */
bool isPrivateFolder(const QString &folder)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::geteuid() && (st.st_mode & 0077) == 0;
}

/**
 * The token of the launcher that started this process, which lets the
 * running window take the focus on a desktop that guards against focus
 * stealing: XDG_ACTIVATION_TOKEN on Wayland, DESKTOP_STARTUP_ID on X11.
 * Only printable ASCII without blanks, as both protocols have it.
 */
QByteArray activationToken()
{
    for (const char *name : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"}) {
        const QByteArray token = qgetenv(name);
        if (token.isEmpty() || token.size() > LinkChannel::maxTokenChars) continue;
        const bool printable =
            std::all_of(token.begin(), token.end(), [](char c) { return c > 0x20 && c < 0x7f; });
        if (printable) return token;
    }
    return {};
}

/** The socket the running app named in its lock file, or empty. */
QString socketOfLockHolder()
{
    QFile f(InstanceLock::lockPath());
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QList<QByteArray> lines = f.read(kLockFileMaxBytes).split('\n');
    const QString socket = QFile::decodeName(lines.value(1));
    return QFileInfo(socket).isAbsolute() ? socket : QString();
}

} // namespace

bool peerIsSameUser(qintptr fd)
{
    struct ucred cred {};
    socklen_t len = sizeof cred;
    if (fd < 0 || ::getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
    return len == sizeof cred && cred.uid == ::geteuid();
}

// --- the lock of the data folder ---------------------------------------------

InstanceLock::~InstanceLock()
{
    release();
}

QString InstanceLock::lockPath()
{
    return dataFolder() + QStringLiteral("/instance.lock");
}

InstanceLock::State InstanceLock::tryLock()
{
    if (m_state == State::Held) return m_state;
    m_state = State::Unavailable;
    if (!makePrivateFolder(dataFolder())) {
        qCWarning(lcLinks) << "no private data folder at" << dataFolder()
                           << "- a second window is not kept out";
        return m_state;
    }
    // Close-on-exec: a program the app starts (the reminder helper outlives
    // it) must never carry the lock away with it.
    const int fd =
        ::open(QFile::encodeName(lockPath()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        qCWarning(lcLinks) << "cannot open the lock" << lockPath() << "-" << ::strerror(errno);
        return m_state;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        ::close(fd);
        m_state = e == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
        return m_state;
    }
    m_fd = fd;
    m_state = State::Held;
    // Where a second start finds this run, even from a session with another
    // runtime folder.
    const QByteArray content =
        QByteArray::number(::getpid()) + '\n' + QFile::encodeName(LinkChannel::serverName()) + '\n';
    if (::ftruncate(fd, 0) != 0 ||
        ::pwrite(fd, content.constData(), size_t(content.size()), 0) != ssize_t(content.size()))
        qCDebug(lcLinks) << "lock file not written:" << ::strerror(errno);
    return m_state;
}

void InstanceLock::release()
{
    if (m_fd >= 0) ::close(m_fd); // closing the only descriptor lets go of the flock
    m_fd = -1;
    if (m_state == State::Held) m_state = State::Unavailable;
}

// --- the channel ---------------------------------------------------------------

LinkChannel::LinkChannel(QObject *parent) : QObject(parent) {}

LinkChannel::~LinkChannel() = default;

QString LinkChannel::socketFolder()
{
    // The session's runtime folder is the user's alone and is emptied at
    // logout. One that is not (set by hand to a shared place, say) is not
    // used: anybody could put a socket there first.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isAbsolute()) {
        if (isPrivateFolder(runtime)) {
            const QString folder = runtime + QStringLiteral("/Pinvale");
            if (makePrivateFolder(folder)) return folder;
        } else {
            static bool said = false;
            if (!std::exchange(said, true))
                qCWarning(lcLinks) << "XDG_RUNTIME_DIR" << runtime
                                   << "is not private to this user; the link socket lies in the "
                                      "data folder instead";
        }
    }
    const QString data = dataFolder();
    makePrivateFolder(data);
    return data;
}

QString LinkChannel::serverName()
{
    const QByteArray folder = dataFolder().toUtf8();
    const QByteArray hash =
        QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(16);
    return socketFolder() + QStringLiteral("/link-") + QString::fromLatin1(hash);
}

bool LinkChannel::listen()
{
    if (m_server) return m_server->isListening();
    const QString name = serverName();
    QByteArray ignored;
    if (send(QByteArrayLiteral("ping"), &ignored, 1000) == Sent::Answered) return false;
    // Nobody of this user answered, so what lies there is a socket left by a
    // run that crashed (or something else that has no business there).
    QLocalServer::removeServer(name);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(name)) {
        qCWarning(lcLinks) << "link channel not available at" << name << "-"
                           << m_server->errorString();
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &LinkChannel::onNewConnection);
    return true;
}

bool LinkChannel::isListening() const
{
    return m_server && m_server->isListening();
}

void LinkChannel::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Only a process of this user may tell the app what to do. The
        // folder keeps others out already; this holds even where it does not.
        if (!peerIsSameUser(socket->socketDescriptor())) {
            qCWarning(lcLinks) << "a process of another user knocked on the link socket: refused";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto *timer = new QTimer(socket);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, socket, [socket] {
            qCDebug(lcLinks) << "silent link peer dropped";
            socket->abort();
        });
        timer->start(kReadTimeoutMs);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, timer] {
            if (socket->bytesAvailable() > maxMessageBytes) {
                qCDebug(lcLinks) << "link message too long: dropped";
                socket->abort();
                return;
            }
            if (!socket->canReadLine()) return;
            timer->stop();
            QByteArray line = socket->readLine(maxMessageBytes);
            socket->disconnect(this);
            answer(socket, std::move(line));
        });
    }
}

void LinkChannel::answer(QLocalSocket *socket, QByteArray line)
{
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    QByteArray token;
    if (line.startsWith("token=")) {
        const qsizetype blank = line.indexOf(' ');
        token = line.mid(6, blank < 0 ? -1 : blank - 6).left(maxTokenChars);
        line = blank < 0 ? QByteArray() : line.mid(blank + 1);
    }
    QByteArray reply;
    if (line == "ping") // a start asking whether anybody listens
        reply = QByteArrayLiteral("pong");
    else
        reply = m_handler ? m_handler(line, token) : QByteArrayLiteral("refused: not ready");
    reply.replace('\n', ' ');
    socket->write(reply + '\n');
    socket->flush();
    socket->disconnectFromServer();
}

namespace {

LinkChannel::Sent sendTo(const QString &name, const QByteArray &line, QByteArray *answer,
                         int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs)) return LinkChannel::Sent::NoAnswer;
    // Not a word to a socket of another user: it could answer anything.
    if (!peerIsSameUser(socket.socketDescriptor())) {
        qCWarning(lcLinks) << "the link socket" << name << "belongs to another user: not used";
        return LinkChannel::Sent::Untrusted;
    }
    socket.write(line + '\n');
    if (!socket.waitForBytesWritten(timeoutMs)) return LinkChannel::Sent::NoAnswer;
    QByteArray reply;
    while (!reply.contains('\n') && reply.size() <= LinkChannel::maxMessageBytes) {
        if (!socket.waitForReadyRead(timeoutMs)) break;
        reply += socket.readAll();
    }
    if (!reply.contains('\n')) return LinkChannel::Sent::NoAnswer;
    *answer = reply.left(reply.indexOf('\n'));
    return LinkChannel::Sent::Answered;
}

} // namespace

LinkChannel::Sent LinkChannel::send(const QByteArray &message, QByteArray *answer, int timeoutMs)
{
    QByteArray line = message;
    line.replace('\n', ' ');
    const QByteArray token = activationToken();
    if (!token.isEmpty()) line.prepend("token=" + token + ' ');
    // The running app's own word on where it listens first (it may run in a
    // session with another runtime folder), then where this start would.
    const QString own = serverName();
    const QString named = socketOfLockHolder();
    Sent sent = Sent::NoAnswer;
    if (!named.isEmpty() && named != own) sent = sendTo(named, line, answer, timeoutMs);
    if (sent == Sent::NoAnswer) sent = sendTo(own, line, answer, timeoutMs);
    return sent;
}

bool LinkChannel::sendToRunning(const QByteArray &message, QByteArray *answer, int timeoutMs)
{
    return send(message, answer, timeoutMs) == Sent::Answered;
}

} // namespace platform
