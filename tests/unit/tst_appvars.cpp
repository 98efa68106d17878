// The global state: start-up on a first run and on later runs, the
// background position listener fed by a real NMEA source, the network type,
// the build settings and their overrides, and the small text helpers.

#include "app/Settings.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/MySO.h"
#include "speech/Speech.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QGeoPositionInfoSource>
#include <QStandardPaths>
#include <QTest>

#include <tuple>

namespace {

// XORs the bytes of the body alone, without '$' and '*', and writes the sum as two upper-case hex
// digits. The body "AB" gives 0x41 ^ 0x42 = 3, padded to "03", so the sentence is "$AB*03" and CR
// LF. Without the padding a sum below 16 would have one digit.
QByteArray nmea(const QByteArray &body)
{
    quint8 sum = 0;
    for (char c : body)
        sum ^= quint8(c);
    return '$' + body + '*' + QByteArray::number(sum, 16).toUpper().rightJustified(2, '0') + "\r\n";
}

/** Three fixes in Vienna one second apart, HDOP 1.5: a recording the NMEA source replays. */
QString writeRecording(const QString &dir)
{
    // The times run 100000.00, 100001.00, 100002.00. NMEA writes degrees and minutes together:
    // 4812.5100 is 48 + 12.51 / 60 = 48.2085 north, and 01622.3860 is 16 + 22.386 / 60 = 16.3731
    // east. RMC carries the date and GGA the HDOP, so a fix with both needs the pair.
    QByteArray text;
    for (int s = 0; s < 3; ++s) {
        const QByteArray t = "1000" + QByteArray::number(s).rightJustified(2, '0') + ".00";
        text += nmea("GPRMC," + t + ",A,4812.5100,N,01622.3860,E,0.0,0.0,010524,,,A");
        text += nmea("GPGGA," + t + ",4812.5100,N,01622.3860,E,1,08,1.5,180.0,M,40.0,M,,");
    }
    // A file that cannot be opened and a short write both give an empty path, which the callers
    // check before they point the source at it.
    const QString path = dir + QStringLiteral("/vienna.nmea");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size()) return QString();
    return path;
}

} // namespace

// AppVars is global, so each test function creates a TestEnv before it touches that state; the
// constructor resets it and the destructor resets it again. The _data functions only fill tables
// and need none.
class tst_AppVars : public QObject {
    Q_OBJECT

private slots:
    void firstStartRestoresAndWritesNothing();
    void laterStartRestoresTheStore();
    void backgroundListenerTakesEveryReading();
    void backgroundListenerKeepsTheAccuracyWhenNoneIsKnown();
    void resetOpensTheStoreAnew();
    void checkNetwork_data();
    void checkNetwork();
    void networkChangeIsFollowed();
    void settingsLookupOrder();
    void speechBridgeIsMadeOnce();
    void reverseString_data();
    void reverseString();
};

void tst_AppVars::firstStartRestoresAndWritesNothing()
{
    TestEnv env;
    env.set("POSITION_SOURCE", "none");
    // std::tuple deduces value types here, so each call takes a copy of the state. With
    // references, the comparison after start() would compare the state with itself.
    const auto settings = [] {
        return std::tuple(AppVars::startcounter, AppVars::notification_intervall,
                          AppVars::can_show_rec, AppVars::darken, AppVars::backgroundurl);
    };
    const auto position = [] {
        return std::tuple(AppVars::letztlat, AppVars::letztlon, AppVars::letztacc);
    };
    const auto settingsBefore = settings();
    const auto positionBefore = position();
    AppVars::start();

    // Nothing is restored: the settings are as they were, no positions, no
    // own pictures, no language.
    QVERIFY(settings() == settingsBefore);
    QVERIFY(AppVars::positionarr.isEmpty());
    QVERIFY(AppVars::background_array_own.isEmpty());
    QVERIFY(AppVars::current_Language.isEmpty()); // the device decides later
    QCOMPARE(AppVars::background_array,
             QStringList({"assets/bg/0.jpg", "assets/bg/1.jpg", "assets/bg/2.jpg",
                          "assets/bg/3.jpg", "assets/bg/4.jpg"}));

    // No sensor: no listener, no reading taken, the position as it was.
    QVERIFY(AppVars::positionListener() == nullptr);
    QVERIFY(!AppVars::geo_ok);
    QVERIFY(position() == positionBefore);

    // Start-up reads the store but writes nothing (that comes after the privacy notice).
    QVERIFY(!QFile::exists(env.storeFile()));
}

