// The settings screen, end to end through the view: reached from the home
// screen, its entries and where they lead, the reminder switch with its
// store writes, recommend, rate and more apps, back.

#include "AppHarness.h"

#include "Main.h"
#include "MyGraphics/MyDarken.h"
#include "MyGraphics/MyLargeButton.h"
#include "MyGraphics/MyMediumButton.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Overlays/Darken_Screen.h"
#include "Screens/Position_Screen.h"
#include "Screens/Settings_Screen.h"
#include "eigeneKlasse/AppVars.h"
#include "myFields/MyTextfield.h"
#include "myItems/MyFeature.h"
#include "myItems/SettingsGreen_btn.h"

#include "platform/Platform.h"

#include <QTest>

namespace {
// A start on the home screen (desktop trial, or a phone), then the settings
// opened from its gear.
struct World {
    // The app is made from this environment and the tests read its fakes, so it is built first and
    // has to outlive the app.
    TestEnv env;
    std::unique_ptr<AppHarness> app;
    World()
    {
        env.set("OS_NAME", "Windows 10");
        env.set("GEOCODING_URL", "http://127.0.0.1:9"); // nothing listens there
        env.set("MARKET_URL", "https://store.test/app");
        env.set("DOWNLOAD_URL", "https://dl.test/p");
        env.set("MAKER_URL", "https://maker.test/");
        // The store is written before start() so that the app finds it when it comes up. qFatal
        // ends the whole run, because a QVERIFY in a constructor would only leave the constructor
        // and the test would go on without an app.
        if (!TestEnv::storeStartedBefore(1)) qFatal("cannot prepare the store");
        start();
    }
    // Kept apart from the constructor so that a test can drop the app and start it again on the
    // same environment. It does not write the store again, so what the first run saved is what the
    // second run finds.
    void start()
    {
        app = std::make_unique<AppHarness>(env);
        if (!app->startToHome(20000)) qFatal("no home screen");
        app->click(Main::ms()->current<Position_Screen>()->settingsBtn);
        // The old screen slides out within the first 600, as the back test below shows, and the
        // second 600 lets the new one come to rest. The position checks need the entries in their
        // final places.
        app->advance(600);
        app->advance(600);
    }
    // Takes the app down explicitly while the environment is still there, whatever the order of
    // the members.
    ~World() { app.reset(); }
    // Looks the screen up anew on each call. A pointer kept from it belongs to the running app and
    // must not be used after app.reset().
    Settings_Screen *settings() const { return Main::ms()->current<Settings_Screen>(); }
};
} // namespace

class tst_Settings : public QObject {
    Q_OBJECT

private slots:
    void opensFromTheHomeScreenWithItsEntriesInPlace()
    {
        World w;
        Settings_Screen *s = w.settings();
        QVERIFY(s);
        QCOMPARE(Main::ms()->active_Screen, Screen::Settings_Screen);
        QCOMPARE(w.app->statusText(), QStringLiteral("Settings"));
        const QList<std::pair<MyMediumButton *, QString>> entries{
            {s->designBtn, QStringLiteral("design")},
            {s->recommendBtn, QStringLiteral("recommend")},
            {s->languageBtn, QStringLiteral("language")},
            {s->rateBtn, QStringLiteral("evaluate")},
            {s->moreAppsBtn, QStringLiteral("more Apps")}};
        // The heights belong to the entries by index, so both lists must keep the same order. The
        // step is 100, and the gap at 520 is the feature button, which is of another type and is
        // checked on its own below.
        const double ys[] = {120, 220, 320, 420, 620};
        for (int i = 0; i < entries.size(); ++i) {
            QCOMPARE(entries[i].first->text(), entries[i].second);
            QCOMPARE(entries[i].first->pos(), QPointF(120, ys[i]));
        }
        QCOMPARE(s->featureBtn->pos(), QPointF(0, 520));
        QCOMPARE(s->notiBtn->pos(), QPointF(380, 630));
        QCOMPARE(s->notiBtn->text(), QStringLiteral("Notification: ON"));
        QCOMPARE(s->notiBtn->mt->fontcolor(), QColor(AppVars::green));
        // Upright: the switch covers a band 50 wide along the right side.
        const QRectF sw = s->notiBtn->mapRectToScene(s->notiBtn->hitArea());
        // The item's origin lies at the lower end of the band: it stands at y 630 and reaches 480
        // upwards, which gives the top edge 630 - 480 = 150. toRect() rounds away what the
        // rotation leaves behind the decimal point.
        QCOMPARE(sw.toRect(), QRect(380, 150, 50, 480));
        QCOMPARE(s->versionText->text(), QStringLiteral("Version: 1.0.0"));
        QCOMPARE(s->versionText->pos(), QPointF(480, 500));
        QCOMPARE(s->backBtn->pos(), QPointF(0, 680));
        QCOMPARE(s->backBtn->text(), QStringLiteral("back"));
        QCOMPARE(s->designBtn->bg->tintColor(), QColor(AppVars::yellow)); // the design entry pulses
        w.app->screenshot(QStringLiteral("settings"));
    }

