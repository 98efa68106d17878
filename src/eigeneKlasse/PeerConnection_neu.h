#pragma once

#include "Events/SendPositionEvent.h"
#include "VO/SendPosition.h"
#include "platform/PeerGroup.h"

#include <QObject>
#include <QString>

#include <memory>

/**
 * The app's one connection to the peer group "Pinvale" on the local network.
 * The saved list opens it for a Wi-Fi exchange and closes it when it goes.
 * Every status of the group is passed on as on_message with its code text;
 * messages of positions as sendPosition.
 */
class PeerConnection_neu : public QObject {
    Q_OBJECT
public:
    /** Throws std::logic_error when the one instance exists already: use getInstance(). */
    PeerConnection_neu();
    ~PeerConnection_neu() override;

    /** The one instance, made on first use; it goes with the application. */
    static PeerConnection_neu *getInstance();

    /** Opens a new serverless connection unless one is open; joins the group once it is. */
    void connect();
    /** Joins the group on the open connection unless it has been joined. */
    void connect_to_Group();
    /** Leaves the group and closes the connection, also one that is still opening. */
    void disconnect();
    /** Posts `message` to every current neighbour. */
    void sendMessage(const SendPosition &message);
    /**
     * Posts `message` to the neighbour `member` only (the one that has just
     * joined): the others have had it. A list posted again unchanged is not
     * encoded again.
     */
    void sendMessageTo(const QString &member, const SendPosition &message);

    /** The connection is open. */
    bool nc_connected = false;
    /** The group has been joined. */
    bool group_connected = false;
    /** The last message of positions received. */
    SendPosition lastMessage;

    /** The group's connection while one exists (tests look at its sockets). */
    platform::PeerGroup *group() const { return m_group.get(); }

    /**
     * The group this build joins: "Pinvale" on 224.255.0.0:35353, on
     * PEER_INTERFACE if set, with the time limits PEER_IDLE_MS and
     * PEER_MESSAGE_MS where they are set.
     */
    static platform::PeerGroupOptions groupOptions();

signals:
    /** Every status of the group, with its code text and the neighbour it is about, if any. */
    void on_message(const QString &code, platform::PeerGroup::Status kind,
                    const platform::PeerGroup::Neighbour &who);
    /** The group has been joined. */
    void on_group_connected();
    /** A message of positions from a neighbour. */
    void sendPosition(const SendPositionEvent &event);

private:
    void onStatus(platform::PeerGroup::Status kind, const QString &code, const QByteArray &message,
                  const platform::PeerGroup::Neighbour &who);
    void readMessage(const QByteArray &bytes, const platform::PeerGroup::Neighbour &from);
    /** The bytes of `message`, encoded once for as long as its list is the same list. */
    QByteArray encoded(const SendPosition &message);

    std::unique_ptr<platform::PeerGroup> m_group;
    QList<PositionVO> m_encodedList;
    QString m_encodedArt;
    QByteArray m_encoded;
};
