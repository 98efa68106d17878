#include "platform/LinkChannel.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTimer>

#include <unistd.h>

Q_LOGGING_CATEGORY(lcLinks, "pinvale.links")

namespace platform {

namespace {
// A peer that says nothing must not hold its connection open for ever.
constexpr int kReadTimeoutMs = 5000;
} // namespace

LinkChannel::LinkChannel(QObject *parent) : QObject(parent) {}

LinkChannel::~LinkChannel() = default;

QString LinkChannel::serverName()
{
    const QByteArray folder =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toUtf8();
    const QByteArray hash =
        QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("pinvale-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
}

bool LinkChannel::listen()
{
    if (m_server) return m_server->isListening();
    QByteArray ignored;
    if (sendToRunning(QByteArrayLiteral("ping"), &ignored, 1000)) return false;
    // Nobody answered, so a socket file left by a crashed run is stale.
    QLocalServer::removeServer(serverName());
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(serverName())) {
        qCDebug(lcLinks) << "link channel not available:" << m_server->errorString();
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
            while (line.endsWith('\n') || line.endsWith('\r'))
                line.chop(1);
            if (line == "ping") { // a second start asking whether anybody listens
                socket->write("pong\n");
                socket->disconnectFromServer();
                return;
            }
            QByteArray answer =
                m_handler ? m_handler(line) : QByteArrayLiteral("refused: not ready");
            answer.replace('\n', ' ');
            socket->write(answer + '\n');
            socket->flush();
            socket->disconnectFromServer();
        });
    }
}

bool LinkChannel::sendToRunning(const QByteArray &message, QByteArray *answer, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverName());
    if (!socket.waitForConnected(timeoutMs)) return false;
    QByteArray line = message;
    line.replace('\n', ' ');
    socket.write(line + '\n');
    if (!socket.waitForBytesWritten(timeoutMs)) return false;
    QByteArray reply;
    while (!reply.contains('\n') && reply.size() <= maxMessageBytes) {
        if (!socket.waitForReadyRead(timeoutMs)) break;
        reply += socket.readAll();
    }
    if (!reply.contains('\n')) return false;
    *answer = reply.left(reply.indexOf('\n'));
    return true;
}

} // namespace platform
