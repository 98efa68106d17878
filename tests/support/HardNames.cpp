/*
 * Builds a repeatable list of position records by cycling through two tables of awkward texts;
 * name, address, coordinates and time all follow from the record's index and the count. The list
 * of names is read from those same records, so both stay in step.
 */
#include "HardNames.h"

#include "files/PositionFiles.h"
#include "store/StoreLimits.h"

#include <QDateTime>

namespace HardNames {
namespace {

// records() picks by index, and its step of 7 reaches all 40 entries only while the length is no
// multiple of 7: with 42 entries just six could stand in front.
QStringList pieces()
{
    return {
        QStringLiteral("Car"),
        QStringLiteral(" leading blank"),
        QStringLiteral("trailing blank "),
        QStringLiteral("  both ends  "),
        QStringLiteral("Home; work"),
        QStringLiteral("Smith, John"),
        QStringLiteral("The \"old\" house"),
        QStringLiteral("Mum's"),
        QStringLiteral("first\nsecond"),
        QStringLiteral("tab\there"),
        QStringLiteral("C:\\photos\\n"),
        QStringLiteral("<b>bold</b> & <i>co</i>"),
        QStringLiteral("a < b > c & d"),
        QStringLiteral("&amp; is not &"),
        QStringLiteral("🚗 parked 🅿️"),
        QStringLiteral("👨‍👩‍👧 family"),
        QStringLiteral("البيت"),
        QStringLiteral("Work עבודה; 🏢"),
        QStringLiteral("東京タワー"),
        QStringLiteral("Ünïcödé ñ"),
        QStringLiteral("e\u0301 combining"),
        QStringLiteral("a=3D=C3=BC"),
        QStringLiteral("BEGIN:VCARD"),
        QStringLiteral("END:VCARD"),
        QStringLiteral(",,,"),
        QStringLiteral(";;"),
        QStringLiteral("\\"),
        QStringLiteral("\""),
        QStringLiteral("'"),
        QStringLiteral("null"),
        QStringLiteral("VCard"),
        QStringLiteral("#hash"),
        QStringLiteral("1,5"),
        QStringLiteral("="),
        QStringLiteral("geo:1,2"),
        QStringLiteral("https://x.example/?q=1,2"),
        QStringLiteral("]]> CDATA end"),
        QStringLiteral("<![CDATA[x]]>"),
        QStringLiteral("{\"json\": [1]"),
        QStringLiteral("lat,lon,name"),
    };
}

QStringList addresses()
{
    return {
        QStringLiteral("Main Street 1, Sampletown, Germany"),
        QStringLiteral("Flat 2; Back Yard, Sampletown"),
        QStringLiteral("\"The Crown\", High Street 5, Oxford"),
        QStringLiteral("שדרות רוטשילד 1, תל אביב, ישראל"),
        QStringLiteral("Ümlaut-Straße 3, 80331 München, Deutschland"),
        QStringLiteral(" lead, trail "),
        QStringLiteral("a<b>c&d, <br>, Town"),
        QStringLiteral("東京都港区芝公園4丁目2-8, 日本"),
        QStringLiteral("Rue de l'Église 7\\8, 75001 Paris, France"),
        QStringLiteral("Single line without commas"),
    };
}

} // namespace

QList<PositionVO> records(int count)
{
    const QStringList p = pieces();
    const QStringList a = addresses();
    QList<PositionVO> list;
    list.reserve(count);
    const QDateTime start(QDate(2024, 1, 1), QTime(0, 0, 0));
    for (int i = 0; i < count; ++i) {
        // The first rounds take each piece alone, later ones join two, so that
        // a piece also stands inside a name and not only at its ends.
        QString name = p[i % p.size()];
        // Record 41 joins p[287 % 40 = 7] and p[1] into "Mum's leading blank". The pairs repeat
        // every 40 records, so 81 gets the same name: names are no unique key.
        if (i >= p.size()) name = p[(i * 7) % p.size()] + p[i % p.size()];
        // The last record is exactly maxTextLength UTF-16 units long, and its closing x shows
        // whether the end was cut.
        if (i == count - 1) name = QString(StoreLimits::maxTextLength - 1, QChar(u'ü')) + 'x';
        // Records 16, 33, 50 and so on have no address.
        const QString address = i % 17 == 16 ? QString() : a[i % a.size()];
        // Spread over the globe, with the edges among them.
        double lat = -89.9999999 + (i * 37 % 180) + (i % 10) * 0.0123456789;
        // The remainders keep both in range: lat peaks near 89.11, lon near 179.59.
        double lon = -179.9999999 + (i * 53 % 360) + (i % 7) * 0.0987654321;
        // A count of at least 6 is needed to get all three special points.
        if (i == 3) lat = 90, lon = 180;
        if (i == 4) lat = -90, lon = -180;
        if (i == 5) lat = 0, lon = 0;
        // Three days plus 1:01:11 per record also shifts the time of day: record 1 is 4 January
        // 2024, 01:01:11.
        const QDateTime when = start.addSecs(qint64(i) * 86'400 * 3 + i * 3671);
        list.append(PositionFiles::makeRecord(lat, lon, name, address, when, QString()));
    }
    return list;
}

QStringList names(int count)
{
    QStringList n;
    for (const PositionVO &r : records(count))
        n.append(r.myname_text);
    return n;
}

} // namespace HardNames
