// The request to the geocoding service on its own: how its address is
// built, how the typed text of a search travels, and that only one request
// is ever in flight.

#include "support/GeocodingServer.h"
#include "support/TestEnv.h"

#include "eigeneKlasse/GeocodingRequest.h"
#include "eigeneKlasse/Settings.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using namespace std::chrono_literals;

class TestGeocodingRequestNet : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void keyOnlyOverHttpsOrToThisMachine();
    void forwardSearchEncodesTheAddress();
    void sendingAgainDropsTheEarlierRequest();
    void abortDropsAQueuedFailure();
};

void TestGeocodingRequestNet::cleanup()
{
    qunsetenv("PINVALE_GEOCODING_URL");
    qunsetenv("PINVALE_GEOCODING_KEY");
    Settings::reload();
}

void TestGeocodingRequestNet::keyOnlyOverHttpsOrToThisMachine()
{
    TestEnv env;
    qputenv("PINVALE_GEOCODING_KEY", "secret-key");
    const auto keyFor = [](const char *base) {
        qputenv("PINVALE_GEOCODING_URL", base);
        Settings::reload();
        return QUrlQuery(GeocodingRequest::reverseUrl(1, 2)).queryItemValue(QStringLiteral("key"));
    };
    QCOMPARE(keyFor("https://maps.example.org"), QStringLiteral("secret-key"));
    QCOMPARE(keyFor("http://127.0.0.1:8080"), QStringLiteral("secret-key"));
    QCOMPARE(keyFor("http://localhost:8080/"), QStringLiteral("secret-key"));
    QCOMPARE(keyFor("http://maps.example.org"), QString());

    qputenv("PINVALE_GEOCODING_URL", "https://maps.example.org/base/");
    Settings::reload();
    const QUrl url = GeocodingRequest::reverseUrl(53.3385, -6.2376);
    QCOMPARE(url.path(), QStringLiteral("/base/maps/api/geocode/xml"));
    QCOMPARE(url.query(QUrl::FullyEncoded),
             QStringLiteral("latlng=53.3385,-6.2376&language=en&sensor=false&key=secret-key"));
    QCOMPARE(GeocodingRequest::redactedUrl(url),
             QStringLiteral("https://maps.example.org/base/maps/api/geocode/xml"
                            "?latlng=53.3385,-6.2376&language=en&sensor=false&key=REDACTED"));
}

// The forward search sends the typed text so that the service reads it back
// unchanged, "+", "&", "%" and "#" included.
void TestGeocodingRequestNet::forwardSearchEncodesTheAddress()
{
    TestEnv env;
    GeocodingServer server;
    server.setPlaces({{QStringLiteral("Rue de l'\u00C9glise, 75015 Paris, France"), 48.84, 2.29},
                      {QStringLiteral("\u00C9glise, Belgium"), 50.8, 4.3}});
    qputenv("PINVALE_GEOCODING_URL", server.url().toUtf8());
    Settings::reload();

    const QString text = QStringLiteral("Rue de l'\u00C9glise 5+7 & Co = 100% #2; a/b?c");
    GeocodingRequest request;
    QSignalSpy finished(&request, &GeocodingRequest::finished);
    request.sendAddress(text);
    QVERIFY(finished.wait());
    QCOMPARE(server.requests().size(), 1);
    const QUrlQuery &q = server.requests().first().query;
    QCOMPARE(q.queryItemValue(QStringLiteral("address"), QUrl::FullyDecoded), text);
    QCOMPARE(q.queryItemValue(QStringLiteral("language")), QStringLiteral("en"));
    QCOMPARE(q.queryItemValue(QStringLiteral("sensor")), QStringLiteral("false"));
    const auto answer = finished.first().first().value<GeocodingAnswer>();
    QVERIFY(answer.found);
    QCOMPARE(answer.formattedAddress, QStringLiteral("Rue de l'\u00C9glise, 75015 Paris, France"));
}

// A search typed again before the first answer came: only the second one's
// answer is reported, and the first connection is dropped.
void TestGeocodingRequestNet::sendingAgainDropsTheEarlierRequest()
{
    TestEnv env;
    GeocodingServer server;
    server.setAnswerDelay(150);
    qputenv("PINVALE_GEOCODING_URL", server.url().toUtf8());
    Settings::reload();

    GeocodingRequest request;
    QSignalSpy finished(&request, &GeocodingRequest::finished);
    QSignalSpy failed(&request, &GeocodingRequest::networkFailed);
    request.sendAddress(QStringLiteral("Dublin"));
    QVERIFY(server.waitForRequests(1));
    request.sendAddress(QStringLiteral("Cork"));
    QVERIFY(request.isRunning());
    QVERIFY(finished.wait());
    QTest::qWait(300);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(failed.size(), 0);
    QCOMPARE(server.requests().size(), 2);
    QCOMPARE(server.requests().last().query.queryItemValue(QStringLiteral("address")),
             QStringLiteral("Cork"));
    QVERIFY(!request.isRunning());
}

// A failure that is only reported from the event loop (a bad service
// address) must not come through after abort() either.
void TestGeocodingRequestNet::abortDropsAQueuedFailure()
{
    TestEnv env;
    qputenv("PINVALE_GEOCODING_URL", "not a web address");
    Settings::reload();

    GeocodingRequest request;
    QSignalSpy failed(&request, &GeocodingRequest::networkFailed);
    request.sendLatLng(1, 2);
    QCOMPARE(failed.size(), 0); // never inside the call
    request.abort();
    QTest::qWait(50);
    QCOMPARE(failed.size(), 0);

    request.sendLatLng(1, 2);
    QVERIFY(failed.wait());
    QCOMPARE(failed.size(), 1);
}

QTEST_GUILESS_MAIN(TestGeocodingRequestNet)
#include "tst_geocodingrequest_net.moc"
