#pragma once

#include "VO/PositionVO.h"

#include <QList>
#include <QString>

/**
 * The one message phones exchange: the sender's whole list of positions, in
 * its order (newest first), each record with all its fields.
 */
struct SendPosition {
    /** The message kind; a receiver ignores every other kind. */
    QString art = QStringLiteral("positions");
    QList<PositionVO> positions;
};
