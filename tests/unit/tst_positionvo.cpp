// The position record and the texts the app builds from it wherever a
// position is shown, stored or shared: date and time, the four-decimal
// coordinates that also decide "the same place", the accuracy sentence, the
// shortest decimal of map links and the display form of an address.

#include "Sprache/Lang.h"
#include "VO/PositionVO.h"
#include "eigeneKlasse/AppVars.h"
#include "support/TestEnv.h"

#include <QTest>
#include <QTimeZone>

#include <cmath>
#include <limits>

namespace {

// NaN compares unequal even to itself, which is why the tests check for it with std::isnan or
// through the record's own comparison.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Builds a moment in the zone the process runs in, so the expected texts of the date and time rows
// hold on a machine in any zone.
QDateTime local(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
}

} // namespace

// Most text rules are rows of one table, run by formats(). The other tests cover what a table row
// can't: a changed time zone, the defaults of a new record, setting fields by name, and equality.
class tst_PositionVO : public QObject {
    Q_OBJECT

private slots:
    void formats_data();
    void formats();
    void dateAndTimeAreTakenInLocalTime();
    void freshRecordIsUnset();
    void restoreByFieldName();
    void equalityKeepsNullAndNaNApart();
};

void tst_PositionVO::formats_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<QString>("expected");

    // The input travels as a QVariant so that dates, integers, doubles and strings fit one column.
    // The kind then tells formats() which function to call and which type to read back, so it must
    // match one of the names tested there.
    auto row = [](const char *name, const char *kind, const QVariant &in, const QString &out) {
        QTest::newRow(name) << QString::fromLatin1(kind) << in << out;
    };

    // Date DD.MM.YYYY and time HH:MM:SS.
    row("date 5 March", "date", local(2016, 3, 5, 12, 0, 0), QStringLiteral("05.03.2016"));
    row("date 10 December", "date", local(2016, 12, 10, 12, 0, 0), QStringLiteral("10.12.2016"));
    // Day and month are padded to two digits, but a three-digit year stays as it is.
    row("date year not padded", "date", local(987, 1, 2, 12, 0, 0), QStringLiteral("02.01.987"));
    row("time 9:07:03", "time", local(2016, 3, 5, 9, 7, 3), QStringLiteral("09:07:03"));
    row("time midnight", "time", local(2016, 3, 5, 0, 0, 0), QStringLiteral("00:00:00"));
    row("time 23:59:59", "time", local(2016, 3, 5, 23, 59, 59), QStringLiteral("23:59:59"));
    row("digit 0", "digit", 0, QStringLiteral("00"));
    row("digit 9", "digit", 9, QStringLiteral("09"));
    row("digit 10", "digit", 10, QStringLiteral("10"));
    // Two digits are a minimum, not a limit: longer numbers pass through uncut.
    row("digit 2016", "digit", 2016, QStringLiteral("2016"));

    // Accuracy in whole metres, halves up (not to even).
    row("round 12", "round", 12.0, QStringLiteral("12"));
    row("round 12.49", "round", 12.49, QStringLiteral("12"));
    row("round 12.5", "round", 12.5, QStringLiteral("13"));
    // Tells the two rounding rules apart: halves up gives 3, while rounding to even would give 2.
    row("round 2.5", "round", 2.5, QStringLiteral("3"));
    row("round 0.5", "round", 0.5, QStringLiteral("1"));
    // This is the largest double below 0.5. Adding 0.5 to it rounds to exactly 1.0 in double
    // arithmetic, so a plain floor(x + 0.5) would answer 1 instead of 0.
    row("round just below a half", "round", 0.49999999999999994, QStringLiteral("0"));
    row("round 44.9", "round", 44.9, QStringLiteral("45"));
    // An accuracy that is not a number must still give a defined text; converting NaN straight to
    // an integer is undefined in C++.
    row("round NaN", "round", kNaN, QStringLiteral("0"));
    row("accuracy sentence", "accuracy", 12.4, QStringLiteral("accuracy: 12 meter"));
    row("accuracy of a place", "accuracy", 5.0, QStringLiteral("accuracy: 5 meter"));

    // Four decimals, fixed point.
    row("4dp Dublin lat", "four", 53.33849, QStringLiteral("53.3385"));
    row("4dp Dublin lon", "four", -6.2376, QStringLiteral("-6.2376"));
    row("4dp padded", "four", -6.2, QStringLiteral("-6.2000"));
    row("4dp zero", "four", 0.0, QStringLiteral("0.0000"));
    row("4dp negative zero", "four", -0.0, QStringLiteral("0.0000"));
    // The value rounds to zero, so the minus sign has to go as well. Otherwise "-0.0000" and
    // "0.0000" would count as different places although both mean the same point.
    row("4dp tiny negative", "four", -0.00001, QStringLiteral("0.0000"));
    // The counterpart: -0.00006 rounds to -0.0001, which is not zero, so the sign stays.
    row("4dp small negative", "four", -0.00006, QStringLiteral("-0.0001"));
    row("4dp 180", "four", 180.0, QStringLiteral("180.0000"));
    row("4dp rounds up", "four", 48.85837009999999, QStringLiteral("48.8584"));
    row("lat line zero", "lat", 0.0, QStringLiteral("lat: 0.0000"));
    row("lat line", "lat", 53.3385, QStringLiteral("lat: 53.3385"));
    row("lon line", "lon", -6.2376, QStringLiteral("lon: -6.2376"));

    // Shortest text that reads back to the same double, never an exponent.
    row("short 53.3385", "short", 53.3385, QStringLiteral("53.3385"));
    row("short -6.2376", "short", -6.2376, QStringLiteral("-6.2376"));
    row("short long fraction", "short", 48.85837009999999, QStringLiteral("48.85837009999999"));
    // The sum is not the double nearest to 0.3, so all 17 digits are needed; the shorter "0.3"
    // would read back as a different number.
    row("short 0.1+0.2", "short", 0.1 + 0.2, QStringLiteral("0.30000000000000004"));
    // General number formatting tends to switch to an exponent for very small and very large
    // values; this row and the next demand plain digits at both ends.
    row("short 1e-7", "short", 1e-7, QStringLiteral("0.0000001"));
    row("short 1e21", "short", 1e21, QStringLiteral("1000000000000000000000"));
    row("short whole", "short", -180.0, QStringLiteral("-180"));
    row("short zero", "short", 0.0, QStringLiteral("0"));
    row("short negative zero", "short", -0.0, QStringLiteral("0"));

    // Display form of an address: the blank after each comma stays.
    row("address", "address", QStringLiteral("Main St 1, 1010 Wien, Austria"),
        QStringLiteral("Main St 1\n 1010 Wien\n Austria"));
    // Without a comma there is nothing to break, and the text comes back unchanged.
    row("address without comma", "address", QStringLiteral("Wien"), QStringLiteral("Wien"));
}

