// The exit through the back key, end to end through the view: the rating
// prompt on every third start, its three answers, the 3 s wait after "Yes",
// what the store holds afterwards, and the reminder handed to the device.

#include "AppHarness.h"
#include "TestPosition.h"

#include "Items/Alerts/Alert_Rate.h"
#include "Main.h"
#include "MyGraphics/Navibutton_Neu.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Position_Screen.h"
#include "VO/PositionVO.h"
#include "display/Picture.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/Messages.h"
#include "files/PositionExport.h"

#include "platform/Platform.h"

#include <QTest>

namespace {
// Every record gets the same coordinates, so the tests tell records apart by the address line.
PositionVO record(const QString &oneLine)
{
    return TestPosition().address(oneLine).coordinates(48.8584, 2.2945);
}

// A desktop trial start whose start count will be `count` (0: the very first
// start, with the privacy notice still open), on the home screen.
struct World {
    // Members are destroyed in reverse order, so `env` has to stand before `app`: the harness is
    // built from it. The destructor's reset() makes the same order explicit, app first.
    TestEnv env;
    std::unique_ptr<AppHarness> app;
    // The environment is set before the harness exists, and the store is prepared before the app
    // starts. A start raises the stored count by one, hence `count - 1`: for 3 the store gets 2,
    // and ratingTable then finds AppVars::startcounter at 3. With 0 nothing is stored, and
    // `canShow` and `positions` go unused.
    World(int count, bool canShow, const QList<PositionVO> &positions = {})
    {
        env.set("OS_NAME", "Windows 10");
        env.set("GEOCODING_URL", "http://127.0.0.1:9"); // nothing listens there
        env.set("MARKET_URL", "https://store.test/app");
        if (count > 0) {
            // The flag has its value in memory while the store is prepared and goes back to true
            // afterwards. The started app can therefore learn a false from the store alone, which
            // the row "9: after never" relies on.
            AppVars::stateForTests().can_show_rec = canShow;
            if (!TestEnv::storeStartedBefore(count - 1, positions))
                qFatal("cannot prepare the store");
            AppVars::stateForTests().can_show_rec = true;
        }
        app = std::make_unique<AppHarness>(env);
        app->start();
        // At count 0 the open privacy notice is what the test wants to meet, so there is no wait
        // for the position screen and the test moves the clock itself.
        if (count > 0) {
            app->runUntil([] { return Main::ms()->current<Position_Screen>() != nullptr; });
            app->advance(600);
        }
    }
    ~World() { app.reset(); }
};
} // namespace

// The state of Messages and AppVars is static and outlives a single test, so each test builds its
// own World before it looks at them.
class tst_ExitRating : public QObject {
    Q_OBJECT

private slots:
    void ratingTable_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("canShow");
        QTest::addColumn<QString>("answer"); // the button pressed, or "back" for a second back key
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<bool>("storedCanShow");

