#pragma once

#include "VO/SendPosition.h"

#include <QMetaType>

/** The event "sendPosition": a message of positions received from another phone. */
struct SendPositionEvent {
    static constexpr const char *type = "sendPosition";
    SendPosition sendPosition;
    /** The host name the sending device announces (may be empty: not every device names itself). */
    QString senderHost;
    /** The address the message came from. */
    QString senderAddress;
};

Q_DECLARE_METATYPE(SendPositionEvent)
