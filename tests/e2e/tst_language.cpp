// The language picker, end to end through the view: opened from the
// settings with the current language on top, a press (also one that starts
// a drag) choosing at once, the choice stored at once, back.

#include "AppHarness.h"

#include "Main.h"
#include "MyGraphics/MyDarken.h"
#include "MyGraphics/MyLargeButton.h"
#include "MyGraphics/MyMediumButton.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/NewLanguage_Screen.h"
#include "Screens/Overlays/Werbung_O_Screen.h"
#include "Screens/Position_Screen.h"
#include "Screens/Settings_Screen.h"
#include "Sprache/Lang.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/Messages.h"
#include "myItems/SettingsGreen_btn.h"
#include "myListinlays/Inlay_Speech.h"
#include "myListinlays/MyList.h"

#include <QTest>

namespace {
QString storedLanguage()
{
    return TestEnv::stored().current_Language;
}

// A start in the language of picker row `row`, then home, settings, picker.
struct World {
    TestEnv env;
    std::unique_ptr<AppHarness> app;
    explicit World(int row)
    {
        env.set("OS_NAME", "Windows 10");
        env.set("GEOCODING_URL", "http://127.0.0.1:9"); // nothing listens there
        if (!TestEnv::storeStartedBefore(1)) qFatal("cannot prepare the store");
        // The stored language of an earlier run.
        AppVars::stateForTests().current_Language = Lang::codeOf(row);
        AppVars::stateForTests().startcounter = 1;
        AppVars::speicherSO();
        AppVars::resetForTests();
        start();
    }
    void start()
    {
        app = std::make_unique<AppHarness>(env);
        if (!app->startToHome(20000)) qFatal("no home screen");
        app->click(Main::ms()->current<Position_Screen>()->settingsBtn);
        app->advance(1200);
        app->click(Main::ms()->current<Settings_Screen>()->languageBtn);
        app->advance(1200);
    }
    ~World() { app.reset(); }
    NewLanguage_Screen *picker() const { return Main::ms()->current<NewLanguage_Screen>(); }
};
} // namespace

