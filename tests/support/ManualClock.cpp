#include "ManualClock.h"

#include "display/Clock.h"

#include <QCoreApplication>

#include <algorithm>

ManualClock::ManualClock()
{
    install();
    Clock::setSource([this] { return m_total; });
}

ManualClock::~ManualClock()
{
    Clock::setSource({});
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
