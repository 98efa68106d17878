// Both address services, each against a loopback server that answers in its
// own format: the address on the home screen and the matches of a search.

#include "AppHarness.h"
#include "GeocodingServer.h"

#include "Screens/MainScreen_handler.h"
#include "Screens/Position_Screen.h"
#include "geocoding/GeocodingRequest.h"
#include "myListinlays/Inlay_Positions_neu.h"

#include <QSignalSpy>
#include <QTest>

// Lets the enum travel in a QVariant, which the format column and QFETCH need. The macro has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(GeocodingServer::Format)

namespace {
// The umlaut makes the comparisons fail if an answer is decoded with the wrong character set.
const QString kAddress = QStringLiteral("Marienplatz 1, 80331 München, Germany");

// Qt Test calls a slot's _data function first and then runs the slot once for each row, so each
// test below runs with both services. A test fetches just the columns it needs; only the home
// screen test uses reversePath.
void addProviders()
{
    QTest::addColumn<QByteArray>("provider");
    QTest::addColumn<GeocodingServer::Format>("format");
    QTest::addColumn<QString>("reversePath");
    QTest::newRow("google") << QByteArray("google") << GeocodingServer::Format::Google
                            << "/maps/api/geocode/xml";
    QTest::newRow("nominatim") << QByteArray("nominatim") << GeocodingServer::Format::Nominatim
                               << "/reverse";
}
} // namespace

class tst_Providers : public QObject {
    Q_OBJECT

private slots:
    void theHomeScreenShowsTheAddress_data() { addProviders(); }
    void theHomeScreenShowsTheAddress()
    {
        QFETCH(QByteArray, provider);
        QFETCH(GeocodingServer::Format, format);
        QFETCH(QString, reversePath);
        TestEnv env;
        GeocodingServer geo;
        geo.setFormat(format);
        geo.setPlaces({{kAddress, 48.1374, 11.5755}});
        env.set("GEOCODING_URL", geo.url().toUtf8());
        env.set("GEOCODING_PROVIDER", provider);
        // Set for both services on purpose: one has to send it and the other must not.
        env.set("GEOCODING_KEY", "secret-key-123");
        env.set("OS_NAME", "Windows 10"); // asks at once for the last known position
        QVERIFY(TestEnv::storeStartedBefore(1));
        AppHarness app(env);
        app.start();
        QVERIFY(geo.waitForRequests(1));
        QVERIFY(app.runUntil([&] { return app.ms()->current<Position_Screen>() != nullptr; }));
        app.advance(600);
        QCOMPARE(app.ms()->current<Position_Screen>()->row->adressetext,
                 QStringLiteral("Marienplatz 1\n 80331 München\n Germany"));

        // The services differ in path and parameter names, but both get the app's own user agent.
        const GeocodingServer::Request &r = geo.requests().constFirst();
        QCOMPARE(r.path, reversePath);
        QCOMPARE(r.headers.value("user-agent"), QByteArray("Pinvale/" PINVALE_VERSION));
        // The raw query is searched, so the key would be found under whatever parameter name it
        // was sent.
        if (provider == "nominatim") {
            // The keyless service never sees the other service's key.
            QVERIFY(!r.rawQuery.contains("secret-key-123"));
            QCOMPARE(r.query.queryItemValue(QStringLiteral("format")), QStringLiteral("xml"));
            QCOMPARE(r.query.queryItemValue(QStringLiteral("accept-language")),
                     QStringLiteral("en"));
            QVERIFY(r.query.hasQueryItem(QStringLiteral("lat")) &&
                    r.query.hasQueryItem(QStringLiteral("lon")));
        } else {
            QCOMPARE(r.query.queryItemValue(QStringLiteral("key")),
                     QStringLiteral("secret-key-123"));
        }
        app.screenshot(QStringLiteral("home"));
    }

    void noAddressIsNoAddress_data() { addProviders(); }
    void noAddressIsNoAddress()
    {
        QFETCH(QByteArray, provider);
        QFETCH(GeocodingServer::Format, format);
        TestEnv env;
        GeocodingServer geo;
        geo.setFormat(format);
        geo.setMode(GeocodingServer::Mode::ZeroResults);
        env.set("GEOCODING_URL", geo.url().toUtf8());
        env.set("GEOCODING_PROVIDER", provider);
        GeocodingRequest request;
        // The spy is connected before the request is sent, so the answer cannot be missed.
        QSignalSpy answers(&request, &GeocodingRequest::finished);
        request.sendLatLng(0, -30);
        QVERIFY(answers.wait());
        // A lookup without a result still ends with the finished signal; found is what tells it
        // apart from a real address.
        QVERIFY(!answers.constFirst().constFirst().value<GeocodingAnswer>().found);
    }

    void theSearchFindsTheMatches_data() { addProviders(); }
    void theSearchFindsTheMatches()
    {
        QFETCH(QByteArray, provider);
        QFETCH(GeocodingServer::Format, format);
        TestEnv env;
        GeocodingServer geo;
        geo.setFormat(format);
        // The ampersand has to be percent-encoded by the request. Left bare, it would end the
        // parameter, and the server would see a text it has no places for.
        geo.setForwardPlaces(
            QStringLiteral("Marienplatz & Co"),
            {{kAddress, 48.1374, 11.5755},
             {QStringLiteral("Marienplatz, 94081 Fürstenzell, Germany"), 48.52, 13.32}});
        env.set("GEOCODING_URL", geo.url().toUtf8());
        env.set("GEOCODING_PROVIDER", provider);
        GeocodingRequest request;
        QSignalSpy found(&request, &GeocodingRequest::placesFound);
        request.sendAddress(QStringLiteral("Marienplatz & Co"));
        QVERIFY(found.wait());
        const PlaceAnswer a = found.constFirst().constFirst().value<PlaceAnswer>();
        // Prints the problem reported in the answer if the search failed, before the matches are
        // indexed below.
        QVERIFY2(a.ok, qPrintable(a.problem));
        QCOMPARE(a.matches.size(), 2);
        // The matches keep the order in which the server lists them.
        QCOMPARE(a.matches[0].formattedAddress, kAddress);
        QCOMPARE(a.matches[1].lat, 48.52);
        QCOMPARE(a.matches[1].lng, 13.32);

        // A text nobody knows is no list, with either service.
        request.sendAddress(QStringLiteral("nowhere at all"));
        // The same request object is used again and the spy keeps the first answer, so the new one
        // is read with constLast.
        QVERIFY(found.wait());
        QVERIFY(!found.constLast().constFirst().value<PlaceAnswer>().ok);
    }
};

// Supplies the main function with an application object. The moc output is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_Providers)
#include "tst_providers_net.moc"
