// The main road with the keyboard alone, end to end through the view: no
// pointer event is sent. Tab and Shift+Tab move a visible focus through the
// controls in reading order and round, Enter and Space press, arrows and
// Page Down bring a list's rows into view, Escape stays the back key.

#include "AppHarness.h"

#include "Items/Alerts/Alert_Name.h"
#include "Items/PictureHolder.h"
#include "Main.h"
#include "MyGraphics/MyDarken.h"
#include "MyGraphics/MyLargeButton.h"
#include "Screens/Camera_Screen.h"
#include "Screens/Display_Screen.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/NewLanguage_Screen.h"
#include "Screens/Overlays/Darken_Screen.h"
#include "Screens/SavedPositions_Screen.h"
#include "Screens/Scale_Screen.h"
#include "Screens/Settings_Screen.h"
#include "Sprache/Lang.h"
#include "access/Controls.h"
#include "access/Keyboard.h"
#include "display/Gestures.h"
#include "display/Stage.h"
#include "eigeneKlasse/AppVars.h"
#include "myFields/MyTextfield.h"

#include <QLineEdit>
#include <QTest>

namespace {
struct World {
    TestEnv env;
    std::unique_ptr<AppHarness> app;
    int pointerEvents = 0;
    struct Counter : QObject {
        int *n;
        explicit Counter(int *count) : n(count) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove:
            case QEvent::TouchBegin:
            case QEvent::Wheel:
                // Presses the keyboard makes are spontaneous only when a device sent them.
                if (e->spontaneous()) ++*n;
                break;
            default:
                break;
            }
            return false;
        }
    } counter{&pointerEvents};

    World()
    {
        env.set("OS_NAME", "Windows 10");
        env.set("GEOCODING_URL", "http://127.0.0.1:9"); // nothing listens there
        if (!TestEnv::storeStartedBefore(1)) qFatal("cannot prepare the store");
        app = std::make_unique<AppHarness>(env);
        if (!app->startToHome(20000)) qFatal("no home screen");
        app->stage->viewport()->installEventFilter(&counter);
    }
    ~World() { app.reset(); }

    Keyboard *keys() const { return app->stage->findChild<Keyboard *>(); }
    QString focusName() const
    {
        return keys()->focused() ? Controls::nameOf(keys()->focused()) : QString();
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = {})
    {
        QTest::keyClick(app->stage.get(), k, mods);
        app->advance(20);
    }
    // Tabs on until the control named `name` has the focus; false after a whole round.
    bool tabTo(const QString &name)
    {
        for (int i = 0; i < 60; ++i) {
            key(Qt::Key_Tab);
            if (focusName() == name) return true;
        }
        return false;
    }
    // Tabs on until `item` has the focus; false after a whole round.
    bool tabTo(const DisplayObject *item)
    {
        for (int i = 0; i < 60; ++i) {
            key(Qt::Key_Tab);
            if (keys()->focused() == item) return true;
        }
        return false;
    }
    void settle() { app->advance(1200); }
    // Home, the settings, the display settings, by keys.
    Display_Screen *displaySettings()
    {
        if (!tabTo(Lang::settings)) return nullptr;
        key(Qt::Key_Return);
        settle();
        if (!tabTo(Lang::design)) return nullptr;
        key(Qt::Key_Return);
        settle();
        return Main::ms()->current<Display_Screen>();
    }
};
} // namespace

class tst_Keyboard : public QObject {
    Q_OBJECT

private slots:
    void tabGoesRoundTheControlsInReadingOrder()
    {
        World w;
        QVERIFY(!w.keys()->focused());
        const QList<DisplayObject *> controls = Controls::pressable(w.app->stage->scene());
        QVERIFY(controls.size() >= 6);
        for (DisplayObject *c : controls) {
            w.key(Qt::Key_Tab);
            QCOMPARE(w.keys()->focused(), c);
            QVERIFY2(!Controls::nameOf(c).isEmpty(), c->metaObject()->className());
        }
        // Round: past the last comes the first again, and Shift+Tab goes back.
        w.key(Qt::Key_Tab);
        QCOMPARE(w.keys()->focused(), controls.first());
        w.key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(w.keys()->focused(), controls.last());
        w.app->screenshot(QStringLiteral("focus"));
        QCOMPARE(w.pointerEvents, 0);
    }

