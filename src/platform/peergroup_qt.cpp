#include "platform/PeerGroup.h"
#include "platform/PeerWire.h"
#include "platform/Texts.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QPointer>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>

Q_LOGGING_CATEGORY(lcPeers, "pinvale.peers")

namespace platform {
namespace {

using peerwire::FrameReader;
using Neighbour = PeerGroup::Neighbour;

// A few members post at once at most; more connections than this at the
// same time are closed at once, so a flood cannot hold 16 MiB buffers each.
constexpr int kMaxIncoming = 8;
// One member posts one message at a time; a second connection from its
// address is allowed for a post that overlaps the end of the first. More
// than that from one address is a flood, and would keep other senders out.
constexpr int kMaxIncomingPerAddress = 2;
// Connections from an address that has not announced itself yet are held
// unread for a moment (the poster may have heard this member first), this
// many at most, so that unknown senders never take the room of members.
constexpr int kMaxUnheard = 2;
// Qt's own read buffer of a connection; the frame reader keeps the message.
constexpr qint64 kReadBuffer = 256 * 1024;
// What a connection not yet known to come from a member may put in Qt's
// buffer before the socket stops being read.
constexpr qint64 kUnheardBuffer = 4 * 1024;
// Answers to members asking who is there, a second (twice that at once):
// many members joining at once are answered together, and forged questions
// cannot make this member flood the network.
constexpr double kAnswersPerSecond = 8;

QString sizeText(qint64 bytes)
{
    constexpr qint64 mib = 1024 * 1024;
    if (bytes % mib == 0) return QString::number(bytes / mib) + QStringLiteral(" MiB");
    return QString::number(bytes) + QStringLiteral(" bytes");
}

QString secondsText(int ms)
{
    return QString::number(ms / 1000.0);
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

/** Takes at most `rate` a second on average, and `burst` at once. */
class TokenBucket {
public:
    TokenBucket(double rate, double burst) : m_rate(rate), m_burst(burst), m_tokens(burst)
    {
        m_clock.start();
    }
    bool take()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_tokens = std::min(m_burst, m_tokens + double(now - m_last) * 1e-9 * m_rate);
        m_last = now;
        if (m_tokens < 1) return false;
        m_tokens -= 1;
        return true;
    }

private:
    double m_rate;
    double m_burst;
    double m_tokens;
    qint64 m_last = 0;
    QElapsedTimer m_clock;
};

/**
 * One incoming connection: one length-prefixed message, then it is closed.
 * It is read only once its address is known as a member's.
 */
class Receiver : public QObject {
public:
    Receiver(QTcpSocket *s, qint64 maxBytes, QObject *parent)
        : QObject(parent), socket(s), from(s->peerAddress()), reader(maxBytes)
    {
        socket->setParent(this);
        for (QTimer *t : {&idle, &total, &unheard})
            t->setSingleShot(true);
    }
    QTcpSocket *socket;
    QHostAddress from;
    FrameReader reader;
    /** Nothing sent for the idle time. */
    QTimer idle;
    /** The message's whole time, from the connection on. */
    QTimer total;
    /** The wait for the sender's first announcement. */
    QTimer unheard;
    bool heard = false;
    bool done = false;
};

/** A post waiting for its connection. */
struct Post {
    QString member;
    QHostAddress address;
    quint16 port = 0;
    QByteArray bytes;
};

/** A post under way. */
struct Sending {
    QPointer<QTcpSocket> socket;
    QHostAddress address;
    qint64 bytes = 0;
};

class QtPeerGroup final : public PeerGroup {
public:
    explicit QtPeerGroup(const PeerGroupOptions &o)
        : m_opt(o), m_datagrams(std::max(1, o.maxAnnouncementsPerSecond),
                                std::max(1, o.maxAnnouncementsPerSecond)),
          m_joins(std::max(1, o.maxJoinsPerSecond), 2.0 * std::max(1, o.maxJoinsPerSecond)),
          m_answers(kAnswersPerSecond, 2 * kAnswersPerSecond)
    {
        m_id =
            QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, u'0');
        m_host = QSysInfo::machineHostName().left(peerwire::kMaxHostChars);
        m_tick.setInterval(std::max(10, m_opt.announceMs));
        connect(&m_tick, &QTimer::timeout, this, [this] { onTick(); });
    }
    ~QtPeerGroup() override { shut(); }

