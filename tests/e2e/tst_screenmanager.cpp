// The screen manager's rules: the microphone, the first-run tour, the
// speech results and the hint button.

#include "AppHarness.h"

#include "Items/Alerts/Alert_OK.h"
#include "Main.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Overlays/Darken_Screen.h"
#include "Screens/Overlays/Werbung_O_Screen.h"
#include "Screens/Places_Screen.h"
#include "Screens/Position_Screen.h"
#include "Screens/Tutorial_Screen.h"
#include "Sprache/Lang.h"
#include "app/Settings.h"
#include "eigeneKlasse/AppVars.h"
#include "myItems/Micropic.h"
#include "myItems/Notipic.h"
#include "speech/Speech.h"

#include <QTest>

// Drives the screen manager directly through Main::ms() and checks the resulting layers, active
// screen and shared AppVars state. Each test builds its own World, which prepares the stored state
// and then starts the app. A test that needs special state changes it through
// AppVars::stateForTests() before the call that reads it, usually switchTo(). World does not wait
// for the home screen, so tests that depend on it run the app until current<Position_Screen>() is
// set.
class tst_ScreenManager : public QObject {
    Q_OBJECT

private:
    struct World {
        TestEnv env;
        std::unique_ptr<AppHarness> app;
        explicit World(int startcounter = 1, double darken = 0.4)
        {
            env.set("OS_NAME", "Windows 10");
            env.set("GEOCODING_URL", "http://127.0.0.1:9"); // nothing listens there
            // The darkening has to be in the state before the store is prepared, because that is
            // how it gets into the store.
            AppVars::stateForTests().darken = darken;
            if (!TestEnv::storeStartedBefore(startcounter)) qFatal("cannot prepare the store");
            // Back to 0.4 in memory, so a different value seen after the start can only have come
            // from the store. With darken 0.7, the layer test would read 0.4 if loading failed.
            AppVars::stateForTests().darken = 0.4;
            app = std::make_unique<AppHarness>(env);
            app->start();
        }
        // The app was built on env, so it goes first.
        ~World() { app.reset(); }
    };

private slots:
    void layersStandInOrderWithTheStoredDarkening()
    {
        World w(1, 0.7);
        MainScreen_handler *ms = Main::ms();
        QCOMPARE(ms->darken_Screen->alpha(), 0.7);
        const auto layers = ms->displayChildren();
        // Position in the child list stands for the drawing order here: a smaller index lies
        // further back.
        const auto at = [&](DisplayObject *o) { return layers.indexOf(o); };
        QVERIFY(at(ms->darken_Screen) < at(ms->screenLayer));
        QVERIFY(at(ms->screenLayer) < at(ms->werbung_O_Screen));
        QVERIFY(at(ms->werbung_O_Screen) < at(ms->noti));
        QVERIFY(at(ms->noti) < at(ms->micro));
        // The background lies below everything, whatever was added first.
        QVERIFY(ms->background_holder->zValue() < ms->darken_Screen->zValue());
        // The hint button starts left of the screen edge, at x -50, as well as hidden; both must
        // change before it can be clicked.
        QCOMPARE(ms->noti->pos(), QPointF(-50, 60));
        QCOMPARE(ms->micro->pos(), QPointF(410, 10));
        QVERIFY(!ms->noti->isVisible());
        QVERIFY(!ms->micro->isVisible());
        QCOMPARE(ms->werbung_O_Screen->topText(), QStringLiteral("Pinvale Pro"));
        // A language change puts the new display name into the title bar.
        Lang::setgerman();
        // Nothing here touches the title bar, so its text must follow from the name change itself.
        Lang::setAppName();
        QCOMPARE(ms->werbung_O_Screen->topText(), Lang::appname_pro);
    }

    void microphoneShowsOnlyWhereSpeechCanBeUsed_data()
    {
        QTest::addColumn<bool>("speech");
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<bool>("shown");
        QTest::newRow("home, speech") << true << Screen::Position_Screen << true;
        QTest::newRow("list, speech") << true << Screen::SavedPositions_Screen << true;
        // Speech works in this row, yet the request screen still hides the microphone: the screen
        // has to allow it too.
        QTest::newRow("request, speech") << true << Screen::Request_Screen << false;
        QTest::newRow("home, no speech") << false << Screen::Position_Screen << false;
    }
    void microphoneShowsOnlyWhereSpeechCanBeUsed()
    {
        QFETCH(bool, speech);
        QFETCH(Screen, screen);
        QFETCH(bool, shown);
        World w;
        // Set before the switch, since the visibility is checked right after switchTo() with no
        // time advanced.
        AppVars::stateForTests().spu_geht = speech;
        Main::ms()->switchTo(screen);
        QCOMPARE(Main::ms()->micro->isVisible(), shown);
        QCOMPARE(Main::ms()->active_Screen, screen);
    }

