#include "ManualClock.h"

#include "display/Clock.h"

#include <QCoreApplication>
#include <QPauseAnimation>

#include <algorithm>
#include <limits>

ManualClock::ManualClock()
{
    install();
    // Animations of an earlier test that are still running (a pulse on an
    // object not deleted yet) kept Qt's animation timer going on the wall
    // clock since the previous manual clock went. Qt hands its wall time over
    // to the newly installed driver, so the first frame would carry the real
    // time that passed since then, enough under load to end a whole slide-in
    // in one frame. A frame at time 0 now spends that jump on the old
    // animations alone: every animation of this test starts after it.
    if (isRunning()) QAnimationDriver::advance();
    Clock::setSource([this] { return m_total; });
    // The dates on screen come from the same clock, so a screenshot shows the
    // same time of day on every run.
    Clock::setWallSource([this] {
        static const QDateTime start(QDate(2026, 6, 15), QTime(10, 30));
        return start.addMSecs(m_total);
    });
    // Qt stops the driver whenever no animation runs, and on the next start
    // takes its time base from the wall clock: an animation started after a
    // pause in which the test waited in real time (for a worker thread, say)
    // would jump ahead by that real time on its first frame. One endless
    // animation keeps the driver running, so time moves only by advance().
    m_keepRunning = new QPauseAnimation(std::numeric_limits<int>::max());
    m_keepRunning->setLoopCount(-1);
    m_keepRunning->start();
}

ManualClock::~ManualClock()
{
    delete m_keepRunning;
    Clock::setSource({});
    Clock::setWallSource({});
    uninstall();
}

void ManualClock::start()
{
    // Qt's unified timer counts from the driver's start; a stale time would
    // make the first frame jump.
    m_sinceStart = 0;
    QAnimationDriver::start();
}

void ManualClock::advance(int ms, int frameMs)
{
    for (int done = 0; done < ms;) {
        QCoreApplication::processEvents();
        const int step = std::min(frameMs, ms - done);
        m_sinceStart += step;
        m_total += step;
        done += step;
        QAnimationDriver::advance();
    }
    QCoreApplication::processEvents();
    // Objects the app discarded during these frames are gone afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