class tst_Language : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheCurrentLanguageOnTop_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("English") << 5;
        QTest::newRow("German") << 3;
        QTest::newRow("Ukrainian (row 30)") << 30;
        QTest::newRow("Chinese Traditional (row 35)") << 35;
    }
    void opensWithTheCurrentLanguageOnTop()
    {
        QFETCH(int, row);
        World w(row);
        NewLanguage_Screen *p = w.picker();
        QVERIFY(p);
        QCOMPARE(Main::ms()->active_Screen, Screen::NewLanguage_Screen);
        QCOMPARE(Lang::speech_index, row);
        QCOMPARE(w.app->statusText(), Lang::language + QStringLiteral(" - 36"));
        QCOMPARE(p->rows.size(), 36);
        QCOMPARE(p->list->pos(), QPointF(0, 120));
        QCOMPARE(p->backBtn->pos(), QPointF(120, 680));
        QCOMPARE(p->backBtn->text(), Lang::back);
        // The current row is the top row of the window, highlighted; the
        // offset is not clamped, so the last rows leave space below.
        QCOMPARE(p->list->mc->y(), -row * 80.0);
        QCOMPARE(AppHarness::centreOf(p->rows.at(row)).y(), 120.0 + 40);
        for (int i = 0; i < 36; ++i)
            QCOMPARE(p->rows.at(i)->isDark(), i == row);
        QCOMPARE(p->rows.at(row)->layer->alpha(), 0.5);
        w.app->screenshot(QStringLiteral("picker"));

        // A still release brings an out-of-range list back into range,
        // selecting the row under the finger as any press does.
        const QPointF at = AppHarness::centreOf(p->rows.at(row));
        w.app->drag(at, at + QPointF(0, 2), 100, 2);
        w.app->advance(6000);
        QVERIFY(p->list->mc->y() >= p->list->restMin() - 0.5);
        QVERIFY2(p->list->mc->y() <= 0.5, qPrintable(QString::number(p->list->mc->y())));
    }

    void theMouseWheelScrollsThePickerAndChoosesNothing()
    {
        World w(30);
        NewLanguage_Screen *p = w.picker();
        // The current row on top puts the content beyond the end of its
        // range: a turn down brings it no further, a turn up scrolls.
        QCOMPARE(p->list->mc->y(), -30 * 80.0);
        w.app->wheel(AppHarness::centreOf(p->rows.at(30)), -1);
        QCOMPARE(p->list->mc->y(), -30 * 80.0);
        w.app->wheel(AppHarness::centreOf(p->rows.at(30)), 2);
        QCOMPARE(p->list->mc->y(), -30 * 80.0 + 2 * MyList::wheelStep);
        w.app->wheel({240, 400}, 100);
        QCOMPARE(p->list->mc->y(), 0.0);
        w.app->wheel({240, 400}, -2);
        QCOMPARE(p->list->mc->y(), -2 * MyList::wheelStep);
        QCOMPARE(Lang::speech_index, 30); // turning the wheel chose nothing
        w.app->screenshot(QStringLiteral("wheeled"));
    }

    void aPressThatStartsADragChoosesAndStoresAtOnce()
    {
        World w(5);
        NewLanguage_Screen *p = w.picker();
        // Row 3 ("Deutsch - German") is the third row above the window's top:
        // scroll it into view first by dragging down from the top row.
        const QPointF top = AppHarness::centreOf(p->rows.at(5));
        w.app->drag(top + QPointF(0, 100), top + QPointF(0, 400), 400, 8);
        w.app->advance(6000);
        QCOMPARE(Lang::speech_index, 6); // that drag started on row 6, Spanish
        QCOMPARE(AppVars::current_Language, QStringLiteral("es"));
        QCOMPARE(storedLanguage(), QStringLiteral("es"));

        const QPointF german = AppHarness::centreOf(p->rows.at(3));
        QVERIFY2(german.y() > 120 && german.y() < 660, qPrintable(QString::number(german.y())));
        w.app->drag(german, german + QPointF(0, -150), 300, 6);
        QCOMPARE(AppVars::current_Language, QStringLiteral("de"));
        QCOMPARE(storedLanguage(), QStringLiteral("de"));
        // Status line, back button and title bar follow at once.
        Lang::setgerman();
        QCOMPARE(w.app->statusText(), Lang::language + QStringLiteral(" - 36"));
        QCOMPARE(p->backBtn->text(), Lang::back);
        QCOMPARE(Main::ms()->werbung_O_Screen->topText(), Lang::appname_pro);
        w.app->advance(400);
        for (int i = 0; i < 36; ++i)
            QCOMPARE(p->rows.at(i)->isDark(), i == 3);
        QCOMPARE(p->rows.at(6)->layer->alpha(), 0.0);
        w.app->screenshot(QStringLiteral("german"));
    }

    void theChoiceSurvivesEveryEnding_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("ended by the system without a last write") << "killed";
        QTest::newRow("back key exit") << "exit";
    }
    void theChoiceSurvivesEveryEnding()
    {
        QFETCH(QString, ending);
        World w(5);
        NewLanguage_Screen *p = w.picker();
        w.app->click(p->rows.at(6)); // Spanish, in view below the top row
        QCOMPARE(AppVars::current_Language, QStringLiteral("es"));
        if (ending == QLatin1String("exit")) {
            w.app->click(p->backBtn);
            w.app->advance(1200);
            w.app->click(Main::ms()->current<Settings_Screen>()->backBtn);
            w.app->advance(1200);
            w.app->backKey();
            QCOMPARE(Messages::endRequests, 1);
        }
        w.app.reset();
        AppVars::resetForTests();
        w.start();
        QCOMPARE(AppVars::current_Language, QStringLiteral("es"));
        QCOMPARE(Lang::speech_index, 6);
        QVERIFY(w.picker()->rows.at(6)->isDark());
    }

    void backButtonAndBackKeyReturnToTheSettings_data()
    {
        QTest::addColumn<bool>("key");
        QTest::newRow("button") << false;
        QTest::newRow("back key") << true;
    }
    void backButtonAndBackKeyReturnToTheSettings()
    {
        QFETCH(bool, key);
        World w(5);
        if (key)
            w.app->backKey();
        else
            w.app->click(w.picker()->backBtn);
        w.app->advance(600);
        QCOMPARE(Main::ms()->active_Screen, Screen::Settings_Screen);
        QVERIFY(Main::ms()->current<Settings_Screen>());
    }
};

QTEST_MAIN(tst_Language)
#include "tst_language.moc"
