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
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/PeerConnection_neu.h"
#include "exchange/PeerMessage.h"
#include "myFields/MyTextfield.h"
#include "myItems/Deletebtn.h"
#include "myItems/Savebtn.h"
#include "myListinlays/Inlay_Positions_neu.h"
#include "platform/PeerWire.h"
#include "store/StoreLimits.h"
#include "tasks/Tasks.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QNetworkInterface>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTcpServer>
#include <QTcpSocket>

#include <QTest>
#include <QTimer>
#include <QUdpSocket>
#include <QUrl>

#include <cmath>
#include <memory>
#include <vector>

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

/** Announcements as any program on the network can send them, from address `from` (127.0.0.x). */
struct Forger {
    QUdpSocket udp;
    explicit Forger(const QHostAddress &from)
    {
        if (!udp.bind(from, 0)) qFatal("cannot bind %s", qPrintable(from.toString()));
        udp.setMulticastInterface(QNetworkInterface::interfaceFromName(QStringLiteral("lo")));
    }
    void announce(const QString &member, quint16 port)
    {
        udp.writeDatagram(platform::peerwire::encodeAnnouncement(
                              {QStringLiteral("Pinvale"), member, port, 1, {}, false}),
                          QHostAddress(QStringLiteral("224.255.0.0")), 35353);
    }
};

/** A listener that takes whatever is posted to it and counts the connections. */
struct Sink {
    QTcpServer server;
    int connections = 0;
    int open = 0;
    int mostAtOnce = 0;
    qint64 bytes = 0;
    explicit Sink(const QHostAddress &at)
    {
        if (!server.listen(at, 0)) qFatal("cannot listen on %s", qPrintable(at.toString()));
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            while (QTcpSocket *s = server.nextPendingConnection()) {
                ++connections;
                mostAtOnce = std::max(mostAtOnce, ++open);
                QObject::connect(s, &QTcpSocket::readyRead, s,
                                 [this, s] { bytes += s->readAll().size(); });
                QObject::connect(s, &QTcpSocket::disconnected, s, [this, s] {
                    --open;
                    s->deleteLater();
                });
            }
        });
    }
};

/** The open file handles of this process. */
int openHandles()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot).size());
}

struct World {
    TestEnv env;
    GeocodingServer geo;
    std::unique_ptr<AppHarness> app;
    QStringList statusLines;
    /** Every code text of the app's connection. */
    QStringList codes;
    QMetaObject::Connection codesSeen;

    explicit World(const QList<PositionVO> &mine)
    {
        env.set("GEOCODING_URL", geo.url().toUtf8());
        env.set("OS_NAME", "Windows 10");
        env.set("PEER_INTERFACE", "lo");
        // A silent connection is closed after a second, not the ten of a phone.
        env.set("PEER_IDLE_MS", "1000");
        if (!TestEnv::storeStartedBefore(1, mine)) qFatal("cannot prepare the store");
        app = std::make_unique<AppHarness>(env);
        app->startToHome();
        app->click(Main::ms()->current<Position_Screen>()->savedBtn);
        app->advance(1200);
        QObject::connect(Main::ms()->status_Screen, &Status_Screen::changed,
                         [this](const QString &t) { statusLines.append(t); });
        // Also what the screen no longer shows once its import is done.
        codesSeen =
            QObject::connect(PeerConnection_neu::getInstance(), &PeerConnection_neu::on_message,
                             [this](const QString &code) { codes.append(code); });
    }
    ~World()
    {
        QObject::disconnect(codesSeen);
        app.reset();
    }
    SavedPositions_Screen *list() const { return Main::ms()->current<SavedPositions_Screen>(); }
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
        // The last line says how many came from which device: the name it
        // announces and the address the message came from.
        const QString from =
            QStringLiteral("3 positions from %1 (127.0.0.1)").arg(QSysInfo::machineHostName());
        QCOMPARE(w.app->statusText(), from);
        QCOMPARE(w.exchangeLines(),
                 (QStringList{"connection ready", "group joined", "waiting..", "neighbour joined",
                              "message received", "stored position - 5", from}));
        const auto theirs = records(QStringLiteral("Theirs"), 3);
        const auto mine = records(QStringLiteral("Mine"), 2);
        for (int i = 0; i < 3; ++i)
            QVERIFY(AppVars::positionarr.at(i) == theirs.at(i));
        QVERIFY(AppVars::positionarr.at(3) == mine.at(0));
        QCOMPARE(w.list()->rows().first()->myname_text, QStringLiteral("Theirs 1"));
        // The store has them at once, without an end or a move to the
        // background: a kill now loses nothing.
        QVERIFY(w.waitFor([] { return TestEnv::stored().positionsarray == AppVars::positionarr; }));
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