    void theMainRoadWithoutAPointer()
    {
        World w;
        // Store the position: the saved list opens with it first.
        QVERIFY(w.tabTo(QStringLiteral("store the position")));
        w.key(Qt::Key_Return);
        w.settle();
        QCOMPARE(Main::ms()->active_Screen, Screen::SavedPositions_Screen);
        QCOMPARE(AppVars::positionarr.size(), 1);

        // Rename it: the input dialog takes the typed text, Enter confirms.
        QVERIFY(w.tabTo(QStringLiteral("rename")));
        w.key(Qt::Key_Space);
        SavedPositions_Screen *list = Main::ms()->current<SavedPositions_Screen>();
        QVERIFY(list && list->alert_Name);
        w.app->advance(600);
        QLineEdit *input = list->alert_Name->mt;
        input->selectAll();
        QTest::keyClicks(w.app->stage.get(), QStringLiteral("Home"));
        QCOMPARE(input->text(), QStringLiteral("Home"));
        w.key(Qt::Key_Return);
        w.settle();
        QCOMPARE(AppVars::positionarr.at(0).myname_text, QStringLiteral("Home"));

        // Share it.
        QVERIFY(w.tabTo(QStringLiteral("share")));
        w.key(Qt::Key_Return);
        w.settle();
        QCOMPARE(w.env.fakes.share->calls.size(), 1);
        QVERIFY(!w.env.fakes.share->calls.constFirst().text.isEmpty());

        // Escape is the back key: home, then the settings and the language.
        w.key(Qt::Key_Escape);
        w.settle();
        QCOMPARE(Main::ms()->active_Screen, Screen::Position_Screen);
        QVERIFY(w.tabTo(Lang::settings));
        w.key(Qt::Key_Return);
        w.settle();
        QCOMPARE(Main::ms()->active_Screen, Screen::Settings_Screen);
        QVERIFY(w.tabTo(Lang::language));
        w.key(Qt::Key_Enter);
        w.settle();
        QCOMPARE(Main::ms()->active_Screen, Screen::NewLanguage_Screen);
        // German lies above the list's window: the arrows bring it into view.
        QVERIFY(w.tabTo(QStringLiteral("Deutsch - German")));
        QVERIFY(Controls::reachable(w.keys()->focused()));
        w.app->screenshot(QStringLiteral("language"));
        w.key(Qt::Key_Return);
        w.settle();
        QCOMPARE(Lang::settings, QStringLiteral("Einstellungen"));
        QCOMPARE(w.pointerEvents, 0);
    }

    void pageDownScrollsAListAndTheFocusFollows()
    {
        World w;
        QVERIFY(w.tabTo(Lang::settings));
        w.key(Qt::Key_Return);
        w.settle();
        QVERIFY(w.tabTo(Lang::language));
        w.key(Qt::Key_Return);
        w.settle();
        auto *picker = Main::ms()->current<NewLanguage_Screen>();
        QVERIFY(picker);
        const QList<DisplayObject *> before = Controls::pressable(w.app->stage->scene());
        w.key(Qt::Key_PageDown);
        w.app->advance(100);
        const QList<DisplayObject *> after = Controls::pressable(w.app->stage->scene());
        QVERIFY(w.keys()->focused());
        QVERIFY(Controls::reachable(w.keys()->focused()));
        QVERIFY(before != after);
    }

    void theDarkeningSliderTakesLeftAndRight()
    {
        World w;
        Display_Screen *display = w.displaySettings();
        QVERIFY(display);
        QVERIFY(w.tabTo(display->slider));
        // The reader hears the value the slider shows.
        QCOMPARE(Controls::nameOf(display->slider), display->sliderText->text());
        const double start = Main::ms()->darken_Screen->alpha();
        // Each key leaves what a drag to that place leaves: the bar, the text,
        // the darkening shown and the setting stored on leaving.
        const auto shows = [display](double v) {
            return qFuzzyCompare(AppVars::darken, v) &&
                   qFuzzyCompare(Main::ms()->darken_Screen->alpha(), v) &&
                   qFuzzyCompare(display->sliderBar->transform().m11(), v) &&
                   display->sliderText->text() == Display_Screen::percentText(v);
        };
        w.key(Qt::Key_Right);
        const double up = Display_Screen::steppedValue(start, 1);
        QVERIFY(up > start);
        QVERIFY(shows(up));
        w.key(Qt::Key_Left);
        w.key(Qt::Key_Left);
        QVERIFY(shows(Display_Screen::steppedValue(start, -1)));
        w.key(Qt::Key_End);
        QVERIFY(shows(1.0));
        w.key(Qt::Key_Right);
        QVERIFY(shows(1.0));
        w.key(Qt::Key_Home);
        QVERIFY(shows(0.0));
        w.key(Qt::Key_Right);
        QVERIFY(shows(Display_Screen::keyStep));
        QCOMPARE(w.keys()->focused(), display->slider);
        w.app->screenshot(QStringLiteral("slider"));
        // Down goes on to the next control; the slider keeps its value.
        w.key(Qt::Key_Down);
        QCOMPARE(w.keys()->focused(), static_cast<DisplayObject *>(display->backBtn));
        QVERIFY(shows(Display_Screen::keyStep));
        QCOMPARE(w.pointerEvents, 0);
    }

