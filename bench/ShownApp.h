#pragma once

// The whole app in a shown window, for the figures a user waits for: a home
// folder of its own, a device that has started before (no privacy notice),
// taps through the view as a user's, and the wait for the first frame that
// shows what the user waits for. On the platform the program runs on: under
// tools/bench.sh a real X server (Xvfb).

#include "BenchApp.h"

#include "Main.h"
#include "app/Settings.h"
#include "display/DisplayObject.h"
#include "display/Stage.h"
#include "eigeneKlasse/AppVars.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <initializer_list>
#include <utility>

/**
 * Runs the event loop until the widget has painted a frame for which
 * `shows` held when it was painted, and that frame has gone to the window
 * system; false when none came within `ms`.
 */
class FrameWait : public QObject {
public:
    explicit FrameWait(QWidget *widget) : m_widget(widget) { widget->installEventFilter(this); }

    bool until(std::function<bool()> shows, int ms)
    {
        m_shows = std::move(shows);
        m_seen = false;
        QEventLoop loop;
        m_loop = &loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
        m_loop = nullptr;
        m_shows = nullptr;
        return m_seen;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The loop ends after this paint and the flush of its frame.
        if (watched == m_widget && event->type() == QEvent::Paint && m_shows && !m_seen &&
            m_shows()) {
            m_seen = true;
            if (m_loop) m_loop->quit();
        }
        return false;
    }

private:
    QWidget *m_widget;
    std::function<bool()> m_shows;
    bool m_seen = false;
    QEventLoop *m_loop = nullptr;
};

/** Runs the event loop for `ms` (sleeping between events). */
inline void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

/** Runs the event loop until `cond` holds, looking every 10 ms; false after `ms`. */
inline bool runUntil(const std::function<bool()> &cond, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > ms) return false;
        runFor(10);
    }
    return true;
}

/**
 * The app in its window of 480 × 800 at (0, 0), shown; the settings in
 * `more` (name without PINVALE_, value) on top of BenchApp's.
 */
struct ShownApp {
    QTemporaryDir home;
    Stage stage;
    FrameWait frames{stage.viewport()};

    explicit ShownApp(BenchSettings more = {})
    {
        benchEnvironment(home, more);
        benchStartedBefore();
        stage.resize(480, 800);
        stage.move(0, 0);
        stage.setRoot(new Main);
        stage.show();
        AppVars::awaitPositions();
    }

    /** A tap with the mouse through the view on the centre of `item`, as a user's. */
    void tap(const DisplayObject *item)
    {
        const QPointF v = stage.toViewport(item->mapToScene(item->hitArea().center()));
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, v, stage.viewport()->mapToGlobal(v), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
            QCoreApplication::sendEvent(stage.viewport(), &e);
        }
    }
};