    void open() override;
    void join() override;
    void leave() override;
    void close() override { shut(); }
    int post(const QByteArray &message) override;
    bool postTo(const QString &member, const QByteArray &message) override;
    int neighbourCount() const override { return int(m_neighbours.size()); }
    QString memberId() const override { return m_id; }
    quint16 listenPort() const override { return m_server ? m_server->serverPort() : 0; }
    int outgoingCount() const override
    {
        return int(std::count_if(m_sending.cbegin(), m_sending.cend(),
                                 [](const Sending &s) { return !s.socket.isNull(); }));
    }
    int incomingCount() const override
    {
        return int(std::count_if(m_incoming.cbegin(), m_incoming.cend(),
                                 [](const QPointer<Receiver> &r) { return !r.isNull(); }));
    }

private:
    struct Member {
        QHostAddress address;
        quint16 port = 0;
        QString host;
        QElapsedTimer seen;
    };

    /** Reports a status after the caller has returned, as the group's events arrive one by one. */
    void report(Status kind, const QString &code, const QByteArray &message = {},
                const Neighbour &who = {});
    void shut();
    void onTick();
    void announce(bool ask);
    void answerSoon();
    void readDatagrams();
    void accept();
    void hear(Receiver *r);
    void onReadable(Receiver *r);
    void refuse(Receiver *r, const QString &code);
    void deliver(const QHostAddress &from, const QByteArray &message);
    void forget(const QString &member);
    bool knows(const QHostAddress &address) const;
    Neighbour neighbourAt(const QHostAddress &address) const;
    Neighbour neighbour(const QString &member) const;
    bool enqueue(const QString &member, const QByteArray &bytes);
    void pump();
    void pumpSoon();
    void send(const Post &p);
    void finish(QTcpSocket *s);
    qint64 leftAfterMs() const
    {
        return qint64(m_opt.missedAnnouncements) * m_opt.announceMs + m_opt.announceMs / 2;
    }

