#include "platform/PeerGroup.h"
#include "platform/PeerWire.h"
#include "platform/Texts.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>

Q_LOGGING_CATEGORY(lcPeers, "pinvale.peers")

namespace platform {
namespace {

using peerwire::FrameReader;

// A few members post at once at most; more connections than this at the
// same time are closed at once, so a flood cannot hold 16 MiB buffers each.
constexpr int kMaxIncoming = 8;
// Messages from an address that has not announced itself yet wait this many
// at most for its announcement (the poster may have heard us first).
constexpr int kMaxPending = 4;
// Qt's own read buffer of a connection; the frame reader keeps the message.
constexpr qint64 kReadBuffer = 256 * 1024;

QString sizeText(qint64 bytes)
{
    constexpr qint64 mib = 1024 * 1024;
    if (bytes % mib == 0) return QString::number(bytes / mib) + QStringLiteral(" MiB");
    return QString::number(bytes) + QStringLiteral(" bytes");
}

bool sameHost(const QHostAddress &a, const QHostAddress &b)
{
    return a.isEqual(b, QHostAddress::ConvertV4MappedToIPv4);
}

QHostAddress firstIPv4(const QNetworkInterface &iface)
{
    for (const QNetworkAddressEntry &e : iface.addressEntries())
        if (e.ip().protocol() == QAbstractSocket::IPv4Protocol) return e.ip();
    return {};
}

/** One incoming connection: one length-prefixed message, then it is closed. */
class Receiver : public QObject {
public:
    Receiver(QTcpSocket *s, qint64 maxBytes, int idleMs, QObject *parent)
        : QObject(parent), socket(s), reader(maxBytes)
    {
        socket->setParent(this);
        socket->setReadBufferSize(kReadBuffer);
        idle.setSingleShot(true);
        idle.setInterval(idleMs);
        idle.start();
    }
    QTcpSocket *socket;
    FrameReader reader;
    QTimer idle;
    bool done = false;
};

class QtPeerGroup final : public PeerGroup {
public:
    explicit QtPeerGroup(const PeerGroupOptions &o) : m_opt(o)
    {
        m_id =
            QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, u'0');
        m_tick.setInterval(std::max(10, m_opt.announceMs));
        connect(&m_tick, &QTimer::timeout, this, [this] { onTick(); });
    }
    ~QtPeerGroup() override { shut(); }

    void open() override;
    void join() override;
    void leave() override;
    void close() override { shut(); }
    int post(const QByteArray &message) override;
    int neighbourCount() const override { return int(m_neighbours.size()); }
    QString memberId() const override { return m_id; }
    quint16 listenPort() const override { return m_server ? m_server->serverPort() : 0; }

private:
    struct Neighbour {
        QHostAddress address;
        quint16 port = 0;
        QElapsedTimer seen;
    };
    struct Pending {
        QHostAddress from;
        QByteArray message;
        QElapsedTimer since;
    };

    /** Reports a status after the caller has returned, as the group's events arrive one by one. */
    void report(Status kind, const QString &code, const QByteArray &message = {});
    void shut();
    void onTick();
    void announce();
    void readDatagrams();
    void accept();
    void onReadable(Receiver *r);
    void deliver(const QHostAddress &from, const QByteArray &message);
    void forget(const QString &member);
    bool knows(const QHostAddress &address) const;
    qint64 leftAfterMs() const
    {
        return qint64(m_opt.missedAnnouncements) * m_opt.announceMs + m_opt.announceMs / 2;
    }