        // A second importer, later: the list goes to it, and only to it.
        Phone c;
        QVERIFY(w.waitFor([&] { return c.received.size() == 1; }));
        QCOMPARE(c.received.first(), records(QStringLiteral("Mine"), 3));
        // Every post of the app has ended and the first importer reads nothing more.
        QVERIFY(w.waitFor([&] {
            return w.peer()->group()->outgoingCount() == 0 && b.group->incomingCount() == 0;
        }));
        QCOMPARE(b.received.size(), 1);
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
        // Both have arrived, and neither was taken.
        QVERIFY(w.waitFor([&] { return w.codes.count(QStringLiteral("message received")) == 3; }));
        QCOMPARE(AppVars::positionarr.size(), 4);
        QVERIFY(w.app->statusText().startsWith(QStringLiteral("2 positions from ")));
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
        // The exchange has happened: the importer took the list, or the other phone got it.
        QVERIFY(w.waitFor(
            [&] { return import ? AppVars::positionarr.size() == 3 : b.received.size() == 1; }));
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
            << QByteArray() << "message refused: nothing sent for 1 s" << 0;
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
        // The silent peer is closed after the app's idle time (real time).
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

    void forgedAnnouncementsNeitherFreezeTheAppNorFloodTheNetwork()
    {
        World w(records(QStringLiteral("Mine"), 1000));
        w.choose(false);
        QVERIFY(w.waitFor([&] { return w.app->statusText() == QLatin1String("WAITING.."); }));
        const int handlesBefore = openHandles();

        // One machine pretends to be 400 phones at once, all pointing at a
        // listener that takes everything.
        const QHostAddress forger(QStringLiteral("127.0.0.2"));
        Sink sink(forger);
        Forger f(forger);
        for (int i = 0; i < 400; ++i)
            f.announce(QStringLiteral("forged%1").arg(i), sink.server.serverPort());
        int mostNeighbours = 0;
        int mostOutgoing = 0;
        int mostHandles = 0;
        const auto watch = [&] {
            platform::PeerGroup *g = w.peer()->group();
            mostNeighbours = std::max(mostNeighbours, g->neighbourCount());
            mostOutgoing = std::max(mostOutgoing, g->outgoingCount());
            mostHandles = std::max(mostHandles, openHandles());
        };
        // A real phone comes while the forged ones are there: it gets the list.
        Phone real;
        QVERIFY(w.waitFor([&] {
            watch();
            return real.received.size() == 1;
        }));
        QCOMPARE(real.received.first().size(), 1000);
        QVERIFY(!w.waitFor(
            [&] {
                watch();
                return false;
            },
            1500));
        // Each neighbour got the list once at most, one post at a time to
        // the one machine (the listener sees the end of one a moment after
        // the next has begun), and the neighbours stayed fewer than a member
        // keeps.
        QVERIFY2(sink.connections <= platform::PeerGroupOptions().maxNeighbours,
                 qPrintable(QString::number(sink.connections)));
        QVERIFY2(sink.mostAtOnce <= 2, qPrintable(QString::number(sink.mostAtOnce)));
        QVERIFY(mostNeighbours <= platform::PeerGroupOptions().maxNeighbours);
        QVERIFY(mostOutgoing <= platform::PeerGroupOptions().maxOutgoing);
        QVERIFY2(mostHandles - handlesBefore <= 32,
                 qPrintable(QStringLiteral("%1 -> %2").arg(handlesBefore).arg(mostHandles)));
        QCOMPARE(real.received.size(), 1);
        // The screen answers: back to the home screen.
        w.app->click(w.list()->backBtn);
        w.app->advance(1200);
        QCOMPARE(Main::ms()->active_Screen, Screen::Position_Screen);
    }

