// What another phone on the network sends, on any bytes: the message of
// positions, the length-prefixed frame it travels in, and the announcement
// datagram of a member.

#include "exchange/PeerMessage.h"
#include "platform/PeerWire.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    const PeerMessage::Decoded d = PeerMessage::decode(bytes);
    if (d.result != PeerMessage::Decoded::Result::Positions && !d.message.positions.isEmpty())
        __builtin_trap(); // nothing of a refused or ignored message is kept
    if (d.message.positions.size() > PeerMessage::kMaxRecords) __builtin_trap();
    for (const PositionVO &p : d.message.positions)
        for (const PositionVO::TextField &f : PositionVO::textFields)
            if ((p.*f.member).toUtf8().size() > PeerMessage::kMaxTextBytes) __builtin_trap();

    // The same bytes as a stream in two pieces: a frame of at most 64 KiB.
    platform::peerwire::FrameReader reader(64 * 1024);
    reader.feed(bytes.first(bytes.size() / 2));
    const auto state = reader.feed(bytes.sliced(bytes.size() / 2));
    if (state == platform::peerwire::FrameReader::State::Complete) {
        const QByteArray body = reader.take();
        if (body.size() > 64 * 1024 || body.size() + 4 > bytes.size()) __builtin_trap();
        PeerMessage::decode(body);
    }

    if (const auto a = platform::peerwire::parseAnnouncement(bytes)) {
        if (a->port == 0 || a->group.isEmpty() || a->member.isEmpty()) __builtin_trap();
        if (a->host.size() > platform::peerwire::kMaxHostChars) __builtin_trap();
        for (const QChar c : a->host)
            if (!c.isPrint()) __builtin_trap(); // a name for the status line only
    }
    return 0;
}
