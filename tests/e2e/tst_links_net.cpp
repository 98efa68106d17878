// Positions that reach the app from outside: geo: links (read, and handed to
// the open app over its local socket) and files imported or exported on the
// command line, with and without an open app.

#include "AppHarness.h"
#include "GeocodingServer.h"

#include "Screens/MainScreen_handler.h"
#include "Screens/Places_Screen.h"
#include "Screens/Position_Screen.h"
#include "eigeneKlasse/AppVars.h"
#include "files/FileCommands.h"
#include "files/PositionFiles.h"
#include "links/GeoLink.h"
#include "links/LinkReceiver.h"
#include "myListinlays/Inlay_Positions_neu.h"
#include "platform/LinkChannel.h"
#include "store/StoreLimits.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <future>
#include <thread>

namespace {

// The place the geocoding server is given in the link tests. The position row shows it split at
// its commas, while the place search compares it whole, so a change here must also be made in the
// expected row text.
const QString kAddress = QStringLiteral("Odeonsplatz 1, 80539 München, Germany");

// Opening with WriteOnly empties an existing file first, so a shorter text leaves no old tail
// behind. The file is closed when f goes out of scope, before the caller reads it again or hands
// its path on.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The writer takes a whole Speicher, so the records are put into one that is otherwise at its
// defaults.
QByteArray gpxOf(const QList<PositionVO> &records)
{
    Speicher s;
    s.positionsarray = records;
    return PositionFiles::write(PositionFiles::Format::Gpx, s);
}

// Sends `message` to the open app from another thread, as a second start of
// the program would, while this thread keeps the app running.
QByteArray sendFromSecondStart(AppHarness &app, const QByteArray &message)
{
    // The launch policy matters: without std::launch::async the call may be deferred, wait_for
    // would then report deferred each time, and the loop below would never end. The message is
    // captured by value, so the thread does not depend on the caller's variable.
    auto reply = std::async(std::launch::async, [message] {
        QByteArray answer;
        return platform::LinkChannel::sendToRunning(message, &answer, 10000)
                   ? answer
                   : QByteArray("NO ANSWER");
    });
    // The zero timeout only asks whether the answer is there. In between, qWait handles events and
    // advance moves the app on, because the app that has to answer lives in this thread. The loop
    // has no limit of its own; it ends when sendToRunning returns, with or without an answer.
    while (reply.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
        QTest::qWait(5);
        app.advance(16);
    }
    return reply.get();
}

// The real program in the test's home: the environment points its data
// folder where the test looks.
struct Program {
    // Starts from the system's environment, so the program still finds what it needs to run, such
    // as library paths. It is public: a test adds or overrides variables here before it starts the
    // program.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    explicit Program(const TestEnv &t)
    {
        env.insert(QStringLiteral("HOME"), t.home());
        // QStandardPaths prefers XDG_DATA_HOME to the folder under HOME. Setting it keeps a value
        // inherited from the user's session from leading the program to the user's own data.
        env.insert(QStringLiteral("XDG_DATA_HOME"), t.home() + QStringLiteral("/data"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    // Built from the same variable the program is given, so both name one file: with the home /h
    // it is /h/data/Pinvale/kestmoor.json.
    QString storeFile() const
    {
        return env.value(QStringLiteral("XDG_DATA_HOME")) +
               QStringLiteral("/Pinvale/kestmoor.json");
    }
    // Runs the program to its end and returns its exit code, or -1 if it could not be started or
    // is not done within 60 seconds; output and errors are then left as they were. output receives
    // stdout followed by stderr, errors stderr alone.
    int run(const QStringList &args, QString *output = nullptr, QString *errors = nullptr) const
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(PINVALE_APP_BINARY), args);
        if (!p.waitForFinished(60000)) return -1;
        // Reading a channel empties it, so both are read once into variables; err is needed for
        // output and for errors.
        const QByteArray out = p.readAllStandardOutput();
        const QByteArray err = p.readAllStandardError();
        if (output) *output = QString::fromUtf8(out + err).trimmed();
        if (errors) *errors = QString::fromUtf8(err).trimmed();
        return p.exitCode();
    }
};

} // namespace

// Two ways of running the app are used. AppHarness runs it inside this process, where its screens
// and AppVars can be inspected, and a second start is played by another thread. Program starts the
// built binary, which can only be judged by its output, exit code, requests and store file.
class tst_Links : public QObject {
    Q_OBJECT

private slots:
    // An expected u of -1 means that the link names no uncertainty, which differs from a stated
    // u=0. In the refused rows the three numbers are fillers that the test does not fetch.
    void geoLinksAreRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<double>("u");
        QTest::newRow("plain") << "geo:48.1374,11.5755" << true << 48.1374 << 11.5755 << -1.0;
        QTest::newRow("altitude and u")
            << "geo:48.1374,11.5755,519;u=35" << true << 48.1374 << 11.5755 << 35.0;
        QTest::newRow("upper case, crs")
            << "GEO:-33.85,151.21;crs=wgs84;u=0" << true << -33.85 << 151.21 << 0.0;
        // The pair in q replaces the 0,0 in front. The label in brackets is dropped and does not
        // turn the link into a search: place must stay empty.
        QTest::newRow("query form")
            << "geo:0,0?q=52.5163,13.3777(Brandenburger Tor)" << true << 52.5163 << 13.3777 << -1.0;
        // Decoded this reads geo:48.1,11.5;u=7, so the separators must be recognised even when
        // they arrive encoded.
        QTest::newRow("percent-encoded")
            << "geo:48.1%2C11.5%3Bu%3D7" << true << 48.1 << 11.5 << 7.0;
        QTest::newRow("latitude out of range") << "geo:91,0" << false << 0.0 << 0.0 << 0.0;
        QTest::newRow("longitude out of range") << "geo:0,180.5" << false << 0.0 << 0.0 << 0.0;
        QTest::newRow("not a number") << "geo:abc,def" << false << 0.0 << 0.0 << 0.0;
        // 1e999 is beyond the largest double, about 1.8e308, so it cannot become a finite
        // latitude.
        QTest::newRow("infinite") << "geo:1e999,0" << false << 0.0 << 0.0 << 0.0;
        QTest::newRow("other system") << "geo:1,2;crs=moon-2011" << false << 0.0 << 0.0 << 0.0;
        QTest::newRow("negative u") << "geo:1,2;u=-3" << false << 0.0 << 0.0 << 0.0;
        // 3e115 is still a finite double, so a check for infinity alone would let it through; it
        // takes an upper bound to refuse it.
        QTest::newRow("u beyond the earth") << "geo:1,2;u=3e115" << false << 0.0 << 0.0 << 0.0;
        QTest::newRow("other scheme") << "http://x/?q=1,2" << false << 0.0 << 0.0 << 0.0;
        QTest::newRow("huge") << "geo:1,2;" + QString(5000, QLatin1Char('x')) << false << 0.0 << 0.0
                              << 0.0;
    }
    void geoLinksAreRead()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        GeoLink link;
        QString why;
        QCOMPARE(GeoLink::parse(text, &link, &why), ok);
        // A refused link must come with a reason. The contents of link are not checked in that
        // case.
        if (!ok) {
            QVERIFY(!why.isEmpty());
            return;
        }
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(double, u);
        // QCOMPARE allows doubles a tiny relative difference, so the values need not agree to the
        // last bit.
        QCOMPARE(link.lat, lat);
        QCOMPARE(link.lon, lon);
        QCOMPARE(link.uncertainty, u);
        QCOMPARE(link.place, QString());
    }

    // An empty expected place means that no search may result, whether the link is refused or read
    // as a plain point.
    void placeNamesAreSearches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("place");
        QTest::newRow("plus for blank") << "geo:0,0?q=Marienplatz+München"
                                        << "Marienplatz München";
        QTest::newRow("percent-encoded") << "geo:0,0?q=Caf%C3%A9%20Luitpold%2C%20M%C3%BCnchen"
                                         << "Café Luitpold, München";
        QTest::newRow("label cut off") << "geo:0,0?q=Hofbräuhaus(Bier)"
                                       << "Hofbräuhaus";
        // The line feed becomes one blank, and the tab, the zero character and the blank after
        // them shrink to one blank together, which gives "Odeons platz 1".
        QTest::newRow("control characters") << "geo:0,0?q=Odeons%0Aplatz%09%00 1"
                                            << "Odeons platz 1";
        QTest::newRow("a percent sign") << "geo:0,0?q=100%25+Garten"
                                        << "100% Garten";
        // The three plus signs decode to blanks, and a name of nothing but blanks counts as no
        // name.
        QTest::newRow("no name") << "geo:0,0?q=+++" << QString();
        QTest::newRow("too long") << "geo:0,0?q=" + QString(201, QLatin1Char('a')) << QString();
        // With coordinates of its own the link is the point, not a search.
        QTest::newRow("a point with a name") << "geo:48.1,11.5?q=Marienplatz" << QString();
    }
    void placeNamesAreSearches()
    {
        QFETCH(QString, text);
        QFETCH(QString, place);
        GeoLink link;
        QString why;
        const bool ok = GeoLink::parse(text, &link, &why);
        if (place.isEmpty()) {
            QVERIFY(!ok || link.place.isEmpty());
            return;
        }
        QVERIFY2(ok, qPrintable(why));
        QCOMPARE(link.place, place);
        // A link written out by toString must be read back with the same place. This catches
        // characters that have a meaning of their own in a link: the percent sign of "100% Garten"
        // has to be encoded again, or it would be taken for the start of an escape.
        GeoLink again;
        QVERIFY(GeoLink::parse(link.toString(), &again));
        QCOMPARE(again.place, place);
    }

    void aLinkToTheOpenAppShowsThePositionReadyToStore()
    {
        TestEnv env;
        GeocodingServer geo;
        geo.setPlaces({{kAddress, 48.1425, 11.5775}});
        // Set before the app starts, so that its address lookups go to the local server, whose
        // requests the test can count and inspect.
        env.set("GEOCODING_URL", geo.url().toUtf8());
        env.set("POSITION_SOURCE", "none");
        env.set("OS_NAME", "Debian GNU/Linux 12 (bookworm)");
        QVERIFY(TestEnv::storeStartedBefore(1));
        AppHarness app(env);
        app.start();
        // The channel has to listen before anything is sent to it. It is declared before the
        // receiver, which holds a pointer to it, so the receiver is destroyed first.
        platform::LinkChannel channel;
        QVERIFY(channel.listen());
        LinkReceiver receiver(&channel);
        app.advance(600);

        // A message is a command word, a blank and the argument. The answer repeats the link that
        // was understood, so the test sees what the app made of it.
        const QByteArray answer = sendFromSecondStart(app, "geo geo:48.1425,11.5775;u=12");
        QCOMPARE(answer, QByteArray("shown: geo:48.1425,11.5775;u=12"));
        QVERIFY(geo.waitForRequests(1));
        QCOMPARE(geo.requests().constFirst().query.queryItemValue(QStringLiteral("latlng")),
                 QStringLiteral("48.1425,11.5775"));
        // current gives null while another screen is showing, so the row may be used only after
        // this wait.
        QVERIFY(app.runUntil([&] { return app.ms()->current<Position_Screen>() != nullptr; }));
        app.advance(600);
        Inlay_Positions_neu *row = app.ms()->current<Position_Screen>()->row;
        // Each comma of the address has become a line break and the blank behind it stays, which
        // is why the second and third lines begin with one.
        QCOMPARE(row->adressetext, QStringLiteral("Odeonsplatz 1\n 80539 München\n Germany"));
        QCOMPARE(row->mylatlon, QStringLiteral("lat: 48.1425  lon: 11.5775"));
        QCOMPARE(row->myacc, QStringLiteral("accuracy: 12 meter"));
        app.screenshot(QStringLiteral("linked_position"));

        // A broken link changes nothing.
        QVERIFY(sendFromSecondStart(app, "geo geo:200,0").startsWith("refused: "));
        // This message does not start with a command the app knows and is refused like the broken
        // link. The count below shows that neither of them led to a lookup.
        QVERIFY(sendFromSecondStart(app, "rm -rf /").startsWith("refused: "));
        QCOMPARE(geo.requests().size(), 1);
    }

    void aPlaceLinkRunsThePlaceSearch()
    {
        TestEnv env;
        GeocodingServer geo;
        geo.setPlaces({{kAddress, 48.1425, 11.5775}});
        env.set("GEOCODING_URL", geo.url().toUtf8());
        env.set("POSITION_SOURCE", "none");
        env.set("OS_NAME", "Windows 10");
        QVERIFY(TestEnv::storeStartedBefore(1));
        AppHarness app(env);
        QVERIFY(app.startToHome());
        platform::LinkChannel channel;
        QVERIFY(channel.listen());
        LinkReceiver receiver(&channel);
        // The app is already at home and may have sent requests by now, so the test counts from
        // here rather than from zero.
        const qsizetype before = geo.requests().size();

        QCOMPARE(sendFromSecondStart(app, "geo geo:0,0?q=Odeonsplatz+M%C3%BCnchen"),
                 QByteArray("shown: geo:0,0?q=Odeonsplatz München"));
        QVERIFY(app.runUntil([&] { return app.ms()->active_Screen == Screen::Places_Screen; }));
        QVERIFY(geo.waitForRequests(int(before) + 1));
        // A name is looked up with the parameter address, a point with latlng. The name arrives
        // decoded: the plus is a blank and %C3%BC is ü.
        QCOMPARE(geo.requests().constLast().query.queryItemValue(QStringLiteral("address")),
                 QStringLiteral("Odeonsplatz München"));
        // The request reaching the server does not mean that its answer is in the list yet, so the
        // result is waited for separately.
        QVERIFY(app.runUntil([&] {
            return app.ms()->current<Places_Screen>() &&
                   app.ms()->current<Places_Screen>()->posarr.size() == 1;
        }));
        app.advance(600);
        QCOMPARE(app.ms()->current<Places_Screen>()->posarr.constFirst().adresse_unformated,
                 kAddress);
        app.screenshot(QStringLiteral("linked_place_search"));
    }

    void aStartWithAPlaceLinkSearchesIt()
    {
        TestEnv env;
        GeocodingServer geo;
        geo.setPlaces({{kAddress, 48.1425, 11.5775}});
        Program program(env);
        program.env.insert(QStringLiteral("PINVALE_GEOCODING_URL"), geo.url());
        program.env.insert(QStringLiteral("PINVALE_POSITION_SOURCE"), QStringLiteral("none"));
        program.env.insert(QStringLiteral("PINVALE_OS_NAME"), QStringLiteral("Windows 10"));
        QVERIFY(TestEnv::storeStartedBefore(1));
        // The prepared store lies where TestEnv keeps it, the program reads its own data folder.
        // QFile::copy neither creates folders nor overwrites a file, so the folder comes first.
        QVERIFY(QDir().mkpath(QFileInfo(program.storeFile()).path()));
        QVERIFY(QFile::copy(env.storeFile(), program.storeFile()));
        QProcess window;
        window.setProcessEnvironment(program.env);
        window.start(QStringLiteral(PINVALE_APP_BINARY),
                     {QStringLiteral("geo:0,0?q=Odeonsplatz+München")});
        QVERIFY(window.waitForStarted());
        // qWaitFor keeps this process's event loop turning while it waits, so the server here can
        // take the program's requests.
        const bool searched = QTest::qWaitFor(
            [&] {
                for (const GeocodingServer::Request &r : geo.requests())
                    if (r.query.queryItemValue(QStringLiteral("address")) ==
                        QStringLiteral("Odeonsplatz München"))
                        return true;
                return false;
            },
            30000);
        // The program is ended before the result is checked, so a failed check leaves no process
        // running. A hard kill is enough because its store is not read afterwards.
        window.kill();
        window.waitForFinished();
        QByteArray asked;
        for (const GeocodingServer::Request &r : geo.requests())
            asked += r.query.toString().toUtf8() + '\n';
        QVERIFY2(searched, (asked + window.readAllStandardError()).constData());
    }

    void aStartSaysNoDebugLinesUnlessAsked_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("traced");
        QTest::newRow("a plain start") << QString() << false;
        QTest::newRow("rules of other categories") << QStringLiteral("qt.qpa.*=false") << false;
        QTest::newRow("asked for") << QStringLiteral("pinvale.*.debug=true") << true;
    }
    void aStartSaysNoDebugLinesUnlessAsked()
    {
        QFETCH(QString, rules);
        QFETCH(bool, traced);
        TestEnv env;
        Program program(env);
        // Inserted even when empty, so that rules from the surrounding session cannot change the
        // plain start.
        program.env.insert(QStringLiteral("QT_LOGGING_RULES"), rules);
        // No sensor: the listener's failure is one of the lines a start used to repeat.
        program.env.insert(QStringLiteral("PINVALE_POSITION_SOURCE"),
                           QStringLiteral("nmea:/nonexistent/track.nmea"));
        program.env.insert(QStringLiteral("PINVALE_OS_NAME"), QStringLiteral("Windows 10"));
        QVERIFY(TestEnv::storeStartedBefore(1));
        QVERIFY(QDir().mkpath(QFileInfo(program.storeFile()).path()));
        QVERIFY(QFile::copy(env.storeFile(), program.storeFile()));
        QProcess window;
        window.setProcessEnvironment(program.env);
        window.start(QStringLiteral(PINVALE_APP_BINARY), {});
        QVERIFY(window.waitForStarted());
        // Until the store has been written once after the start: the start is then through.
        const bool started = QTest::qWaitFor(
            [&] {
                return QFileInfo(program.storeFile()).lastModified() >
                       QFileInfo(env.storeFile()).lastModified();
            },
            30000);
        QTest::qWait(300);
        ::kill(pid_t(window.processId()), SIGTERM);
        QVERIFY(window.waitForFinished(20000));
        const QString err = QString::fromUtf8(window.readAllStandardError());
        // Checked only after the program has ended, so a start that never got through leaves no
        // process behind and its whole stderr is in the message.
        QVERIFY2(started, qPrintable(err));
        // Qt puts the category name in front of a logged line, so any line from the app's own
        // categories contains this text.
        QCOMPARE(err.contains(QStringLiteral("pinvale.")), traced);
    }

    void anImportGoesToTheOpenAppAndIsStored()
    {
        TestEnv env;
        env.set("POSITION_SOURCE", "none");
        const PositionVO old = PositionFiles::makeRecord(
            1, 2, QStringLiteral("old"), QStringLiteral("Old Road 1, Town"), {}, {});
        QVERIFY(TestEnv::storeStartedBefore(1, {old}));
        AppHarness app(env);
        app.start();
        platform::LinkChannel channel;
        QVERIFY(channel.listen());
        LinkReceiver receiver(&channel);
        app.advance(600);

        const QString file = env.home() + QStringLiteral("/in.gpx");
        QVERIFY(writeFile(
            file, gpxOf({PositionFiles::makeRecord(10, 20, QStringLiteral("a"), {}, {}, {}),
                         PositionFiles::makeRecord(30, 40, QStringLiteral("b"), {}, {}, {})})));
        FileCommands::ImportOutcome outcome;
        QVERIFY(FileCommands::ImportOutcome::fromMessage(
            sendFromSecondStart(app, "import " + file.toUtf8()), &outcome));
        QCOMPARE(outcome.summary, QStringLiteral("2 positions taken, 0 skipped"));
        QVERIFY(!outcome.failed);
        QCOMPARE(AppVars::positionarr.size(), 3);
        // Imported positions go in front of the old ones and keep the order of the file: a, b,
        // old.
        QCOMPARE(AppVars::stateForTests().positionarr[0].myname_text, QStringLiteral("a"));
        QCOMPARE(AppVars::stateForTests().positionarr[1].myname_text, QStringLiteral("b"));
        QCOMPARE(AppVars::stateForTests().positionarr[2].myname_text, QStringLiteral("old"));
        // The import is already in the store file when the answer arrives, not only in memory.
        QCOMPARE(TestEnv::stored().positionsarray, AppVars::positionarr);

        // A relative path would depend on the open app's working folder, and the second path is a
        // folder, not a file. outcome still holds the successful import here, so failed has to be
        // set anew.
        for (const QByteArray &bad :
             {QByteArray("import relative.gpx"), "import " + env.home().toUtf8()}) {
            QVERIFY(
                FileCommands::ImportOutcome::fromMessage(sendFromSecondStart(app, bad), &outcome));
            QVERIFY(outcome.summary.startsWith(QStringLiteral("nothing imported")));
            QVERIFY(outcome.failed);
        }
        QCOMPARE(AppVars::positionarr.size(), 3);

        // A restore would be undone by the open app's next write: it says no,
        // and the list stays.
        QVERIFY(sendFromSecondStart(app, "restore " + file.toUtf8()).startsWith("refused: "));
        QCOMPARE(AppVars::positionarr.size(), 3);
    }

    void theCommandLineExportsAndImportsWithoutAWindow_data()
    {
        // An import of the file just exported finds its records stored
        // already, except where the format keeps less than the record: the
        // CSV has four decimals, so the first position (five) comes again.
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("taken");
        QTest::newRow("gpx") << "gpx" << 0;
        QTest::newRow("kml") << "kml" << 0;
        QTest::newRow("kmz") << "kmz" << 0;
        // The CSV turns 48.13743, 11.57549 into 48.1374, 11.5755, which no longer equals the
        // stored position. The second one, -33.8568, 151.2153, fits in four decimals and is
        // recognised.
        QTest::newRow("csv") << "csv" << 1;
        QTest::newRow("vcf") << "vcf" << 0;
        QTest::newRow("json") << "json" << 0;
        QTest::newRow("geojson") << "geojson" << 0;
    }
    void theCommandLineExportsAndImportsWithoutAWindow()
    {
        QFETCH(QString, extension);
        QFETCH(int, taken);
        TestEnv env;
        Program program(env);
        // A store of the program's own, in its data folder.
        QList<PositionVO> records = {
            PositionFiles::makeRecord(48.13743, 11.57549, QStringLiteral("Büro; Arbeit"),
                                      QStringLiteral("Marienplatz 1, 80331 München, Germany"),
                                      QDateTime(QDate(2026, 5, 1), QTime(8, 0, 1)), {}),
            PositionFiles::makeRecord(-33.8568, 151.2153, QStringLiteral("Oper"),
                                      QStringLiteral("Sydney"),
                                      QDateTime(QDate(2026, 5, 2), QTime(9, 0, 2)), {})};
        QVERIFY(TestEnv::storeStartedBefore(1, records));
        QVERIFY(QDir().mkpath(QFileInfo(program.storeFile()).path()));
        QVERIFY(QFile::copy(env.storeFile(), program.storeFile()));

        const QString file = env.home() + QStringLiteral("/out.") + extension;
        QString output;
        QCOMPARE(program.run({QStringLiteral("--export"), file}, &output), 0);
        QCOMPARE(output, QStringLiteral("2 positions written to ") + file);
        // The file holds personal places, so neither the group nor others may read it.
        QCOMPARE(QFile::permissions(file) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                 QFileDevice::Permissions());

        // Imported into the same store, the records are found stored already
        // and not taken twice: the import says how many it left out.
        QCOMPARE(program.run({QStringLiteral("--import"), file}, &output), 0);
        // With taken 1 this reads "1 position taken, 1 skipped" and "1 of them already stored";
        // with 0 both counts of skipped ones are 2. The marker %3 stands twice and one arg call
        // fills both.
        QCOMPARE(output,
                 QStringLiteral("%1 position%2 taken, %3 skipped\n%3 of them already stored (same "
                                "place, time and name)")
                     .arg(taken)
                     .arg(taken == 1 ? "" : "s")
                     .arg(2 - taken));
        // TestEnv::stored reads the test's own store file, so the program's result is copied over
        // it first.
        QFile stored(program.storeFile());
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QVERIFY(writeFile(env.storeFile(), stored.readAll()));
        const Speicher s = TestEnv::stored();
        QCOMPARE(s.positionsarray.size(), 2 + taken);
        QCOMPARE(s.positionsarray[0].myname_text, records[0].myname_text);
        // A position taken again stands in front and moves the others back by one, so the second
        // record is at index 1 when nothing was taken and at 2 after the CSV import.
        QVERIFY(qAbs(s.positionsarray[taken + 1].letztlat - -33.8568) < 1e-4);
    }

    // Code 1 means that the file operation was tried and failed, code 2 that the command line
    // itself was not accepted.
    void theCommandLineSaysWhatWentWrong_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("says");
        QTest::newRow("unknown format")
            << QStringList{"--export", "/tmp/x.doc"} << 1 << "unknown format";
        QTest::newRow("missing file")
            << QStringList{"--import", "/nonexistent/x.gpx"} << 1 << "does not exist";
        QTest::newRow("directory")
            << QStringList{"--import", "/tmp.gpx"} << 1 << "nothing imported";
        QTest::newRow("no file name") << QStringList{"--import"} << 2 << "Missing value";
        // Unlike the row above, the option does have a value here, but an empty one, so it needs a
        // check and a message of its own.
        QTest::newRow("empty file name") << QStringList{"--import="} << 2 << "needs a file name";
        QTest::newRow("both") << QStringList{"--import", "a.gpx", "--export", "b.gpx"} << 2
                              << "one file operation at a time";
        QTest::newRow("twice") << QStringList{"--import", "a.gpx", "--import", "b.gpx"} << 2
                               << "one file operation at a time";
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2 << "frobnicate";
        QTest::newRow("unknown short option") << QStringList{"-x"} << 2 << "'x'";
        QTest::newRow("not a link") << QStringList{"notes.txt"} << 2 << "notes.txt";
        QTest::newRow("two links") << QStringList{"geo:1,2", "geo:3,4"} << 2 << "one geo: link";
        QTest::newRow("link and file")
            << QStringList{"--export", "/tmp/x.gpx", "geo:1,2"} << 2 << "cannot be combined";
    }
    void theCommandLineSaysWhatWentWrong()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, says);
        TestEnv env;
        QString output, errors;
        QCOMPARE(Program(env).run(args, &output, &errors), code);
        // A refusal or a failure is said on stderr, where scripts and terminals expect it.
        QVERIFY2(errors.contains(says), qPrintable(output));
    }

    void helpAndVersionAnswerWithoutAWindow_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("says");
        QTest::newRow("--help") << QStringList{"--help"}
                                << QStringList{"Usage: pinvale", "--export <FILE>",
                                               "--import <FILE>", "--version", "geo:"};
        QTest::newRow("-h") << QStringList{"-h"} << QStringList{"Usage: pinvale"};
        QTest::newRow("--version")
            << QStringList{"--version"} << QStringList{QStringLiteral("Pinvale " PINVALE_VERSION)};
        // Qt's own window options are no strangers to the command line.
        QTest::newRow("Qt's options")
            << QStringList{"-platform", "offscreen", "-reverse", "--version"}
            << QStringList{QStringLiteral("Pinvale " PINVALE_VERSION)};
    }
    void helpAndVersionAnswerWithoutAWindow()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, says);
        TestEnv env;
        Program program(env);
        // No display at all: a start that opened a window would fail here.
        program.env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":4711"));
        QString output, errors;
        QCOMPARE(program.run(args, &output, &errors), 0);
        // Help and version were asked for and are no errors, so they go to stdout and stderr stays
        // empty.
        QCOMPARE(errors, QString());
        for (const QString &s : says)
            QVERIFY2(output.contains(s), qPrintable(output));
        // Such a call must end before the app's normal start, which would create the store.
        QVERIFY(!QFile::exists(program.storeFile()));
    }
};

// Creates an application object with a user interface, which the screens run by AppHarness in this
// process need.
QTEST_MAIN(tst_Links)
#include "tst_links_net.moc"
