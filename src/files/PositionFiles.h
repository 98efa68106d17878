#pragma once

#include "VO/PositionVO.h"
#include "VO/Speicher.h"
#include "store/StoreLimits.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

/**
 * Stored positions in the open formats that other programs read and write:
 * GPX 1.1 waypoints, KML placemarks (also zipped as KMZ), GeoJSON points, CSV
 * (the app's own and the comma CSV of spreadsheets), vCard 4.0 cards, and a
 * JSON backup of the whole store. Used by the command line (`pinvale --export FILE`,
 * `pinvale --import FILE`), so scripts and other apps can move positions in
 * and out.
 *
 * Nothing here draws or touches the store: writing produces bytes, reading
 * checks every value and returns the records it could take together with a
 * summary of what it skipped. A file from elsewhere is outside input: sizes
 * are bounded, coordinates must lie in range, texts are capped, and XML with a
 * document type declaration (the road to entity expansion) is refused whole.
 */
namespace PositionFiles {

enum class Format { Gpx, Kml, Csv, Vcard, Json, Kmz, GeoJson };

/** Largest file that is read. */
constexpr qint64 maxFileBytes = 32 * 1024 * 1024;
/** Longest text field taken from a file (the store's bound); longer ones are cut. */
constexpr qsizetype maxTextChars = StoreLimits::maxTextLength;

/** The format named by the file's extension (.gpx, .kml, .kmz, .csv, .vcf, .json, .geojson); false
 * when unknown. */
bool formatFromPath(const QString &path, Format *format);
/** Extensions the command line understands, for its help text. */
QString knownExtensions();

/**
 * `store`'s positions in `format`; JSON is the whole store (settings and
 * positions) as a backup, every text exactly as stored. Records without valid
 * coordinates are left out of GPX, KML and GeoJSON. vCards are version 4.0,
 * one card per position; the one-position card the list shares stays
 * PositionExport's.
 */
QByteArray write(Format format, const Speicher &store);

struct ImportResult {
    /** The records taken, in file order. */
    QList<PositionVO> records;
    /** How many entries of the file were not taken. */
    int skipped = 0;
    /** Why entries were skipped or cut, one line each (at most a few dozen lines). */
    QStringList notes;
    /** Set when the file as a whole was refused (not the format, too large, a DTD); nothing is
     * taken then. */
    QString error;
    /** What the file held that is no position and was left out, for the error output ("track
     * Hike of 120 points not taken (tracks are not positions)"). */
    QStringList warnings;
    /** How many records were not taken because the same record was already stored. */
    int alreadyStored = 0;

    /** "3 positions taken, 1 skipped" (and how many of those were already stored) with the notes
     * below it. */
    QString summary() const;
};

/**
 * Reads `bytes` as `format`. Never throws; bad input ends in `error` or in
 * skipped entries. From a JSON backup the positions are taken; `backup`, when
 * given, receives the whole stored record.
 */
ImportResult read(Format format, const QByteArray &bytes, Speicher *backup = nullptr);

/**
 * A record for a position that came from a file: coordinates and their
 * display texts, the name ("VCard" when none), the address in one-line and
 * display form, the date and time texts of `when` in local time (now when
 * invalid), and the photo path.
 */
PositionVO makeRecord(double lat, double lon, const QString &name, const QString &address,
                      const QDateTime &when, const QString &photo);

} // namespace PositionFiles