    void slowConnectionsLeaveRoomForRealSenders()
    {
        World w(records(QStringLiteral("Mine"), 2));
        w.env.set("PEER_MESSAGE_MS", "2000");
        w.choose(true);
        QVERIFY(w.waitFor([&] { return w.app->statusText() == QLatin1String("waiting.."); }));
        Phone b(records(QStringLiteral("Theirs"), 3));
        QVERIFY(w.waitFor([&] { return b.group->neighbourCount() == 1; }));
        // A member that announced itself (127.0.0.2), and a stranger (127.0.0.3).
        const QHostAddress member(QStringLiteral("127.0.0.2"));
        const QHostAddress stranger(QStringLiteral("127.0.0.3"));
        Forger f(member);
        f.announce(QStringLiteral("slowpoke"), 9);
        QVERIFY(w.waitFor([&] { return w.codes.count(QStringLiteral("neighbour joined")) == 2; }));

        // Eight connections from each, every one sending a byte now and then.
        std::vector<std::unique_ptr<QTcpSocket>> slow;
        for (const QHostAddress &from : {member, stranger}) {
            for (int i = 0; i < 8; ++i) {
                auto s = std::make_unique<QTcpSocket>();
                QVERIFY(s->bind(from, 0));
                s->connectToHost(QHostAddress::LocalHost, w.peer()->group()->listenPort());
                slow.push_back(std::move(s));
            }
        }
        // Each announces a message of 1,000 bytes, then sends it a byte at a time.
        QTimer trickle;
        QObject::connect(&trickle, &QTimer::timeout, [&] {
            for (const auto &s : slow) {
                if (s->state() != QAbstractSocket::ConnectedState) continue;
                const bool begun = s->property("begun").toBool();
                s->write(begun ? QByteArray(1, ' ')
                               : platform::peerwire::frame(QByteArray(1000, ' ')).left(5));
                s->setProperty("begun", true);
            }
        });
        trickle.start(200);
        QVERIFY(w.waitFor([&] {
            return std::none_of(slow.cbegin(), slow.cend(), [](const auto &s) {
                return s->state() == QAbstractSocket::ConnectingState ||
                       s->state() == QAbstractSocket::HostLookupState;
            });
        }));
        QVERIFY(w.peer()->group()->incomingCount() <= 4);

        // The real sender gets in.
        b.post();
        QVERIFY2(w.waitFor([] { return AppVars::positionarr.size() == 5; }),
                 qPrintable(w.statusLines.join(QStringLiteral(" | "))));
        QVERIFY(AppVars::positionarr.first() == record(QStringLiteral("Theirs"), 1));
        // The stranger is never read and goes after a while; the member that
        // trickles goes when the message's time is up, however it trickles.
        QVERIFY2(w.waitFor([&] {
            return w.codes.contains(
                       QStringLiteral("message refused: the sender is not in the group")) &&
                   w.codes.contains(QStringLiteral("message refused: not complete within 2 s"));
        }),
                 qPrintable(w.codes.join(QStringLiteral(" | "))));
        QVERIFY(w.waitFor([&] { return w.peer()->group()->incomingCount() == 0; }));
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
        AppVars::stateForTests().positionarr[0].url = photo;
        AppVars::stateForTests().background_array_own = QStringList{background};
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
        Tasks::waitForIdle(); // a deletion would have run by now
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
