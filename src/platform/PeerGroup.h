#pragma once

// The serverless peer group on the local network: members find each other by
// UDP multicast announcements and post messages to each other over TCP. One
// interface; the desktop implementation is peergroup_qt.cpp.

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>

#include <memory>

namespace platform {

/** How a peer group is reached and how much it takes from a member. */
struct PeerGroupOptions {
    /** Members of other groups on the same address are not neighbours. */
    QString group = QStringLiteral("Pinvale");
    QHostAddress address = QHostAddress(QStringLiteral("224.255.0.0"));
    quint16 port = 35353;
    /** The one network interface to use; empty: every interface that is up and can multicast. */
    QString interfaceName;
    /** A member announces itself this often. */
    int announceMs = 1000;
    /** A neighbour that missed this many announcements has left. */
    int missedAnnouncements = 3;
    /** A posted message longer than this is refused before it is read. */
    qint64 maxMessageBytes = 16LL * 1024 * 1024;
    /** A connection that sends nothing for this long is closed. */
    int idleMs = 10000;
};

/**
 * One member's connection to the group. Every change is reported through
 * status(); the code texts are for the user and shown as they are.
 */
class PeerGroup : public QObject {
    Q_OBJECT
public:
    enum class Status {
        ConnectionReady, ///< the sockets are open
        GroupJoined,     ///< this member has joined the group and announces itself
        NeighbourJoined, ///< a first announcement of another member
        NeighbourLeft,   ///< a neighbour missed its announcements or refused a connection
        MessageReceived, ///< a neighbour posted a message; it comes with the status
        Failed,          ///< something did not work; the code text says what
    };
    Q_ENUM(Status)

    /** Opens the sockets; reports ConnectionReady, or Failed. */
    virtual void open() = 0;
    /** Joins the group on the open connection; reports GroupJoined, or Failed. */
    virtual void join() = 0;
    /** Leaves the group: no more announcements, neighbours are forgotten. */
    virtual void leave() = 0;
    /** Leaves the group and closes every socket, also those of messages under way. */
    virtual void close() = 0;
    /** Posts `message` to every current neighbour; returns how many it goes to. */
    virtual int post(const QByteArray &message) = 0;
    /** The number of current neighbours. */
    virtual int neighbourCount() const = 0;
    /** This member's random id, as it announces it. */
    virtual QString memberId() const = 0;
    /** The TCP port this member takes messages on (0 while not open). */
    virtual quint16 listenPort() const = 0;

signals:
    /** A status with its code text; `message` is the posted bytes of MessageReceived. */
    void status(platform::PeerGroup::Status kind, const QString &code, const QByteArray &message);
};

/** A new, unopened member of the group `options` describes. */
std::unique_ptr<PeerGroup> createPeerGroup(const PeerGroupOptions &options);

} // namespace platform
