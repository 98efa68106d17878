#pragma once

#include "VO/PositionVO.h"
#include "files/PositionFiles.h"

#include <QByteArray>
#include <QList>
#include <QXmlStreamReader>

/**
 * KML 2.2 as map apps and GIS tools write it: placemarks in documents and
 * folders at any depth, a point of its own or the points of a MultiGeometry,
 * the address in <address>, in the extended data (GDAL, My Maps) or, as most
 * programs keep it, in a description that is often HTML. Written with both an <address> and a plain
 * <description> of the same text, so that readers which know only the description show it.
 */
namespace KmlFile {

/** The placemarks of `records` (those with valid coordinates). */
QByteArray write(const QList<PositionVO> &records);

/**
 * Reads the document `x` stands before into `result`. The targets of its
 * network links that are files beside it (relative links, as a KMZ holds
 * its layers) go into `links` when given; links to the web are not followed.
 */
void read(QXmlStreamReader &x, PositionFiles::ImportResult &result, QStringList *links = nullptr);

} // namespace KmlFile