    void firstRunShowsTheTourInPlaceOfTheHomeScreen()
    {
        World w(0);
        QCOMPARE(AppVars::startcounter, 0);
        // The counter is still 0 after the start, so the test raises it by hand before asking for
        // the home screen.
        AppVars::stateForTests().startcounter = 1;
        Main::ms()->switchTo(Screen::Position_Screen);
        // The home screen was requested, but active_Screen must name the tour that really opened,
        // not the request.
        QCOMPARE(Main::ms()->active_Screen, Screen::Tutorial_Screen);
        QVERIFY(Main::ms()->current<Tutorial_Screen>());
        QVERIFY(!Main::ms()->current<Position_Screen>());
        // Once the tour was left, the home screen comes directly.
        AppVars::stateForTests().firstStart = false;
        // The counter stays at 1, so firstStart alone makes the difference between this switch and
        // the one above.
        Main::ms()->switchTo(Screen::Position_Screen);
        QCOMPARE(Main::ms()->active_Screen, Screen::Position_Screen);
        QVERIFY(Main::ms()->current<Position_Screen>());
    }

    void hintButtonOpensTheMessage()
    {
        World w;
        w.app->advance(600);
        Main::ms()->noti->setVisible(true);
        // Moves the button from x -50 into the visible area, so that the click at its place can
        // reach it.
        Main::ms()->noti->setX(20);
        w.app->click(Main::ms()->noti);
        // The dialog is found among the manager's own children; null after the loop means that the
        // click opened none.
        Alert_OK *alert = nullptr;
        for (DisplayObject *c : Main::ms()->displayChildren())
            if (auto *a = qobject_cast<Alert_OK *>(c)) alert = a;
        QVERIFY(alert);
        QCOMPARE(alert->header, QStringLiteral("INFO"));
        QCOMPARE(alert->message, QStringLiteral("Choose from more than 250 pictures"));
    }

    void recognisedSpeechIsRoutedByTheScreenInFront()
    {
        World w;
        QVERIFY(w.app->runUntil([] { return Main::ms()->current<Position_Screen>() != nullptr; }));
        // On another screen: the place search opens and takes the text at once.
        Main::ms()->onSpeechRecognized(QStringLiteral("Dublin Castle"));
        QCOMPARE(Main::ms()->active_Screen, Screen::Places_Screen);
        QVERIFY(Main::ms()->current<Places_Screen>());
        QCOMPARE(Main::ms()->current<Places_Screen>()->eingabe, QStringLiteral("Dublin Castle"));
        // The flag marks a text still waiting to be taken, while speechString keeps the text
        // afterwards.
        QVERIFY(!AppVars::comes_from_speech); // taken by the place search
        QCOMPARE(AppVars::speechString, QStringLiteral("Dublin Castle"));
        // On the place search itself: no new screen, only the text is handed on.
        QPointer<Places_Screen> places = Main::ms()->current<Places_Screen>();
        Main::ms()->onSpeechRecognized(QStringLiteral("Temple Bar"));
        QVERIFY(!AppVars::comes_from_speech);
        QCOMPARE(AppVars::speechString, QStringLiteral("Temple Bar"));
        // The QPointer turns null if the screen is deleted, so a rebuilt place search would fail
        // this comparison.
        QCOMPARE(Main::ms()->current<Places_Screen>(), places.data());
        // The second text has reached speechString only: right after the call the input still
        // holds "Dublin Castle".
        QCOMPARE(places->eingabe, QStringLiteral("Dublin Castle"));
    }

    void desktopMicrophoneOutsideThePlaceSearchAsksForIt()
    {
        World w;
        QVERIFY(w.app->runUntil([] { return Main::ms()->current<Position_Screen>() != nullptr; }));
        // Calls the handler directly, so the test does not depend on the button being visible.
        Main::ms()->on_Micro_Click();
        QCOMPARE(Main::ms()->active_Screen, Screen::Places_Screen);
        // The wording is left open: it only has to be non-empty and equal to what the place search
        // took as input.
        QVERIFY(!AppVars::speechString.isEmpty());
        QCOMPARE(Main::ms()->current<Places_Screen>()->eingabe, AppVars::speechString);
    }
};

QTEST_MAIN(tst_ScreenManager)
#include "tst_screenmanager.moc"
