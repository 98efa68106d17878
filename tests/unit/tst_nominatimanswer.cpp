// Answers of the OpenStreetMap address service: the address the app shows,
// and broken or hostile answers that must give no address at all.

#include "geocoding/NominatimAnswer.h"

#include <QTest>

namespace {

// Feeds fixed XML bodies to the two parsers of NominatimAnswer and checks what they return, with
// no network involved. For single-place lookups a helper wraps each row's inner elements in a
// complete answer; the data slot pairs those bodies with the expected outcome, and the test slot
// runs once per row. The search body is written out whole, because it mixes usable and unusable
// places and is later cut short to see that nothing of it is kept.
QByteArray reverse(const QByteArray &inner)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
           "<reversegeocode timestamp=\"Thu, 24 Dec 26 10:00:00 +0000\" attribution=\"Data © "
           "OpenStreetMap contributors, ODbL 1.0. http://osm.org/copyright\" "
           "querystring=\"lat=48.1374&amp;lon=11.5755&amp;format=xml\">" +
           inner + "</reversegeocode>";
}

// The result text ends in Deutschland while the country part says Germany, so an expected address
// ending in Germany has to come from the parts. Suburb and state must not show up in it.
const QByteArray kMarienplatz =
    "<result place_id=\"1\" osm_type=\"node\" osm_id=\"2\" lat=\"48.1374\" lon=\"11.5755\">1, "
    "Marienplatz, Altstadt, Altstadt-Lehel, München, Bayern, 80331, Deutschland</result>"
    "<addressparts><house_number>1</house_number><road>Marienplatz</road><suburb>Altstadt</suburb>"
    "<city>München</city><state>Bayern</state><postcode>80331</postcode><country>Germany</country>"
    "<country_code>de</country_code></addressparts>";

} // namespace

class tst_NominatimAnswer : public QObject {
    Q_OBJECT

private slots:
    void reverseAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("address");
        QTest::newRow("street, town, country")
            << reverse(kMarienplatz) << true << "Marienplatz 1, 80331 München, Germany";
        // With gb instead of de the house number goes before the road; the postcode still precedes
        // the city.
        QTest::newRow("number first where that is usual")
            << reverse(
                   "<result>x</result><addressparts><house_number>10</house_number><road>Downing "
                   "Street</road><city>London</city><postcode>SW1A 2AA</postcode><country>United "
                   "Kingdom</country><country_code>gb</country_code></addressparts>")
            << true << "10 Downing Street, SW1A 2AA London, United Kingdom";
        // There are no address parts here, so the result's own text has to serve.
        QTest::newRow("only the place's name")
            << reverse("<result>Atlantic Ocean</result>") << true << "Atlantic Ocean";
        QTest::newRow("a village without street")
            << reverse("<result>x</result><addressparts><village>Ramsau</village><country>Germany</"
                       "country>"
                       "</addressparts>")
            << true << "Ramsau, Germany";
        QTest::newRow("service error")
            << reverse("<error>Unable to geocode</error>") << false << "";
        QTest::newRow("empty answer") << QByteArray() << false << "";
        QTest::newRow("not xml") << QByteArray("{\"error\":\"x\"}") << false << "";
        // Well-formed and even carrying the status OK, but under another root element, so neither
        // sign is enough for a find.
        QTest::newRow("other service's answer")
            << QByteArray("<GeocodeResponse><status>OK</status></GeocodeResponse>") << false << "";
        // The wrapper takes about 240 bytes, so 300 ends inside the result's opening tag, before
        // its text.
        QTest::newRow("cut off") << reverse(kMarienplatz).left(300) << false << "";
        QTest::newRow("nothing at all") << reverse("") << false << "";
    }
    void reverseAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, found);
        QFETCH(QString, address);
        const GeocodingAnswer a = NominatimAnswer::parseReverse(body);
        QCOMPARE(a.found, found);
        QCOMPARE(a.formattedAddress, address);
        // A find must report the status OK, and a miss must say why.
        if (found)
            QCOMPARE(a.status, QStringLiteral("OK"));
        else
            QVERIFY(!a.problem.isEmpty());
    }

    void searchAnswersListEveryUsablePlace()
    {
        // Two of the five places are usable. Latitude 95 lies beyond 90, abc is no number, and the
        // fourth has neither address parts nor a display name. The fifth also lacks parts but is
        // kept under its display name.
        const QByteArray body =
            "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<searchresults timestamp=\"x\" "
            "querystring=\"Marienplatz\">"
            "<place place_id=\"1\" lat=\"48.1374\" lon=\"11.5755\" display_name=\"Marienplatz, "
            "München\">"
            "<road>Marienplatz</road><city>München</city><postcode>80331</"
            "postcode><country>Germany</country>"
            "<country_code>de</country_code></place>"
            "<place place_id=\"2\" lat=\"95\" lon=\"11\" display_name=\"Out of range\"/>"
            "<place place_id=\"3\" lat=\"abc\" lon=\"11\" display_name=\"Not a number\"/>"
            "<place place_id=\"4\" lat=\"47.4\" lon=\"12.9\" display_name=\"\"/>"
            "<place place_id=\"5\" lat=\"52.52\" lon=\"13.40\" display_name=\"Marienplatz, "
            "Berlin\"/>"
            "</searchresults>";
        QString problem;
        const QList<NominatimAnswer::Place> places = NominatimAnswer::parseSearch(body, &problem);
        QVERIFY(problem.isEmpty());
        // A wrong size ends the test here, before the indexing below. Entry 1 is the body's fifth
        // place, since dropped ones leave no gap.
        QCOMPARE(places.size(), 2);
        QCOMPARE(places[0].address, QStringLiteral("Marienplatz, 80331 München, Germany"));
        QCOMPARE(places[0].lat, 48.1374);
        QCOMPARE(places[1].address, QStringLiteral("Marienplatz, Berlin"));
        QCOMPARE(places[1].lon, 13.40);

        // A broken answer lists nothing, not the half that came.
        QVERIFY(NominatimAnswer::parseSearch(body.left(body.size() - 20), &problem).isEmpty());
        // The 20 bytes cut off are the closing searchresults tag, the end of the last place and
        // one letter of its name. The first place was complete and is still not listed.
        QVERIFY(!problem.isEmpty());
        QVERIFY(NominatimAnswer::parseSearch("<html/>", &problem).isEmpty());
        QVERIFY(!problem.isEmpty());
        // The number of places is bounded.
        QCOMPARE(NominatimAnswer::parseSearch(body, &problem, 1).size(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_NominatimAnswer)
#include "tst_nominatimanswer.moc"
