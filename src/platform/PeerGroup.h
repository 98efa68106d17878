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
    /** A message not in whole this long after its connection opened is refused, however it
     * trickles. */
    int messageMs = 60000;

    // Bounds that a room full of real phones never reaches, so that forged
    // announcements and connections from one machine cannot eat this
    // member's sockets, memory or the network.

    /** Neighbours at most; announcements of further members are dropped until some leave. */
    int maxNeighbours = 64;
    /** Announcements taken a second on average (a second's worth at once); the rest are dropped
     * unread. */
    int maxAnnouncementsPerSecond = 256;
    /** New neighbours taken a second on average (twice that at once). */
    int maxJoinsPerSecond = 16;
    /** Outgoing connections at once; further posts wait for one to end. */
    int maxOutgoing = 8;
    /** Bytes of posts under way at once; a post that would pass it waits (one always goes). */
    qint64 maxBytesInFlight = 64LL * 1024 * 1024;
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

    /** Who a status is about: the neighbour that joined or left, or the sender of a message. */
    struct Neighbour {
        /**
         * Its member id, as it announces it. A message is known by the address
         * it came from only: of several members on one address (copies on one
         * machine) this is the one heard last.
         */
        QString member;
        /** The address its announcements and connections come from. */
        QHostAddress address;
        /** The host name it announces; empty for a member that names none. */
        QString host;
    };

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
    /** Posts `message` to the neighbour `member` only; false when it is no neighbour. */
    virtual bool postTo(const QString &member, const QByteArray &message) = 0;
    /** The number of current neighbours. */
    virtual int neighbourCount() const = 0;
    /** This member's random id, as it announces it. */
    virtual QString memberId() const = 0;
    /** The TCP port this member takes messages on (0 while not open). */
    virtual quint16 listenPort() const = 0;
    /** Outgoing connections open now (posts under way). */
    virtual int outgoingCount() const = 0;
    /** Incoming connections open now (messages being read or waiting for their sender's
     * announcement). */
    virtual int incomingCount() const = 0;

signals:
    /**
     * A status with its code text; `message` is the posted bytes of
     * MessageReceived; `who` the neighbour of NeighbourJoined, NeighbourLeft
     * and MessageReceived.
     */
    void status(platform::PeerGroup::Status kind, const QString &code, const QByteArray &message,
                const platform::PeerGroup::Neighbour &who);
};

/** A new, unopened member of the group `options` describes. */
std::unique_ptr<PeerGroup> createPeerGroup(const PeerGroupOptions &options);

} // namespace platform
