#pragma once

#include "files/PositionFiles.h"

#include <QByteArray>

/**
 * Reads positions from CSV in two dialects: the app's own export (";"
 * between date, time, name, address, latitude and longitude, no header) and
 * the CSV of spreadsheets and GIS tools (a header line naming the columns,
 * "," or ";" or a tab between them, as gpsbabel's unicsv, GDAL and pandas
 * write it). Quoted fields may hold separators, quotes and line breaks; the
 * entries counted are records, not lines.
 */
namespace CsvFile {

/** Reads `bytes` (UTF-8, with or without byte order mark) into a result. */
PositionFiles::ImportResult read(const QByteArray &bytes);

} // namespace CsvFile
