#pragma once

// The wire form of a SendPosition between phones: one UTF-8 JSON object
// {"art": "positions", "positions": [{field: value, ...}, ...]} with each
// record's fields by their names. The reader takes any bytes another phone
// sends: it checks each field's type, caps what it keeps, and refuses a
// message as a whole before merging any of it.

#include "VO/SendPosition.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace PeerMessage {

/** A message with more records than this is refused (a real list is a few thousand). */
constexpr qsizetype kMaxRecords = 100000;
/** Each text field keeps at most this many bytes of UTF-8; longer texts are cut. */
constexpr qsizetype kMaxTextBytes = 4096;

/** The bytes of `message`. Unset texts and coordinates go as null. */
QByteArray encode(const SendPosition &message);

struct Decoded {
    enum class Result {
        Positions, ///< a message of kind "positions": `message` holds it
        OtherKind, ///< a well-formed message of another kind: ignored
        Refused,   ///< not a message at all; `reason` says why; nothing of it is kept
    };
    Result result = Result::Refused;
    SendPosition message;
    QString reason;
};

/**
 * Reads a message. A field of the wrong type keeps the record's default, an
 * element of "positions" that is not an object is skipped, unknown fields
 * are ignored.
 */
Decoded decode(QByteArrayView bytes);

} // namespace PeerMessage