        // 0 is a multiple of three as well, so even the very first start asks.
        QTest::newRow("0: notice open, back again") << 0 << true << "back" << true << true;
        QTest::newRow("3: later") << 3 << true << "later" << true << true;
        QTest::newRow("3: back again counts as later") << 3 << true << "back" << true << true;
        QTest::newRow("4: no question") << 4 << true << "" << false << true;
        QTest::newRow("6: never") << 6 << true << "never" << true << false;
        QTest::newRow("9: Yes") << 9 << true << "yes" << true << false;
        // The count is due, as in the row above, but the flag was stored as false: being a third
        // start is not enough for the question.
        QTest::newRow("9: after never") << 9 << false << "" << false << false;
    }
    void ratingTable()
    {
        QFETCH(int, count);
        QFETCH(bool, canShow);
        QFETCH(QString, answer);
        QFETCH(bool, prompt);
        QFETCH(bool, storedCanShow);
        World w(count, canShow);
        QCOMPARE(AppVars::startcounter, count);

        w.app->backKey();
        QVERIFY(Messages::exitscreenisshown);
        // Without a question the exit is complete within backKey(): the end request and the store
        // are checked with no time advanced.
        if (!prompt) {
            QVERIFY(!Messages::ratePrompt());
            QCOMPARE(Messages::endRequests, 1);
            QCOMPARE(TestEnv::stored().can_show_rec, storedCanShow);
            return;
        }
        Alert_Rate *rate = Messages::ratePrompt();
        QVERIFY(rate);
        // An unanswered prompt holds the exit back, so no end may be requested yet.
        QCOMPARE(Messages::endRequests, 0);
        w.app->advance(600); // slid in
        // Compared with the exact end position: the slide must be over before the buttons are
        // clicked.
        QCOMPARE(rate->y(), 0.0);
        w.app->screenshot(QStringLiteral("prompt"));

        if (answer == QLatin1String("back")) {
            w.app->backKey();
            QCOMPARE(Messages::endRequests, 1);
            // Still one prompt: the second press did not stack another.
            int prompts = 0;
            // The prompt may hang under either of the two parents, so the direct children of both
            // are counted.
            for (DisplayObject *parent : {static_cast<DisplayObject *>(Main::ms()),
                                          static_cast<DisplayObject *>(w.app->root)})
                for (DisplayObject *c : parent->displayChildren())
                    prompts += qobject_cast<Alert_Rate *>(c) ? 1 : 0;
            QCOMPARE(prompts, 1);
        } else if (answer == QLatin1String("yes")) {
            w.app->click(rate->yes_btn);
            QCOMPARE(w.env.fakes.opener->urls,
                     QList<QUrl>{QUrl(QStringLiteral("https://store.test/app"))});
            QCOMPARE(Messages::endRequests, 0);
            // The two steps enclose the 3 s wait: at 2900 ms no end is requested, at 2900 + 200 =
            // 3100 ms there is exactly one.
            w.app->advance(2900);
            QCOMPARE(Messages::endRequests, 0);
            w.app->advance(200);
            QCOMPARE(Messages::endRequests, 1);
        } else {
            w.app->click(answer == QLatin1String("never") ? rate->never_btn : rate->later_btn);
            QCOMPARE(Messages::endRequests, 1);
        }
        // The store and the running app's memory are compared separately, since a flag changed in
        // just one of them would pass a single check.
        QCOMPARE(TestEnv::stored().can_show_rec, storedCanShow);
        QCOMPARE(AppVars::can_show_rec, storedCanShow);
        w.app->advance(600);
        QVERIFY(!Messages::ratePrompt()); // it slid out and went
        // A press after the answer changes nothing.
        QCOMPARE(Messages::endRequests, 1);
    }

    void backOnThePrivacyNoticeShowsThePromptAboveIt()
    {
        World w(0, true);
        w.app->advance(600); // the notice has slid in
        // Proves that the notice is still open, without which the prompt would have nothing to lie
        // above.
        QVERIFY(w.app->root->policy());
        w.app->backKey();
        w.app->advance(600);
        Alert_Rate *rate = Messages::ratePrompt();
        QVERIFY(rate);
        w.app->screenshot(QStringLiteral("prompt over notice"));
        // Seen and answered through the view: the prompt is the top-most thing.
        w.app->click(rate->later_btn);
        QCOMPARE(Messages::endRequests, 1);
        // The notice was never answered: it comes again at the next start.
        QCOMPARE(TestEnv::stored().startcounter, 0);
    }

    void yesReportsThePromptAndTheRateLink()
    {
        World w(3, true);
        auto analytics = std::make_unique<RecordingAnalytics>();
        RecordingAnalytics *a = analytics.get();
        // The recorder is put in after World has started the app, so events of the start do not
        // reach the list. Ownership moves to Platform; `a` is valid for as long as the recorder is
        // held there.
        platform::Platform::setAnalytics(std::move(analytics));
        w.app->backKey();
        w.app->advance(600);
        w.app->click(Messages::ratePrompt()->yes_btn);
        using E = RecordingAnalytics::Event;
        // The whole list is compared, so a swapped order or one additional event fails as well.
        QCOMPARE(a->events, (QList<E>{{QStringLiteral("uiEvents"), QStringLiteral("click"),
                                       QStringLiteral("Pinvale_Android Rate_Popup")},
                                      {QStringLiteral("uiEvents"), QStringLiteral("click"),
                                       QStringLiteral("Pinvale_Android Rate_Button")}}));
    }

    void yesEndsEvenWhenTheStoreCannotBeOpened()
    {
        World w(3, true);
        // The opener fails from here on, yet the wait, the end request and the stored flag must
        // come out as they do with a working one.
        w.env.fakes.opener->works = false;
        w.app->backKey();
        w.app->advance(600);
        w.app->click(Messages::ratePrompt()->yes_btn);
        w.app->advance(3100);
        QCOMPARE(Messages::endRequests, 1);
        QVERIFY(!TestEnv::stored().can_show_rec);
    }

    void promptLooksRight()
    {
        World w(3, true);
        w.app->backKey();
        w.app->advance(600);
        Alert_Rate *rate = Messages::ratePrompt();
        QCOMPARE(rate->yes_btn->text(), QStringLiteral("Yes"));
        QCOMPARE(rate->never_btn->text(), QStringLiteral("never"));
        QCOMPARE(rate->later_btn->text(), QStringLiteral("later"));
        QCOMPARE(AppHarness::centreOf(rate->never_btn).toPoint(), QPoint(300, 300));
        QCOMPARE(AppHarness::centreOf(rate->later_btn).toPoint(), QPoint(300, 450));
        QCOMPARE(AppHarness::centreOf(rate->yes_btn).toPoint(), QPoint(300, 600));
        // The number is read as red FF, green FF, blue 00, opaque. The tint belongs to this moment
        // of the pulse, so another advance() above may call for another colour.
        QCOMPARE(rate->yes_btn->bg->tintColor(), QColor(0xFFFF00)); // pulsing
        w.app->screenshot(QStringLiteral("rate"));
    }

    void exitWithoutPromptWritesWhatOnlyMemoryHeld()
    {
        // 4 is not a multiple of three, so the back key ends the app without a prompt and no
        // answer can be what wrote the store.
        World w(4, true, {record(QStringLiteral("Rue A 1, Paris, France"))});
        // A rename waits in memory for the next store moment.
        AppVars::stateForTests().positionarr.first().myname_text = QStringLiteral("Tower");
        w.app->backKey();
        QCOMPARE(Messages::endRequests, 1);
        QCOMPARE(TestEnv::stored().positionsarray.first().myname_text, QStringLiteral("Tower"));
    }

    void everyEndingUpdatesTheReminder_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("answer");
        QTest::newRow("no prompt") << 4 << "";
        QTest::newRow("later") << 3 << "later";
        QTest::newRow("never") << 3 << "never";
        QTest::newRow("Yes") << 3 << "yes";
    }
    void everyEndingUpdatesTheReminder()
    {
        QFETCH(int, count);
        QFETCH(QString, answer);
        // The order matters: the reminder's text comes from the first record, and the second is
        // there to show a mix-up.
        World w(count, true,
                {record(QStringLiteral("Rue B 2, Paris, France")),
                 record(QStringLiteral("Rue A 1, Paris, France"))});
        w.app->backKey();
        if (!answer.isEmpty()) {
            w.app->advance(600);
            Alert_Rate *rate = Messages::ratePrompt();
            w.app->click(answer == QLatin1String("yes")     ? rate->yes_btn
                         : answer == QLatin1String("never") ? rate->never_btn
                                                            : rate->later_btn);
            // Covers the 3 s after "Yes". The other answers have requested the end at the click
            // already and get the same time, so one set of checks serves all rows.
            w.app->advance(3100);
        }
        QCOMPARE(Messages::endRequests, 1);
        const auto *n = w.env.fakes.notifications;
        // Lists compare in order, so 200 has to be cancelled before 100.
        QCOMPARE(n->cancelled, (QList<int>{200, 100}));
        QCOMPARE(n->scheduled.size(), 1);
        QCOMPARE(n->scheduled.first().id, 100);
        QCOMPARE(n->scheduled.first().seconds, 2);
        QCOMPARE(n->scheduled.first().title, QStringLiteral("stored position"));
        // Each comma of the address becomes a line break and the blank after it stays: "Rue B 2,
        // Paris, France" gives three lines, the last two starting with a blank.
        QCOMPARE(n->scheduled.first().body, QStringLiteral("Rue B 2\n Paris\n France"));
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included below, after
// the class.
QTEST_MAIN(tst_ExitRating)
#include "tst_exit_rating.moc"
