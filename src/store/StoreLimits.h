#pragma once

#include "VO/PositionVO.h"

#include <QList>
#include <QString>
#include <QStringList>

/**
 * The bounds of what the store holds. The writer never writes more and the
 * reader always accepts this much, so a store the app wrote is always one it
 * can read again; the largest store the reader takes follows from them.
 *
 * Every road that grows the list (storing a position or a found place, a
 * photo, positions received from another phone) goes through the helpers
 * here: a record that does not fit is refused and the user is told why, and
 * nothing already stored is pushed out.
 */
class StoreLimits {
public:
    /** Most saved positions the list holds. */
    static constexpr qsizetype maxPositions = 10'000;
    /** Most own background pictures. */
    static constexpr qsizetype maxOwnBackgrounds = 1'000;
    /** Longest text of one field, in UTF-16 units (an address, a name, a path). */
    static constexpr qsizetype maxTextLength = 512;

    /**
     * Largest store file the reader accepts: enough for maxPositions records
     * with every text at maxTextLength, each unit written in its longest
     * escaped form (six bytes, "\u001F"), and maxOwnBackgrounds paths.
     */
    static constexpr qint64 maxStoreBytes =
        qint64(maxPositions) * (9 * (maxTextLength * 6 + 32) + 2 * 40 + 64) +
        qint64(maxOwnBackgrounds) * (maxTextLength * 6 + 4) + 64 * 1024;

    /** How many more positions a list of `count` records can take (0 when it is full). */
    static qsizetype roomForPositions(qsizetype count);

    /** The sentence shown when the list is full: "The list is full: at most 10000 positions …". */
    static QString listFullText();

    /**
     * Puts `record` at the front of `list` when there is room; otherwise
     * leaves the list as it is, sets `message` (when given) to
     * listFullText() and returns false. Texts longer than maxTextLength are
     * cut to it.
     */
    static bool prependPosition(QList<PositionVO> &list, PositionVO record,
                                QString *message = nullptr);

    /**
     * Appends as many of `incoming` (in their order) as there is room for and
     * returns how many were taken. When some were left out, `message` (when
     * given) says how many and why. Texts longer than maxTextLength are cut.
     */
    static qsizetype appendPositions(QList<PositionVO> &list, const QList<PositionVO> &incoming,
                                     QString *message = nullptr);

    /** Cuts every text field of `record` to maxTextLength; true when anything was cut. */
    static bool clipTexts(PositionVO &record);
    /** `text` cut to maxTextLength (a surrogate pair is never split). */
    static QString clipped(const QString &text);
};
