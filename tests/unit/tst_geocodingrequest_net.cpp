// The request to the geocoding service on its own: how its address is
// built, how the typed text of a search travels, and that only one request
// is ever in flight.

#include "support/GeocodingServer.h"
#include "support/TestEnv.h"

#include "app/Settings.h"
#include "geocoding/GeocodingRequest.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using namespace std::chrono_literals;

class TestGeocodingRequestNet : public QObject {
    Q_OBJECT
private slots:

    void keyOnlyOverHttpsOrToThisMachine();
    void bothServicesTakeOnlyAWebAddress_data();
    void bothServicesTakeOnlyAWebAddress();
    void forwardSearchEncodesTheAddress();
    void sendingAgainDropsTheEarlierRequest();
    void brokenSearchAnswersListNothing_data();
    void brokenSearchAnswersListNothing();
    void abortDropsAQueuedFailure();
};

void TestGeocodingRequestNet::keyOnlyOverHttpsOrToThisMachine()
{
    TestEnv env;
    env.set("GEOCODING_KEY", "secret-key");
    const auto keyFor = [&env](const char *base) {
        env.set("GEOCODING_URL", base);
        return QUrlQuery(GeocodingRequest::reverseUrl(1, 2)).queryItemValue(QStringLiteral("key"));
    };
    QCOMPARE(keyFor("https://maps.example.org"), QStringLiteral("secret-key"));
    QCOMPARE(keyFor("http://127.0.0.1:8080"), QStringLiteral("secret-key"));
    QCOMPARE(keyFor("http://localhost:8080/"), QStringLiteral("secret-key"));
    QCOMPARE(keyFor("http://maps.example.org"), QString());

    // The forward search carries the key the same way, and neither language nor sensor.
    env.set("GEOCODING_URL", "https://maps.example.org");
    QCOMPARE(GeocodingRequest::forwardUrl(QStringLiteral("Dublin 2")).query(QUrl::FullyEncoded),
             QStringLiteral("address=Dublin%202&key=secret-key"));
    env.set("GEOCODING_URL", "http://maps.example.org");
    QCOMPARE(GeocodingRequest::forwardUrl(QStringLiteral("Dublin")).query(QUrl::FullyEncoded),
             QStringLiteral("address=Dublin"));

    env.set("GEOCODING_URL", "https://maps.example.org/base/");
    const QUrl url = GeocodingRequest::reverseUrl(53.3385, -6.2376);
    QCOMPARE(url.path(), QStringLiteral("/base/maps/api/geocode/xml"));
    QCOMPARE(url.query(QUrl::FullyEncoded),
             QStringLiteral("latlng=53.3385,-6.2376&language=en&sensor=false&key=secret-key"));
    QCOMPARE(GeocodingRequest::redactedUrl(url),
             QStringLiteral("https://maps.example.org/base/maps/api/geocode/xml"
                            "?latlng=53.3385,-6.2376&language=en&sensor=false&key=REDACTED"));
}

void TestGeocodingRequestNet::bothServicesTakeOnlyAWebAddress_data()
{
    QTest::addColumn<QByteArray>("provider");
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QString>("path"); // of the reverse lookup; empty: no request at all
    const QList<std::pair<QByteArray, QString>> services = {
        {"google", QStringLiteral("/maps/api/geocode/xml")},
        {"nominatim", QStringLiteral("/reverse")}};
    for (const auto &service : services) {
        const QByteArray &provider = service.first;
        const QString &endpoint = service.second;
        const auto row = [&](const char *what) -> QTestData & {
            return QTest::addRow("%s, %s", provider.constData(), what) << provider;
        };
        row("https with a base path")
            << QByteArray("https://maps.example.org/base//") << QStringLiteral("/base") + endpoint;
        row("http to this machine") << QByteArray("http://127.0.0.1:8080") << endpoint;
        row("other scheme") << QByteArray("ftp://maps.example.org") << QString();
        row("no host") << QByteArray("https:///maps") << QString();
        row("no address") << QByteArray("not a web address") << QString();
    }
}

void TestGeocodingRequestNet::bothServicesTakeOnlyAWebAddress()
{
    QFETCH(QByteArray, provider);
    QFETCH(QByteArray, address);
    QFETCH(QString, path);
    TestEnv env;
    env.set("GEOCODING_PROVIDER", provider);
    env.set("GEOCODING_URL", address);
    const QUrl url = GeocodingRequest::reverseUrl(1, 2);
    if (path.isEmpty()) {
        QVERIFY2(url.isEmpty(), qPrintable(url.toString()));
        return;
    }
    QCOMPARE(url.path(), path);
    QCOMPARE(url.host(), QUrl(QString::fromUtf8(address)).host());
}

