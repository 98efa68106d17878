// Two real app processes with real windows, as a user tries the exchange on
// one machine: a virtual X server, two copies of the app with homes of their
// own, synthetic clicks on "exchange" and "wifi import" in one window and on
// "exchange" and "wifi export" in the other. The importer is then killed and
// its list read back from its store, which took the records at once. Needs
// Xvfb, xdotool and a network of the test's own (root); skipped otherwise.

#include "AppHarness.h"
#include "GeocodingServer.h"
#include "NetSandbox.h"
#include "StreetPositions.h"

#include "Items/Alerts/Alert_Transfer.h"
#include "Main.h"
#include "MyGraphics/MyLargeButton.h"
#include "MyGraphics/MyMediumButton.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Position_Screen.h"
#include "Screens/SavedPositions_Screen.h"
#include "eigeneKlasse/AppVars.h"
#include "myItems/Savebtn.h"
#include "platform/PeerWire.h"
#include "store/StoreReader.h"

#include <QDir>
#include <QFile>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

#include <csignal>

namespace {

using StreetPositions::record;
using StreetPositions::records;

/** The design points the clicks go to, read from the same app run in this process. */
struct Points {
    QPointF saved, transfer, import, exportBtn;
};

/** Runs `body` with the app's folders under `home`, as the real app would see them. */
template <typename F> auto inHome(const QString &home, F body)
{
    const QByteArray old = qgetenv("HOME");
    qputenv("HOME", home.toUtf8());
    QStandardPaths::setTestModeEnabled(false);
    AppVars::resetForTests();
    auto result = body();
    AppVars::resetForTests();
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", old);
    return result;
}

bool xdotool(const QString &display, const QStringList &args, QByteArray *out = nullptr)
{
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("DISPLAY"), display);
    p.setProcessEnvironment(e);
    p.start(QStringLiteral("xdotool"), args);
    if (!p.waitForFinished(10000)) return false;
    if (out) *out = p.readAllStandardOutput();
    return p.exitCode() == 0;
}

/** The whole screen of `display` as raw pixels; empty when it cannot be read. */
QByteArray screen(const QString &display)
{
    QProcess p;
    p.start(QStringLiteral("import"),
            {"-display", display, "-window", "root", "-depth", "8", "rgb:-"});
    if (!p.waitForFinished(10000) || p.exitCode() != 0) return {};
    return p.readAllStandardOutput();
}