    PeerGroupOptions m_opt;
    QString m_id;
    quint64 m_generation = 0;
    QUdpSocket *m_udp = nullptr;
    QTcpServer *m_server = nullptr;
    QList<QNetworkInterface> m_ifaces;
    QTimer m_tick;
    bool m_joined = false;
    QHash<QString, Neighbour> m_neighbours;
    QList<Pending> m_pending;
    QList<QPointer<QTcpSocket>> m_outgoing;
    QList<QPointer<Receiver>> m_incoming;
};

void QtPeerGroup::report(Status kind, const QString &code, const QByteArray &message)
{
    qCDebug(lcPeers) << m_id << kind << code;
    const quint64 generation = m_generation;
    QMetaObject::invokeMethod(
        this,
        [this, generation, kind, code, message] {
            // Nothing of a closed connection reaches its listener any more.
            if (generation == m_generation) emit status(kind, code, message);
        },
        Qt::QueuedConnection);
}

void QtPeerGroup::open()
{
    if (m_udp) return;
    m_ifaces.clear();
    QHostAddress listenOn = QHostAddress::AnyIPv4;
    if (!m_opt.interfaceName.isEmpty()) {
        // A named interface is used even when it does not report multicast
        // (loopback), so the exchange can be tried on one machine.
        const QNetworkInterface iface = QNetworkInterface::interfaceFromName(m_opt.interfaceName);
        if (!iface.isValid() || !(iface.flags() & QNetworkInterface::IsUp) ||
            firstIPv4(iface).isNull()) {
            report(Status::Failed, Texts::own("wifi_no_network", "connection failed: no network %1")
                                       .arg(m_opt.interfaceName));
            return;
        }
        m_ifaces.append(iface);
        // Only that network reaches the listener.
        listenOn = firstIPv4(iface);
    } else {
        for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
            const auto f = iface.flags();
            if ((f & QNetworkInterface::IsUp) && (f & QNetworkInterface::CanMulticast) &&
                !(f & QNetworkInterface::IsLoopBack) && !firstIPv4(iface).isNull())
                m_ifaces.append(iface);
        }
        if (m_ifaces.isEmpty()) {
            report(Status::Failed,
                   Texts::own("wifi_no_local_network", "connection failed: no local network"));
            return;
        }
    }

    m_server = new QTcpServer(this);
    if (!m_server->listen(listenOn, 0)) {
        const QString why = m_server->errorString();
        delete m_server;
        m_server = nullptr;
        report(Status::Failed,
               Texts::own("wifi_connection_failed", "connection failed: %1").arg(why));
        return;
    }
    m_server->setMaxPendingConnections(kMaxIncoming);
    connect(m_server, &QTcpServer::newConnection, this, [this] { accept(); });

    m_udp = new QUdpSocket(this);
    // Every member on this machine binds the same port, each receives every announcement.
    if (!m_udp->bind(QHostAddress::AnyIPv4, m_opt.port,
                     QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        const QString why = m_udp->errorString();
        shut();
        report(Status::Failed,
               Texts::own("wifi_connection_failed", "connection failed: %1").arg(why));
        return;
    }
    // Announcements stay on the local network, and members on this machine hear each other.
    m_udp->setSocketOption(QAbstractSocket::MulticastTtlOption, 1);
    m_udp->setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
    connect(m_udp, &QUdpSocket::readyRead, this, [this] { readDatagrams(); });
    report(Status::ConnectionReady, Texts::own("wifi_connection_ready", "connection ready"));
}

void QtPeerGroup::join()
{
    if (!m_udp) {
        report(Status::Failed,
               Texts::own("wifi_group_no_connection", "group failed: no connection"));
        return;
    }
    if (m_joined) return;
    int joined = 0;
    for (const QNetworkInterface &iface : std::as_const(m_ifaces)) {
        if (m_udp->joinMulticastGroup(m_opt.address, iface))
            ++joined;
        else
            qCDebug(lcPeers) << "cannot join on" << iface.name() << m_udp->errorString();
    }
    if (joined == 0) {
        report(Status::Failed,
               Texts::own("wifi_group_failed", "group failed: %1").arg(m_udp->errorString()));
        return;
    }
    m_joined = true;
    report(Status::GroupJoined, Texts::own("wifi_group_joined", "group joined"));
    announce();
    m_tick.start();
}

void QtPeerGroup::leave()
{
    if (!m_joined) return;
    m_joined = false;
    m_tick.stop();
    if (m_udp) {
        for (const QNetworkInterface &iface : std::as_const(m_ifaces))
            m_udp->leaveMulticastGroup(m_opt.address, iface);
    }
    m_neighbours.clear();
    m_pending.clear();
}

void QtPeerGroup::shut()
{
    leave();
    ++m_generation;
    for (const QPointer<QTcpSocket> &s : std::as_const(m_outgoing)) {
        if (s) {
            s->abort();
            s->deleteLater();
        }
    }
    m_outgoing.clear();
    for (const QPointer<Receiver> &r : std::as_const(m_incoming)) {
        if (r) {
            r->done = true;
            r->socket->abort();
            r->deleteLater();
        }
    }
    m_incoming.clear();
    if (m_server) {
        m_server->close();
        delete m_server;
        m_server = nullptr;
    }
    if (m_udp) {
        m_udp->close();
        delete m_udp;
        m_udp = nullptr;
    }
}

void QtPeerGroup::announce()
{
    if (!m_joined || !m_udp || !m_server) return;
    const QByteArray datagram = peerwire::encodeAnnouncement(
        {m_opt.group, m_id, m_server->serverPort(), peerwire::kVersion});
    for (const QNetworkInterface &iface : std::as_const(m_ifaces)) {
        m_udp->setMulticastInterface(iface);
        if (m_udp->writeDatagram(datagram, m_opt.address, m_opt.port) < 0)
            qCDebug(lcPeers) << "announcement not sent on" << iface.name() << m_udp->errorString();
    }
}

void QtPeerGroup::onTick()
{
    announce();
    for (auto it = m_neighbours.begin(); it != m_neighbours.end();) {
        if (it->seen.elapsed() > leftAfterMs()) {
            it = m_neighbours.erase(it);
            report(Status::NeighbourLeft, Texts::own("wifi_neighbour_left", "neighbour left"));
        } else {
            ++it;
        }
    }
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->since.elapsed() > leftAfterMs()) {
            it = m_pending.erase(it);
            report(Status::Failed, Texts::own("wifi_refused_stranger",
                                              "message refused: the sender is not in the group"));
        } else {
            ++it;
        }
    }
}

