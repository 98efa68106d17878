#pragma once

// What a throw by mouse costs, measured the same way in the app and in the
// bare Qt program beside it (bench/anchor_throw.cpp): from the press on the
// window's viewport until a fixed time after the release, the CPU time of
// the whole process (every thread: the kinetic ticker, the raster engine's
// helpers, the event loop that reads the X events) and the frames the
// viewport painted. The throw itself comes from outside the process, as real
// X pointer events (xdotool), so neither side pays for making it.
//
// Plain Qt only: the bare program links nothing of the app.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cmath>
#include <functional>

/** CPU time of the whole process so far (user and system, every thread), in milliseconds. */
inline double processCpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

/** One measured throw. */
struct ThrowFigures {
    double cpuMs = 0;  ///< process CPU from the press to the end of the window
    double wallMs = 0; ///< wall time of that window
    int frames = 0;    ///< viewport paints in it
    double travel = 0; ///< how far the content moved, in pixels
};

/**
 * Watches a viewport for one throw. Armed, it starts at the next mouse
 * press and ends `afterReleaseMs` after the release; then done() holds
 * and figures() has the throw. `position` reads where the content is.
 */
class ThrowMeter : public QObject {
public:
    ThrowMeter(QWidget *viewport, std::function<double()> position, int afterReleaseMs = 1000)
        : m_position(std::move(position)), m_after(afterReleaseMs)
    {
        viewport->installEventFilter(this);
        m_end.setSingleShot(true);
        QObject::connect(&m_end, &QTimer::timeout, this, [this] { finish(); });
    }

    void arm()
    {
        m_phase = Phase::Armed;
        m_figures = {};
    }
    bool done() const { return m_phase == Phase::Done; }
    const ThrowFigures &figures() const { return m_figures; }
    /** Paints of the viewport since it was made, measuring or not. */
    qint64 paints() const { return m_paints; }
    /** Called when a throw has been measured. */
    std::function<void()> onDone;

    /**
     * The press and the release, for a viewport whose mouse events are taken
     * before they reach it (QScroller's gesture takes them): its owner calls
     * these when the scroller says so.
     */
    void pressed()
    {
        if (m_phase != Phase::Armed) return;
        m_phase = Phase::Down;
        m_cpu = processCpuMs();
        m_wall.start();
        m_from = m_position();
    }
    void released()
    {
        if (m_phase != Phase::Down) return;
        m_phase = Phase::Thrown;
        m_end.start(m_after);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            pressed();
            break;
        case QEvent::MouseButtonRelease:
            released();
            break;
        case QEvent::Paint:
            ++m_paints;
            if (m_phase == Phase::Down || m_phase == Phase::Thrown) ++m_figures.frames;
            break;
        default:
            break;
        }
        return false;
    }

private:
    enum class Phase { Idle, Armed, Down, Thrown, Done };
    void finish()
    {
        m_figures.cpuMs = processCpuMs() - m_cpu;
        m_figures.wallMs = double(m_wall.nsecsElapsed()) / 1e6;
        m_figures.travel = std::abs(m_position() - m_from);
        m_phase = Phase::Done;
        if (onDone) onDone();
    }

    std::function<double()> m_position;
    int m_after;
    Phase m_phase = Phase::Idle;
    ThrowFigures m_figures;
    double m_cpu = 0, m_from = 0;
    QElapsedTimer m_wall;
    QTimer m_end;
    qint64 m_paints = 0;
};

/**
 * Runs the event loop until `paints` has not changed for 300 ms (a window
 * at rest); false when that did not happen within 10 s.
 */
inline bool settlePaints(const std::function<qint64()> &paints)
{
    QElapsedTimer total, still;
    total.start();
    still.start();
    qint64 seen = paints();
    while (total.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (paints() != seen) {
            seen = paints();
            still.restart();
        } else if (still.elapsed() >= 300) {
            return true;
        }
    }
    return false;
}

/**
 * The throw a user makes on the list, as X pointer events into window
 * `window` (its X id), started apart from this process: a press at
 * (240, 600) of the window, six moves 50 pixels up, one every 16 ms (about
 * 3,000 pixels a second), and the release.
 */
inline void startThrowByMouse(quint64 window)
{
    const QString w = QString::number(window);
    QStringList args = {
        QStringLiteral("mousemove"), QStringLiteral("--window"), w,
        QStringLiteral("240"),       QStringLiteral("600"),      QStringLiteral("mousedown"),
        QStringLiteral("1")};
    for (int i = 1; i <= 6; ++i)
        args << QStringLiteral("sleep") << QStringLiteral("0.016") << QStringLiteral("mousemove")
             << QStringLiteral("--window") << w << QStringLiteral("240")
             << QString::number(600 - 50 * i);
    // Let go while moving, as a flick does.
    args << QStringLiteral("mouseup") << QStringLiteral("1");
    // Detached: the process that measures has no child to watch.
    QProcess::startDetached(QStringLiteral("xdotool"), args);
}
