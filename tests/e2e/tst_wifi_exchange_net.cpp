// The Wi-Fi exchange of the stored positions, end to end: the app on its
// saved list, chosen "wifi import" or "wifi export" through the view, and the
// other phones as members of the same group on real sockets (loopback, in a
// network of the test's own where the machine allows it).

#include "AppHarness.h"
#include "GeocodingServer.h"
#include "NetSandbox.h"
#include "StreetPositions.h"

#include "Items/Alerts/Alert_OK.h"
#include "Items/Alerts/Alert_Transfer.h"
#include "Items/Alerts/Alert_Yes.h"
#include "Items/Fotopic.h"
#include "Main.h"
#include "MyGraphics/MyLargeButton.h"
#include "MyGraphics/MyMediumButton.h"
#include "MyGraphics/Navibutton_Neu.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Overlays/Status_Screen.h"
#include "Screens/Position_Screen.h"
#include "Screens/SavedPositions_Screen.h"
#include "VO/StoreLimits.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/PeerConnection_neu.h"
#include "eigeneKlasse/PeerMessage.h"
#include "myFields/MyTextfield.h"
#include "myItems/Deletebtn.h"
#include "myItems/Savebtn.h"
#include "myListinlays/Inlay_Positions_neu.h"
#include "platform/PeerWire.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTcpSocket>

#include <QTest>
#include <QThreadPool>
#include <QUrl>

#include <cmath>
#include <memory>

using Status = platform::PeerGroup::Status;

namespace {

using StreetPositions::record;
using StreetPositions::records;

/** Another phone in the group, speaking the app's protocol on real sockets. */
struct Phone {
    /** An exporter posts `list` to everyone on each neighbour joined. */
    explicit Phone(QList<PositionVO> toSend = {}, bool exporter = false) : list(std::move(toSend))
    {
        group = platform::createPeerGroup(PeerConnection_neu::groupOptions());
        QObject::connect(group.get(), &platform::PeerGroup::status, group.get(),
                         [this, exporter](Status kind, const QString &, const QByteArray &bytes) {
                             statuses.append(kind);
                             if (kind == Status::ConnectionReady) group->join();
                             if (kind == Status::NeighbourJoined && exporter) post();
                             if (kind == Status::MessageReceived)
                                 received.append(PeerMessage::decode(bytes).message.positions);
                         });
        group->open();
    }
    void post()
    {
        SendPosition m;
        m.positions = list;
        group->post(PeerMessage::encode(m));
    }
    bool joined() const { return statuses.contains(Status::GroupJoined); }

    std::unique_ptr<platform::PeerGroup> group;
    QList<PositionVO> list;
    QList<Status> statuses;
    QList<QList<PositionVO>> received;
};

struct World {
    TestEnv env;
    GeocodingServer geo;
    std::unique_ptr<AppHarness> app;
    QStringList statusLines;

    explicit World(const QList<PositionVO> &mine)
    {
        env.set("GEOCODING_URL", geo.url().toUtf8());
        env.set("OS_NAME", "Windows 10");
        env.set("PEER_INTERFACE", "lo");
        if (!TestEnv::storeStartedBefore(1, mine)) qFatal("cannot prepare the store");
        app = std::make_unique<AppHarness>(env);
        app->startToHome();
        app->click(Main::ms()->position_Screen->savedBtn);
        app->advance(1200);
        QObject::connect(Main::ms()->status_Screen, &Status_Screen::changed,
                         [this](const QString &t) { statusLines.append(t); });
    }
    ~World() { app.reset(); }
    SavedPositions_Screen *list() const { return Main::ms()->savedPositions_Screen; }
    PeerConnection_neu *peer() const { return PeerConnection_neu::getInstance(); }

