/*
 * Translates between the peer group's structures and their network bytes, without touching a
 * socket. Announcements travel as compact JSON and are checked field by field on the way in.
 * Posted messages get a length prefix from frame(), and a FrameReader puts one such message
 * together from stream pieces of any size.
 */
#include "platform/PeerWire.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QtEndian>

#include <algorithm>

namespace platform::peerwire {

namespace {
// A member id is a random 64-bit number in hex; a group name a short text.
constexpr qsizetype kMaxGroupChars = 64;
constexpr qsizetype kMaxMemberChars = 32;
} // namespace

QByteArray encodeAnnouncement(const Announcement &a)
{
    QJsonObject o;
    o.insert(QStringLiteral("group"), a.group);
    o.insert(QStringLiteral("member"), a.member);
    o.insert(QStringLiteral("port"), int(a.port));
    o.insert(QStringLiteral("version"), a.version);
    // Cut to the limit here, since parseAnnouncement() drops a longer name whole.
    if (!a.host.isEmpty()) o.insert(QStringLiteral("host"), a.host.left(kMaxHostChars));
    if (a.ask) o.insert(QStringLiteral("ask"), true);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<Announcement> parseAnnouncement(QByteArrayView datagram)
{
    // The size is checked before the JSON parser sees the bytes.
    if (datagram.isEmpty() || datagram.size() > kMaxAnnouncementBytes) return std::nullopt;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(datagram.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    const QJsonObject o = doc.object();
    const QJsonValue group = o.value(QLatin1String("group"));
    const QJsonValue member = o.value(QLatin1String("member"));
    const QJsonValue port = o.value(QLatin1String("port"));
    const QJsonValue version = o.value(QLatin1String("version"));
    if (!group.isString() || !member.isString() || !port.isDouble() || !version.isDouble())
        return std::nullopt;
    const double p = port.toDouble();
    const double v = version.toDouble();
    // Whole numbers in range only: a port of 0, 65536 or 80.5 names no listener.
    if (!(p >= 1 && p <= 65535 && p == double(int(p)))) return std::nullopt;
    // The range test comes first so that int(v) is only computed for values an int can hold. The
    // version is not compared with kVersion here, so an announcement of version 2 still parses.
    if (!(v >= 0 && v <= 1e6 && v == double(int(v)))) return std::nullopt;
    Announcement a;
    a.group = group.toString();
    a.member = member.toString();
    if (a.group.isEmpty() || a.group.size() > kMaxGroupChars || a.member.isEmpty() ||
        a.member.size() > kMaxMemberChars)
        return std::nullopt;
    a.port = quint16(p);
    a.version = int(v);
    // Both are extras: a wrong one is passed over, the announcement stands.
    const QJsonValue host = o.value(QLatin1String("host"));
    if (host.isString()) {
        const QString h = host.toString();
        // The test runs on single UTF-16 units, and surrogate halves are not printable, so a name
        // with an emoji is left out as well.
        const bool printable = std::all_of(h.cbegin(), h.cend(), [](QChar c) {
            return c.isPrint() && c.category() != QChar::Other_Format;
        });
        if (printable && h.size() <= kMaxHostChars) a.host = h;
    }
    a.ask = o.value(QLatin1String("ask")).toBool(false);
    return a;
}

// A message of 3 bytes becomes 7: 00 00 00 03, then the message.
QByteArray frame(QByteArrayView message)
{
    QByteArray out(kPrefixBytes, Qt::Uninitialized);
    qToBigEndian(quint32(message.size()), out.data());
    out.append(message);
    return out;
}

// Works in two phases, told apart by m_length: -1 while the prefix is collected, then the body's
// size. Complete and TooLarge are final, and further bytes change nothing.
FrameReader::State FrameReader::feed(QByteArrayView bytes)
{
    if (m_state != State::NeedMore) return m_state;
    if (m_length < 0) {
        // The prefix may arrive in pieces. With 3 bytes first and 5 next, the second call takes 1
        // byte to finish the prefix and leaves 4 for the body.
        const qsizetype need = kPrefixBytes - m_prefix.size();
        m_prefix.append(bytes.first(std::min(need, bytes.size())));
        bytes = bytes.sliced(std::min(need, bytes.size()));
        if (m_prefix.size() < kPrefixBytes) return m_state;
        // Read as unsigned into 64 bits, so even the largest length stays positive and cannot look
        // like the -1 of a missing prefix.
        m_length = qint64(qFromBigEndian<quint32>(m_prefix.constData()));
        if (m_length > m_max) return m_state = State::TooLarge;
        // The body is reserved only up to what is already here, so a sender
        // that announces a large message and sends little costs little.
        m_body.reserve(std::min<qint64>(m_length, 64 * 1024));
    }
    // For an announced length of 0 nothing is needed, and the message is complete as soon as its
    // prefix is in.
    const qint64 need = m_length - m_body.size();
    m_body.append(bytes.first(qsizetype(std::min<qint64>(need, bytes.size()))));
    if (m_body.size() == m_length) m_state = State::Complete;
    return m_state;
}

} // namespace platform::peerwire
