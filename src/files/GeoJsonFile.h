#pragma once

#include "VO/PositionVO.h"
#include "files/PositionFiles.h"

#include <QByteArray>
#include <QList>

/**
 * GeoJSON (RFC 7946), what web maps and GIS tools exchange: a
 * FeatureCollection with one Point feature per position, its name, address
 * and time (ISO 8601 in UTC) as properties. Read: a FeatureCollection, a
 * single Feature or a bare geometry; Points, the points of MultiPoints and of
 * GeometryCollections are taken, lines and areas are skipped with a note.
 */
namespace GeoJsonFile {

/** The FeatureCollection of `records` (those with valid coordinates). */
QByteArray write(const QList<PositionVO> &records);

/** Reads `bytes` into a result. */
PositionFiles::ImportResult read(const QByteArray &bytes);

} // namespace GeoJsonFile