    void thePictureMovesZoomsAndTurnsByKeys_data()
    {
        QTest::addColumn<bool>("editor");
        QTest::newRow("background editor") << true;
        QTest::newRow("photo screen") << false;
    }
    void thePictureMovesZoomsAndTurnsByKeys()
    {
        QFETCH(bool, editor);
        World w;
        PictureHolder *holder = nullptr;
        if (editor) {
            // The display settings' picture strip, a picture from the device, then the editor.
            QVERIFY(w.displaySettings());
            QVERIFY(w.tabTo(Lang::picture));
            w.key(Qt::Key_Return);
            w.settle();
            QVERIFY(w.tabTo(Lang::device));
            w.key(Qt::Key_Return);
            QVERIFY(w.app->runUntil([] {
                Scale_Screen *s = Main::ms()->current<Scale_Screen>();
                return s && s->holder && s->holder->isLoaded() && s->holder->gesturesEnabled();
            }));
            holder = Main::ms()->current<Scale_Screen>()->holder;
        } else {
            // The home screen's photo icon: the photo screen with the trial's picture.
            QVERIFY(w.tabTo(Lang::own("a11y_photo", "photo")));
            w.key(Qt::Key_Return);
            QVERIFY(w.app->runUntil([] {
                Camera_Screen *s = Main::ms()->current<Camera_Screen>();
                return s && s->holder && s->holder->isLoaded() && s->holder->gesturesEnabled();
            }));
            holder = Main::ms()->current<Camera_Screen>()->holder;
        }
        w.settle();
        QVERIFY(w.tabTo(holder));
        QCOMPARE(Controls::nameOf(holder), Lang::picture);

        // The arrows drag it: the picture goes the keys' way by as many units.
        const QPointF at = holder->scenePos();
        w.key(Qt::Key_Right);
        w.key(Qt::Key_Right);
        w.key(Qt::Key_Down);
        QCOMPARE(holder->scenePos(),
                 at + QPointF(2 * PictureHolder::keyStep, PictureHolder::keyStep));
        w.key(Qt::Key_Left);
        w.key(Qt::Key_Up);
        w.key(Qt::Key_Up);
        QCOMPARE(holder->scenePos(), at + QPointF(PictureHolder::keyStep, -PictureHolder::keyStep));
        // + and - zoom as a notch of the wheel (a pinch) does, and back.
        const double scale = holder->scale();
        w.key(Qt::Key_Plus);
        QCOMPARE(holder->scale(), Gestures::pinchScale(scale, Gestures::wheelZoomFactor({0, 120})));
        QVERIFY(holder->scale() > scale);
        w.key(Qt::Key_Minus);
        w.key(Qt::Key_Minus);
        QVERIFY(holder->scale() < scale);
        // Page Down turns clockwise as a twist does, Page Up back.
        const double turn = holder->rotation();
        w.key(Qt::Key_PageDown);
        QCOMPARE(holder->rotation(),
                 Gestures::twistRotation(turn, Gestures::wheelTwistDegrees({0, -120})));
        QVERIFY(holder->rotation() != turn);
        w.key(Qt::Key_PageUp);
        QCOMPARE(holder->rotation(), turn);
        w.key(Qt::Key_PageDown);
        // The focus stays on the picture; Tab leaves it.
        QCOMPARE(w.keys()->focused(), static_cast<DisplayObject *>(holder));
        w.app->screenshot(editor ? QStringLiteral("editor") : QStringLiteral("photo"));
        if (editor) {
            // What the editor stores is the picture as the keys left it.
            const QImage moved = Main::ms()->current<Scale_Screen>()->render();
            w.key(Qt::Key_Left);
            QVERIFY(Main::ms()->current<Scale_Screen>()->render() != moved);
        }
        w.key(Qt::Key_Tab);
        QVERIFY(w.keys()->focused() != holder);
        const QPointF left = holder->scenePos();
        w.key(Qt::Key_Right);
        QCOMPARE(holder->scenePos(), left);
        QCOMPARE(w.pointerEvents, 0);
    }

    void aPointerUserNeverSeesTheFocus()
    {
        World w;
        const QImage before = w.app->stage->grab().toImage();
        QVERIFY(!w.keys()->focused());
        // One Tab shows it; a new screen forgets it.
        w.key(Qt::Key_Tab);
        QVERIFY(w.keys()->focused());
        QVERIFY(w.app->stage->grab().toImage() != before);
        QVERIFY(w.tabTo(Lang::settings));
        w.key(Qt::Key_Return);
        w.settle();
        QVERIFY(!w.keys()->focused());
    }
};

QTEST_MAIN(tst_Keyboard)
#include "tst_keyboard.moc"