// Runs one table row: the kind picks the function under test, and the input is converted to the
// type that function takes. A kind that matches no branch fails the row, so a misspelt name can't
// pass unnoticed.
void tst_PositionVO::formats()
{
    TestEnv env;
    QFETCH(QString, kind);
    QFETCH(QVariant, input);
    QFETCH(QString, expected);

    QString actual;
    if (kind == QLatin1String("date"))
        actual = AppVars::convert_date_to_Date_fullYear(input.toDateTime());
    else if (kind == QLatin1String("time"))
        actual = AppVars::convert_date_to_Hour_inclSecond(input.toDateTime());
    else if (kind == QLatin1String("digit"))
        actual = AppVars::convert_digit(input.toInt());
    else if (kind == QLatin1String("round"))
        actual = QString::number(PositionFormat::roundAccuracy(input.toDouble()));
    else if (kind == QLatin1String("accuracy"))
        actual = PositionFormat::accuracyText(input.toDouble());
    else if (kind == QLatin1String("four"))
        actual = PositionFormat::fourDecimals(input.toDouble());
    else if (kind == QLatin1String("lat"))
        actual = PositionFormat::latitudeText(input.toDouble());
    else if (kind == QLatin1String("lon"))
        actual = PositionFormat::longitudeText(input.toDouble());
    else if (kind == QLatin1String("short"))
        actual = PositionFormat::shortestDecimal(input.toDouble());
    else if (kind == QLatin1String("address"))
        actual = PositionFormat::displayAddress(input.toString());
    else
        QFAIL("unknown kind");
    QCOMPARE(actual, expected);

    if (kind == QLatin1String("short")) {
        // The text must read back to exactly the same double.
        bool ok = false;
        const double back = actual.toDouble(&ok);
        QVERIFY(ok);
        // Negative zero is written as "0", which drops its sign, so a zero of either sign is
        // expected back as 0.0.
        QCOMPARE(back, input.toDouble() == 0 ? 0.0 : input.toDouble());
    }
}

void tst_PositionVO::dateAndTimeAreTakenInLocalTime()
{
    // A moment given in UTC is shown in the device's time: 23:30 UTC on
    // 5 March is already 6 March in Berlin.
    TestEnv env;
    if (!QTimeZone::isTimeZoneIdAvailable("Europe/Berlin"))
        QSKIP("the zone database has no Europe/Berlin");
    // A null result means the variable was not set, which differs from set but empty. The restore
    // below uses this to put back the exact state.
    const QByteArray oldTz = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    // Makes the C library read the changed TZ; the same call is needed again after the old value
    // is restored.
    tzset();
    // Berlin is one hour ahead of UTC in early March, so 23:30:05 on the 5th becomes 00:30:05 on
    // the 6th. Both the date and the hour must move.
    const QDateTime utc(QDate(2016, 3, 5), QTime(23, 30, 5), Qt::UTC);
    // Both texts are taken first and compared only after the zone is restored. A failing QCOMPARE
    // returns from the function at once and would otherwise leave the changed zone to the tests
    // that follow.
    const QString date = AppVars::convert_date_to_Date_fullYear(utc);
    const QString time = AppVars::convert_date_to_Hour_inclSecond(utc);
    if (oldTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldTz);
    tzset();
    QCOMPARE(date, QStringLiteral("06.03.2016"));
    QCOMPARE(time, QStringLiteral("00:30:05"));
}

