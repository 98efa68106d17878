#pragma once

#include "VO/SendPosition.h"

#include <QMetaType>

/** The event "sendPosition": a message of positions received from another phone. */
struct SendPositionEvent {
    static constexpr const char *type = "sendPosition";
    SendPosition sendPosition;
};

Q_DECLARE_METATYPE(SendPositionEvent)
