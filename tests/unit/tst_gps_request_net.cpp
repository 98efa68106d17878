// The position fix and address lookup end to end below the screen: real
// NMEA readings through QtPositioning, real HTTP over loopback to a server
// that answers like the geocoding service.

#include "support/GeocodingServer.h"
#include "support/NmeaFeed.h"
#include "support/TestEnv.h"

#include "Sprache/Lang.h"
#include "VO/PositionVO.h"
#include "app/Settings.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/GPS_Request.h"
#include "platform/Platform.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

using namespace std::chrono_literals;
using Mode = GeocodingServer::Mode;

namespace {

const QString kUere = QStringLiteral("5");
const QString kNoAddress = QStringLiteral("no local query possible.");
const QString kRequesting = QStringLiteral("requesting the Position");
const QString kFound = QStringLiteral("position found");
const QString kCheckInternet = QStringLiteral("Please check your internet connection");

QString accuracy(int metres)
{
    return QStringLiteral("accuracy: %1 meter").arg(metres);
}

// Every message of the debug trace while it lives.
class LogCapture {
public:
    LogCapture()
    {
        s_lines = &m_lines;
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    const QStringList &lines() const { return m_lines; }

private:
    static void handler(QtMsgType, const QMessageLogContext &, const QString &msg)
    {
        if (s_lines) s_lines->append(msg);
    }
    static inline QStringList *s_lines = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous;
};

// One request with everything it emits recorded.
struct Probe {
    GPS_Request gps;
    QStringList texts;
    QSignalSpy done{&gps, &GPS_Request::on_alles_geladen};
    Probe()
    {
        QObject::connect(&gps, &GPS_Request::statusText, &gps,
                         [this](const QString &t) { texts.append(t); });
    }
    bool waitDone(int ms = 5000) { return done.size() > 0 || done.wait(ms); }
};

} // namespace

class TestGpsRequestNet : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void fixFromReadings_data();
    void fixFromReadings();
    void readingWithoutAccuracyIsNotTaken();
    void webModeAsksAtOnceWithoutSensor_data();
    void webModeAsksAtOnceWithoutSensor();
    void answerWithoutAddress_data();
    void answerWithoutAddress();
    void networkFailure_data();
    void networkFailure();
    void stopWhileWaitingForAnswer();
    void stopWhileWaitingForReading();
    void keyIsSentButNeverLogged_data();
    void keyIsSentButNeverLogged();
    void aShortKeyIsRedactedAsTheQueryValueOnly_data();
    void aShortKeyIsRedactedAsTheQueryValueOnly();
    void gpsdRecordings_data();
    void gpsdRecordings();
};

void TestGpsRequestNet::init()
{
    Lang::select_lang(Lang::indexOfCode(QStringLiteral("en")));
}

void TestGpsRequestNet::cleanup()
{
    platform::Platform::configurePositionSource(QStringLiteral("none"), 5);
}

// Readings of a recording (simulation mode, at its own pace) or pushed one by
// one by a live feeder: each shows its accuracy; the first of 45 m or better
// is looked up, exactly once, and nothing after it is read.
void TestGpsRequestNet::fixFromReadings_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<QList<double>>("hdops");
    QTest::addColumn<QStringList>("accuracyTexts");
    QTest::addColumn<double>("acceptedMetres");

    const QStringList three{accuracy(80), accuracy(50), accuracy(45)};
    QTest::newRow("80, 50, 45 m, recorded")
        << false << QList<double>{8, 5, 4.5, 1} << three << 45.0;
    QTest::newRow("80, 50, 45 m, live") << true << QList<double>{8, 5, 4.5, 1} << three << 45.0;
    QTest::newRow("45.4 m shows as 45 but is not taken")
        << true << QList<double>{4.54, 4.5} << QStringList{accuracy(45), accuracy(45)} << 45.0;
    QTest::newRow("first reading good enough")
        << false << QList<double>{1, 8} << QStringList{accuracy(10)} << 10.0;
}