void QtPeerGroup::readDatagrams()
{
    while (m_udp && m_udp->hasPendingDatagrams()) {
        const QNetworkDatagram d = m_udp->receiveDatagram(peerwire::kMaxAnnouncementBytes + 1);
        if (!m_joined || !d.isValid()) continue;
        // The port is shared with every group on this machine: only our
        // group's address, and only the networks this member joined on.
        if (!d.destinationAddress().isNull() && !sameHost(d.destinationAddress(), m_opt.address))
            continue;
        if (d.interfaceIndex() != 0 &&
            std::none_of(m_ifaces.cbegin(), m_ifaces.cend(), [&](const QNetworkInterface &i) {
                return i.index() == int(d.interfaceIndex());
            }))
            continue;
        const auto a = peerwire::parseAnnouncement(d.data());
        if (!a || a->group != m_opt.group || a->version != peerwire::kVersion || a->member == m_id)
            continue;
        const QHostAddress from(d.senderAddress().toIPv4Address());
        auto it = m_neighbours.find(a->member);
        const bool first = it == m_neighbours.end();
        if (first) it = m_neighbours.insert(a->member, Neighbour{});
        // The address is the one the announcement came from; only the port is
        // the member's word, so an announcement cannot send posts to a third host.
        it->address = from;
        it->port = a->port;
        it->seen.start();
        if (!first) continue;
        report(Status::NeighbourJoined, Texts::own("wifi_neighbour_joined", "neighbour joined"));
        for (auto p = m_pending.begin(); p != m_pending.end();) {
            if (sameHost(p->from, from)) {
                report(Status::MessageReceived,
                       Texts::own("wifi_message_received", "message received"), p->message);
                p = m_pending.erase(p);
            } else {
                ++p;
            }
        }
    }
}

bool QtPeerGroup::knows(const QHostAddress &address) const
{
    return std::any_of(m_neighbours.cbegin(), m_neighbours.cend(),
                       [&](const Neighbour &n) { return sameHost(n.address, address); });
}

void QtPeerGroup::forget(const QString &member)
{
    if (m_neighbours.remove(member))
        report(Status::NeighbourLeft, Texts::own("wifi_neighbour_left", "neighbour left"));
}

