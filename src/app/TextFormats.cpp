#include "app/TextFormats.h"

#include <QDateTime>

#include <algorithm>

QString TextFormats::reverse_String(const QString &s)
{
    QString r = s;
    std::reverse(r.begin(), r.end());
    return r;
}

QString TextFormats::convert_digit(int n)
{
    return n < 10 ? QStringLiteral("0") + QString::number(n) : QString::number(n);
}

QString TextFormats::convert_date_to_Date_fullYear(const QDateTime &d)
{
    // Qt's "yyyy" pads the year to four digits, and the year is never padded.
    const QDateTime local = d.toLocalTime();
    return local.toString(QStringLiteral("dd.MM.")) + QString::number(local.date().year());
}

QString TextFormats::convert_date_to_Hour_inclSecond(const QDateTime &d)
{
    return d.toLocalTime().toString(QStringLiteral("HH:mm:ss"));
}