void TestGpsRequestNet::fixFromReadings()
{
    QFETCH(bool, live);
    QFETCH(QList<double>, hdops);
    QFETCH(QStringList, accuracyTexts);
    QFETCH(double, acceptedMetres);

    TestEnv env;
    GeocodingServer server;
    env.set("GEOCODING_URL", server.url().toUtf8());
    AppVars::stateForTests().mode = AppVars::Mode::Mobile;
    AppVars::stateForTests().adresse_unformated = QStringLiteral("Old Street, Old Town");

    const QList<NmeaFeed::Reading> readings = NmeaFeed::series(53.3385, -6.2376, hdops);
    NmeaFeed feed;
    const QString recording = env.home() + QStringLiteral("/fix.nmea");
    QVERIFY(NmeaFeed::writeFile(recording, readings));
    platform::Platform::configurePositionSource(
        live ? feed.positionSource() : QStringLiteral("nmea:") + recording, 5);

    Probe p;
    p.gps.init();
    if (live) {
        QVERIFY(feed.waitForClients(1));
        for (const NmeaFeed::Reading &r : readings) {
            if (!p.gps.isWaitingForReading()) break;
            const qsizetype before = p.texts.size();
            feed.push(r);
            QTRY_VERIFY(p.texts.size() > before);
            // The address is asked for only once the request stops waiting for
            // a reading, so none can be on its way while it still waits.
            if (p.gps.isWaitingForReading()) QVERIFY(server.requests().isEmpty());
        }
    }
    QVERIFY(p.waitDone());

    QStringList expected = accuracyTexts;
    expected << kRequesting << kFound;
    QCOMPARE(p.texts, expected);
    QCOMPARE(p.done.size(), 1);
    QCOMPARE(server.requests().size(), 1);

    // The reading is kept in the request and in the global state, and the
    // query carries exactly its coordinates in shortest form.
    QCOMPARE(AppVars::letztacc, acceptedMetres);
    QCOMPARE(p.gps.letztacc, acceptedMetres);
    QVERIFY(qAbs(AppVars::letztlat - 53.3385) < 1e-6);
    QVERIFY(qAbs(AppVars::letztlon + 6.2376) < 1e-6);
    QCOMPARE(p.gps.letztlat, AppVars::letztlat);
    QCOMPARE(p.gps.letztlon, AppVars::letztlon);
    const GeocodingServer::Request &r = server.requests().first();
    QCOMPARE(r.method, QByteArray("GET"));
    QCOMPARE(r.path, QStringLiteral("/maps/api/geocode/xml"));
    QCOMPARE(r.query.queryItemValue(QStringLiteral("latlng")),
             PositionFormat::shortestDecimal(AppVars::letztlat) + QLatin1Char(',') +
                 PositionFormat::shortestDecimal(AppVars::letztlon));
    QCOMPARE(r.query.queryItemValue(QStringLiteral("language")), QStringLiteral("en"));
    QCOMPARE(r.query.queryItemValue(QStringLiteral("sensor")), QStringLiteral("false"));
    QVERIFY(!r.query.hasQueryItem(QStringLiteral("key")));
    QCOMPARE(r.query.queryItems().size(), 3);

    const QString f = GeocodingServer::defaultPlaces().first().formattedAddress;
    QCOMPARE(AppVars::adresse_unformated, f);
    QCOMPARE(AppVars::adresse,
             QStringLiteral("8 Merrion Square N\n Dublin 2\n D02 XK12\n Ireland"));

    // The subscription has ended: its source is gone (a recording is read no
    // further), the feeder's reader hangs up, and a better reading pushed
    // afterwards reaches nobody.
    QVERIFY(!p.gps.hasSensor());
    if (live) QTRY_COMPARE(feed.clients(), 0);
    feed.push(NmeaFeed::series(50.0, 8.0, {0.5}, 0, readings.last().utc.addSecs(1)).first());
    QCoreApplication::processEvents();
    QCOMPARE(p.texts, expected);
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(AppVars::letztacc, acceptedMetres);
}

