// The desktop position sensor: which POSITION_SOURCE values give a sensor,
// and that recorded files, sockets and serial ports deliver readings with
// the accuracy the app relies on (2 x HDOP x UERE) through QtPositioning.

#include "support/NmeaFeed.h"
#include "support/TestEnv.h"

#include "platform/Platform.h"

#include <QGeoPositionInfoSource>
#include <QSignalSpy>
#include <QTest>

#include <QFile>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Turns the recorded signals into one number per reading, in arrival order. A reading without the
// accuracy attribute becomes -1 instead of being dropped, so the list keeps its length and a
// missing accuracy shows up as a mismatch at its own place.
QList<double> accuracies(const QSignalSpy &spy)
{
    QList<double> out;
    for (const QList<QVariant> &args : spy) {
        const auto info = args.first().value<QGeoPositionInfo>();
        out.append(info.hasAttribute(QGeoPositionInfo::HorizontalAccuracy)
                       ? info.attribute(QGeoPositionInfo::HorizontalAccuracy)
                       : -1);
    }
    return out;
}

} // namespace

// Each test builds a sensor from a source string, asks it for a subscription with create() and
// watches positionUpdated. The number after the source string is the UERE factor of the expected
// accuracies: HDOP 8 with factor 5 gives 2 x 8 x 5 = 80 metres.
class TestPositions : public QObject {
    Q_OBJECT
private slots:
    void sourcesWithoutSensor_data();
    void sourcesWithoutSensor();
    void recordingGivesEachSubscriptionItsOwnReplay();
    void socketDeliversEachReadingWhenPushed();
    void serialPortDeliversReadings();
    void serialPortTakesTheLineSpeedOfTheSetting_data();
    void serialPortTakesTheLineSpeedOfTheSetting();
    void pipeGivesNoSensor();
};

void TestPositions::sourcesWithoutSensor_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("none") << QStringLiteral("none");
    QTest::newRow("unknown kind") << QStringLiteral("gpsd://localhost");
    QTest::newRow("nmea without target") << QStringLiteral("nmea:");
    QTest::newRow("missing recording") << QStringLiteral("nmea:/nonexistent/drive.nmea");
    QTest::newRow("socket without port") << QStringLiteral("nmea:socket://127.0.0.1");
}

void TestPositions::sourcesWithoutSensor()
{
    QFETCH(QString, source);
    TestEnv env;
    const auto sensor = platform::createPositionSensor(source, 5);
    // An unusable source still yields a sensor object. The refusal shows in isSupported() and in
    // create() returning null, so callers have to check those and not the sensor pointer.
    QVERIFY(sensor);
    QVERIFY(!sensor->isSupported());
    QObject owner;
    QCOMPARE(sensor->create(&owner), nullptr);
}

// The background listener and the request screen each subscribe; each must
// see the whole recording from its start, at the recording's pace.
void TestPositions::recordingGivesEachSubscriptionItsOwnReplay()
{
    TestEnv env;
    const QString path = env.home() + QStringLiteral("/drive.nmea");
    // The HDOP values 8, 5 and 4.5 with factor 5 give the 80, 50 and 45 metres compared below.
    QVERIFY(NmeaFeed::writeFile(path, NmeaFeed::series(53.3385, -6.2376, {8, 5, 4.5}, 100)));
    const auto sensor = platform::createPositionSensor(QStringLiteral("nmea:") + path, 5);
    QVERIFY(sensor->isSupported());

    QObject owner;
    QGeoPositionInfoSource *first = sensor->create(&owner);
    QGeoPositionInfoSource *second = sensor->create(&owner);
    QVERIFY(first && second);
    // Both spies are connected before any updates start, since a spy records only what is emitted
    // after it was attached.
    QSignalSpy a(first, &QGeoPositionInfoSource::positionUpdated);
    QSignalSpy b(second, &QGeoPositionInfoSource::positionUpdated);
    first->startUpdates();
    // The second subscription starts only after the first has delivered two of three readings. If
    // both shared one replay, the second would get just the last reading and never reach three.
    QTRY_COMPARE(a.size(), 2);
    second->startUpdates();
    QTRY_COMPARE(b.size(), 3);
    QCOMPARE(accuracies(a), (QList<double>{80, 50, 45}));
    QCOMPARE(accuracies(b), (QList<double>{80, 50, 45}));
    const auto info = b.first().first().value<QGeoPositionInfo>();
    // Compared with a tolerance because the coordinates travel through text; 1e-6 degrees of
    // latitude is about 11 centimetres. The plus sign in the next check belongs to a western,
    // negative longitude.
    QVERIFY(qAbs(info.coordinate().latitude() - 53.3385) < 1e-6);
    QVERIFY(qAbs(info.coordinate().longitude() + 6.2376) < 1e-6);
}

