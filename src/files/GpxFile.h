#pragma once

#include "VO/PositionVO.h"
#include "files/PositionFiles.h"

#include <QByteArray>
#include <QList>
#include <QXmlStreamReader>

/**
 * GPX 1.1: positions are written as waypoints; waypoints and the points of
 * routes are read as positions. A track is a recording of a way, not a list
 * of places: its points are counted and left out, with a warning that says so.
 */
namespace GpxFile {

/** The waypoints of `records` (those with valid coordinates). */
QByteArray write(const QList<PositionVO> &records);

/** Reads the document `x` stands before into `result`. */
void read(QXmlStreamReader &x, PositionFiles::ImportResult &result);

} // namespace GpxFile
