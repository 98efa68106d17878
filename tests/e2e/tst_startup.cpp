// Start-up and the shell, end to end through the view: the privacy notice of
// the first start, later starts, dialogs closed together, the back key.

#include "AppHarness.h"
#include "GeocodingServer.h"

#include "Items/Alerts/Alert_OK.h"
#include "Items/Alerts/Alert_Policy.h"
#include "Main.h"
#include "MyGraphics/MyMediumButton.h"
#include "MyGraphics/Navibutton_Neu.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Overlays/Werbung_O_Screen.h"
#include "Screens/Position_Screen.h"
#include "Screens/Request_Screen.h"
#include "Screens/SavedPositions_Screen.h"
#include "app/Settings.h"
#include "display/Stage.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/GPS_Request.h"
#include "eigeneKlasse/Messages.h"
#include "eigeneKlasse/MySO.h"
#include "eigeneKlasse/Ticker.h"
#include "myItems/Notipic.h"
#include "myItems/Savebtn.h"

#include <QSignalSpy>
#include <QTest>

#include <optional>
#include <semaphore>

namespace {
int storedStartCount()
{
    Speicher s;
    MySO so(QStringLiteral("kestmoor"));
    if (!so.daten_vorhanden()) return -1;
    so.holeSO(s);
    return s.startcounter;
}

QList<Alert_OK *> openMessages()
{
    QList<Alert_OK *> out;
    for (DisplayObject *c : Main::ms()->displayChildren())
        if (auto *a = qobject_cast<Alert_OK *>(c)) out.append(a);
    return out;
}

// Settings of one case: a phone without position sensor (or the given
// source and system), and a loopback geocoding service.
struct Setup {
    explicit Setup(TestEnv &env, const char *positions = "none", const char *os = "Android 14")
    {
        env.set("POSITION_SOURCE", positions);
        env.set("OS_NAME", os);
        env.set("GEOCODING_URL", geo.url().toUtf8());
    }
    GeocodingServer geo;
};
} // namespace

class tst_Startup : public QObject {
    Q_OBJECT

private slots:
    void firstStartShowsTheNoticeAndHoldsBackTheRest_data()
    {
        QTest::addColumn<bool>("moreInfo");
        QTest::newRow("ok") << false;
        QTest::newRow("more Info") << true;
    }
    void firstStartShowsTheNoticeAndHoldsBackTheRest()
    {
        QFETCH(bool, moreInfo);
        TestEnv env;
        Setup setup(env);
        AppHarness app(env);
        app.start();

        Alert_Policy *notice = app.root->policy();
        QVERIFY(notice);
        // Above the manager and every dialog the request screen opened.
        QCOMPARE(notice->parentItem(), app.root);
        QVERIFY(notice->zValue() >= Main::ms()->zValue());
        QCOMPARE(app.statusText(), QStringLiteral("waiting for GPS"));
        QCOMPARE(openMessages().size(), 1); // "Please check GPS": this phone has no sensor
        app.advance(600);
        app.screenshot(QStringLiteral("notice"));
        QVERIFY(!Main::ticker()->isStarted());
        QCOMPARE(storedStartCount(), -1);

        app.click(moreInfo ? notice->info_btn : notice->ok_btn);
        QCOMPARE(AppVars::startcounter, 1);
        QCOMPARE(storedStartCount(), 1);
        QVERIFY(Main::ticker()->isStarted());
        if (moreInfo)
            QCOMPARE(env.fakes.opener->urls,
                     QList<QUrl>{QUrl(QStringLiteral(
                         "https://www.google.com/intl/en/policies/privacy/partners/"))});
        else
            QVERIFY(env.fakes.opener->urls.isEmpty());
        // Its slide-out closes the message dialogs opened meanwhile.
        app.advance(600);
        QVERIFY(openMessages().isEmpty());
        QVERIFY(!app.root->policy());
    }

    void secondStartHasNoNoticeAndCountsTwo()
    {
        TestEnv env;
        QVERIFY(TestEnv::storeStartedBefore(1));
        Setup setup(env);
        AppHarness app(env);
        app.start();
        QVERIFY(!app.root->policy());
        QCOMPARE(AppVars::startcounter, 2);
        // The count reaches the store once the first frame is on the screen.
        QVERIFY(app.waitForFirstFrame());
        QCOMPARE(storedStartCount(), 2);
        QVERIFY(Main::ticker()->isStarted());
        QCOMPARE(Main::ms()->werbung_O_Screen->topText(), QStringLiteral("Pinvale Pro"));
    }

