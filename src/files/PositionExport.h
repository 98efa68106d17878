#pragma once

#include "VO/PositionVO.h"

#include <QByteArray>
#include <QList>
#include <QString>

/**
 * Everything that leaves the app as text or as a file: map links, the three
 * share texts, the CSV of the whole list and the vCard of one position.
 *
 * The builders keep no state and draw nothing; they read the record, a few
 * settings of AppVars (Application_name, downloadUrl, maps_Url, photomaps_Url,
 * shortname, mode) and the string table. Writing the files and handing them to
 * the composer or opener is the business of Exporter.
 */
namespace PositionExport {

/** maps_Url + "/maps?q=" + lat + "," + lon, the numbers in their shortest exact form. */
QString mapLink(double lat, double lon);

/** The same link on photomaps_Url, used in photo shares. */
QString photoMapLink(double lat, double lon);

/**
 * Text of the share dialog on the position screen: the preset sentence, a blank
 * line, Lang.my_postion, the address lines, the map link, "SERVICE FROM" with
 * the app name and the download link. No line break at the end.
 */
QString positionShareText(const QString &preset, const QString &address, double lat, double lon);

/** Text shared from a list row: address, map link, "SERVICE FROM" line, download link. */
QString rowShareText(const PositionVO &record);

/** Text that goes with a shared photo: address, photo map link, "Service from" line, download link.
 */
QString photoShareText(const PositionVO &record);

/**
 * The CSV file of `list` in list order: UTF-8 with byte order mark, one line per
 * record, fields separated by "; ", each line ending in ";\r\n", no header. A
 * field that holds ";", a quote or a line break is quoted with its quotes
 * doubled, the blank of its separator inside the quotes. Records named "" or
 * "null" are renamed "VCard" in the list itself before their line is built.
 */
QByteArray csvContent(QList<PositionVO> &list);

/**
 * The vCard 2.1 file of `record`: nine lines joined by CR LF, none after the
 * last, UTF-8 without byte order mark. Name, address and note put a backslash
 * before each backslash, ";" and ",", and write line breaks as backslash-n. A record
 * without a one-line address (older stores) gives its display address, lines
 * joined by ", ". A record without a name is renamed "VCard" first; the name
 * "null" is kept.
 */
QByteArray vcardContent(PositionVO &record);

/** The folder "Pinvale" in the user's documents folder; created when missing. */
QString exportFolder();

/**
 * A vCard text value with its backslashes, semicolons and commas escaped and
 * every line break (CR LF, LF or CR) written as "\n"; a value without them
 * stays as it is. Both the in-app card and the vCard 4.0 export use it.
 */
QString vcardText(const QString &value);

/** "Pinvale.csv". */
QString csvFileName();

/** "Pinvale.vcf"; "Pinvale.txt" in the desktop mode ("web"). */
QString vcardFileName();

} // namespace PositionExport