    void switchToggledTwiceWritesEachTimeAndSurvivesARestart()
    {
        World w;
        // This button dies with the first app, so after the restart the test asks settings() for
        // the new one.
        MyLargeButton *sw = w.settings()->notiBtn;
        w.app->click(sw);
        QCOMPARE(sw->text(), QStringLiteral("Notification: OFF"));
        QCOMPARE(sw->mt->fontcolor(), QColor(AppVars::red));
        // Read straight after the click, with no time advanced: the write has to happen with the
        // press itself, not when the screen is left.
        QCOMPARE(TestEnv::stored().notification_intervall, QStringLiteral("off"));
        w.app->screenshot(QStringLiteral("off"));
        w.app->click(sw);
        QCOMPARE(sw->text(), QStringLiteral("Notification: ON"));
        QCOMPARE(TestEnv::stored().notification_intervall, QStringLiteral("weekly"));
        // The third press leaves the switch off. A fresh store shows ON, so only "off" can prove
        // that the next run read what was saved.
        w.app->click(sw);
        QCOMPARE(TestEnv::stored().notification_intervall, QStringLiteral("off"));

        // The next run shows the stored state.
        w.app.reset();
        // The statics of AppVars outlive the app object within one process. Without this reset the
        // "off" below could come from memory instead of the store.
        AppVars::resetForTests();
        w.start();
        QCOMPARE(AppVars::notification_intervall, QStringLiteral("off"));
        QCOMPARE(w.settings()->notiBtn->text(), QStringLiteral("Notification: OFF"));
    }

    void recommendRateAndMoreAppsLeaveTheScreenStanding()
    {
        World w;
        Settings_Screen *s = w.settings();
        w.app->click(s->recommendBtn);
        QCOMPARE(w.env.fakes.share->calls.size(), 1);
        QCOMPARE(w.env.fakes.share->calls.first().subject,
                 QStringLiteral("recommend:\nPinvale Pro"));
        QCOMPARE(w.env.fakes.share->calls.first().text,
                 QStringLiteral("Pinvale Pro\nhttps://dl.test/p"));
        w.app->click(s->rateBtn);
        w.app->click(s->moreAppsBtn);
        // The list holds both presses in order. The store address is opened as the environment
        // gives it, while the maker's address gets "apps/android" appended.
        QCOMPARE(w.env.fakes.opener->urls,
                 (QList<QUrl>{QUrl(QStringLiteral("https://store.test/app")),
                              QUrl(QStringLiteral("https://maker.test/apps/android"))}));
        // A failing share sheet and browser change nothing either.
        w.env.fakes.share->works = false;
        w.env.fakes.opener->works = false;
        w.app->click(s->recommendBtn);
        w.app->click(s->moreAppsBtn);
        // As long as a complete slide-out takes, so a change of screen set off by the failed calls
        // would show by now.
        w.app->advance(600);
        // Compares the object and not just the type: a settings screen that was closed and built
        // again would fail here.
        QCOMPARE(Main::ms()->current<Settings_Screen>(), s);
        QCOMPARE(Main::ms()->active_Screen, Screen::Settings_Screen);
    }

    void theEntriesReportTheirUse()
    {
        World w;
        auto analytics = std::make_unique<RecordingAnalytics>();
        // Ownership moves to the platform in the next step, so this plain pointer is the test's
        // only way to the recorded events.
        RecordingAnalytics *a = analytics.get();
        // Installed after the World has reached the settings, so nothing recorded during the start
        // can mix into the exact lists compared below.
        platform::Platform::setAnalytics(std::move(analytics));
        Settings_Screen *s = w.settings();
        w.app->click(s->recommendBtn);
        w.app->click(s->rateBtn);
        w.app->click(s->moreAppsBtn);
        using E = RecordingAnalytics::Event;
        QCOMPARE(a->events, (QList<E>{{QStringLiteral("shareEvents"), QStringLiteral("share"),
                                       QStringLiteral("Pinvale_Androidrecoomend")},
                                      {QStringLiteral("uiEvents"), QStringLiteral("click"),
                                       QStringLiteral("Pinvale_Android Rate_Button")},
                                      {QStringLiteral("uiEvents"), QStringLiteral("click"),
                                       QStringLiteral("More_Apps_Pinvale")}}));
        // Pressed last because it leaves the settings. The single screen view expected below is
        // that of the language screen.
        w.app->click(s->languageBtn);
        w.app->advance(600);
        QCOMPARE(a->screenViews, QStringList{QStringLiteral("Pinvale_Android NewLanguage_Screen")});
    }

