// Fingers instead of the mouse, end to end through the view: a tap of one
// touch point presses a control, a finger drag moves a list and a flick
// throws it on. The two-finger gestures of the photo screens have their own
// touch tests beside them.

#include "AppHarness.h"

#include "Main.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/NewLanguage_Screen.h"
#include "Screens/Position_Screen.h"
#include "Screens/Settings_Screen.h"
#include "Sprache/Lang.h"
#include "access/Controls.h"
#include "display/Stage.h"
#include "myItems/SettingsGreen_btn.h"
#include "myListinlays/MyList.h"

#include <QPointingDevice>
#include <QTest>

namespace {
struct World {
    TestEnv env;
    std::unique_ptr<AppHarness> app;
    QPointingDevice *finger = QTest::createTouchDevice();
    World()
    {
        env.set("OS_NAME", "Windows 10");
        env.set("GEOCODING_URL", "http://127.0.0.1:9"); // nothing listens there
        if (!TestEnv::storeStartedBefore(1)) qFatal("cannot prepare the store");
        app = std::make_unique<AppHarness>(env);
        if (!app->startToHome(20000)) qFatal("no home screen");
    }
    ~World() { app.reset(); }
    QPoint at(const QPointF &design) const { return app->stage->toViewport(design); }
    void tap(const QPointF &design)
    {
        QWidget *vp = app->stage->viewport();
        QTest::touchEvent(vp, finger).press(0, at(design));
        app->advance(30);
        QTest::touchEvent(vp, finger).release(0, at(design));
        app->advance(30);
    }
    // One finger from `from` to `to` in `steps` moves of `stepMs` each.
    void swipe(const QPointF &from, const QPointF &to, int steps, int stepMs, bool lift = true)
    {
        QWidget *vp = app->stage->viewport();
        QTest::touchEvent(vp, finger).press(0, at(from));
        for (int i = 1; i <= steps; ++i) {
            app->advance(stepMs);
            QTest::touchEvent(vp, finger).move(0, at(from + (to - from) * (double(i) / steps)));
        }
        if (lift) QTest::touchEvent(vp, finger).release(0, at(to));
    }
    void openLanguagePicker()
    {
        tap(AppHarness::centreOf(Main::ms()->current<Position_Screen>()->settingsBtn));
        app->advance(1200);
        for (DisplayObject *c : Controls::pressable(app->stage->scene()))
            if (Controls::nameOf(c) == Lang::language) {
                tap(AppHarness::centreOf(c));
                break;
            }
        app->advance(1200);
    }
};
} // namespace

class tst_Touch : public QObject {
    Q_OBJECT

private slots:
    void aTapPressesAControl()
    {
        World w;
        w.tap(AppHarness::centreOf(Main::ms()->current<Position_Screen>()->settingsBtn));
        w.app->advance(1200);
        QCOMPARE(Main::ms()->active_Screen, Screen::Settings_Screen);
    }

    void aFingerDragsAListAndAFlickThrowsIt()
    {
        World w;
        w.openLanguagePicker();
        QCOMPARE(Main::ms()->active_Screen, Screen::NewLanguage_Screen);
        MyList *list = Main::ms()->current<NewLanguage_Screen>()->list;
        QVERIFY(list);
        const double start = list->mc->y();
        // A drag that stops before the finger is lifted: the content followed the finger.
        w.swipe(QPointF(240, 600), QPointF(240, 400), 10, 50, false);
        w.app->advance(400);
        QTest::touchEvent(w.app->stage->viewport(), w.finger).move(0, w.at(QPointF(240, 400)));
        w.app->advance(400);
        QTest::touchEvent(w.app->stage->viewport(), w.finger).release(0, w.at(QPointF(240, 400)));
        QVERIFY(w.app->runUntil([list] { return !list->isThrowing(); }, 11500));
        const double dragged = list->mc->y();
        QVERIFY2(std::abs(dragged - (start - 200)) < 20, qPrintable(QString::number(dragged)));
        // A quick flick: the list goes on after the finger is lifted.
        w.swipe(QPointF(240, 600), QPointF(240, 450), 4, 16, false);
        QTest::touchEvent(w.app->stage->viewport(), w.finger).release(0, w.at(QPointF(240, 450)));
        const double atLift = list->mc->y();
        w.app->advance(100);
        QVERIFY(list->isThrowing() || list->mc->y() < atLift);
        QVERIFY(w.app->runUntil([list] { return !list->isThrowing(); }, 11500));
        QVERIFY(list->mc->y() < atLift);
        QVERIFY(list->mc->y() < dragged);
        QVERIFY(list->mc->y() >= list->restMin() - 0.5);
    }
};

QTEST_MAIN(tst_Touch)
#include "tst_touch.moc"
