#pragma once

// The whole app offscreen: the real stage and view, the real root object and
// screen manager, the deterministic clock, and the platform doubles of the
// TestEnv. Clicks go through the viewport, so hit-testing and stacking are real.

#include "ManualClock.h"
#include "TestEnv.h"

#include <QPointF>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class Stage;
class Main;
class MainScreen_handler;
class DisplayObject;

class AppHarness {
public:
    explicit AppHarness(TestEnv &env);
    ~AppHarness();

    /**
     * Makes the window and the root object; the start-up runs at once. The
     * positions of the store are there when it returns, unless
     * `awaitPositions` was cleared (they then come as in the app).
     */
    void start();
    /** The window's size at start() (a phone's screen in device pixels, say). */
    QSize windowSize{480, 800};
    bool awaitPositions = true;
    /**
     * Waits until the first frame is on the screen; the start-up writes the
     * new start count then. Returns whether it came within 5 s.
     */
    bool waitForFirstFrame();
    /**
     * start(), then runs the app until the home screen is there and 600 ms
     * more, past its slide-in; false when it did not come within `clockMs`
     * of app time.
     */
    bool startToHome(int clockMs = 10000);

    /** Advances the app's clock by `ms`. */
    void advance(int ms) { clock.advance(ms); }
    /**
     * Advances the clock frame by frame (letting sockets deliver between
     * frames) until `cond` holds; false when it still does not after
     * `clockMs` of app time.
     */
    bool runUntil(const std::function<bool()> &cond, int clockMs = 10000);
    /** Clicks at a point of the 480 × 800 design area. */
    void click(const QPointF &designPoint);
    /** Clicks the centre of an item's hit area. */
    void click(const DisplayObject *item);
    /** Presses and drags from `from` to `to` in `steps` moves over `ms` of clock time, then
     * releases. */
    void drag(const QPointF &from, const QPointF &to, int ms, int steps = 8);
    /**
     * Turns the mouse wheel over a point of the design area by `notches`
     * (positive: away from the user, as to scroll up).
     */
    void wheel(const QPointF &designPoint, int notches);
    /** Types text into the focused input. */
    void type(const QString &text);
    /** One press of the hardware back key. */
    void backKey();
    /** Saves the window as PNG under the build's screenshots folder; returns the path. */
    QString screenshot(const QString &name);

    /** The status line's text. */
    QString statusText() const;
    /** Design-area point of an item's hit-area centre. */
    static QPointF centreOf(const DisplayObject *item);
    /** Whether the item and all its ancestors are visible. */
    static bool isShown(const DisplayObject *item);

    MainScreen_handler *ms() const;

    ManualClock clock;
    TestEnv &env;
    std::unique_ptr<Stage> stage;
    Main *root = nullptr;
};