// Without a range error the NMEA source cannot tell the accuracy (it reports
// NaN); such readings are not good enough for a lookup.
void TestGpsRequestNet::readingWithoutAccuracyIsNotTaken()
{
    TestEnv env;
    GeocodingServer server;
    env.set("GEOCODING_URL", server.url().toUtf8());
    AppVars::stateForTests().mode = AppVars::Mode::Mobile;
    NmeaFeed feed;
    platform::Platform::configurePositionSource(feed.positionSource(), 0);

    LogCapture log;
    Probe p;
    p.gps.init();
    QVERIFY(feed.waitForClients(1));
    for (const NmeaFeed::Reading &r : NmeaFeed::series(53.3385, -6.2376, {1, 0.5}))
        feed.push(r);
    // Both readings have reached the request, which passed them over.
    QTRY_COMPARE(log.lines().count(QStringLiteral("reading without a horizontal accuracy ignored")),
                 2);
    QVERIFY(p.texts.isEmpty());
    QVERIFY(p.gps.isWaitingForReading());
    QVERIFY(server.requests().isEmpty());
    QCOMPARE(AppVars::letztlat, 53.3385); // untouched default
    QCOMPARE(AppVars::letztacc, 12.0);
}

void TestGpsRequestNet::webModeAsksAtOnceWithoutSensor_data()
{
    QTest::addColumn<bool>("known");
    QTest::addColumn<QString>("latlng");
    QTest::newRow("nothing known: the default position")
        << false << QStringLiteral("53.3385,-6.2376");
    QTest::newRow("last known position") << true << QStringLiteral("48.85837009999999,-0.5");
}

void TestGpsRequestNet::webModeAsksAtOnceWithoutSensor()
{
    QFETCH(bool, known);
    QFETCH(QString, latlng);

    TestEnv env;
    GeocodingServer server;
    env.set("GEOCODING_URL", server.url().toUtf8());
    NmeaFeed feed; // a sensor is configured, and must not be asked
    platform::Platform::configurePositionSource(feed.positionSource(), 5);
    AppVars::stateForTests().mode = AppVars::Mode::Web;
    if (known) {
        AppVars::stateForTests().letztlat = 48.85837009999999;
        AppVars::stateForTests().letztlon = -0.5;
        AppVars::stateForTests().letztacc = 30;
    }
    const double lat = AppVars::letztlat, lon = AppVars::letztlon, acc = AppVars::letztacc;

    Probe p;
    p.gps.init();
    QCOMPARE(p.texts, QStringList{kRequesting}); // sent at once, before any event
    QCOMPARE(p.gps.letztlat, lat);
    QCOMPARE(p.gps.letztlon, lon);
    QCOMPARE(p.gps.letztacc, acc);
    QVERIFY(p.waitDone());
    QCOMPARE(p.texts, (QStringList{kRequesting, kFound}));
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().first().query.queryItemValue(QStringLiteral("latlng")), latlng);
    QCOMPARE(AppVars::adresse_unformated,
             GeocodingServer::defaultPlaces().first().formattedAddress);
    // The position state stays as it was, and no sensor was opened.
    QCOMPARE(AppVars::letztlat, lat);
    QCOMPARE(AppVars::letztacc, acc);
    QVERIFY(!p.gps.hasSensor());
    QCOMPARE(feed.clients(), 0);
}

// Answers that arrive but hold no usable address: the no-address text, the
// status line keeps "requesting the Position", the earlier one-line address
// stays, and the lookup ends.
void TestGpsRequestNet::answerWithoutAddress_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QString>("urlSuffix");
    QTest::newRow("ZERO_RESULTS") << Mode::ZeroResults << QString();
    QTest::newRow("REQUEST_DENIED") << Mode::RequestDenied << QString();
    QTest::newRow("garbage") << Mode::Garbage << QString();
    QTest::newRow("truncated XML") << Mode::Truncated << QString();
    QTest::newRow("oversized, length declared") << Mode::Oversized << QString();
    QTest::newRow("oversized, length not declared") << Mode::OversizedUndeclared << QString();
    QTest::newRow("HTTP 404 page") << Mode::Ok << QStringLiteral("/elsewhere");
}

