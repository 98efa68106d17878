#pragma once

#include <QObject>

class QAbstractAnimation;

/**
 * The per-frame event source. Once start() has run, it emits tick() once per
 * displayed frame — but its frame source runs only while somebody listens:
 * a frame callback with nobody listening would keep a phone awake for nothing.
 */
class Ticker : public QObject {
    Q_OBJECT
public:
    /** The one instance, made on first call. */
    static Ticker *getInstance();
    /** Direct construction is refused: only getInstance() makes the instance. */
    Ticker();
    ~Ticker() override;

    /** From now on, tick() is emitted once per frame while it has listeners. */
    void start();
    bool isStarted() const { return m_started; }
    /** Whether the frame source is running at this moment. */
    bool isRunning() const;

    /** Forgets the started state (tests start each case from a fresh app). */
    void resetForTests();

signals:
    void tick();

protected:
    void connectNotify(const QMetaMethod &signal) override;

private:
    friend class TickerFrames;
    void frame();
    void updateRunning();

    bool m_started = false;
    QAbstractAnimation *m_frames = nullptr;
};