    void rateOnAPhoneOpensTheStoreApp()
    {
        World w;
        // The mode as a phone's start-up sets it.
        AppVars::stateForTests().mode = AppMode::Mobile;
        w.app->click(w.settings()->rateBtn);
        QCOMPARE(w.env.fakes.opener->urls,
                 QList<QUrl>{QUrl(QStringLiteral("market://details?id=air.Android_Pinvale"))});
    }

    void rateWithoutAStoreAppOpensTheStorePageInTheBrowser()
    {
        World w;
        AppVars::stateForTests().mode = AppMode::Mobile;
        // The fake now turns down links with the market scheme, as a phone without a store app
        // does.
        w.env.fakes.opener->unhandledSchemes = {QStringLiteral("market")};
        w.app->click(w.settings()->rateBtn);
        // Only the web address is in the list, so the refused market link was not recorded as
        // opened.
        QCOMPARE(w.env.fakes.opener->urls, QList<QUrl>{QUrl(AppVars::market_Url())});
        // The comparison above uses the app's own value, so this makes sure that value is a web
        // page and not another market link.
        QVERIFY(AppVars::market_Url().startsWith(QLatin1String("https://")));
    }

    void backButtonAndBackKeyLeadHome_data()
    {
        QTest::addColumn<bool>("key");
        QTest::newRow("button") << false;
        QTest::newRow("back key") << true;
    }
    void backButtonAndBackKeyLeadHome()
    {
        QFETCH(bool, key);
        World w;
        Settings_Screen *s = w.settings();
        if (key)
            w.app->backKey();
        else
            w.app->click(s->backBtn);
        w.app->advance(300);
        QCOMPARE(Main::ms()->active_Screen, Screen::Settings_Screen);
        // The button rests at y 680, so a greater value means it is on its way down while the
        // settings still count as the active screen.
        QVERIFY(s->backBtn->y() > 680); // sliding out
        w.app->advance(300);
        QCOMPARE(Main::ms()->active_Screen, Screen::Position_Screen);
        QVERIFY(Main::ms()->current<Position_Screen>());
    }

    // Each row names two presses and the screen that must win. The later place in the order
    // decides, not the later press: "back, then tour" ends at home because home comes after the
    // tour.
    void twoEntriesWithinOneSlideOutEndOnTheLastOfTheOrder_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<Screen>("target");
        // The order: feature tour, home screen, display settings, language picker.
        QTest::newRow("tour, then back") << "tour"
                                         << "back" << Screen::Position_Screen;
        QTest::newRow("back, then tour") << "back"
                                         << "tour" << Screen::Position_Screen;
        QTest::newRow("back, then language") << "back"
                                             << "language" << Screen::NewLanguage_Screen;
        QTest::newRow("language, then tour") << "language"
                                             << "tour" << Screen::NewLanguage_Screen;
    }
    void twoEntriesWithinOneSlideOutEndOnTheLastOfTheOrder()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(Screen, target);
        World w;
        Settings_Screen *s = w.settings();
        // Taken before the first press, as the reference for the last check.
        const double darken = Main::ms()->darken_Screen->alpha();
        const auto press = [&](const QString &entry) {
            // Back is the default, so a misspelt entry in a data row would silently press back.
            DisplayObject *b = s->backBtn;
            if (entry == QLatin1String("tour")) b = s->featureBtn;
            if (entry == QLatin1String("language")) b = s->languageBtn;
            w.app->click(b);
        };
        press(first);
        w.app->advance(100); // the second press lands while the screen slides out
        press(second);
        w.app->advance(600);
        QCOMPARE(Main::ms()->active_Screen, target);
        // A second full slide catches a change that was only queued by the other press and would
        // replace the target late.
        w.app->advance(600);
        QCOMPARE(Main::ms()->active_Screen, target);
        // No tour was built on the way, so the darkening is untouched.
        QCOMPARE(Main::ms()->darken_Screen->alpha(), darken);
    }
};

QTEST_MAIN(tst_Settings)
#include "tst_settings.moc"