// The forward search sends the typed text so that the service reads it back
// unchanged, "+", "&", "%" and "#" included.
void TestGeocodingRequestNet::forwardSearchEncodesTheAddress()
{
    TestEnv env;
    GeocodingServer server;
    server.setPlaces({{QStringLiteral("Rue de l'\u00C9glise, 75015 Paris, France"), 48.84, 2.29},
                      {QStringLiteral("\u00C9glise, Belgium"), 50.8, 4.3}});
    env.set("GEOCODING_URL", server.url().toUtf8());

    const QString text = QStringLiteral("Rue de l'\u00C9glise 5+7 & Co = 100% #2; a/b?c");
    GeocodingRequest request;
    QSignalSpy found(&request, &GeocodingRequest::placesFound);
    request.sendAddress(text);
    QVERIFY(found.wait());
    QCOMPARE(server.requests().size(), 1);
    const QUrlQuery &q = server.requests().first().query;
    QCOMPARE(q.queryItemValue(QStringLiteral("address"), QUrl::FullyDecoded), text);
    // The search sends the text and nothing else (no key is set here).
    QCOMPARE(q.queryItems().size(), 1);
    const auto answer = found.first().first().value<PlaceAnswer>();
    QVERIFY(answer.ok);
    QCOMPARE(answer.matches.size(), 2);
    QCOMPARE(answer.matches.at(0).formattedAddress,
             QStringLiteral("Rue de l'\u00C9glise, 75015 Paris, France"));
    QCOMPARE(answer.matches.at(1).lat, 50.8);
}

// A search typed again before the first answer came: only the second one's
// answer is reported, and the first connection is dropped.
void TestGeocodingRequestNet::sendingAgainDropsTheEarlierRequest()
{
    TestEnv env;
    GeocodingServer server;
    server.setAnswerDelay(150);
    env.set("GEOCODING_URL", server.url().toUtf8());

    GeocodingRequest request;
    QSignalSpy finished(&request, &GeocodingRequest::placesFound);
    QSignalSpy failed(&request, &GeocodingRequest::networkFailed);
    request.sendAddress(QStringLiteral("Dublin"));
    QVERIFY(server.waitForRequests(1));
    request.sendAddress(QStringLiteral("Cork"));
    QVERIFY(request.isRunning());
    QVERIFY(finished.wait());
    // The dropped request was disconnected when it was dropped: nothing of
    // it can be reported, now or later.
    QCoreApplication::processEvents();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(failed.size(), 0);
    QCOMPARE(server.requests().size(), 2);
    QCOMPARE(server.requests().last().query.queryItemValue(QStringLiteral("address")),
             QStringLiteral("Cork"));
    QVERIFY(!request.isRunning());
}

// Every answer that is no list of places ends the search with exactly one
// report: an unusable answer or a network failure, never a partial list.
void TestGeocodingRequestNet::brokenSearchAnswersListNothing_data()
{
    QTest::addColumn<GeocodingServer::Mode>("mode");
    QTest::addColumn<bool>("networkFailure");
    QTest::newRow("refused") << GeocodingServer::Mode::RequestDenied << false;
    QTest::newRow("not XML") << GeocodingServer::Mode::Garbage << false;
    QTest::newRow("truncated") << GeocodingServer::Mode::Truncated << false;
    QTest::newRow("oversized") << GeocodingServer::Mode::Oversized << false;
    QTest::newRow("oversized, no length") << GeocodingServer::Mode::OversizedUndeclared << false;
    QTest::newRow("stalled") << GeocodingServer::Mode::Stall << true;
}

void TestGeocodingRequestNet::brokenSearchAnswersListNothing()
{
    QFETCH(GeocodingServer::Mode, mode);
    QFETCH(bool, networkFailure);
    TestEnv env;
    GeocodingServer server;
    server.setMode(mode);
    server.setPlaces({{QStringLiteral("A, B"), 1, 2},
                      {QStringLiteral("C, D"), 3, 4},
                      {QStringLiteral("E, F"), 5, 6}});
    env.set("GEOCODING_URL", server.url().toUtf8());

    GeocodingRequest request;
    // Only the stalled answer needs the short time-out; the others must not
    // be cut short by it on a slow build.
    request.setTimeout(networkFailure ? 300ms : 10s);
    QSignalSpy found(&request, &GeocodingRequest::placesFound);
    QSignalSpy failed(&request, &GeocodingRequest::networkFailed);
    request.sendAddress(QStringLiteral("Sampletown"));
    QVERIFY(QTest::qWaitFor([&] { return found.size() + failed.size() > 0; }, 10000));
    QVERIFY(!request.isRunning());
    QCOMPARE(failed.size(), networkFailure ? 1 : 0);
    QCOMPARE(found.size(), networkFailure ? 0 : 1);
    if (!networkFailure) {
        const auto answer = found.first().first().value<PlaceAnswer>();
        QVERIFY(!answer.ok);
        QVERIFY(answer.matches.isEmpty());
        QVERIFY(!answer.problem.isEmpty());
    }
}

// A failure that is only reported from the event loop (a bad service
// address) must not come through after abort() either.
void TestGeocodingRequestNet::abortDropsAQueuedFailure()
{
    TestEnv env;
    env.set("GEOCODING_URL", "not a web address");

    GeocodingRequest request;
    QSignalSpy failed(&request, &GeocodingRequest::networkFailed);
    request.sendLatLng(1, 2);
    QCOMPARE(failed.size(), 0); // never inside the call
    request.abort();
    // The failure was queued on the event loop; delivered now, it is dropped.
    QCoreApplication::processEvents();
    QCOMPARE(failed.size(), 0);

    request.sendLatLng(1, 2);
    QVERIFY(failed.wait());
    QCOMPARE(failed.size(), 1);
}

QTEST_GUILESS_MAIN(TestGeocodingRequestNet)
#include "tst_geocodingrequest_net.moc"