int QtPeerGroup::post(const QByteArray &message)
{
    if (!m_joined) return 0;
    const QByteArray bytes = peerwire::frame(message);
    int count = 0;
    for (auto it = m_neighbours.cbegin(); it != m_neighbours.cend(); ++it) {
        const QString member = it.key();
        const QHostAddress address = it->address;
        const quint16 port = it->port;
        auto *s = new QTcpSocket(this);
        m_outgoing.append(s);
        ++count;
        // A neighbour that takes nothing for this long is given up.
        auto *stall = new QTimer(s);
        stall->setSingleShot(true);
        stall->setInterval(m_opt.idleMs);
        connect(stall, &QTimer::timeout, s, [this, s] {
            report(Status::Failed, Texts::own("wifi_neighbour_silent",
                                              "sending failed: the neighbour does not answer"));
            s->abort();
            s->deleteLater();
        });
        connect(s, &QTcpSocket::connected, s, [s, bytes, stall] {
            stall->start();
            s->write(bytes);
        });
        connect(s, &QTcpSocket::bytesWritten, s, [s, stall] {
            stall->start();
            if (s->bytesToWrite() == 0) s->disconnectFromHost();
        });
        connect(s, &QTcpSocket::disconnected, s, [s] { s->deleteLater(); });
        connect(s, &QTcpSocket::errorOccurred, s,
                [this, s, member, address, port](QAbstractSocket::SocketError e) {
                    if (e == QAbstractSocket::RemoteHostClosedError && s->bytesToWrite() == 0)
                        return; // the receiver closed after taking the whole message
                    if (e == QAbstractSocket::ConnectionRefusedError) {
                        // A member that has gone refuses at once: no need to wait
                        // for its missed announcements.
                        const auto n = m_neighbours.constFind(member);
                        if (n != m_neighbours.cend() && sameHost(n->address, address) &&
                            n->port == port)
                            forget(member);
                    } else {
                        report(Status::Failed,
                               Texts::own("wifi_sending_failed", "sending failed: %1")
                                   .arg(s->errorString()));
                    }
                    s->abort();
                    s->deleteLater();
                });
        stall->start();
        s->connectToHost(address, port);
    }
    m_outgoing.removeAll(QPointer<QTcpSocket>());
    return count;
}

void QtPeerGroup::accept()
{
    while (m_server && m_server->hasPendingConnections()) {
        QTcpSocket *s = m_server->nextPendingConnection();
        m_incoming.removeAll(QPointer<Receiver>());
        if (!m_joined || m_incoming.size() >= kMaxIncoming) {
            s->abort();
            s->deleteLater();
            continue;
        }
        auto *r = new Receiver(s, m_opt.maxMessageBytes, m_opt.idleMs, this);
        m_incoming.append(r);
        connect(s, &QTcpSocket::readyRead, r, [this, r] { onReadable(r); });
        connect(s, &QTcpSocket::disconnected, r, [this, r] {
            if (r->done) return;
            onReadable(r); // what came with the close
            if (r->done) return;
            r->done = true;
            if (r->reader.announced() >= 0 || r->reader.received() > 0)
                report(Status::Failed,
                       Texts::own("wifi_refused_incomplete", "message refused: incomplete"));
            r->deleteLater();
        });
        connect(&r->idle, &QTimer::timeout, r, [this, r] {
            r->done = true;
            report(Status::Failed,
                   Texts::own("wifi_refused_stalled", "message refused: nothing sent for %1 s")
                       .arg(m_opt.idleMs / 1000.0));
            r->socket->abort();
            r->deleteLater();
        });
        if (s->bytesAvailable() > 0) onReadable(r);
    }
}

void QtPeerGroup::onReadable(Receiver *r)
{
    if (r->done) return;
    r->idle.start();
    const FrameReader::State state = r->reader.feed(r->socket->readAll());
    if (state == FrameReader::State::NeedMore) return;
    r->done = true;
    if (state == FrameReader::State::TooLarge) {
        report(Status::Failed,
               Texts::own("wifi_refused_too_large", "message refused: larger than %1")
                   .arg(sizeText(m_opt.maxMessageBytes)));
    } else {
        deliver(r->socket->peerAddress(), r->reader.take());
    }
    r->idle.stop();
    r->socket->abort();
    r->deleteLater();
}

void QtPeerGroup::deliver(const QHostAddress &from, const QByteArray &message)
{
    if (!m_joined) return;
    // Only members of the group post: a message from an address that has not
    // announced itself waits for its announcement a little (the poster may
    // have heard this member first), and is dropped after that.
    if (knows(from)) {
        report(Status::MessageReceived, Texts::own("wifi_message_received", "message received"),
               message);
        return;
    }
    if (m_pending.size() >= kMaxPending) {
        report(Status::Failed, Texts::own("wifi_refused_stranger",
                                          "message refused: the sender is not in the group"));
        return;
    }
    Pending p{from, message, {}};
    p.since.start();
    m_pending.append(std::move(p));
}

} // namespace

std::unique_ptr<PeerGroup> createPeerGroup(const PeerGroupOptions &options)
{
    return std::make_unique<QtPeerGroup>(options);
}

} // namespace platform
