#pragma once

#include "VO/PositionVO.h"

#include <QList>
#include <QString>

/**
 * Stored positions numbered along a street, for tests that fill a store and
 * compare what arrives: position `i` (from 1) is "<street> <i>, Town,
 * Country" at 50 + i/100 N, 8 - i/100 E, accuracy 12 m, taken 06.07.2015 at
 * 14:11:0<i mod 10>, named "<street> <i>".
 */
namespace StreetPositions {
PositionVO record(const QString &street, int i);
/** Positions 1 to `n` of `street`. */
QList<PositionVO> records(const QString &street, int n);
} // namespace StreetPositions
