#include "eigeneKlasse/PeerConnection_neu.h"

#include "Sprache/Lang.h"
#include "app/Settings.h"
#include "exchange/PeerMessage.h"
#include "files/ForeignPaths.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>

#include <stdexcept>

Q_LOGGING_CATEGORY(lcPeer, "pinvale.peer")

namespace {
PeerConnection_neu *g_instance = nullptr;
} // namespace

PeerConnection_neu::PeerConnection_neu()
{
    if (g_instance) throw std::logic_error("this is a singleton - make - get Instance");
    g_instance = this;
    qRegisterMetaType<SendPositionEvent>();
}

PeerConnection_neu::~PeerConnection_neu()
{
    disconnect();
    if (g_instance == this) g_instance = nullptr;
}

PeerConnection_neu *PeerConnection_neu::getInstance()
{
    if (!g_instance) {
        auto *made = new PeerConnection_neu;
        // It lives as long as the app, and its sockets close before the
        // application object goes.
        made->setParent(QCoreApplication::instance());
    }
    return g_instance;
}

platform::PeerGroupOptions PeerConnection_neu::groupOptions()
{
    platform::PeerGroupOptions o;
    o.interfaceName = Settings::value("PEER_INTERFACE").trimmed();
    // Time limits in milliseconds; anything but a positive whole number keeps the default.
    const auto millis = [](const char *name, int fallback) {
        bool ok = false;
        const int v = Settings::value(name).trimmed().toInt(&ok);
        return ok && v > 0 ? v : fallback;
    };
    o.idleMs = millis("PEER_IDLE_MS", o.idleMs);
    o.messageMs = millis("PEER_MESSAGE_MS", o.messageMs);
    return o;
}

void PeerConnection_neu::connect()
{
    if (nc_connected) return;
    // A connection still opening is replaced by the new one.
    m_group = platform::createPeerGroup(groupOptions());
    QObject::connect(m_group.get(), &platform::PeerGroup::status, this,
                     &PeerConnection_neu::onStatus);
    m_group->open();
}

void PeerConnection_neu::connect_to_Group()
{
    if (group_connected || !m_group) return;
    m_group->join();
}

void PeerConnection_neu::disconnect()
{
    if (group_connected && m_group) m_group->leave();
    group_connected = false;
    if (m_group) m_group->close();
    nc_connected = false;
    // Every socket goes now, also those of a connection that was still opening.
    m_group.reset();
    m_encoded.clear();
    m_encodedList.clear();
}

void PeerConnection_neu::sendMessage(const SendPosition &message)
{
    if (!m_group) return;
    const int to = m_group->post(encoded(message));
    qCDebug(lcPeer) << message.positions.size() << "positions posted to" << to << "neighbours";
}

void PeerConnection_neu::sendMessageTo(const QString &member, const SendPosition &message)
{
    if (!m_group) return;
    const bool posted = m_group->postTo(member, encoded(message));
    qCDebug(lcPeer) << message.positions.size() << "positions posted to" << member << posted;
}

QByteArray PeerConnection_neu::encoded(const SendPosition &message)
{
    // Every neighbour that joins gets the list; while the list is unchanged
    // (the very same list, shared), its bytes are too.
    if (m_encoded.isEmpty() || !message.positions.isSharedWith(m_encodedList) ||
        message.positions.isEmpty() || message.art != m_encodedArt) {
        m_encoded = PeerMessage::encode(message);
        m_encodedList = message.positions;
        m_encodedArt = message.art;
    }
    return m_encoded;
}

void PeerConnection_neu::onStatus(platform::PeerGroup::Status kind, const QString &code,
                                  const QByteArray &message,
                                  const platform::PeerGroup::Neighbour &who)
{
    using Status = platform::PeerGroup::Status;
    // The listener may close the connection on any status; `self` tells whether it is still here.
    QPointer<PeerConnection_neu> self(this);
    emit on_message(code, kind, who);
    if (!self || !m_group) return;
    switch (kind) {
    case Status::ConnectionReady:
        nc_connected = true;
        connect_to_Group();
        break;
    case Status::GroupJoined:
        group_connected = true;
        emit on_group_connected();
        break;
    case Status::MessageReceived:
        readMessage(message, who);
        break;
    case Status::NeighbourJoined:
    case Status::NeighbourLeft:
    case Status::Failed:
        break;
    }
}

void PeerConnection_neu::readMessage(const QByteArray &bytes,
                                     const platform::PeerGroup::Neighbour &from)
{
    PeerMessage::Decoded d = PeerMessage::decode(bytes);
    switch (d.result) {
    case PeerMessage::Decoded::Result::OtherKind:
        qCDebug(lcPeer) << "a message of another kind is ignored";
        return;
    case PeerMessage::Decoded::Result::Refused: {
        // Nothing of it is taken; the user sees why on the status line.
        qCDebug(lcPeer) << "message refused:" << d.reason;
        emit on_message(Lang::own("message_refused", "message refused: %1").arg(d.reason),
                        platform::PeerGroup::Status::Failed, from);
        return;
    }
    case PeerMessage::Decoded::Result::Positions:
        break;
    }
    // The sender's photo paths are its own: none may name a file of this app.
    ForeignPaths::disarm(d.message.positions);
    lastMessage = d.message;
    emit sendPosition(SendPositionEvent{std::move(d.message), from.host, from.address.toString()});
}