    /** "exchange", then the choice, through the view. */
    void choose(bool import)
    {
        app->click(list()->transferBtn);
        app->advance(600);
        app->click(import ? list()->alert_transfer->import_btn
                          : list()->alert_transfer->export_btn);
        app->advance(600);
    }
    /**
     * Lets the app run until `cond` holds, for at most `ms` of real time: the
     * other phones announce themselves by the wall clock, while the app's
     * clock moves a frame per turn.
     */
    bool waitFor(const std::function<bool()> &cond, int ms = 8000)
    {
        QElapsedTimer t;
        t.start();
        while (!cond()) {
            if (t.elapsed() > ms) return false;
            QTest::qWait(5);
            app->advance(16);
        }
        return true;
    }
    /** Lines shown since the choice, from the first code text of the connection on. */
    QStringList exchangeLines() const
    {
        const qsizetype from = statusLines.indexOf(QStringLiteral("connection ready"));
        return from < 0 ? QStringList() : statusLines.mid(from);
    }
};

} // namespace

class tst_WifiExchange : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!NetSandbox::enter())
            qWarning("no network of our own here: the exchange runs on the machine's loopback");
    }

    void importPutsTheSendersRecordsOnTopInItsOrder()
    {
        World w(records(QStringLiteral("Mine"), 2));
        w.choose(true);
        QVERIFY(w.waitFor([&] { return w.app->statusText() == QLatin1String("waiting.."); }));
        QVERIFY(w.peer()->group_connected);
        w.app->screenshot(QStringLiteral("waiting"));

        Phone b(records(QStringLiteral("Theirs"), 3), true);
        QVERIFY(w.waitFor([] { return AppVars::positionarr.size() == 5; }));
        QCOMPARE(w.app->statusText(), QStringLiteral("stored position - 5"));
        QCOMPARE(w.exchangeLines(),
                 (QStringList{"connection ready", "group joined", "waiting..", "neighbour joined",
                              "message received", "stored position - 5"}));
        const auto theirs = records(QStringLiteral("Theirs"), 3);
        const auto mine = records(QStringLiteral("Mine"), 2);
        for (int i = 0; i < 3; ++i)
            QVERIFY(AppVars::positionarr.at(i) == theirs.at(i));
        QVERIFY(AppVars::positionarr.at(3) == mine.at(0));
        QCOMPARE(w.list()->rows().first()->myname_text, QStringLiteral("Theirs 1"));
        // The import writes nothing: the next store moment takes the records.
        QCOMPARE(TestEnv::stored().positionsarray.size(), 2);
        w.app->screenshot(QStringLiteral("merged"));
        // The sender's list is what it was.
        QCOMPARE(b.list, theirs);
    }

    void exportReachesImportersJoiningOneAfterTheOther()
    {
        World w(records(QStringLiteral("Mine"), 3));
        w.choose(false);
        QVERIFY(w.waitFor([&] { return w.app->statusText() == QLatin1String("WAITING.."); }));
        Phone b;
        QVERIFY(w.waitFor([&] { return b.received.size() == 1; }));
        QCOMPARE(b.received.first(), records(QStringLiteral("Mine"), 3));
        QCOMPARE(w.app->statusText(), QStringLiteral("stored position - 3"));
        QCOMPARE(w.exchangeLines(),
                 (QStringList{"connection ready", "group joined", "WAITING..", "neighbour joined",
                              "sending..", "stored position - 3"}));
        w.app->screenshot(QStringLiteral("sent"));

        // A second importer, later: the list goes to everyone again.
        Phone c;
        QVERIFY(w.waitFor([&] { return c.received.size() == 1 && b.received.size() == 2; }));
        QCOMPARE(c.received.first(), records(QStringLiteral("Mine"), 3));
        QCOMPARE(AppVars::positionarr, records(QStringLiteral("Mine"), 3));
    }

    void anImporterTakesTheFirstMessageOnlyAndKeepsDuplicates()
    {
        World w(records(QStringLiteral("Same"), 2));
        w.choose(true);
        QVERIFY(w.waitFor([&] { return w.app->statusText() == QLatin1String("waiting.."); }));
        Phone b(records(QStringLiteral("Same"), 2), true);
        QVERIFY(w.waitFor([] { return AppVars::positionarr.size() == 4; }));
        // Nothing is compared: the same records are there twice.
        QCOMPARE(AppVars::positionarr.mid(0, 2), AppVars::positionarr.mid(2, 2));
        b.post();
        b.post();
        QVERIFY(!w.waitFor([] { return AppVars::positionarr.size() != 4; }, 1500));
        QCOMPARE(w.app->statusText(), QStringLiteral("stored position - 4"));
    }

    void aRecordWithoutANameIsVCard()
    {
        World w(records(QStringLiteral("Mine"), 1));
        w.choose(true);
        QVERIFY(w.waitFor([&] { return w.app->statusText() == QLatin1String("waiting.."); }));
        Phone b;
        QVERIFY(w.waitFor([&] { return b.group->neighbourCount() == 1; }));
        b.group->post(R"({"art":"positions","positions":[{"adresse":"Nameless 1"}]})");
        QVERIFY(w.waitFor([] { return AppVars::positionarr.size() == 2; }));
        QCOMPARE(AppVars::positionarr.first().myname_text, QStringLiteral("VCard"));
        QCOMPARE(w.list()->rows().first()->myname_text, QStringLiteral("VCard"));
    }

    void leavingTheListEndsTheExchange_data()
    {
        QTest::addColumn<bool>("import");
        QTest::newRow("importer") << true;
        QTest::newRow("exporter") << false;
    }
    void leavingTheListEndsTheExchange()
    {
        QFETCH(bool, import);
        World w(records(QStringLiteral("Mine"), 2));
        Phone b(records(QStringLiteral("Theirs"), 1), import);
        QVERIFY(w.waitFor([&] { return b.joined(); }));
        w.choose(import);
        QVERIFY(w.waitFor([&] { return b.group->neighbourCount() == 1; }));
        QVERIFY(w.waitFor([] { return AppVars::positionarr.size() == 3; }) || !import);
        w.app->click(w.list()->backBtn);
        w.app->advance(1200);
        QCOMPARE(Main::ms()->active_Screen, Screen::Position_Screen);
        // The group is left and every socket closed.
        QVERIFY(!w.peer()->group());
        QVERIFY(!w.peer()->nc_connected);
        QVERIFY(!w.peer()->group_connected);
        // The other phone notices at its next posting.
        b.post();
        QVERIFY(w.waitFor([&] { return b.statuses.contains(Status::NeighbourLeft); }, 5000));
    }

    void theAppEndingWhileAnExchangeWaitsClosesEverything()
    {
        auto w = std::make_unique<World>(records(QStringLiteral("Mine"), 1));
        w->choose(true);
        QVERIFY(w->waitFor([&] { return w->app->statusText() == QLatin1String("waiting.."); }));
        QVERIFY(w->peer()->group());
        w.reset(); // the window and everything on it go, as when the app ends
        QVERIFY(!PeerConnection_neu::getInstance()->group());
    }

    void hostilePeers_data()
    {
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("merged");
        using platform::peerwire::frame;
        const QByteArray good = R"({"art":"positions","positions":[{"adresse":"Good 1"}]})";
        QTest::newRow("truncated frame")
            << frame(good).left(20) << "message refused: incomplete" << 0;
        QTest::newRow("length prefix of 4 GiB") << QByteArray("\xff\xff\xff\xff{\"art\":", 11)
                                                << "message refused: larger than 16 MiB" << 0;
        QTest::newRow("not JSON") << frame("positions, please") << "message refused: not JSON" << 0;
        QTest::newRow("positions not a list")
            << frame(R"({"art":"positions","positions":{"a":{}}})")
            << "message refused: no list of positions" << 0;
        QByteArray tiny = R"({"art":"positions","positions":[{})";
        for (int i = 1; i < 200000; ++i)
            tiny += ",{}";
        tiny += "]}";
        QTest::newRow("200,000 tiny records")
            << frame(tiny) << "message refused: more than 100000 positions" << 0;
        QTest::newRow("another kind")
            << frame(R"({"art":"chat","positions":[{}]})") << "message received" << 0;
        QTest::newRow("wrong types per field")
            << frame(R"({"art":"positions","positions":[{"adresse":1,"letztlat":"x","url":{},)"
                     R"("myname_text":[],"datum":"01.01.2001"}, 3, "x"]})")
            << "stored position - 3" << 1;
        QTest::newRow("silent peer")
            << QByteArray() << "message refused: nothing sent for 10 s" << 0;
    }
    void hostilePeers()
    {
        QFETCH(QByteArray, wire);
        QFETCH(QString, status);
        QFETCH(int, merged);
        World w(records(QStringLiteral("Mine"), 2));
        w.choose(true);
        QVERIFY(w.waitFor([&] { return w.app->statusText() == QLatin1String("waiting.."); }));
        Phone b(records(QStringLiteral("Theirs"), 1));
        QVERIFY(w.waitFor([&] { return b.group->neighbourCount() == 1; }));
        QVERIFY(
            w.waitFor([&] { return w.statusLines.contains(QStringLiteral("neighbour joined")); }));

        QTcpSocket raw;
        raw.connectToHost(QHostAddress::LocalHost, w.peer()->group()->listenPort());
        QVERIFY(raw.waitForConnected(3000));
        raw.write(wire);
        raw.flush();
        if (status.endsWith(QLatin1String("incomplete"))) raw.disconnectFromHost();
        // The silent peer is closed after the app's 10 s of real time.
        QVERIFY2(w.waitFor(
                     [&] {
                         return std::any_of(w.statusLines.cbegin(), w.statusLines.cend(),
                                            [&](const QString &l) { return l.startsWith(status); });
                     },
                     40000),
                 qPrintable(w.statusLines.join(QStringLiteral(" | "))));
        QCOMPARE(AppVars::positionarr.size(), 2 + merged);
        if (merged) {
            const PositionVO &r = AppVars::positionarr.first();
            QVERIFY(r.adresse.isNull());
            QVERIFY(std::isnan(r.letztlat));
            QVERIFY(r.url.isNull());
            QCOMPARE(r.myname_text, QStringLiteral("VCard"));
            QCOMPARE(r.datum, QStringLiteral("01.01.2001"));
            return;
        }
        // Nothing of it was taken, the store is as it was, and the import
        // still waits: a good message afterwards is merged.
        QCOMPARE(TestEnv::stored().positionsarray, records(QStringLiteral("Mine"), 2));
        b.post();
        QVERIFY(w.waitFor([] { return AppVars::positionarr.size() == 3; }));
        QVERIFY(AppVars::positionarr.first() == record(QStringLiteral("Theirs"), 1));
    }

    void aFullListTakesWhatFitsAndSaysSo()
    {
        QList<PositionVO> mine = records(QStringLiteral("Mine"), 3);
        while (mine.size() < StoreLimits::maxPositions - 2)
            mine.append(mine.last());
        World w(mine);
        w.choose(true);
        QVERIFY(w.waitFor([&] { return w.app->statusText() == QLatin1String("waiting.."); }));
        Phone b(records(QStringLiteral("Theirs"), 3), true);
        QVERIFY(w.waitFor([] { return AppVars::positionarr.size() == StoreLimits::maxPositions; }));
        // The first two received records, in front; none of this phone's went.
        QVERIFY(AppVars::positionarr.at(0) == record(QStringLiteral("Theirs"), 1));
        QVERIFY(AppVars::positionarr.at(1) == record(QStringLiteral("Theirs"), 2));
        QVERIFY(AppVars::positionarr.at(2) == record(QStringLiteral("Mine"), 1));
        QVERIFY(AppVars::positionarr.last() == mine.last());
        Alert_OK *alert = nullptr;
        QVERIFY(w.waitFor([&] {
            for (DisplayObject *c : Main::ms()->displayChildren())
                if (auto *a = qobject_cast<Alert_OK *>(c)) alert = a;
            return alert != nullptr;
        }));
        QVERIFY2(alert->message.startsWith(QStringLiteral("1 of 3 positions were not taken.")),
                 qPrintable(alert->message));
        w.app->advance(600);
        w.app->screenshot(QStringLiteral("list_full"));
        // The whole message shows, to its way out ("delete some to make room").
        QVERIFY(alert->messageField()->showsWholeText());
    }

    void aPhotoPathFromAnotherPhoneShowsTheCamera()
    {
        World w(records(QStringLiteral("Mine"), 1));
        // A picture that exists on this machine, outside the app's folders.
        QTemporaryDir elsewhere;
        const QString foreign = elsewhere.path() + QStringLiteral("/theirs.jpg");
        QImage img(480, 800, QImage::Format_RGB32);
        img.fill(Qt::red);
        QVERIFY(img.save(foreign, "JPEG"));
        PositionVO theirs = record(QStringLiteral("Theirs"), 1);
        theirs.url = foreign;
        w.choose(true);
        QVERIFY(w.waitFor([&] { return w.app->statusText() == QLatin1String("waiting.."); }));
        Phone b({theirs}, true);
        QVERIFY(w.waitFor([] { return AppVars::positionarr.size() == 2; }));
        // The path is kept as text, but the row shows the camera.
        QCOMPARE(AppVars::positionarr.first().url, foreign);
        QVERIFY(!w.list()->rows().first()->fotopic->showsPhoto());
        w.app->screenshot(QStringLiteral("foreign_photo"));
    }

    // A neighbour names this phone's own photo, own background and store:
    // the records are taken, the paths are not, and deleting the rows
    // afterwards leaves every file of the user where it was.
    void aPhotoPathNamingAFileOfThisAppIsCleared()
    {
        World w(records(QStringLiteral("Mine"), 1));
        const QString photos = w.env.documents() + QStringLiteral("/Pinvale");
        const QString backgrounds = w.env.appData() + QStringLiteral("/backgrounds");
        QDir().mkpath(photos);
        QDir().mkpath(backgrounds);
        QImage img(480, 800, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        const QString photo = photos + QStringLiteral("/06_07_2015__14_11_00.jpg");
        const QString background = backgrounds + QStringLiteral("/IMG1.jpg");
        QVERIFY(img.save(photo, "JPEG"));
        QVERIFY(img.save(background, "JPEG"));
        AppVars::positionarr[0].url = photo;
        AppVars::background_array_own = QStringList{background};
        QList<PositionVO> theirs = records(QStringLiteral("Theirs"), 4);
        theirs[0].url = photo;
        theirs[1].url = QUrl::fromLocalFile(background).toString();
        theirs[2].url = photos + QStringLiteral("/../Pinvale/06_07_2015__14_11_00.jpg");
        theirs[3].url = w.env.storeFile();
        w.choose(true);
        QVERIFY(w.waitFor([&] { return w.app->statusText() == QLatin1String("waiting.."); }));
        Phone b(theirs, true);
        QVERIFY(w.waitFor([] { return AppVars::positionarr.size() == 5; }));
        for (int i = 0; i < 4; ++i)
            QVERIFY2(AppVars::positionarr.at(i).url.isEmpty(),
                     qPrintable(AppVars::positionarr.at(i).url));
        QCOMPARE(AppVars::positionarr.at(4).url, photo);
        QVERIFY(!w.list()->rows().first()->fotopic->showsPhoto());
        w.app->screenshot(QStringLiteral("own_path_cleared"));
        // Delete the four received rows through the view.
        for (int i = 0; i < 4; ++i) {
            w.app->click(w.list()->rows().first()->del_btn);
            w.app->advance(600);
            w.app->click(w.list()->alert_Delete->yes_btn);
            w.app->advance(600);
        }
        QCOMPARE(AppVars::positionarr.size(), 1);
        QThreadPool::globalInstance()->waitForDone(); // a deletion would have run by now
        QVERIFY(QFile::exists(photo));
        QVERIFY(QFile::exists(background));
        QVERIFY(QFile::exists(w.env.storeFile()));
        QCOMPARE(TestEnv::stored().positionsarray.size(), 1);
    }

    void theConnectionIsOneOfAKind()
    {
        PeerConnection_neu *one = PeerConnection_neu::getInstance();
        QCOMPARE(PeerConnection_neu::getInstance(), one);
        try {
            PeerConnection_neu second;
            QFAIL("a second connection was made");
        } catch (const std::logic_error &e) {
            QCOMPARE(QString::fromLatin1(e.what()),
                     QStringLiteral("this is a singleton - make - get Instance"));
        }
        QCOMPARE(PeerConnection_neu::getInstance(), one);
    }
};

QTEST_MAIN(tst_WifiExchange)
#include "tst_wifi_exchange_net.moc"