void TestPositions::socketDeliversEachReadingWhenPushed()
{
    TestEnv env;
    NmeaFeed feed;
    // With factor 3, the HDOP values 5 and 2 below become 2 x 5 x 3 = 30 and 2 x 2 x 3 = 12
    // metres.
    const auto sensor = platform::createPositionSensor(feed.positionSource(), 3);
    QVERIFY(sensor->isSupported());
    QObject owner;
    QGeoPositionInfoSource *source = sensor->create(&owner);
    QVERIFY(source);
    QSignalSpy spy(source, &QGeoPositionInfoSource::positionUpdated);
    source->startUpdates();
    // Nothing is pushed until the connection is counted, so the result doesn't depend on what
    // happens to sentences sent while nobody listens.
    QVERIFY(feed.waitForClients(1));

    const auto readings = NmeaFeed::series(-33.8568, 151.2153, {5, 2}, 1000);
    feed.push(readings[0]);
    // Waiting after each push proves that a reading is delivered on its own and isn't held back
    // until the next one arrives.
    QTRY_COMPARE(spy.size(), 1);
    feed.push(readings[1]);
    QTRY_COMPARE(spy.size(), 2);
    // A reading repeated before the second was pushed would be second here.
    QCOMPARE(accuracies(spy), (QList<double>{30, 12}));
    const auto info = spy.last().first().value<QGeoPositionInfo>();
    QVERIFY(qAbs(info.coordinate().latitude() + 33.8568) < 1e-6); // south
    QVERIFY(qAbs(info.coordinate().longitude() - 151.2153) < 1e-6);

    delete source; // the subscription's connection ends with it
    // The feed learns of the closed connection through the event loop, so the count is polled
    // instead of being read once.
    QTRY_COMPARE(feed.clients(), 0);
}

// A receiver on a serial port, played here by a pseudo terminal.
void TestPositions::serialPortDeliversReadings()
{
    TestEnv env;
    // O_NOCTTY keeps the terminal from becoming the controlling terminal of the test process. The
    // other end can be opened only after grantpt() and unlockpt() have succeeded.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        QSKIP("no pseudo terminals on this machine");
    // ptsname() returns a static buffer that a later call may overwrite, so the name is copied
    // into a QString at once.
    const QString port = QString::fromLocal8Bit(ptsname(master));
    const auto sensor = platform::createPositionSensor(QStringLiteral("nmea:") + port, 5);
    QVERIFY(sensor->isSupported());
    QObject owner;
    QGeoPositionInfoSource *source = sensor->create(&owner);
    QVERIFY(source);
    QSignalSpy spy(source, &QGeoPositionInfoSource::positionUpdated);
    source->startUpdates();

    int sent = 0;
    for (const NmeaFeed::Reading &r : NmeaFeed::series(47.3769, 8.5417, {3, 1.5}, 1000)) {
        const QByteArray bytes = NmeaFeed::sentences(r);
        // The whole block must be accepted in one write; a short count would leave a cut-off
        // sentence and fails here instead of as a timeout below.
        QCOMPARE(::write(master, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
        ++sent;
        QTRY_COMPARE(spy.size(), sent);
    }
    QCOMPARE(accuracies(spy), (QList<double>{30, 15}));
    // The subscription goes before the master end is closed, because closing the master first
    // would hang up the line under a port still in use.
    delete source;
    ::close(master);
}

void TestPositions::serialPortTakesTheLineSpeedOfTheSetting_data()
{
    // The setting and the expected value need separate columns: the termios constants are codes
    // that need not equal the number of bauds. The row with 0 expects the default speed.
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("expected");
    QTest::newRow("NMEA 0183") << 4800 << int(B4800);
    QTest::newRow("faster receiver") << 38400 << int(B38400);
    QTest::newRow("no number keeps 4800") << 0 << int(B4800);
}

void TestPositions::serialPortTakesTheLineSpeedOfTheSetting()
{
    QFETCH(int, baud);
    QFETCH(int, expected);
    TestEnv env;
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        QSKIP("no pseudo terminals on this machine");
    const QString port = QString::fromLocal8Bit(ptsname(master));
    const auto sensor = platform::createPositionSensor(QStringLiteral("nmea:") + port, 5, baud);
    QObject owner;
    // Updates are never started here, so the line settings must already be in place when create()
    // returns.
    QGeoPositionInfoSource *source = sensor->create(&owner);
    QVERIFY(source);
    // The line settings belong to the terminal, so another descriptor of it sees them.
    const int other = ::open(QFile::encodeName(port).constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    QVERIFY(other >= 0);
    termios tio{};
    // Read while the subscription still exists, so these are the settings it works with.
    QCOMPARE(::tcgetattr(other, &tio), 0);
    QCOMPARE(int(cfgetispeed(&tio)), expected);
    // CSIZE is a mask of several bits, so the masked value is compared with CS8. Together with the
    // next two checks this pins eight data bits, no parity and one stop bit.
    QCOMPARE(int(tio.c_cflag & CSIZE), int(CS8));
    QVERIFY(!(tio.c_cflag & PARENB));
    QVERIFY(!(tio.c_cflag & CSTOPB));
    ::close(other);
    delete source;
    ::close(master);
}

void TestPositions::pipeGivesNoSensor()
{
    // A pipe has no line settings and no pace of its own: it is refused
    // rather than read as a port or replayed as a recording.
    TestEnv env;
    const QString path = env.home() + QStringLiteral("/gps.fifo");
    // No writer ever opens this pipe, so a blocking open for reading would hang the test. The
    // source has to be refused without waiting for data.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const auto sensor = platform::createPositionSensor(QStringLiteral("nmea:") + path, 5);
    QVERIFY(sensor);
    QVERIFY(!sensor->isSupported());
}

// The tests need an event loop for signals, sockets and timers but no display, so a core
// application is enough.
QTEST_GUILESS_MAIN(TestPositions)
#include "tst_positions_net.moc"