// A round trip: the state is filled in memory, saved with speicherSO(), wiped, and then brought
// back by start(). The second position is a fresh record with nothing set, so the count of 2 also
// shows that such a record is kept.
void tst_AppVars::laterStartRestoresTheStore()
{
    TestEnv env;
    env.set("POSITION_SOURCE", "none");
    PositionVO p;
    p.adresse = QStringLiteral("Stephansplatz 1\n 1010 Wien");
    p.letztlat = 48.2085;
    AppVars::stateForTests().positionarr = {p, PositionVO()};
    AppVars::stateForTests().startcounter = 4;
    AppVars::stateForTests().current_Language = QStringLiteral("de");
    AppVars::stateForTests().darken = 0.1;
    AppVars::stateForTests().background_array_own = {QStringLiteral("/own/1.jpg")};
    QVERIFY(AppVars::speicherSO());

    // Without this reset the checks below would find the values just set in memory and prove
    // nothing about the store.
    AppVars::resetForTests();
    AppVars::start();
    QCOMPARE(AppVars::startcounter, 4);
    QCOMPARE(AppVars::current_Language, QStringLiteral("de"));
    QCOMPARE(AppVars::darken, 0.1);
    QCOMPARE(AppVars::background_array_own, QStringList{QStringLiteral("/own/1.jpg")});
    QCOMPARE(AppVars::positionarr.size(), 2);
    QVERIFY(AppVars::stateForTests().positionarr[0] == p);
    QCOMPARE(AppVars::background_array.size(), 5); // built-in pictures are never stored
}

void tst_AppVars::backgroundListenerTakesEveryReading()
{
    TestEnv env;
    const QString recording = writeRecording(env.home());
    QVERIFY(!recording.isEmpty());
    // Both settings have to be in place before start(), which is where the listener comes from.
    env.set("POSITION_SOURCE", "nmea:" + recording.toUtf8());
    env.set("NMEA_UERE", "4");
    AppVars::start();

    QGeoPositionInfoSource *listener = AppVars::positionListener();
    QVERIFY(listener != nullptr);
    QVERIFY(listener->updateInterval() >= 100);
    // The macro keeps the event loop running while it waits, which the source needs to replay the
    // recording. The three fixes share place and HDOP, so the values below are the same however
    // many have arrived by then.
    QTRY_VERIFY_WITH_TIMEOUT(AppVars::geo_ok, 5000);
    // Compared as text with four decimals, because the source converts minutes to degrees and the
    // result need not be exactly the double 48.2085.
    QCOMPARE(QString::number(AppVars::letztlat, 'f', 4), QStringLiteral("48.2085"));
    QCOMPARE(QString::number(AppVars::letztlon, 'f', 4), QStringLiteral("16.3731"));
    // QtPositioning's accuracy: 2 x HDOP x the configured range error.
    QCOMPARE(AppVars::letztacc, 2 * 1.5 * 4);

    // A reading without accuracy keeps the last one.
    AppVars::onBackgroundReading(1, 2, 3);
    // The direct call passes 3 as the accuracy, which takes the place of the 12 from the
    // recording. No event loop runs between the call and this check, so a further replayed fix
    // cannot come in between.
    QCOMPARE(AppVars::letztacc, 3.0);
}

void tst_AppVars::backgroundListenerKeepsTheAccuracyWhenNoneIsKnown()
{
    TestEnv env;
    const QString recording = writeRecording(env.home());
    QVERIFY(!recording.isEmpty());
    env.set("POSITION_SOURCE", "nmea:" + recording.toUtf8());
    env.set("NMEA_UERE", "0"); // no range error: the source knows no accuracy
    AppVars::start();
    QTRY_VERIFY_WITH_TIMEOUT(AppVars::geo_ok, 5000);
    // The latitude shows that a fix was really taken; otherwise an unchanged accuracy would say
    // nothing.
    QCOMPARE(QString::number(AppVars::letztlat, 'f', 4), QStringLiteral("48.2085"));
    // This 12 is not computed from the fix: 2 x 1.5 x 0 would be 0. It is the value `letztacc`
    // held before the reading, although it happens to equal the result in the test above.
    QCOMPARE(AppVars::letztacc, 12.0);
}

