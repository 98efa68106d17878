#include "StreetPositions.h"

namespace StreetPositions {

PositionVO record(const QString &street, int i)
{
    PositionVO r;
    r.adresse_unformated = QStringLiteral("%1 %2, Town, Country").arg(street).arg(i);
    r.adresse = PositionFormat::displayAddress(r.adresse_unformated);
    r.letztlat = 50 + i / 100.0;
    r.letztlon = 8 - i / 100.0;
    r.breitengrad = PositionFormat::latitudeText(r.letztlat);
    r.laengengrad = PositionFormat::longitudeText(r.letztlon);
    r.genauigkeit = QStringLiteral("accuracy: 12 meter");
    r.datum = QStringLiteral("06.07.2015");
    r.zeit = QStringLiteral("14:11:0%1").arg(i % 10);
    r.myname_text = QStringLiteral("%1 %2").arg(street).arg(i);
    return r;
}

QList<PositionVO> records(const QString &street, int n)
{
    QList<PositionVO> out;
    for (int i = 1; i <= n; ++i)
        out.append(record(street, i));
    return out;
}

} // namespace StreetPositions
