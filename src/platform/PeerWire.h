#pragma once

// The bytes the peer group puts on the network, apart from the sockets: the
// announcement datagram of a member and the length prefix of a posted
// message. Both come from other machines, so both readers take any bytes.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace platform::peerwire {

/** The protocol version this build speaks; members of another version are not neighbours. */
constexpr int kVersion = 1;
/** An announcement is a few dozen bytes; anything longer is not one. */
constexpr qsizetype kMaxAnnouncementBytes = 512;
/** Length prefix of a posted message: four bytes, big-endian. */
constexpr qsizetype kPrefixBytes = 4;

/** A host name longer than this, or one with control characters, is not taken. */
constexpr qsizetype kMaxHostChars = 64;

/**
 * What a member says about itself about once a second. `host` and `ask` came
 * after the first version of the protocol: a member that does not know them
 * reads the four fields before them and passes over the rest, so they need
 * no new version number.
 */
struct Announcement {
    QString group;
    QString member;
    quint16 port = 0;
    int version = kVersion;
    /** The sender's host name as it says, for the user's eyes only; may be empty. */
    QString host;
    /** A member that has just joined asks everyone to announce themselves at once. */
    bool ask = false;
};

/**
 * The datagram of `a`: {"group":…,"member":…,"port":…,"version":…}, with
 * "host" when it has one and "ask":true when it asks.
 */
QByteArray encodeAnnouncement(const Announcement &a);
/** The announcement in `datagram`, or nothing when it is not a well-formed one. */
std::optional<Announcement> parseAnnouncement(QByteArrayView datagram);

/** `message` with its length prefix. */
QByteArray frame(QByteArrayView message);

/**
 * Collects one length-prefixed message from a stream. The length is checked
 * as soon as its four bytes are in, so a message over the limit is refused
 * before any of its body is kept.
 */
class FrameReader {
public:
    enum class State { NeedMore, Complete, TooLarge };

    explicit FrameReader(qint64 maxBytes) : m_max(maxBytes) {}
    /** Takes the next bytes of the stream; bytes after a complete message are ignored. */
    State feed(QByteArrayView bytes);
    State state() const { return m_state; }
    /** The announced length (-1 until the prefix is in). */
    qint64 announced() const { return m_length; }
    /** Bytes of the body received so far. */
    qint64 received() const { return m_body.size(); }
    /** The message once complete; moved out. */
    QByteArray take() { return std::move(m_body); }

private:
    qint64 m_max;
    qint64 m_length = -1;
    QByteArray m_prefix;
    QByteArray m_body;
    State m_state = State::NeedMore;
};

} // namespace platform::peerwire