void tst_AppVars::resetOpensTheStoreAnew()
{
    // Declared outside the block because the path has to outlive the first TestEnv.
    QString first;
    {
        TestEnv env;
        QVERIFY(AppVars::speicherSO());
        first = AppVars::mySO().path();
        QCOMPARE(first, env.storeFile());
    }
    // The first TestEnv is gone by now and its destructor has reset AppVars. This one has another
    // temporary home, so a store object left open from before would still show the old path, and
    // the data saved there.
    TestEnv env;
    QCOMPARE(AppVars::mySO().path(), env.storeFile());
    QVERIFY(AppVars::mySO().path() != first);
    QVERIFY(!AppVars::mySO().daten_vorhanden());
}

// Without a service to ask, the old value stays. Otherwise the medium decides when online, and
// offline gives "none" in mobile mode but "wifi" in web mode. Where a change is expected, `before`
// differs from `expected`, so a checkNetwork() that did nothing would fail those rows.
void tst_AppVars::checkNetwork_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("canAsk");
    QTest::addColumn<bool>("online");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("expected");

    // The kinds travel through the table as int, a type QTest can fetch without a metatype
    // declaration; checkNetwork() casts them back.
    const int none = int(platform::Network::Kind::None);
    const int mobile = int(platform::Network::Kind::Mobile);
    const int wifi = int(platform::Network::Kind::Wifi);
    QTest::newRow("phone offline") << "mobile" << true << false << none << "wifi"
                                   << "none";
    QTest::newRow("phone on mobile data") << "mobile" << true << true << mobile << "none"
                                          << "mobile";
    QTest::newRow("phone on wifi") << "mobile" << true << true << wifi << "none"
                                   << "wifi";
    QTest::newRow("desktop offline gives wifi") << "web" << true << false << none << "none"
                                                << "wifi";
    QTest::newRow("desktop on wifi") << "web" << true << true << wifi << "none"
                                     << "wifi";
    QTest::newRow("desktop on mobile data") << "web" << true << true << mobile << "none"
                                            << "mobile";
    QTest::newRow("no device service keeps mobile")
        << "mobile" << false << false << none << "mobile"
        << "mobile";
    // The double says online on wifi here, yet "none" has to stay: with `canAsk` false its other
    // values must not count.
    QTest::newRow("no device service keeps none on desktop")
        << "web" << false << true << wifi << "none"
        << "none";
}

void tst_AppVars::checkNetwork()
{
    TestEnv env;
    QFETCH(QString, mode);
    QFETCH(bool, canAsk);
    QFETCH(bool, online);
    QFETCH(int, kind);
    QFETCH(QString, before);
    QFETCH(QString, expected);
    // Any text but "web" selects mobile mode, so a misspelt mode in a new row would go unnoticed.
    AppVars::stateForTests().mode =
        mode == QLatin1String("web") ? AppVars::Mode::Web : AppVars::Mode::Mobile;
    AppVars::stateForTests().network = before;
    env.fakes.network->canAsk = canAsk;
    env.fakes.network->online = online;
    env.fakes.network->medium = platform::Network::Kind(kind);
    AppVars::checkNetwork();
    QCOMPARE(AppVars::network, expected);
}

void tst_AppVars::networkChangeIsFollowed()
{
    TestEnv env;
    AppVars::stateForTests().mode = AppVars::Mode::Mobile;
    // The test makes this connection itself. The comparisons follow change() directly with no
    // event loop between, so the signal has to reach checkNetwork() within the call, when the
    // double already holds the new values.
    QObject::connect(env.fakes.network, &platform::Network::reachabilityChanged,
                     [] { AppVars::checkNetwork(); });
    env.fakes.network->change(true, platform::Network::Kind::Mobile);
    QCOMPARE(AppVars::network, QStringLiteral("mobile"));
    // Going offline after "mobile" shows that the old value is dropped and not kept, as mobile
    // mode requires.
    env.fakes.network->change(false, platform::Network::Kind::None);
    QCOMPARE(AppVars::network, QStringLiteral("none"));
    env.fakes.network->change(true, platform::Network::Kind::Wifi);
    QCOMPARE(AppVars::network, QStringLiteral("wifi"));
}