void TestGpsRequestNet::answerWithoutAddress()
{
    QFETCH(Mode, mode);
    QFETCH(QString, urlSuffix);

    TestEnv env;
    GeocodingServer server;
    server.setMode(mode);
    env.set("GEOCODING_URL", (server.url() + urlSuffix).toUtf8());
    AppVars::stateForTests().mode = AppVars::Mode::Web;
    AppVars::stateForTests().adresse = QStringLiteral("Old Street\n Old Town");
    AppVars::stateForTests().adresse_unformated = QStringLiteral("Old Street, Old Town");

    Probe p;
    p.gps.init();
    QVERIFY(p.waitDone(10000));
    QCOMPARE(p.texts, QStringList{kRequesting});
    QCOMPARE(AppVars::adresse, kNoAddress);
    QCOMPARE(AppVars::adresse_unformated, QStringLiteral("Old Street, Old Town"));
    // A second report would be queued behind the first by now.
    QCoreApplication::processEvents();
    QCOMPARE(p.done.size(), 1);
}

void TestGpsRequestNet::networkFailure_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("server never answers") << QStringLiteral("stall");
    QTest::newRow("connection refused") << QStringLiteral("refused");
    QTest::newRow("service address is no web address") << QStringLiteral("bad-url");
}

void TestGpsRequestNet::networkFailure()
{
    QFETCH(QString, how);

    TestEnv env;
    GeocodingServer server;
    server.setMode(Mode::Stall);
    QString url = server.url();
    if (how == QLatin1String("refused")) {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        url = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
        closed.close();
    } else if (how == QLatin1String("bad-url")) {
        url = QStringLiteral("ftp://127.0.0.1:21");
    }
    env.set("GEOCODING_URL", url.toUtf8());
    AppVars::stateForTests().mode = AppVars::Mode::Web;
    AppVars::stateForTests().adresse_unformated = QStringLiteral("Old Street, Old Town");

    Probe p;
    p.gps.setAnswerTimeout(300ms);
    p.gps.init();
    QVERIFY(p.waitDone());
    QCOMPARE(p.texts, (QStringList{kRequesting, kCheckInternet}));
    QCOMPARE(AppVars::adresse, kNoAddress);
    QCOMPARE(AppVars::adresse_unformated, QStringLiteral("Old Street, Old Town"));
    if (how == QLatin1String("stall")) {
        QCOMPARE(server.requests().size(), 1);
        QTRY_COMPARE(server.openConnections(), 0); // the client gave up and hung up
    }
    // A second report would be queued behind the first by now.
    QCoreApplication::processEvents();
    QCOMPARE(p.done.size(), 1);
}

