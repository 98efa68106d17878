#pragma once

#include "VO/PositionVO.h"
#include "files/PositionFiles.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QXmlStreamWriter>

/**
 * Pieces that every reader and writer of the position files shares: the
 * checks of coordinates and numbers, the record's time, address and photo in
 * the forms the files carry, and the collector that turns what a reader found
 * into records, skipped entries and notes.
 */
namespace FileFields {

/** Both numbers finite and on the globe (latitude -90..90, longitude -180..180). */
bool validLatLon(double lat, double lon);

/** A finite decimal number, blanks around it allowed; false for anything else. */
bool readNumber(QStringView s, double *out);

/** The moment a record was stored, from its local date and time texts; invalid when it has none. */
QDateTime recordTime(const PositionVO &r);

/** `t` in UTC as ISO 8601 with a "Z" (2026-03-14T08:26:53Z). */
QString isoUtc(const QDateTime &t);

/**
 * A time as other programs write it: ISO 8601 with or without zone or
 * fraction, "yyyy/MM/dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss", the compact
 * "yyyyMMddTHHmmssZ" of vCards. A time without a zone is local time. Invalid
 * when the text is none of these.
 */
QDateTime readTime(const QString &text);

/** The record's address on one line: the geocoder's own when kept, else the display lines joined.
 */
QString oneLineAddress(const PositionVO &r);

/** A photo path as a file link; any other text stays as it is. */
QString photoLink(const QString &url);

/** The local path of a file link; empty for anything else. */
QString photoPath(const QString &link);

/**
 * Plain text of an HTML fragment as map apps put into descriptions: tags
 * dropped (the content of scripts and styles too), line breaks for <br>, the
 * ends of paragraphs, divs, list items and table rows, character references
 * decoded, blanks inside a line folded into one, empty lines left out, the
 * lines joined by "\n". Text without markup comes back as it is.
 */
QString htmlToText(const QString &html);

/**
 * Writes the element `name` with `text` so that an XML reader gives back the
 * same text: a carriage return goes as a character reference (readers turn a
 * bare one into a line feed), and characters XML cannot carry at all (control
 * characters, unpaired surrogates) become U+FFFD, so the file stays readable.
 */
void writeXmlText(QXmlStreamWriter &w, const QString &ns, const QString &name, const QString &text);

/** Whether `text` holds HTML markup (a tag or a character reference). */
bool looksLikeHtml(const QString &text);

/**
 * Collects what a reader found into an ImportResult: texts are capped to the
 * store's bound (with a note), entries without valid coordinates are skipped
 * with their reason, and the notes stop after a few dozen lines.
 */
class Collector {
public:
    explicit Collector(PositionFiles::ImportResult &r) : m_r(r) {}

    /** `s` as it stands, cut to the store's bound (with a note when cut). */
    QString text(const QString &s, const char *what, int entry);
    /** Counts entry `entry` as skipped, for the reason `why`. */
    void skip(int entry, const QString &why);
    /** Adds a line to the notes. */
    void note(const QString &line);
    /** Adds a line that the command line writes to its error output. */
    void warn(const QString &line);
    /** Takes a record of these values, or skips the entry when the coordinates are not valid. */
    void take(double lat, double lon, const QString &name, const QString &address,
              const QDateTime &when, const QString &photo, int entry);
    /** The result being filled. */
    PositionFiles::ImportResult &result() { return m_r; }

private:
    PositionFiles::ImportResult &m_r;
};

} // namespace FileFields
