#pragma once

#include <QAnimationDriver>

class QPauseAnimation;

/**
 * Replaces Qt's animation clock: time moves only when a test says so. The
 * tweens, the app's own delays (Tween::delay), the per-frame tick
 * and the app's millisecond clock run on it, so a test advances them
 * deterministically. Network time-outs are not on it: the address lookup's
 * time-out is a real QTimer, which a test shortens with
 * GeocodingRequest::setDefaultTimeout() and waits for in real time.
 */
class ManualClock : public QAnimationDriver {
    Q_OBJECT
public:
    ManualClock();
    ~ManualClock() override;

    /** Moves time on by `ms` in frames of `frameMs`, pumping events before each frame. */
    void advance(int ms, int frameMs = 16);
    qint64 elapsed() const override { return m_sinceStart; }
    /** Total milliseconds advanced since this clock was made. */
    qint64 now() const { return m_total; }

protected:
    void start() override;

private:
    // Qt's one-frame advance stays for the clock itself; tests move time by
    // milliseconds with advance(ms).
    using QAnimationDriver::advance;

private:
    qint64 m_sinceStart = 0;
    qint64 m_total = 0;
    QPauseAnimation *m_keepRunning = nullptr;
};
