#pragma once

// Where two readings of the same store text differ: every member of the
// Result, texts with their null state (a null text is an unset field, an
// empty one is set) and numbers bit for bit (a sign of zero and a NaN
// count). Header only, so the fuzz targets can use it without the test
// support library.

#include "store/StoreReader.h"

#include <QString>

#include <cstring>

namespace StoreResultDiff {

inline bool sameText(const QString &a, const QString &b)
{
    return a.isNull() == b.isNull() && a == b;
}

inline bool sameNumber(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

/** The first difference between `a` and `b`, or an empty text when there is none. */
inline QString between(const StoreReader::Result &a, const StoreReader::Result &b)
{
    if (a.readable != b.readable) return QStringLiteral("readable");
    if (a.error != b.error) return QStringLiteral("error: %1 | %2").arg(a.error, b.error);
    if (a.present != b.present) return QStringLiteral("present");
    if (a.repairCount != b.repairCount)
        return QStringLiteral("repair count %1 | %2").arg(a.repairCount).arg(b.repairCount);
    if (a.repairs != b.repairs) return QStringLiteral("repairs");
    const Speicher &x = a.record;
    const Speicher &y = b.record;
    if (x.startcounter != y.startcounter) return QStringLiteral("startcounter");
    if (!sameText(x.current_Language, y.current_Language)) return QStringLiteral("language");
    if (!sameText(x.notification_intervall, y.notification_intervall))
        return QStringLiteral("notification interval");
    if (x.can_show_rec != y.can_show_rec) return QStringLiteral("can_show_rec");
    if (!sameNumber(x.darken, y.darken)) return QStringLiteral("darken");
    if (!sameText(x.backgroundurl, y.backgroundurl)) return QStringLiteral("backgroundurl");
    if (x.background_array_own.size() != y.background_array_own.size())
        return QStringLiteral("own pictures");
    for (qsizetype i = 0; i < x.background_array_own.size(); ++i)
        if (!sameText(x.background_array_own.at(i), y.background_array_own.at(i)))
            return QStringLiteral("own picture %1").arg(i);
    if (x.positionsarray.size() != y.positionsarray.size())
        return QStringLiteral("positions %1 | %2")
            .arg(x.positionsarray.size())
            .arg(y.positionsarray.size());
    for (qsizetype i = 0; i < x.positionsarray.size(); ++i) {
        const PositionVO &p = x.positionsarray.at(i);
        const PositionVO &q = y.positionsarray.at(i);
        for (const PositionVO::TextField &f : PositionVO::textFields)
            if (!sameText(p.*f.member, q.*f.member))
                return QStringLiteral("position %1 %2").arg(i).arg(QLatin1String(f.name));
        for (const PositionVO::NumberField &f : PositionVO::numberFields)
            if (!sameNumber(p.*f.member, q.*f.member))
                return QStringLiteral("position %1 %2").arg(i).arg(QLatin1String(f.name));
    }
    return {};
}

} // namespace StoreResultDiff