    void noFixRequestBeforeTheNoticeIsAnswered()
    {
        TestEnv env;
        Setup setup(env, "default");
        AppHarness app(env);
        AppVars::stateForTests().geo_ok = true; // a reading is there; only the ticks are missing
        app.start();
        app.advance(2000);
        Request_Screen *req = Main::ms()->current<Request_Screen>();
        QVERIFY(req && req->gpsreq);
        QVERIFY(!req->gpsreq->isWaitingForReading());
        QVERIFY(!req->gpsreq->isWaitingForAnswer());
        QCOMPARE(setup.geo.requests().size(), 0);
    }

    void twoMessageDialogsCloseTogether()
    {
        TestEnv env;
        QVERIFY(TestEnv::storeStartedBefore(1));
        Setup setup(env, "none", "Windows 10"); // desktop trial: no sensor message
        AppHarness app(env);
        app.start();
        app.advance(600);
        for (Alert_OK *a : openMessages())
            a->deleteLater();
        Main::ms()->on_Noti_Btn_Click();
        Main::ms()->on_Noti_Btn_Click();
        const auto dialogs = openMessages();
        QCOMPARE(dialogs.size(), 2);
        QSignalSpy lowerAnswered(dialogs.first(), &Alert_OK::on_OK_Click);
        QSignalSpy topAnswered(dialogs.last(), &Alert_OK::on_OK_Click);
        QSignalSpy gone(Main::ms(), &MainScreen_handler::on_windows_entfernt);
        app.advance(600);
        app.screenshot(QStringLiteral("two_messages"));
        app.click(dialogs.last()->ok_btn);
        QCOMPARE(topAnswered.size(), 1);
        app.advance(600);
        QVERIFY(openMessages().isEmpty());
        QCOMPARE(lowerAnswered.size(), 0);
        QCOMPARE(gone.size(), 1);
    }

    void backKeyOnTheHomeScreenEndsTheApp()
    {
        TestEnv env;
        QVERIFY(TestEnv::storeStartedBefore(1));
        Setup setup(env, "none", "Windows 10");
        AppHarness app(env);
        app.start();
        QVERIFY(app.runUntil([] { return Main::ms()->current<Position_Screen>() != nullptr; }));
        QCOMPARE(Main::ms()->active_Screen, Screen::Position_Screen);
        app.backKey();
        QCOMPARE(Messages::endRequests, 1);
        QVERIFY(Messages::exitscreenisshown);
    }

    void backKeyWithTheNoticeOpenRunsTheExit()
    {
        TestEnv env;
        Setup setup(env);
        AppHarness app(env);
        app.start();
        QVERIFY(app.root->policy());
        app.backKey();
        // Start count 0 counts as a multiple of three: the rating prompt is
        // due, below the notice. A second back key answers it "later".
        QVERIFY(Messages::ratePrompt());
        QCOMPARE(Messages::endRequests, 0);
        app.backKey();
        QCOMPARE(Messages::endRequests, 1);
        QCOMPARE(storedStartCount(), 0); // the notice was never answered
    }

    void desktopModeAsksAtOnceWithTheDefaults()
    {
        TestEnv env;
        QVERIFY(TestEnv::storeStartedBefore(1));
        Setup setup(env, "none", "Windows 10");
        AppHarness app(env);
        app.start();
        QCOMPARE(AppVars::mode, AppVars::Mode::Web);
        QVERIFY(setup.geo.waitForRequests(1));
        QCOMPARE(setup.geo.requests().constFirst().query.queryItemValue(QStringLiteral("latlng")),
                 QStringLiteral("53.3385,-6.2376"));
        QTRY_COMPARE(app.statusText(), QStringLiteral("position found"));
        // The answer came before the slide-in ended: the screen waits for it.
        QCOMPARE(Main::ms()->active_Screen, Screen::Request_Screen);
        app.advance(400);
        QCOMPARE(Main::ms()->active_Screen, Screen::Request_Screen);
        QVERIFY(app.runUntil([] { return Main::ms()->current<Position_Screen>() != nullptr; }));
    }

    void endBeforeTheFirstFrameKeepsEveryPosition_data()
    {
        QTest::addColumn<bool>("toBackground");
        QTest::newRow("ended") << false;
        QTest::newRow("sent to the background") << true;
    }
    void endBeforeTheFirstFrameKeepsEveryPosition()
    {
        // The store is read on a worker thread at start; an end (or a move
        // to the background) before the first frame writes the whole state,
        // never an empty list over the stored one.
        QFETCH(bool, toBackground);
        TestEnv env;
        QList<PositionVO> list;
        for (int i = 0; i < 2000; ++i) {
            PositionVO p;
            p.adresse = QStringLiteral("%1 Shop Street\n Galway").arg(i);
            p.myname_text = QStringLiteral("stop %1").arg(i);
            list.append(p);
        }
        QVERIFY(TestEnv::storeStartedBefore(4, list));
        Setup setup(env);
        AppHarness app(env);
        app.start();
        QVERIFY(!app.stage->hasShownFirstFrame());
        if (toBackground)
            app.root->on_native_Deactivate();
        else
            app.root->saveBeforeEnd();
        auto storedList = [] {
            Speicher s;
            MySO so(QStringLiteral("kestmoor"));
            if (so.daten_vorhanden()) so.holeSO(s);
            return s;
        };
        Speicher s = storedList();
        QCOMPARE(s.positionsarray.size(), 2000);
        QCOMPARE(s.positionsarray.constLast().myname_text, QStringLiteral("stop 1999"));
        QCOMPARE(s.startcounter, 5);
        // The count's own write after the first frame writes the same.
        QVERIFY(app.waitForFirstFrame());
        s = storedList();
        QCOMPARE(s.positionsarray.size(), 2000);
        QCOMPARE(s.startcounter, 5);
    }

