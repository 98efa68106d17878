// Reading the answers of a place search: one match per result that has both
// an address and a point, in answer order; results that lack either are left
// out without moving the others; a broken or refused answer lists nothing.

#include "support/GeocodingServer.h"

#include "geocoding/GooglePlaces.h"

#include <QTest>

namespace {

// Wraps results in a complete answer. Nothing is escaped, so a row can put entities, broken markup
// or stray text into the body as it stands.
QByteArray doc(const QByteArray &status, const QByteArray &results)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GeocodeResponse>\n <status>" + status +
           "</status>\n" + results + "</GeocodeResponse>\n";
}

// One result with its point inside geometry/location. The numbers are passed as text, so that rows
// can hold "north", "nan" or blanks.
QByteArray result(const QByteArray &address, const QByteArray &lat, const QByteArray &lng)
{
    return " <result>\n  <type>locality</type>\n  <formatted_address>" + address +
           "</formatted_address>\n  <geometry>\n   <location>\n    <lat>" + lat +
           "</lat>\n    <lng>" + lng + "</lng>\n   </location>\n  </geometry>\n </result>\n";
}

// Matches as "address|lat|lng" lines, for readable comparisons.
QStringList flat(const PlaceAnswer &a)
{
    // arg() writes a double with 6 significant digits, enough for the short coordinates of the
    // table. The long ones are compared as numbers in theServersAnswersReadBack.
    QStringList out;
    for (const auto &m : a.matches)
        out << QStringLiteral("%1|%2|%3").arg(m.formattedAddress).arg(m.lat).arg(m.lng);
    return out;
}

} // namespace

// Feeds XML text to GooglePlaces::parse and looks at the PlaceAnswer it returns. The table holds
// hand-written good and broken answers; the second test reads what GeocodingServer writes, so that
// server and parser agree on the format.
class TestPlaceAnswer : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void theServersAnswersReadBack();
};

void TestPlaceAnswer::parse_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("matches");
    // Counts results that were left out of an accepted answer; for a refused answer it stays 0.
    QTest::addColumn<int>("skipped");
    QTest::addColumn<QString>("problem"); // a part of the expected problem text

    const QByteArray a = result("Main Street 1, Sampletown, Germany", "50.1", "8.6");
    const QByteArray b = result("Sampletown, Germany", "50.2", "8.7");
    const QByteArray c = result("Sample Lake, Austria", "-47.25", "-13.5");
    const QStringList abc{QStringLiteral("Main Street 1, Sampletown, Germany|50.1|8.6"),
                          QStringLiteral("Sampletown, Germany|50.2|8.7"),
                          QStringLiteral("Sample Lake, Austria|-47.25|-13.5")};
    // Leaving out the middle result must not shift the points. Collecting addresses and points in
    // separate lists would give "Nowhere" in the next rows the point of Sample Lake.
    const QStringList ac{abc.at(0), abc.at(2)};

    QTest::newRow("three results") << doc("OK", a + b + c) << true << abc << 0 << QString();
    // Status OK with an empty list is a success, unlike ZERO_RESULTS further down.
    QTest::newRow("OK without results") << doc("OK", {}) << true << QStringList() << 0 << QString();
    // XML allows nothing before its declaration except a byte-order mark, so the blank lines have
    // to be dropped before parsing.
    QTest::newRow("byte-order mark and blank lines first")
        << "\xEF\xBB\xBF\n\n" + doc("OK", a + b + c) << true << abc << 0 << QString();

    // Results that are no match are left out; the others keep their own points.
    QTest::newRow("a result without geometry")
        << doc("OK", a + " <result><formatted_address>Nowhere</formatted_address></result>\n" + c)
        << true << ac << 1 << QString();
    QTest::newRow("a result without address")
        << doc("OK", a +
                         " <result><geometry><location><lat>1</lat><lng>2</lng></location>"
                         "</geometry></result>\n" +
                         c)
        << true << ac << 1 << QString();
    // Two blanks: the address is empty only after trimming.
    QTest::newRow("an empty address")
        << doc("OK", a + result("  ", "1", "2") + c) << true << ac << 1 << QString();
    QTest::newRow("a point that is no number")
        << doc("OK", a + result("X", "north", "8") + c) << true << ac << 1 << QString();
    // Number parsers such as Qt's accept "nan" and "inf". NaN also passes a test like "less than
    // -90 or more than 90", because comparisons with it are false, so being finite needs its own
    // check.
    QTest::newRow("nan and inf") << doc("OK",
                                        a + result("X", "nan", "8") + result("Y", "1", "inf") + c)
                                 << true << ac << 2 << QString();
    // Latitude ends at 90 and longitude at -180; both values lie just beyond.
    QTest::newRow("beyond the range")
        << doc("OK", a + result("X", "90.5", "8") + result("Y", "1", "-180.01") + c) << true << ac
        << 2 << QString();
    QTest::newRow("lat without lng")
        << doc("OK", a +
                         " <result><formatted_address>X</formatted_address>"
                         "<geometry><location><lat>1</lat></location>"
                         "</geometry></result>\n" +
                         c)
        << true << ac << 1 << QString();
    // The viewport comes first and has a lat and lng too. Taking the first pair found would give
    // 1|2 instead of 3|4.
    QTest::newRow("the point is the location, not the viewport")
        << doc("OK", " <result><formatted_address>V</formatted_address><geometry><viewport>"
                     "<southwest><lat>1</lat><lng>2</lng></southwest></viewport>"
                     "<location><lat>3</lat><lng>4</lng></location></geometry></result>\n")
        << true << QStringList{QStringLiteral("V|3|4")} << 0 << QString();
    // Entities are decoded, and blanks and line breaks around both the address and the numbers are
    // dropped.
    QTest::newRow("entities and blanks around the texts")
        << doc("OK", result(" Caf&#233; &amp; Bar, Town ", " 50.5 ", "\n8.25\n")) << true
        << QStringList{QStringLiteral("Caf\u00E9 & Bar, Town|50.5|8.25")} << 0 << QString();

    // Refused or broken answers list nothing.
    QTest::newRow("ZERO_RESULTS") << doc("ZERO_RESULTS", {}) << false << QStringList() << 0
                                  << QStringLiteral("ZERO_RESULTS");
    // The result is valid, yet the status decides: nothing is listed, and the server's own message
    // becomes the problem text.
    QTest::newRow("REQUEST_DENIED with a result")
        << doc("REQUEST_DENIED",
               "<error_message>The provided API key is invalid.</error_message>" + a)
        << false << QStringList() << 0 << QStringLiteral("API key is invalid");
    QTest::newRow("no status") << QByteArray("<GeocodeResponse>" + a + "</GeocodeResponse>")
                               << false << QStringList() << 0 << QStringLiteral("without status");
    // The closing root tag and its line break take 19 bytes, so 20 fewer ends the text right after
    // the second </result>. Two complete results were read by then and must still be dropped.
    QTest::newRow("cut off after two results")
        << doc("OK", a + b + c).left(doc("OK", a + b).size() - 20) << false << QStringList() << 0
        << QStringLiteral("ends early");
    // The error comes after a complete answer, so matches may be handed out only once the text has
    // been read to its end.
    QTest::newRow("garbage after the answer") << doc("OK", a) + "<more/>" << false << QStringList()
                                              << 0 << QStringLiteral("not well-formed");
    QTest::newRow("not XML") << QByteArray("{\"status\": \"OK\"}") << false << QStringList() << 0
                             << QStringLiteral("not XML");
    // This page is well-formed XML, so only the name of the root element gives it away.
    QTest::newRow("an HTML error page")
        << QByteArray("<html><body>502 Bad Gateway</body></html>") << false << QStringList() << 0
        << QStringLiteral("unexpected root");
    QTest::newRow("empty") << QByteArray() << false << QStringList() << 0
                           << QStringLiteral("empty");
}