// Leaving the request screen ends the request: an answer that comes later
// changes nothing and is not reported.
void TestGpsRequestNet::stopWhileWaitingForAnswer()
{
    TestEnv env;
    GeocodingServer server;
    server.setAnswerDelay(200);
    env.set("GEOCODING_URL", server.url().toUtf8());
    AppVars::stateForTests().mode = AppVars::Mode::Web;
    AppVars::stateForTests().adresse = QStringLiteral("Old Street\n Old Town");
    AppVars::stateForTests().adresse_unformated = QStringLiteral("Old Street, Old Town");

    Probe p;
    p.gps.init();
    QVERIFY(server.waitForRequests(1));
    p.gps.stop();
    // The request hangs up, so the answer the server sends later has no
    // connection to come back on.
    QTRY_COMPARE(server.openConnections(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(p.texts, QStringList{kRequesting});
    QCOMPARE(p.done.size(), 0);
    QCOMPARE(AppVars::adresse, QStringLiteral("Old Street\n Old Town"));
    QCOMPARE(AppVars::adresse_unformated, QStringLiteral("Old Street, Old Town"));
}

void TestGpsRequestNet::stopWhileWaitingForReading()
{
    TestEnv env;
    GeocodingServer server;
    env.set("GEOCODING_URL", server.url().toUtf8());
    AppVars::stateForTests().mode = AppVars::Mode::Mobile;
    NmeaFeed feed;
    platform::Platform::configurePositionSource(feed.positionSource(), 5);
    const auto readings = NmeaFeed::series(52.52, 13.405, {8, 1});

    Probe p;
    p.gps.init();
    QVERIFY(feed.waitForClients(1));
    feed.push(readings[0]);
    QTRY_COMPARE(p.texts, QStringList{accuracy(80)});
    p.gps.stop();
    QTRY_COMPARE(feed.clients(), 0);
    feed.push(readings[1]); // reaches no reader
    QCoreApplication::processEvents();
    QCOMPARE(p.texts, QStringList{accuracy(80)});
    QCOMPARE(p.done.size(), 0);
    QVERIFY(server.requests().isEmpty());
    QCOMPARE(AppVars::letztlat, 53.3385);
}

// A key is sent when one is set (the real service refuses requests without
// one), in the query where the service reads it, and appears nowhere in the
// debug trace, whatever the road of the answer.
void TestGpsRequestNet::keyIsSentButNeverLogged_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QString>("urlSuffix");
    QTest::addColumn<QString>("lastText");
    QTest::newRow("found") << Mode::Ok << QString() << kFound;
    QTest::newRow("refused") << Mode::RequestDenied << QString() << kRequesting;
    QTest::newRow("HTTP 404 page") << Mode::Ok << QStringLiteral("/elsewhere") << kRequesting;
    QTest::newRow("time-out") << Mode::Stall << QString() << kCheckInternet;
}

void TestGpsRequestNet::keyIsSentButNeverLogged()
{
    QFETCH(Mode, mode);
    QFETCH(QString, urlSuffix);
    QFETCH(QString, lastText);

    TestEnv env;
    GeocodingServer server;
    server.setMode(mode);
    const QString key = QStringLiteral("AIzaSy+Test/Key=42&x");
    env.set("GEOCODING_URL", (server.url() + urlSuffix).toUtf8());
    env.set("GEOCODING_KEY", key.toUtf8());
    AppVars::stateForTests().mode = AppVars::Mode::Web;

    LogCapture log;
    {
        Probe p;
        p.gps.setAnswerTimeout(300ms);
        p.gps.init();
        QVERIFY(p.waitDone());
        QCOMPARE(p.texts.last(), lastText);
    }
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(
        server.requests().first().query.queryItemValue(QStringLiteral("key"), QUrl::FullyDecoded),
        key);

    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(key));
    QVERIFY(!log.lines().isEmpty());
    bool sawRequestLine = false;
    for (const QString &line : log.lines()) {
        QVERIFY2(!line.contains(key) && !line.contains(encoded, Qt::CaseInsensitive) &&
                     !line.contains(QLatin1String("AIzaSy")),
                 qPrintable(line));
        sawRequestLine |=
            line.contains(QLatin1String("latlng=")) && line.contains(QLatin1String("key=REDACTED"));
    }
    QVERIFY2(sawRequestLine, qPrintable(log.lines().join(QLatin1Char('\n'))));
}

// A key of one or two letters also occurs inside other words ("key",
// "latlng", a host name): the trace hides it as the value of the query item
// and leaves every other text as it was.
void TestGpsRequestNet::aShortKeyIsRedactedAsTheQueryValueOnly_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<Mode>("mode");
    QTest::newRow("k, found") << QStringLiteral("k") << Mode::Ok;
    QTest::newRow("e, refused") << QStringLiteral("e") << Mode::RequestDenied;
    QTest::newRow("la, time-out") << QStringLiteral("la") << Mode::Stall;
}

