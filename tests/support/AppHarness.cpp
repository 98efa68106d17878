/*
 * Runs the whole app inside a test and plays the user. start() must come first, since it makes the
 * stage that input, screenshots and waits go through; startToHome() calls it itself. Points are
 * given in design coordinates and turned into viewport ones by the stage, so an event takes the
 * same way in as a real one. App time moves only when the manual clock is advanced, while event
 * processing and the QTest waits use real time.
 */
#include "AppHarness.h"

#include "Main.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Overlays/Status_Screen.h"
#include "Screens/Position_Screen.h"
#include "display/Stage.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/Messages.h"
#include "eigeneKlasse/Ticker.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTest>
#include <QWheelEvent>

AppHarness::AppHarness(TestEnv &e) : env(e)
{
    Ticker::getInstance()->resetForTests();
    Messages::resetForTests();
}

AppHarness::~AppHarness()
{
    // The stage goes before the ticker is reset, so objects on it can still use the ticker while
    // they are destroyed. root dangles from here on.
    stage.reset(); // deletes the scene, the root and everything on it
    Ticker::getInstance()->resetForTests();
    QCoreApplication::processEvents();
}

void AppHarness::start()
{
    // As the app's main() does: the store is read on a worker thread while
    // the window is made.
    AppVars::readStoreAhead();
    stage = std::make_unique<Stage>();
    stage->resize(windowSize);
    root = new Main;
    stage->setRoot(root);
    stage->show();
    QCoreApplication::processEvents();
    // Tests read the positions straight from the state.
    if (awaitPositions) AppVars::awaitPositions();
}

bool AppHarness::waitForFirstFrame()
{
    // These 5 seconds are real time: qWaitFor runs the event loop but does not move the manual
    // clock. The store is flushed even when no frame came.
    const bool shown = QTest::qWaitFor([this] { return stage->hasShownFirstFrame(); }, 5000);
    // The start-up's write of the new count has reached the file.
    AppVars::flushStore();
    return shown;
}

bool AppHarness::startToHome(int clockMs)
{
    start();
    if (!runUntil([] { return Main::ms()->current<Position_Screen>() != nullptr; }, clockMs))
        return false;
    advance(600);
    return true;
}

MainScreen_handler *AppHarness::ms() const
{
    return Main::ms();
}

QPointF AppHarness::centreOf(const DisplayObject *item)
{
    return item->mapToScene(item->hitArea().center());
}

bool AppHarness::isShown(const DisplayObject *item)
{
    // Opacity multiplies down the ancestors, so an item at 0.05 in a parent at 0.1 has 0.005 and
    // counts as hidden. Null, or an item on no scene, gives false.
    return item && item->isVisible() && item->scene() && item->effectiveOpacity() > 0.01;
}

void AppHarness::click(const QPointF &p)
{
    QTest::mouseClick(stage->viewport(), Qt::LeftButton, {}, stage->toViewport(p));
    QCoreApplication::processEvents();
}

void AppHarness::click(const DisplayObject *item)
{
    click(centreOf(item));
}

void AppHarness::drag(const QPointF &from, const QPointF &to, int ms, int steps)
{
    QWidget *vp = stage->viewport();
    QTest::mousePress(vp, Qt::LeftButton, {}, stage->toViewport(from));
    for (int i = 1; i <= steps; ++i) {
        const QPointF p = from + (to - from) * (double(i) / steps);
        // The clock moves before each event, so the app sees the moves spread over time: 400 ms in
        // 8 steps is 50 ms a move. The last move lands on `to`, where the release follows.
        clock.advance(ms / steps);
        QMouseEvent move(QEvent::MouseMove, stage->toViewport(p),
                         vp->mapToGlobal(stage->toViewport(p)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(vp, &move);
    }
    QTest::mouseRelease(vp, Qt::LeftButton, {}, stage->toViewport(to));
    QCoreApplication::processEvents();
}

void AppHarness::wheel(const QPointF &designPoint, int notches)
{
    QWidget *vp = stage->viewport();
    const QPointF at = stage->toViewport(designPoint);
    // Qt measures wheel angles in eighths of a degree, 120 for a usual notch, so -2 notches send
    // -240 and scroll down.
    QWheelEvent e(at, vp->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(vp, &e);
    QCoreApplication::processEvents();
}

void AppHarness::type(const QString &text)
{
    QTest::keyClicks(stage->viewport(), text);
    QCoreApplication::processEvents();
}

void AppHarness::backKey()
{
    QTest::keyClick(stage->viewport(), Qt::Key_Escape);
    QCoreApplication::processEvents();
}

QString AppHarness::screenshot(const QString &name)
{
    QDir().mkpath(QStringLiteral(PINVALE_SCREENSHOT_DIR));
    const QString test = QString::fromLatin1(QTest::currentTestFunction());
    QString tag = QString::fromLatin1(QTest::currentDataTag());
    // Without a data tag its underscore goes too: app tst_home, function opens and name start give
    // tst_home_opens_start.png, with tag de tst_home_opens_de_start.png.
    const QString file = QStringLiteral(PINVALE_SCREENSHOT_DIR) + QLatin1Char('/') +
                         QFileInfo(QString::fromLocal8Bit(QTest::currentAppName())).fileName() +
                         QLatin1Char('_') + test +
                         (tag.isEmpty() ? QString() : QLatin1Char('_') + tag) + QLatin1Char('_') +
                         name + QStringLiteral(".png");
    stage->grab().save(file);
    return file;
}

bool AppHarness::runUntil(const std::function<bool()> &cond, int clockMs)
{
    // The condition is tested before each frame, so one that already holds costs no app time. The
    // default 10000 ms make 625 frames of 16 ms, and the check after the loop sees the effect of
    // the last one.
    for (int t = 0; t < clockMs; t += 16) {
        if (cond()) return true;
        QTest::qWait(1); // real time for sockets and processes
        clock.advance(16);
    }
    return cond();
}

QString AppHarness::statusText() const
{
    return ms()->status_Screen->text();
}