void TestPlaceAnswer::parse()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, ok);
    QFETCH(QStringList, matches);
    QFETCH(int, skipped);
    QFETCH(QString, problem);

    const PlaceAnswer answer = GooglePlaces::parse(body);
    QCOMPARE(answer.ok, ok);
    QCOMPARE(flat(answer), matches);
    QCOMPARE(answer.skipped, skipped);
    // Every string contains the empty string, so an expected "no problem" needs its own check;
    // contains() would accept any text.
    if (problem.isEmpty())
        QVERIFY2(answer.problem.isEmpty(), qPrintable(answer.problem));
    else
        QVERIFY2(answer.problem.contains(problem), qPrintable(answer.problem));
}

// What the loopback server writes (and so what the end-to-end tests see) is
// read back exactly, coordinates included, at any size.
void TestPlaceAnswer::theServersAnswersReadBack()
{
    // Seven decimals, negative values and non-Latin letters, to show that neither digits nor
    // characters get lost on the way.
    const QList<GeocodingServer::Place> places{
        {QStringLiteral("Main Street 1, Sampletown, Germany"), 50.1234567, 8.7654321},
        {QStringLiteral("\u6771\u4EAC\u90FD, Japan"), 35.6894875, 139.6917064},
        {QStringLiteral("Ushuaia, Tierra del Fuego, Argentina"), -54.8019121, -68.3029511}};
    const PlaceAnswer answer =
        GooglePlaces::parse(GeocodingServer::answerXml(QStringLiteral("OK"), places));
    QVERIFY(answer.ok);
    // The sizes are compared first, because at() below must not go past the end.
    QCOMPARE(answer.matches.size(), places.size());
    for (qsizetype i = 0; i < places.size(); ++i) {
        QCOMPARE(answer.matches.at(i).formattedAddress, places.at(i).formattedAddress);
        // QCOMPARE on doubles allows a relative difference of about 1e-12, far finer than the
        // seventh decimal.
        QCOMPARE(answer.matches.at(i).lat, places.at(i).lat);
        QCOMPARE(answer.matches.at(i).lng, places.at(i).lng);
    }

    // An answer of around a million bytes. The tags counted in the raw text give the expected
    // number of matches without using the parser.
    const QByteArray big = GeocodingServer::bigAnswer(1000 * 1000);
    const PlaceAnswer many = GooglePlaces::parse(big);
    QVERIFY(many.ok);
    QCOMPARE(many.matches.size(), big.count("<result>"));
    // Keeps the comparison above from passing on an answer that holds few results.
    QVERIFY(many.matches.size() > 700);
}

// Parsing needs neither an event loop nor an application object.
QTEST_APPLESS_MAIN(TestPlaceAnswer)
#include "tst_placeanswer.moc"
