// Reading the geocoding service's XML answers: what counts as an address,
// and that every kind of broken answer gives "not found" with a reason
// instead of a wrong address or a crash.

#include "support/GeocodingServer.h"

#include "geocoding/GeocodingAnswer.h"

#include <QTest>

using Place = GeocodingServer::Place;

// Qt Test runs parse() once for each row that parse_data() adds, and reports a failure under the
// row's name.
class TestGeocodingAnswer : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
};

// Besides `found`, a row fixes what must still be reported after a failure: the status stays if it
// was read before the fault, while the address is empty for broken XML. The last column is a
// fragment of the reason and stays empty for answers that count.
void TestGeocodingAnswer::parse_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("errorMessage");
    QTest::addColumn<QString>("problem"); // a part of the expected problem text

    const QString ok = QStringLiteral("OK");
    const Place dublin{QStringLiteral("8 Merrion Square N, Dublin 2, D02 XK12, Ireland"), 53.3385,
                       -6.2376};
    // Also the raw material for later rows, which cut it short or put bytes before or after it.
    const QByteArray one = GeocodingServer::answerXml(ok, {dublin});

    QTest::newRow("OK, one result")
        << one << true << ok << dublin.formattedAddress << QString() << QString();
    QTest::newRow("several results: the first counts")
        << GeocodingServer::answerXml(
               ok, {{QStringLiteral("Kildare St, Dublin 2, Ireland"), 53.34, -6.25},
                    dublin,
                    {QStringLiteral("Dublin, Ireland"), 53.35, -6.26}})
        << true << ok << QStringLiteral("Kildare St, Dublin 2, Ireland") << QString() << QString();
    // An address needs no comma: a single part such as a country's name is accepted.
    QTest::newRow("one-part address (a country)")
        << GeocodingServer::answerXml(
               ok, {{QStringLiteral("Ireland"), 53.4, -8.2, QStringLiteral("country")}})
        << true << ok << QStringLiteral("Ireland") << QString() << QString();
    QTest::newRow("ZERO_RESULTS") << GeocodingServer::answerXml(QStringLiteral("ZERO_RESULTS"), {})
                                  << false << QStringLiteral("ZERO_RESULTS") << QString()
                                  << QString() << QStringLiteral("ZERO_RESULTS");
    QTest::newRow("REQUEST_DENIED with error_message")
        << GeocodingServer::answerXml(QStringLiteral("REQUEST_DENIED"), {},
                                      QStringLiteral("The provided API key is invalid."))
        << false << QStringLiteral("REQUEST_DENIED") << QString()
        << QStringLiteral("The provided API key is invalid.") << QStringLiteral("REQUEST_DENIED");
    // The status decides, not the presence of an address. The address is still handed out, so a
    // caller must ask `found` before using it.
    QTest::newRow("status other than OK despite an address")
        << GeocodingServer::answerXml(QStringLiteral("OVER_QUERY_LIMIT"), {dublin}) << false
        << QStringLiteral("OVER_QUERY_LIMIT") << dublin.formattedAddress << QString()
        << QStringLiteral("OVER_QUERY_LIMIT");
    QTest::newRow("OK but no result") << GeocodingServer::answerXml(ok, {}) << false << ok
                                      << QString() << QString() << QStringLiteral("no result");
    // Only the first result is looked at: "Second, Place" must not step in for it, although it is
    // complete.
    QTest::newRow("first result without formatted_address")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><GeocodeResponse>"
                      "<status>OK</status><result><type>route</type><geometry><location>"
                      "<lat>1</lat><lng>2</lng></location></geometry></result>"
                      "<result><formatted_address>Second, Place</formatted_address></result>"
                      "</GeocodeResponse>")
        << false << ok << QString() << QString() << QStringLiteral("formatted_address");
    // The element is there but holds a single blank, which trimming reduces to nothing; that
    // counts the same as a missing address.
    QTest::newRow("empty formatted_address")
        << QByteArray("<GeocodeResponse><status>OK</status><result><formatted_address> "
                      "</formatted_address></result></GeocodeResponse>")
        << false << ok << QString() << QString() << QStringLiteral("formatted_address");
    // The address arrives in pieces: text with &amp;, a CDATA section whose <1> is no tag, and
    // text with &#x00C9; for É. They must be joined into one string.
    QTest::newRow("entities and CDATA are decoded")
        << QByteArray("<GeocodeResponse><status>OK</status><result><formatted_address>"
                      "Smith &amp; Sons, <![CDATA[Main St <1>]]>, &#x00C9;ire</formatted_address>"
                      "</result></GeocodeResponse>")
        << true << ok << QStringLiteral("Smith & Sons, Main St <1>, \u00C9ire") << QString()
        << QString();
    QTest::newRow("status with surrounding white space")
        << QByteArray("<GeocodeResponse>\n  <status>\n    OK\n  </status>\n  <result>\n"
                      "    <formatted_address>\n      Dublin, Ireland\n    </formatted_address>\n"
                      "  </result>\n</GeocodeResponse>\n")
        << true << ok << QStringLiteral("Dublin, Ireland") << QString() << QString();
    // XML allows nothing before the declaration except the byte-order mark, here EF BB BF, so the
    // blank lines have to be removed before parsing.
    QTest::newRow("byte-order mark and blank lines before the declaration")
        << QByteArray("\xEF\xBB\xBF\r\n  \n") + one << true << ok << dublin.formattedAddress
        << QString() << QString();
    QTest::newRow("not XML") << QByteArray("Service temporarily unavailable\n") << false
                             << QString() << QString() << QString() << QStringLiteral("not XML");
    // The status inside the JSON is not picked up; the expected status is empty.
    QTest::newRow("JSON output instead of XML")
        << QByteArray("{\"results\": [], \"status\": \"ZERO_RESULTS\"}") << false << QString()
        << QString() << QString() << QStringLiteral("not XML");
    QTest::newRow("HTML error page")
        << QByteArray("<html><head><title>502</title></head><body>Bad Gateway</body></html>")
        << false << QString() << QString() << QString() << QStringLiteral("<html>");
    // The root's name is checked before anything inside counts: the OK and the address are both
    // ignored, and the problem names the root that was found.
    QTest::newRow("wrong root with a good status")
        << QByteArray("<Response><status>OK</status><result><formatted_address>X, Y"
                      "</formatted_address></result></Response>")
        << false << QString() << QString() << QString() << QStringLiteral("<Response>");
    QTest::newRow("truncated") << one.left(one.size() / 2) << false << ok << QString() << QString()
                               << QStringLiteral("ends early");
    // The cut comes after the closing tag of the address, so the text was read completely. It is
    // dropped all the same, because only an answer read to its end counts; the status remains.
    QTest::newRow("truncated after the address")
        << one.left(one.indexOf("</result>")) << false << ok << QString() << QString()
        << QStringLiteral("ends early");
    // The first root is a complete, good answer, so this fails only if the reader goes on past its
    // closing tag.
    QTest::newRow("content after the root")
        << one + "<GeocodeResponse/>" << false << ok << QString() << QString()
        << QStringLiteral("not well-formed");
    QTest::newRow("mismatched tags")
        << QByteArray("<GeocodeResponse><status>OK</status><result><formatted_address>A, B"
                      "</result></formatted_address></GeocodeResponse>")
        << false << ok << QString() << QString() << QStringLiteral("not well-formed");
    // XML knows just amp, lt, gt, quot and apos without a declaration; other names are an error,
    // not text to pass through.
    QTest::newRow("undeclared entity")
        << QByteArray("<GeocodeResponse><status>OK</status><result><formatted_address>A &bogus;"
                      "</formatted_address></result></GeocodeResponse>")
        << false << ok << QString() << QString() << QStringLiteral("not well-formed");
    QTest::newRow("empty body") << QByteArray() << false << QString() << QString() << QString()
                                << QStringLiteral("empty");
    // A byte-order mark and white space alone give the same reason as a body of no bytes.
    QTest::newRow("only white space") << QByteArray("\xEF\xBB\xBF \r\n\t") << false << QString()
                                      << QString() << QString() << QStringLiteral("empty");
    // The length 6 is needed: without it the constructor would stop at the first zero byte, and
    // the row would test an empty body.
    QTest::newRow("binary bytes") << QByteArray("\x00\x01\xFF\xFE<\x00", 6) << false << QString()
                                  << QString() << QString() << QStringLiteral("not XML");

    // Asks for 3 * 1024 * 1024 = 3145728 bytes. The expected address is that of the first result,
    // and the answer must still be read to its end.
    const QByteArray huge = GeocodingServer::bigAnswer(3 * 1024 * 1024);
    QTest::newRow("huge answer, many results")
        << huge << true << ok << QStringLiteral("1 Grafton Street, Dublin 1, D02 V000, Ireland")
        << QString() << QString();
}

void TestGeocodingAnswer::parse()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, found);
    QFETCH(QString, status);
    QFETCH(QString, address);
    QFETCH(QString, errorMessage);
    QFETCH(QString, problem);

    const GeocodingAnswer a = GeocodingAnswer::parse(body);
    QCOMPARE(a.found, found);
    QCOMPARE(a.status, status);
    QCOMPARE(a.formattedAddress, address);
    QCOMPARE(a.errorMessage, errorMessage);
    // A found address must come without any problem text. Otherwise the fragment must occur in it;
    // an empty fragment would match any text, so each row that isn't found should name one.
    if (found) {
        QVERIFY2(a.problem.isEmpty(), qPrintable(a.problem));
    } else {
        QVERIFY2(a.problem.contains(problem), qPrintable(a.problem));
    }
}

QTEST_GUILESS_MAIN(TestGeocodingAnswer)
#include "tst_geocodinganswer.moc"
