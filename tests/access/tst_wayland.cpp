// The app as a native Wayland client, under a headless compositor started by
// tests/access/run_wayland.sh: the window comes up, takes a tap through the
// platform's input road and shows the home screen, then the settings.

#include "AppHarness.h"

#include "Main.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Position_Screen.h"
#include "display/Stage.h"
#include "myItems/SettingsGreen_btn.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

class tst_Wayland : public QObject {
    Q_OBJECT

private slots:
    void theHomeScreenTakesATap()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        TestEnv env;
        env.set("OS_NAME", "Windows 10");
        env.set("GEOCODING_URL", "http://127.0.0.1:9"); // nothing listens there
        QVERIFY(TestEnv::storeStartedBefore(1));
        AppHarness app(env);
        QVERIFY(app.startToHome(20000));
        QVERIFY(QTest::qWaitForWindowExposed(app.stage->windowHandle(), 10000));
        QVERIFY(app.waitForFirstFrame());
        QCOMPARE(app.stage->windowHandle()->handle() != nullptr, true);
        app.screenshot(QStringLiteral("home"));
        app.click(Main::ms()->current<Position_Screen>()->settingsBtn);
        app.advance(1200);
        QCOMPARE(Main::ms()->active_Screen, Screen::Settings_Screen);
        app.screenshot(QStringLiteral("settings"));
    }
};

QTEST_MAIN(tst_Wayland)
#include "tst_wayland.moc"
