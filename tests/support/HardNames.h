#pragma once

// Positions whose names and addresses are what breaks file formats: blanks at
// either end, separators of CSV and vCard, quotes, backslashes, line breaks,
// XML and HTML markup, emoji, right-to-left and CJK text, combining marks,
// texts that look like a format's own lines, and the longest text the store
// keeps. Coordinates run over the whole globe, both signs, up to its edges,
// with the digits of a real fix; times are whole seconds in local time.

#include "VO/PositionVO.h"

#include <QList>
#include <QString>

namespace HardNames {

/** `count` records (200 unless told), the same on every call. */
QList<PositionVO> records(int count = 200);

/** The names alone, in the order of records(). */
QStringList names(int count = 200);

} // namespace HardNames
