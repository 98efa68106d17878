/*
 * Both functions build on TestPosition, so each address also gets its display form and each pair
 * of coordinates its texts; records() calls record() for 1 to `n`, and an `n` below 1 gives an
 * empty list.
 */
#include "StreetPositions.h"

#include "TestPosition.h"

namespace StreetPositions {

PositionVO record(const QString &street, int i)
{
    return TestPosition()
        .named(QStringLiteral("%1 %2").arg(street).arg(i))
        .address(QStringLiteral("%1 %2, Town, Country").arg(street).arg(i))
        .at(50 + i / 100.0, 8 - i / 100.0)
        .accuracy(12)
        .taken(QStringLiteral("06.07.2015"), QStringLiteral("14:11:0%1").arg(i % 10));
}

QList<PositionVO> records(const QString &street, int n)
{
    QList<PositionVO> out;
    for (int i = 1; i <= n; ++i)
        out.append(record(street, i));
    return out;
}

} // namespace StreetPositions