void TestGpsRequestNet::aShortKeyIsRedactedAsTheQueryValueOnly()
{
    QFETCH(QString, key);
    QFETCH(Mode, mode);
    TestEnv env;
    GeocodingServer server;
    server.setMode(mode);
    env.set("GEOCODING_URL", server.url().toUtf8());
    env.set("GEOCODING_KEY", key.toUtf8());
    AppVars::stateForTests().mode = AppVars::Mode::Web;

    LogCapture log;
    {
        Probe p;
        p.gps.setAnswerTimeout(300ms);
        p.gps.init();
        QVERIFY(p.waitDone());
    }
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().first().query.queryItemValue(QStringLiteral("key")), key);
    const QString get = QStringLiteral("GET \"") + server.url() +
                        QStringLiteral("/maps/api/geocode/xml?latlng=%1,%2&language=en&sensor="
                                       "false&key=REDACTED\"")
                            .arg(PositionFormat::shortestDecimal(AppVars::letztlat),
                                 PositionFormat::shortestDecimal(AppVars::letztlon));
    QVERIFY2(log.lines().contains(get), qPrintable(log.lines().join(QLatin1Char('\n'))));
    for (const QString &line : log.lines())
        QVERIFY2(line.count(QLatin1String("REDACTED")) == line.count(QLatin1String("key=REDACTED")),
                 qPrintable(line));
}

// Real receivers' recordings: a poor fix that becomes good. The u-blox
// recording has gaps of a minute and more between its fixes, so it is fed
// live as fast as it is read; the Skytraq one is replayed at its own pace.
void TestGpsRequestNet::gpsdRecordings_data()
{
    QTest::addColumn<QString>("log");
    QTest::addColumn<bool>("live");
    QTest::addColumn<QStringList>("accuracyTexts");
    QTest::addColumn<double>("metres");
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    // HDOP 9.97, 9.97, 9.98, 9.99 with 3 satellites, then 2.15 with 5.
    QTest::newRow("u-blox LEA-4H, live")
        << QStringLiteral("ublox-lea-4h.log") << true
        << QStringList{accuracy(100), accuracy(100), accuracy(100), accuracy(100), accuracy(22)}
        << 21.5 << 49.1263555 << -122.71001467;
    // HDOP 5.1, 5.1, then 2.4.
    QTest::newRow("Skytraq, recorded") << QStringLiteral("skytraq-fix.log") << false
                                       << QStringList{accuracy(51), accuracy(51), accuracy(24)}
                                       << 24.0 << 44.068729932 << -121.31412074;
}

void TestGpsRequestNet::gpsdRecordings()
{
    QFETCH(QString, log);
    QFETCH(bool, live);
    QFETCH(QStringList, accuracyTexts);
    QFETCH(double, metres);
    QFETCH(double, lat);
    QFETCH(double, lon);

    TestEnv env;
    const QString path = NmeaFeed::strippedGpsdLog(log, env.home());
    SKIP_WITHOUT_SHARED_TESTDATA();
    QVERIFY2(!path.isEmpty(), qPrintable(log));
    GeocodingServer server;
    env.set("GEOCODING_URL", server.url().toUtf8());
    AppVars::stateForTests().mode = AppVars::Mode::Mobile;
    NmeaFeed feed;
    platform::Platform::configurePositionSource(
        live ? feed.positionSource() : QStringLiteral("nmea:") + path, 5);

    Probe p;
    p.gps.init();
    if (live) {
        QVERIFY(feed.waitForClients(1));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        feed.pushRaw(f.readAll());
    }
    QVERIFY(p.waitDone(10000));
    QCOMPARE(p.texts, accuracyTexts + QStringList({kRequesting, kFound}));
    QCOMPARE(AppVars::letztacc, metres);
    QVERIFY(qAbs(AppVars::letztlat - lat) < 1e-8);
    QVERIFY(qAbs(AppVars::letztlon - lon) < 1e-8);
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().first().query.queryItemValue(QStringLiteral("latlng")),
             PositionFormat::shortestDecimal(AppVars::letztlat) + QLatin1Char(',') +
                 PositionFormat::shortestDecimal(AppVars::letztlon));
}

QTEST_GUILESS_MAIN(TestGpsRequestNet)
#include "tst_gps_request_net.moc"
