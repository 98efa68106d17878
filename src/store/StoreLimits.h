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
 * The list is bounded twice: by its number of positions and by the bytes
 * they take in the store, so that a list of long texts cannot make a store
 * larger than the reader takes. Every road that grows the list (storing a
 * position or a found place, a photo, an import, positions received from
 * another phone) goes through the helpers here: a record that does not fit
 * is refused and the user is told that the list is full, and nothing
 * already stored is pushed out.
 */
class StoreLimits {
public:
    /** Most saved positions the list holds. */
    static constexpr qsizetype maxPositions = 100'000;
    /** Most own background pictures. */
    static constexpr qsizetype maxOwnBackgrounds = 1'000;
    /** Longest text of one field, in UTF-16 units (an address, a name, a path). */
    static constexpr qsizetype maxTextLength = 512;

    /**
     * Most bytes a text of `units` UTF-16 units takes in the store: every
     * unit in its longest escaped form (six bytes, "\u001F") and the quotes,
     * or "null" for a text that was never set.
     */
    static constexpr qint64 textBytes(qsizetype units) { return 6 * qint64(units) + 4; }
    /** textBytes() of a text of maxTextLength. */
    static constexpr qint64 maxTextBytes = 6 * qint64(maxTextLength) + 4;
    /**
     * Most bytes of one stored position besides its texts: the member names,
     * the punctuation and the two coordinates in their longest form.
     */
    static constexpr qint64 positionOverheadBytes = 256;
    /**
     * Most bytes the saved positions may take in the store, each counted by
     * storedBytes(). A list of 100,000 positions of everyday addresses counts
     * about half of it; a list of long texts fills up sooner, and is full
     * exactly as a list of maxPositions is.
     */
    static constexpr qint64 maxListBytes = 256LL * 1024 * 1024;

    /**
     * Largest store file the reader accepts: the list's bytes, the other
     * texts of the record, maxOwnBackgrounds paths and room for the rest.
     * Every list within both bounds is written within it.
     */
    static constexpr qint64 maxStoreBytes = maxListBytes + 8 * maxTextBytes +
                                            qint64(maxOwnBackgrounds) * (maxTextBytes + 1) +
                                            64 * 1024;

    /** The bytes `record` takes in the store at most, its texts cut to maxTextLength. */
    static qint64 storedBytes(const PositionVO &record);
    /** The bytes the positions of `list` take in the store at most. */
    static qint64 storedBytes(const QList<PositionVO> &list);

    /**
     * Whether `record` fits beside `count` positions that take `bytes`
     * (storedBytes()), with `reserve` more bytes held back for it (a photo
     * path still to come).
     */
    static bool roomFor(qsizetype count, qint64 bytes, const PositionVO &record,
                        qint64 reserve = 0);
    /** Whether `record` fits beside the positions of `list`. */
    static bool roomFor(const QList<PositionVO> &list, const PositionVO &record);
    /** How many of `incoming`, from its front, fit beside the positions of `list`. */
    static qsizetype roomFor(const QList<PositionVO> &list, const QList<PositionVO> &incoming);
    /** How many positions of `list`, from its front, are within both bounds. */
    static qsizetype withinBounds(const QList<PositionVO> &list);

    /** The sentence shown when the list is full: "The list is full: at most 100000 positions …". */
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