void tst_PositionVO::freshRecordIsUnset()
{
    TestEnv env;
    const PositionVO p;
    // Walks the table of names and member pointers, so a text field added to it is checked too.
    // The label myname_text is the one text with a default; the others must be null, which is
    // stricter than empty.
    for (const auto &f : PositionVO::textFields) {
        if (qstrcmp(f.name, "myname_text") == 0)
            QCOMPARE(p.*f.member, QStringLiteral("VCard"));
        else
            QVERIFY2((p.*f.member).isNull(), f.name);
    }
    // Zero is a valid coordinate, so NaN marks a position that was never set.
    QVERIFY(std::isnan(p.letztlat));
    QVERIFY(std::isnan(p.letztlon));
}

void tst_PositionVO::restoreByFieldName()
{
    // The store restores a record field by field through these names; each
    // name must reach its own field and no other.
    TestEnv env;
    // Pins the names and their order in the field table. Adding, renaming or moving a text field
    // fails here until this list is changed as well.
    const char *order[] = {"adresse_unformated", "adresse", "breitengrad", "laengengrad",
                           "genauigkeit",        "zeit",    "datum",       "url",
                           "myname_text"};
    QCOMPARE(std::size(PositionVO::textFields), std::size(order));
    for (size_t i = 0; i < std::size(order); ++i)
        QCOMPARE(PositionVO::textFields[i].name, order[i]);
    QCOMPARE(PositionVO::numberFields[0].name, "letztlat");
    QCOMPARE(PositionVO::numberFields[1].name, "letztlon");

    PositionVO p;
    // Each field receives a text containing its own name. Two names wired to each other's members
    // would then show up in the direct member reads below.
    for (const auto &f : PositionVO::textFields)
        QVERIFY(p.setText(f.name, QStringLiteral("value of ") + QLatin1String(f.name)));
    QVERIFY(p.setNumber("letztlat", 53.3385));
    QVERIFY(p.setNumber("letztlon", -6.2376));
    QCOMPARE(p.adresse_unformated, QStringLiteral("value of adresse_unformated"));
    QCOMPARE(p.adresse, QStringLiteral("value of adresse"));
    QCOMPARE(p.breitengrad, QStringLiteral("value of breitengrad"));
    QCOMPARE(p.laengengrad, QStringLiteral("value of laengengrad"));
    QCOMPARE(p.genauigkeit, QStringLiteral("value of genauigkeit"));
    QCOMPARE(p.zeit, QStringLiteral("value of zeit"));
    QCOMPARE(p.datum, QStringLiteral("value of datum"));
    QCOMPARE(p.url, QStringLiteral("value of url"));
    QCOMPARE(p.myname_text, QStringLiteral("value of myname_text"));
    QCOMPARE(p.letztlat, 53.3385);
    QCOMPARE(p.letztlon, -6.2376);

    // Unknown names and names of the other kind change nothing.
    const PositionVO before = p;
    // Each of these names is wrong in its own way: a number field given a text, a different letter
    // case, an empty name, a text field given a number, and a shortened name. The setters must
    // return false, and the comparison with the copy shows the record stayed as it was.
    QVERIFY(!p.setText("letztlat", QStringLiteral("1")));
    QVERIFY(!p.setText("Adresse", QStringLiteral("x")));
    QVERIFY(!p.setText("", QStringLiteral("x")));
    QVERIFY(!p.setNumber("adresse", 1.0));
    QVERIFY(!p.setNumber("lat", 1.0));
    QVERIFY(p == before);
}

void tst_PositionVO::equalityKeepsNullAndNaNApart()
{
    TestEnv env;
    PositionVO a, b;
    QVERIFY(a == b); // NaN coordinates of two unset records are equal

    // An empty literal is not a null string, yet QString's own == treats the two as equal. The
    // record's comparison therefore has to look at nullness separately.
    b.url = QStringLiteral("");
    QVERIFY(!(a == b)); // never set is not the same as set to nothing
    a.url = QStringLiteral("");
    QVERIFY(a == b);

    // NaN against 0 must differ, although two NaN values counted as equal above. Once both records
    // hold 0, they match again.
    b.letztlat = 0;
    QVERIFY(!(a == b));
    a.letztlat = 0;
    QVERIFY(a == b);

    // Here both sides hold real text, the default "VCard" against "Home", so the label takes part
    // in equality as well.
    b.myname_text = QStringLiteral("Home");
    QVERIFY(!(a == b));
}

QTEST_MAIN(tst_PositionVO)
#include "tst_positionvo.moc"