/** The positions in the store under `home`, read as the next start reads them; -1 while none. */
qsizetype storedCount(const QString &home)
{
    QFile f(home + QStringLiteral("/.local/share/Pinvale/kestmoor.json"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const StoreReader::Result r = StoreReader::parse(f.readAll());
    return r.readable ? r.record.positionsarray.size() : -1;
}

/** Counts the announcements of the app's group on the network of the test. */
struct Ear {
    QUdpSocket udp;
    int heard = 0;
    Ear()
    {
        if (!udp.bind(QHostAddress::AnyIPv4, 35353,
                      QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint) ||
            !udp.joinMulticastGroup(QHostAddress(QStringLiteral("224.255.0.0")),
                                    QNetworkInterface::interfaceFromName(QStringLiteral("lo"))))
            qFatal("cannot listen to the announcements: %s", qPrintable(udp.errorString()));
        QObject::connect(&udp, &QUdpSocket::readyRead, &udp, [this] {
            while (udp.hasPendingDatagrams()) {
                const auto a = platform::peerwire::parseAnnouncement(udp.receiveDatagram().data());
                if (a && a->group == QLatin1String("Pinvale")) ++heard;
            }
        });
    }
};

} // namespace

class tst_TwoApps : public QObject {
    Q_OBJECT

private slots:
    void twoRealWindowsExchangeTheirLists()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("Xvfb and xdotool are needed");
        // Both apps join the product's group: only a network of our own keeps
        // other copies on this machine out of the test.
        if (!NetSandbox::enter()) QSKIP("needs a network of its own (root)");

        // A way out of the network of our own, leading nowhere: the apps see a
        // network and start without their "check your internet connection".
        for (const QStringList &args :
             {QStringList{"link", "add", "pvout", "type", "veth", "peer", "name", "pvend"},
              QStringList{"addr", "add", "10.99.0.1/24", "dev", "pvout"},
              QStringList{"link", "set", "pvend", "up"}, QStringList{"link", "set", "pvout", "up"},
              QStringList{"route", "add", "default", "dev", "pvout"}}) {
            if (QProcess::execute(QStringLiteral("ip"), args) != 0)
                QSKIP("cannot give the test network a route");
        }

        TestEnv env;
        GeocodingServer geo;
        env.set("GEOCODING_URL", geo.url().toUtf8());
        env.set("OS_NAME", "Windows 10");

        Points at;
        {
            if (!TestEnv::storeStartedBefore(1, records(QStringLiteral("Mine"), 2)))
                QFAIL("cannot prepare the store");
            AppHarness app(env);
            QVERIFY(app.startToHome());
            at.saved = AppHarness::centreOf(Main::ms()->current<Position_Screen>()->savedBtn);
            app.click(at.saved);
            app.advance(1200);
            SavedPositions_Screen *list = Main::ms()->current<SavedPositions_Screen>();
            QVERIFY(list);
            at.transfer = AppHarness::centreOf(list->transferBtn);
            app.click(at.transfer);
            app.advance(600);
            QVERIFY(list->alert_transfer);
            at.import = AppHarness::centreOf(list->alert_transfer->import_btn);
            at.exportBtn = AppHarness::centreOf(list->alert_transfer->export_btn);
        }

        // A display of our own: the server picks a free number and writes it
        // to its output once it takes connections, so neither a number taken
        // by another server (or left behind by one) nor a server still
        // starting can come between. A server that dies while starting (two
        // starting at once can trip over each other's keymap) is started again.
        QProcess xvfb;
        QByteArray announced;
        for (int attempt = 0; attempt < 3 && !announced.contains('\n'); ++attempt) {
            announced.clear();
            xvfb.start(QStringLiteral("Xvfb"),
                       {"-displayfd", "1", "-screen", "0", "1100x900x24", "-nolisten", "tcp"});
            QVERIFY(xvfb.waitForStarted());
            [[maybe_unused]] const bool ended = QTest::qWaitFor(
                [&] {
                    announced += xvfb.readAllStandardOutput();
                    return announced.contains('\n') || xvfb.state() == QProcess::NotRunning;
                },
                20000);
            if (!announced.contains('\n')) {
                qWarning() << "Xvfb did not start:" << xvfb.readAllStandardError();
                xvfb.kill();
                xvfb.waitForFinished();
            }
        }
        bool numbered = false;
        const int n = announced.trimmed().toInt(&numbered);
        QVERIFY2(numbered, announced.constData());
        const QString display = QStringLiteral(":%1").arg(n);

        QTemporaryDir homeA, homeB;
        QVERIFY(inHome(homeA.path(), [] {
            return TestEnv::storeStartedBefore(1, records(QStringLiteral("Mine"), 2));
        }));
        QVERIFY(inHome(homeB.path(), [] {
            return TestEnv::storeStartedBefore(1, records(QStringLiteral("Theirs"), 3));
        }));

        auto start = [&](QProcess &p, const QString &home) {
            QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
            e.insert(QStringLiteral("HOME"), home);
            e.insert(QStringLiteral("DISPLAY"), display);
            e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            e.insert(QStringLiteral("PINVALE_PEER_INTERFACE"), QStringLiteral("lo"));
            e.remove(QStringLiteral("XDG_DATA_HOME"));
            e.remove(QStringLiteral("XDG_CONFIG_HOME"));
            p.setProcessEnvironment(e);
            p.start(QStringLiteral(PINVALE_APP_BINARY), {});
            return p.waitForStarted();
        };
        QProcess a, b;
        QVERIFY(start(a, homeA.path()));
        QVERIFY(start(b, homeB.path()));

        auto windowOf = [&](QProcess &p) {
            QByteArray id;
            [[maybe_unused]] const bool found = QTest::qWaitFor(
                [&] {
                    return xdotool(
                               display,
                               {"search", "--onlyvisible", "--pid", QString::number(p.processId())},
                               &id) &&
                           !id.trimmed().isEmpty();
                },
                15000);
            return QString::fromLatin1(id.trimmed().split('\n').value(0));
        };
        const QString wa = windowOf(a);
        const QString wb = windowOf(b);
        QVERIFY2(!wa.isEmpty() && !wb.isEmpty(),
                 (a.readAllStandardError() + xvfb.readAllStandardError()).constData());
        // Side by side: without a window manager both open at the top left.
        QVERIFY(xdotool(display, {"windowmove", wb, "560", "0"}));

        // The pointer arrives first and rests a moment, as a hand would, so
        // the window has seen it enter before the press. It leaves both
        // windows afterwards, so that no button is left lit under it.
        auto click = [&](const QString &window, QPointF p) {
            return xdotool(display,
                           {"mousemove", "--window", window, QString::number(int(p.x())),
                            QString::number(int(p.y())), "sleep", "0.3", "mousedown", "1", "sleep",
                            "0.1", "mouseup", "1", "sleep", "0.3", "mousemove", "1090", "890"});
        };
        auto shot = [&](const QString &name) {
            if (QStandardPaths::findExecutable(QStringLiteral("import")).isEmpty()) return;
            QDir().mkpath(QStringLiteral(PINVALE_SCREENSHOT_DIR));
            QProcess::execute(QStringLiteral("import"), {"-display", display, "-window", "root",
                                                         QStringLiteral(PINVALE_SCREENSHOT_DIR) +
                                                             QStringLiteral("/tst_two_apps_net_") +
                                                             name + QStringLiteral(".png")});
        };
        // The apps run on the wall clock: after each step the test waits
        // until both windows have stopped changing, past their slides. A
        // machine too busy to show two equal grabs in a row within the limit
        // goes on as it is: each step's outcome is checked on its own.
        auto settle = [&] {
            QByteArray last;
            [[maybe_unused]] const bool settled = QTest::qWaitFor(
                [&] {
                    const QByteArray now = screen(display);
                    const bool still = !now.isEmpty() && now == last;
                    last = now;
                    return still;
                },
                30000);
        };
        // Both have started and have the address of the desktop trial.
        QVERIFY(QTest::qWaitFor([&] { return geo.requests().size() >= 2; }, 20000));
        settle();
        shot(QStringLiteral("home"));
        for (const QString &w : {wa, wb}) {
            QVERIFY(click(w, at.saved));
        }
        settle();
        shot(QStringLiteral("lists"));
        for (const QString &w : {wa, wb}) {
            QVERIFY(click(w, at.transfer));
        }
        settle();
        shot(QStringLiteral("dialogs"));
        // The importer waits in the group before the exporter comes: it is
        // heard announcing itself.
        Ear ear;
        QVERIFY(click(wa, at.import));
        QVERIFY(QTest::qWaitFor([&] { return ear.heard > 0; }, 20000));
        settle();
        QVERIFY(click(wb, at.exportBtn));
        // The list goes as soon as the two hear each other; the importer
        // stores it at once.
        QVERIFY(QTest::qWaitFor([&] { return storedCount(homeA.path()) == 5; }, 20000));
        settle();

        // Both windows as the user sees them now.
        shot(QStringLiteral("exchanged"));

        // The importer is killed, not ended: the received records must have
        // reached its store when they were merged, without any end or move
        // to the background writing them.
        ::kill(pid_t(a.processId()), SIGKILL);
        ::kill(pid_t(b.processId()), SIGTERM);
        QVERIFY(a.waitForFinished(10000));
        QVERIFY(b.waitForFinished(10000));
        xvfb.terminate();
        xvfb.waitForFinished(5000);

        const auto readStore = [](const QString &home) {
            return inHome(home, [] { return TestEnv::stored().positionsarray; });
        };
        const QList<PositionVO> got = readStore(homeA.path());
        QStringList names;
        for (const PositionVO &r : got)
            names.append(r.myname_text);
        QCOMPARE(names, (QStringList{"Theirs 1", "Theirs 2", "Theirs 3", "Mine 1", "Mine 2"}));
        QCOMPARE(readStore(homeB.path()), records(QStringLiteral("Theirs"), 3));
    }
};

QTEST_MAIN(tst_TwoApps)
#include "tst_two_apps_net.moc"
