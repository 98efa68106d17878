#include "VO/PositionVO.h"

#include "Sprache/Lang.h"

#include <charconv>
#include <cstring>
#include <system_error>

const PositionVO::TextField PositionVO::textFields[9] = {
    {"adresse_unformated", &PositionVO::adresse_unformated},
    {"adresse", &PositionVO::adresse},
    {"breitengrad", &PositionVO::breitengrad},
    {"laengengrad", &PositionVO::laengengrad},
    {"genauigkeit", &PositionVO::genauigkeit},
    {"zeit", &PositionVO::zeit},
    {"datum", &PositionVO::datum},
    {"url", &PositionVO::url},
    {"myname_text", &PositionVO::myname_text},
};

const PositionVO::NumberField PositionVO::numberFields[2] = {
    {"letztlat", &PositionVO::letztlat},
    {"letztlon", &PositionVO::letztlon},
};

bool PositionVO::setText(const char *name, const QString &value)
{
    for (const TextField &f : textFields) {
        if (std::strcmp(f.name, name) == 0) {
            this->*f.member = value;
            return true;
        }
    }
    return false;
}

bool PositionVO::setNumber(const char *name, double value)
{
    for (const NumberField &f : numberFields) {
        if (std::strcmp(f.name, name) == 0) {
            this->*f.member = value;
            return true;
        }
    }
    return false;
}

namespace {

// QString's operator== takes a null string and an empty one as equal, but a
// record keeps the two apart (never set versus set to nothing), and the store
// reproduces that difference; so equality of records does too.
bool sameText(const QString &a, const QString &b)
{
    return a.isNull() == b.isNull() && a == b;
}

// Coordinates that were never set are NaN, and two unset records are equal.
bool sameNumber(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

} // namespace

bool PositionVO::operator==(const PositionVO &o) const
{
    for (const TextField &f : textFields) {
        if (!sameText(this->*f.member, o.*f.member)) return false;
    }
    for (const NumberField &f : numberFields) {
        if (!sameNumber(this->*f.member, o.*f.member)) return false;
    }
    return true;
}

namespace PositionFormat {

QString fourDecimals(double value)
{
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    QString text = QString::number(value, 'f', 4);
    // A tiny negative value (or -0) renders as "-0.0000" under printf. The four
    // decimals are also the test for "the same place", and a point a few
    // centimetres south of the equator is the same place as one a few
    // centimetres north, so a value that rounds to zero is always "0.0000".
    if (text == QLatin1String("-0.0000")) text.remove(0, 1);
    return text;
}

QString latitudeText(double lat)
{
    return QStringLiteral("lat: ") + fourDecimals(lat);
}

QString longitudeText(double lon)
{
    return QStringLiteral("lon: ") + fourDecimals(lon);
}

long long roundAccuracy(double metres)
{
    // An accuracy the sensor could not give counts as 0 m rather than as an
    // undefined conversion.
    if (!std::isfinite(metres)) return 0;
    // floor(x + 0.5) would round 0.49999999999999994 up, because the sum is
    // rounded to 1.0 before floor sees it; comparing the fraction is exact.
    const double whole = std::floor(metres);
    const double rounded = (metres - whole >= 0.5) ? whole + 1 : whole;
    if (rounded >= 9.2e18) return 9'200'000'000'000'000'000LL;
    if (rounded <= -9.2e18) return -9'200'000'000'000'000'000LL;
    return static_cast<long long>(rounded);
}

QString accuracyText(double metres)
{
    return Lang::accuracy + QStringLiteral(": ") + QString::number(roundAccuracy(metres)) +
           QLatin1Char(' ') + Lang::meter;
}

QString shortestDecimal(double value)
{
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == 0) return QStringLiteral("0"); // also for -0: a map link has no use for "-0"
    // The fixed format without a precision is the shortest text that reads
    // back to the same double, and never uses an exponent (1e-7 gives
    // "0.0000001"). The largest double takes 309 digits.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (res.ec != std::errc()) return QString::number(value, 'g', 17);
    return QString::fromLatin1(buf, int(res.ptr - buf));
}

QString displayAddress(const QString &oneLine)
{
    QString text = oneLine;
    text.replace(QLatin1Char(','), QLatin1Char('\n'));
    return text;
}

} // namespace PositionFormat
