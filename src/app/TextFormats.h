#pragma once

#include <QString>

class QDateTime;

/**
 * The date and time texts that records and file names carry, and the text
 * helpers beside them. AppVars offers them under its own name as well.
 */
struct TextFormats {
    /** `s` with its 16-bit units in reverse order. */
    static QString reverse_String(const QString &s);
    /** The decimal text of n, with a leading "0" when n < 10. */
    static QString convert_digit(int n);
    /** DD.MM.YYYY of the local time of `d`. */
    static QString convert_date_to_Date_fullYear(const QDateTime &d);
    /** HH:MM:SS of the local time of `d`. */
    static QString convert_date_to_Hour_inclSecond(const QDateTime &d);
};