    void positionsAreThereForEveryScreenThatShowsThem()
    {
        // Read ahead, the positions come after the first frame; a screen that
        // shows them, built before that, has them all the same.
        TestEnv env;
        QList<PositionVO> list;
        for (int i = 0; i < 50; ++i) {
            PositionVO p;
            p.adresse = QStringLiteral("%1 Eyre Square\n Galway").arg(i);
            p.myname_text = QStringLiteral("corner %1").arg(i);
            list.append(p);
        }
        QVERIFY(TestEnv::storeStartedBefore(3, list));
        Setup setup(env);
        AppHarness app(env);
        app.awaitPositions = false;
        app.start();
        QVERIFY(!app.stage->hasShownFirstFrame());
        QCOMPARE(AppVars::startcounter, 4);
        QVERIFY(AppVars::positionarr.isEmpty()); // the request screen needs none
        Main::ms()->switchTo(Screen::SavedPositions_Screen);
        QCOMPARE(AppVars::positionarr.size(), 50);
        QCOMPARE(AppVars::positionarr.constLast().myname_text, QStringLiteral("corner 49"));
        QVERIFY(Main::ms()->current<SavedPositions_Screen>());
        QVERIFY(app.waitForFirstFrame());
        app.advance(600);
        app.screenshot(QStringLiteral("saved_list"));
        QCOMPARE(AppVars::positionarr.size(), 50);
    }

    void tapsRightAfterTheFirstFrameAreTaken()
    {
        // Nothing between the first frame and the home screen waits for the
        // positions read ahead: the first screen's frames and taps go on while
        // they are read (here they are held back until the UI thread would
        // wait for them), and "cancel" is taken as soon as it is on the
        // screen, the home screen's list icon before its slide-in has ended.
        TestEnv env;
        QList<PositionVO> list;
        for (int i = 0; i < 2000; ++i) {
            PositionVO p;
            p.adresse = QStringLiteral("%1 Shop Street\n Galway").arg(i);
            list.append(p);
        }
        QVERIFY(TestEnv::storeStartedBefore(3, list));
        Setup setup(env, "none", "Windows 10");
        std::binary_semaphore held(0);
        QList<Screen> waitedOn;
        MySO::beforeRestRead = [&] { held.acquire(); };
        MySO::waitingForRest = [&] {
            waitedOn.append(Main::ms()->active_Screen);
            held.release();
        };
        auto unhook = qScopeGuard([&] {
            MySO::beforeRestRead = nullptr;
            MySO::waitingForRest = nullptr;
            held.release();
        });
        AppHarness app(env);
        app.awaitPositions = false;
        app.start();
        QVERIFY(app.waitForFirstFrame());

        // "cancel" has slid a third of its way in: a tap on it goes home.
        app.advance(100);
        Request_Screen *request = Main::ms()->current<Request_Screen>();
        QVERIFY(request && request->ab_btn);
        QVERIFY(AppHarness::centreOf(request->ab_btn).y() < 800);
        app.click(request->ab_btn);
        QVERIFY(Main::ms()->current<Position_Screen>());
        // The first wait for the positions is that of the home screen, which
        // shows whether there are any.
        QCOMPARE(waitedOn, QList<Screen>{Screen::Position_Screen});
        QCOMPARE(AppVars::positionarr.size(), 2000);

        // Halfway through the home screen's slide-in, its list icon takes a tap.
        app.advance(250);
        Position_Screen *home = Main::ms()->current<Position_Screen>();
        QVERIFY(AppHarness::isShown(home->savedBtn));
        app.screenshot(QStringLiteral("home_sliding_in"));
        app.click(home->savedBtn);
        QVERIFY(app.runUntil([] { return Main::ms()->current<SavedPositions_Screen>() != nullptr; },
                             2000));
        app.advance(600);
        app.screenshot(QStringLiteral("list_after_early_taps"));
        // The start-up wrote the new count once the positions were in.
        QVERIFY(AppVars::flushStore());
        QCOMPARE(TestEnv::stored().startcounter, 4);
        QCOMPARE(TestEnv::stored().positionsarray.size(), 2000);
    }
};

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
