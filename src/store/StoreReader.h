#pragma once

#include "VO/Speicher.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

/**
 * Reads the text of the store file into a `Speicher` record, soundly on any
 * bytes at all.
 *
 * The text is read as a stream of JSON events, never as a tree, so memory
 * grows with the file and the records kept, not with the number of values a
 * crafted file holds; at most StoreLimits::maxPositions positions and
 * StoreLimits::maxOwnBackgrounds pictures are kept. Numbers are taken as
 * their text and converted with std::from_chars: correctly rounded, and a
 * number that no double can hold (1e400, 4.7e-333) is refused, never
 * guessed. What does not fit the record (a member of the wrong type, an
 * unknown member, an entry that is not a record, a number refused, invalid
 * UTF-8, a text longer than StoreLimits::maxTextLength, more entries than the
 * bounds) is left out or mended, and each such repair is listed, so the
 * caller can keep the original bytes before the store is written again.
 */
class StoreReader {
public:
    /** The members of the record, as bits of Result::present. */
    enum Member : unsigned {
        StartCounter = 1u << 0,
        Language = 1u << 1,
        NotificationInterval = 1u << 2,
        CanShowRec = 1u << 3,
        Darken = 1u << 4,
        BackgroundUrl = 1u << 5,
        Positions = 1u << 6,
        OwnBackgrounds = 1u << 7,
    };

    struct Result {
        /** False when the text is no store at all (not JSON, no record under "speichern"). */
        bool readable = false;
        /** Why the text is no store, for the debug trace. */
        QString error;
        /** The stored members; those not in `present` hold the defaults. */
        Speicher record;
        /** Which members the text held with a usable value (bits of Member). */
        unsigned present = 0;
        /** What reading had to leave out or mend (the first few, for the debug trace). */
        QStringList repairs;
        /** How many repairs there were in all. */
        qsizetype repairCount = 0;
        bool repaired() const { return repairCount > 0; }
    };

    /** What a parse keeps. */
    enum class Scope {
        /** The whole record. */
        Whole,
        /**
         * Everything but the positions, which are passed over (so the result
         * holds none, and no repair of theirs). Whether the text is readable
         * at all is decided exactly as for the whole record: nothing in a
         * position can make a text unreadable.
         */
        Settings,
    };

    /**
     * Free bytes past the end of a text that parse() reads it with where it
     * lies; a text without them is copied first.
     */
    static constexpr qsizetype readPadding = 64;

    /**
     * Reads the store text `bytes`. A sound text is read with simdjson, whose
     * tokens are checked one by one as the reference reading checks them;
     * every text that reading does not take whole goes to parseReference().
     * The Result is always exactly that of parseReference().
     */
    static Result parse(const QByteArray &bytes, Scope scope = Scope::Whole);

    /**
     * Reads `bytes` with RapidJSON's event reader alone: slower, and the one
     * reading that mends a damaged text or says why it is refused. The fuzz
     * target holds parse() to it.
     */
    static Result parseReference(const QByteArray &bytes, Scope scope = Scope::Whole);

    /** Copies the members that `result` holds onto `target`, by name; the others stay. */
    static void apply(const Result &result, Speicher &target);
};