    PeerGroupOptions m_opt;
    QString m_id;
    QString m_host;
    quint64 m_generation = 0;
    QUdpSocket *m_udp = nullptr;
    QTcpServer *m_server = nullptr;
    QList<QNetworkInterface> m_ifaces;
    QTimer m_tick;
    bool m_joined = false;
    bool m_answerDue = false;
    bool m_pumpDue = false;
    QHash<QString, Member> m_neighbours;
    TokenBucket m_datagrams;
    TokenBucket m_joins;
    TokenBucket m_answers;
    QList<Post> m_queue;
    QList<Sending> m_sending;
    QList<QPointer<Receiver>> m_incoming;
};

void QtPeerGroup::report(Status kind, const QString &code, const QByteArray &message,
                         const Neighbour &who)
{
    qCDebug(lcPeers) << m_id << kind << code << who.member << who.address;
    const quint64 generation = m_generation;
    QMetaObject::invokeMethod(
        this,
        [this, generation, kind, code, message, who] {
            // Nothing of a closed connection reaches its listener any more.
            if (generation == m_generation) emit status(kind, code, message, who);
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
    // The first announcement asks the others to announce themselves at once,
    // so the members are known in milliseconds rather than within a second.
    announce(true);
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
    m_queue.clear();
}

void QtPeerGroup::shut()
{
    leave();
    ++m_generation;
    for (const Sending &s : std::as_const(m_sending)) {
        if (s.socket) {
            s.socket->abort();
            s.socket->deleteLater();
        }
    }
    m_sending.clear();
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

void QtPeerGroup::announce(bool ask)
{
    if (!m_joined || !m_udp || !m_server) return;
    const QByteArray datagram = peerwire::encodeAnnouncement(
        {m_opt.group, m_id, m_server->serverPort(), peerwire::kVersion, m_host, ask});
    for (const QNetworkInterface &iface : std::as_const(m_ifaces)) {
        m_udp->setMulticastInterface(iface);
        if (m_udp->writeDatagram(datagram, m_opt.address, m_opt.port) < 0)
            qCDebug(lcPeers) << "announcement not sent on" << iface.name() << m_udp->errorString();
    }
}

void QtPeerGroup::answerSoon()
{
    // Members joining together are answered by one announcement.
    if (m_answerDue || !m_answers.take()) return;
    m_answerDue = true;
    const quint64 generation = m_generation;
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            if (generation != m_generation) return;
            m_answerDue = false;
            announce(false);
        },
        Qt::QueuedConnection);
}

void QtPeerGroup::onTick()
{
    announce(false);
    for (auto it = m_neighbours.begin(); it != m_neighbours.end();) {
        if (it->seen.elapsed() > leftAfterMs()) {
            const Neighbour who{it.key(), it->address, it->host};
            it = m_neighbours.erase(it);
            report(Status::NeighbourLeft, Texts::own("wifi_neighbour_left", "neighbour left"), {},
                   who);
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
        // A flood is drained but not read: a room of phones announces a few
        // dozen times a second.
        if (!m_datagrams.take()) continue;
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
        if (first) {
            // More members than a room holds, or more arriving at once than
            // a room's worth, are forged: they wait until there is room.
            if (m_neighbours.size() >= m_opt.maxNeighbours || !m_joins.take()) continue;
            it = m_neighbours.insert(a->member, Member{});
        }
        // The address is the one the announcement came from; only the port is
        // the member's word, so an announcement cannot send posts to a third host.
        it->address = from;
        it->port = a->port;
        it->host = a->host;
        it->seen.start();
        if (!first) continue;
        if (a->ask) answerSoon();
        report(Status::NeighbourJoined, Texts::own("wifi_neighbour_joined", "neighbour joined"), {},
               Neighbour{a->member, from, a->host});
        // Connections that came before the announcement are read now.
        for (const QPointer<Receiver> &r : std::as_const(m_incoming))
            if (r && !r->heard && !r->done && sameHost(r->from, from)) hear(r);
    }
}

bool QtPeerGroup::knows(const QHostAddress &address) const
{
    return std::any_of(m_neighbours.cbegin(), m_neighbours.cend(),
                       [&](const Member &n) { return sameHost(n.address, address); });
}

Neighbour QtPeerGroup::neighbourAt(const QHostAddress &address) const
{
    // Several members on one address (copies on one machine): the one heard last.
    Neighbour who{QString(), address, QString()};
    qint64 newest = -1;
    for (auto it = m_neighbours.cbegin(); it != m_neighbours.cend(); ++it) {
        if (!sameHost(it->address, address)) continue;
        const qint64 age = it->seen.elapsed();
        if (newest < 0 || age < newest) {
            newest = age;
            who = Neighbour{it.key(), it->address, it->host};
        }
    }
    return who;
}

Neighbour QtPeerGroup::neighbour(const QString &member) const
{
    const auto it = m_neighbours.constFind(member);
    if (it == m_neighbours.cend()) return {};
    return Neighbour{member, it->address, it->host};
}

void QtPeerGroup::forget(const QString &member)
{
    const Neighbour who = neighbour(member);
    if (m_neighbours.remove(member))
        report(Status::NeighbourLeft, Texts::own("wifi_neighbour_left", "neighbour left"), {}, who);
}

int QtPeerGroup::post(const QByteArray &message)
{
    if (!m_joined) return 0;
    const QByteArray bytes = peerwire::frame(message);
    int count = 0;
    for (auto it = m_neighbours.cbegin(); it != m_neighbours.cend(); ++it)
        count += enqueue(it.key(), bytes) ? 1 : 0;
    pump();
    return count;
}

bool QtPeerGroup::postTo(const QString &member, const QByteArray &message)
{
    if (!m_joined || !m_neighbours.contains(member)) return false;
    const bool queued = enqueue(member, peerwire::frame(message));
    pump();
    return queued;
}

bool QtPeerGroup::enqueue(const QString &member, const QByteArray &bytes)
{
    const auto n = m_neighbours.constFind(member);
    if (n == m_neighbours.cend()) return false;
    // A neighbour waiting for a post gets the newest one only. The bytes are
    // shared by every post of the same message.
    for (Post &p : m_queue) {
        if (p.member == member) {
            p = Post{member, n->address, n->port, bytes};
            return true;
        }
    }
    if (m_queue.size() >= m_opt.maxNeighbours) {
        report(Status::Failed,
               Texts::own("wifi_sending_queue_full", "sending failed: too many posts waiting"));
        return false;
    }
    m_queue.append(Post{member, n->address, n->port, bytes});
    return true;
}

void QtPeerGroup::pumpSoon()
{
    if (m_pumpDue) return;
    m_pumpDue = true;
    const quint64 generation = m_generation;
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            if (generation != m_generation) return;
            m_pumpDue = false;
            pump();
        },
        Qt::QueuedConnection);
}

void QtPeerGroup::pump()
{
    m_sending.removeIf([](const Sending &s) { return s.socket.isNull(); });
    qint64 inFlight = 0;
    for (const Sending &s : std::as_const(m_sending))
        inFlight += s.bytes;
    for (auto it = m_queue.begin(); it != m_queue.end();) {
        // A neighbour that has left, or announced itself anew elsewhere, is not posted to.
        const auto n = m_neighbours.constFind(it->member);
        if (n == m_neighbours.cend() || !sameHost(n->address, it->address) || n->port != it->port) {
            it = m_queue.erase(it);
            continue;
        }
        if (m_sending.size() >= m_opt.maxOutgoing) break;
        // One post at a time to one address: many members behind one address
        // are one machine, and are served one after the other.
        const bool busy = std::any_of(m_sending.cbegin(), m_sending.cend(), [&](const Sending &s) {
            return sameHost(s.address, it->address);
        });
        if (busy) {
            ++it;
            continue;
        }
        if (!m_sending.isEmpty() && inFlight + it->bytes.size() > m_opt.maxBytesInFlight) break;
        inFlight += it->bytes.size();
        const Post p = std::move(*it);
        it = m_queue.erase(it);
        send(p);
    }
}

void QtPeerGroup::finish(QTcpSocket *s)
{
    for (Sending &x : m_sending)
        if (x.socket == s) x.socket.clear();
    s->abort();
    s->deleteLater();
    pumpSoon();
}

void QtPeerGroup::send(const Post &p)
{
    const QString member = p.member;
    const QHostAddress address = p.address;
    const quint16 port = p.port;
    const QByteArray bytes = p.bytes;
    auto *s = new QTcpSocket(this);
    m_sending.append(Sending{s, address, bytes.size()});
    // A neighbour that takes nothing for this long, or not the whole message
    // in the time a message has, is given up.
    auto *stall = new QTimer(s);
    stall->setSingleShot(true);
    stall->setInterval(m_opt.idleMs);
    auto *total = new QTimer(s);
    total->setSingleShot(true);
    total->setInterval(m_opt.messageMs);
    const auto giveUp = [this, s] {
        report(Status::Failed, Texts::own("wifi_neighbour_silent",
                                          "sending failed: the neighbour does not answer"));
        finish(s);
    };
    connect(stall, &QTimer::timeout, s, giveUp);
    connect(total, &QTimer::timeout, s, giveUp);
    connect(s, &QTcpSocket::connected, s, [s, bytes, stall] {
        stall->start();
        s->write(bytes);
    });
    connect(s, &QTcpSocket::bytesWritten, s, [s, stall] {
        stall->start();
        if (s->bytesToWrite() == 0) s->disconnectFromHost();
    });
    connect(s, &QTcpSocket::disconnected, s, [this, s] { finish(s); });
    connect(
        s, &QTcpSocket::errorOccurred, s,
        [this, s, member, address, port](QAbstractSocket::SocketError e) {
            if (e == QAbstractSocket::RemoteHostClosedError && s->bytesToWrite() == 0) {
                finish(s); // the receiver closed after taking the whole message
                return;
            }
            if (e == QAbstractSocket::ConnectionRefusedError) {
                // A member that has gone refuses at once: no need to wait
                // for its missed announcements.
                const auto n = m_neighbours.constFind(member);
                if (n != m_neighbours.cend() && sameHost(n->address, address) && n->port == port)
                    forget(member);
            } else {
                report(
                    Status::Failed,
                    Texts::own("wifi_sending_failed", "sending failed: %1").arg(s->errorString()));
            }
            finish(s);
        });
    stall->start();
    total->start();
    s->connectToHost(address, port);
}

void QtPeerGroup::accept()
{
    while (m_server && m_server->hasPendingConnections()) {
        QTcpSocket *s = m_server->nextPendingConnection();
        m_incoming.removeAll(QPointer<Receiver>());
        const QHostAddress from = s->peerAddress();
        const auto fromThere =
            std::count_if(m_incoming.cbegin(), m_incoming.cend(),
                          [&](const QPointer<Receiver> &r) { return sameHost(r->from, from); });
        const bool heard = knows(from);
        const auto unheard = std::count_if(m_incoming.cbegin(), m_incoming.cend(),
                                           [](const QPointer<Receiver> &r) { return !r->heard; });
        // Room is kept for members: unknown senders get a few places, and no
        // address more than a member ever needs.
        if (!m_joined || m_incoming.size() >= kMaxIncoming || fromThere >= kMaxIncomingPerAddress ||
            (!heard && unheard >= kMaxUnheard)) {
            qCDebug(lcPeers) << "connection from" << from << "closed: no room";
            s->abort();
            s->deleteLater();
            continue;
        }
        auto *r = new Receiver(s, m_opt.maxMessageBytes, this);
        m_incoming.append(r);
        connect(s, &QTcpSocket::readyRead, r, [this, r] { onReadable(r); });
        connect(s, &QTcpSocket::disconnected, r, [this, r] {
            if (r->done) return;
            if (!r->heard) {
                // Whatever it sent is not read: its sender is not known.
                r->done = true;
                r->deleteLater();
                return;
            }
            onReadable(r); // what came with the close
            if (r->done) return;
            if (r->reader.announced() >= 0 || r->reader.received() > 0)
                refuse(r, Texts::own("wifi_refused_incomplete", "message refused: incomplete"));
            else
                refuse(r, QString());
        });
        r->idle.setInterval(m_opt.idleMs);
        connect(&r->idle, &QTimer::timeout, r, [this, r] {
            refuse(r, Texts::own("wifi_refused_stalled", "message refused: nothing sent for %1 s")
                          .arg(secondsText(m_opt.idleMs)));
        });
        r->total.setInterval(m_opt.messageMs);
        connect(&r->total, &QTimer::timeout, r, [this, r] {
            refuse(r, Texts::own("wifi_refused_slow", "message refused: not complete within %1 s")
                          .arg(secondsText(m_opt.messageMs)));
        });
        // A member that heard us first announces itself within its next
        // announcement at the latest; a new one at once, when it asks.
        r->unheard.setInterval(m_opt.announceMs + m_opt.announceMs / 2);
        connect(&r->unheard, &QTimer::timeout, r, [this, r] {
            refuse(r, Texts::own("wifi_refused_stranger",
                                 "message refused: the sender is not in the group"));
        });
        r->total.start();
        if (heard) {
            hear(r);
        } else {
            s->setReadBufferSize(kUnheardBuffer);
            r->unheard.start();
        }
    }
}

void QtPeerGroup::hear(Receiver *r)
{
    r->heard = true;
    r->unheard.stop();
    r->socket->setReadBufferSize(kReadBuffer);
    r->idle.start();
    if (r->socket->bytesAvailable() > 0) onReadable(r);
}

void QtPeerGroup::refuse(Receiver *r, const QString &code)
{
    if (r->done) return;
    r->done = true;
    if (!code.isEmpty()) report(Status::Failed, code);
    for (QTimer *t : {&r->idle, &r->total, &r->unheard})
        t->stop();
    r->socket->abort();
    r->deleteLater();
}

void QtPeerGroup::onReadable(Receiver *r)
{
    if (r->done || !r->heard) return;
    r->idle.start();
    const FrameReader::State state = r->reader.feed(r->socket->readAll());
    if (state == FrameReader::State::NeedMore) return;
    if (state == FrameReader::State::TooLarge) {
        refuse(r, Texts::own("wifi_refused_too_large", "message refused: larger than %1")
                      .arg(sizeText(m_opt.maxMessageBytes)));
        return;
    }
    const QByteArray message = r->reader.take();
    refuse(r, QString());
    deliver(r->from, message);
}

void QtPeerGroup::deliver(const QHostAddress &from, const QByteArray &message)
{
    if (!m_joined) return;
    // The sender was a member when its connection was first read.
    report(Status::MessageReceived, Texts::own("wifi_message_received", "message received"),
           message, neighbourAt(from));
}

} // namespace

std::unique_ptr<PeerGroup> createPeerGroup(const PeerGroupOptions &options)
{
    return std::make_unique<QtPeerGroup>(options);
}

} // namespace platform
