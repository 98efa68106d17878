#pragma once

#include <QString>

#include <cmath>
#include <limits>

/**
 * One position: the current fix, a search result, a stored entry or a record
 * received from another phone. A plain value; nothing observes its fields.
 *
 * Strings that were never set are null QStrings (distinct from empty ones),
 * coordinates that were never set are NaN, and a record nobody named is "VCard".
 */
struct PositionVO {
    QString adresse_unformated;
    QString adresse;
    QString breitengrad;
    QString laengengrad;
    QString genauigkeit;
    QString zeit;
    QString datum;
    double letztlat = std::numeric_limits<double>::quiet_NaN();
    double letztlon = std::numeric_limits<double>::quiet_NaN();
    QString url;
    QString myname_text = QStringLiteral("VCard");

    /** Text fields by their stored names, in field order; the store reads and writes through it. */
    struct TextField {
        const char *name;
        QString PositionVO::*member;
    };
    struct NumberField {
        const char *name;
        double PositionVO::*member;
    };
    static const TextField textFields[9];
    static const NumberField numberFields[2];

    /** Sets the text field called `name`; returns false when there is no such text field. */
    bool setText(const char *name, const QString &value);
    /** Sets the number field called `name`; returns false when there is no such number field. */
    bool setNumber(const char *name, double value);

    bool operator==(const PositionVO &o) const;
};

namespace PositionFormat {
/** Fixed-point rendering with exactly four decimals: 53.33849 -> "53.3385", -6.2 -> "-6.2000". */
QString fourDecimals(double value);
/** "lat: " + four decimals. */
QString latitudeText(double lat);
/** "lon: " + four decimals. */
QString longitudeText(double lon);
/** Accuracy in whole metres, halves up: 12.5 -> 13, 12.49 -> 12. */
long long roundAccuracy(double metres);
/** Lang.accuracy + ": " + rounded metres + " " + Lang.meter (in English "accuracy: 12 meter"). */
QString accuracyText(double metres);
/** Shortest decimal text that reads back to the same double ("53.3385", "-6.2376",
 * "48.85837009999999"). */
QString shortestDecimal(double value);
/** One-line address to display form: every "," becomes a line break, the blank after it stays. */
QString displayAddress(const QString &oneLine);
} // namespace PositionFormat