void tst_AppVars::settingsLookupOrder()
{
    TestEnv env;
    // Asked only after TestEnv exists, since its home folder and Qt's test mode decide where this
    // location is. Earlier, it could be the developer's own config folder.
    const QString confDir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QVERIFY(QDir().mkpath(confDir));
    {
        // The inner block closes the file, and so flushes it, before the reload reads it.
        QFile conf(confDir + QStringLiteral("/pinvale.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("MAPS_URL=https://maps.conf.example\n"
                   "PHOTOMAPS_URL=https://photo.conf.example\n"
                   "DOWNLOAD_URL=https://dl.example/get?a=1,b=2\n");
    }
    // A file written by hand needs this call; env.set() and env.unset() below reload by
    // themselves.
    Settings::reload();

    // The build's values, where nothing overrides them.
    QCOMPARE(Settings::value("NMEA_UERE"), Settings::buildDefault("NMEA_UERE"));
    QCOMPARE(AppVars::market_Url(), Settings::buildDefault("MARKET_URL"));
    QCOMPARE(AppVars::serverpic_folder(), Settings::buildDefault("SERVERPIC_FOLDER"));
    // An unknown name gives an empty text from both lookups and is not an error.
    QVERIFY(Settings::buildDefault("NO_SUCH_SETTING").isEmpty());
    QVERIFY(Settings::value("NO_SUCH_SETTING").isEmpty());

    // pinvale.conf over the build, a comma in a link included.
    QCOMPARE(AppVars::photomaps_Url(), QStringLiteral("https://photo.conf.example"));
    // The link has '=' signs of its own, so its line may be split only at the first one.
    QCOMPARE(AppVars::downloadUrl(), QStringLiteral("https://dl.example/get?a=1,b=2"));
    QCOMPARE(AppVars::maps_Url(), QStringLiteral("https://maps.conf.example"));

    // The environment over both.
    env.set("MAPS_URL", "https://maps.env.example");
    QCOMPARE(AppVars::maps_Url(), QStringLiteral("https://maps.env.example"));
    // Removing the variable has to uncover the value from pinvale.conf, not the build's.
    env.unset("MAPS_URL");
    QCOMPARE(AppVars::maps_Url(), QStringLiteral("https://maps.conf.example"));
}

void tst_AppVars::speechBridgeIsMadeOnce()
{
    TestEnv env;
    Speech *first = AppVars::spu();
    QVERIFY(first != nullptr);
    // Compares the pointers: a second call has to return the same object, not an equal one.
    QCOMPARE(AppVars::spu(), first);
    QVERIFY(!first->speech_is_Supported()); // no native recogniser on a desktop
}

// In the last row the expected literal is split before its "a": a hex escape takes in every hex
// digit that follows, and "a" is one, so in one piece it would become part of the escape.
void tst_AppVars::reverseString_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("one") << QStringLiteral("a") << QStringLiteral("a");
    QTest::newRow("word") << QStringLiteral("bild.jpg") << QStringLiteral("gpj.dlib");
    QTest::newRow("umlaut") << QStringLiteral("Größe") << QStringLiteral("eßörG");
    // 16-bit units one by one: a surrogate pair comes out swapped, not kept whole.
    QTest::newRow("surrogate pair") << QString::fromUtf16(u"a\xD83D\xDE00")
                                    << QString::fromUtf16(u"\xDE00\xD83D"
                                                          "a");
}

void tst_AppVars::reverseString()
{
    TestEnv env;
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(AppVars::reverse_String(in), out);
    // Reversing twice restores any text, the surrogate pair too, since its two units are swapped
    // back.
    QCOMPARE(AppVars::reverse_String(AppVars::reverse_String(in)), in);
}

// Supplies main() with the application object the event loop needs. The moc include below it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_AppVars)
#include "tst_appvars.moc"
