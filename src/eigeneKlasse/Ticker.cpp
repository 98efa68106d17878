/*
 * Emits tick() once per animation frame from a single shared object, but only after start() has
 * been called and while something is connected to the signal. A new connection or start() switches
 * the frames on, and frame() switches them off once nobody listens.
 */
#include "eigeneKlasse/Ticker.h"

#include <QAbstractAnimation>
#include <QMetaMethod>

#include <stdexcept>

namespace {
bool g_makingInstance = false;
}

// Runs forever on the animation clock; each update is one frame.
class TickerFrames : public QAbstractAnimation {
public:
    explicit TickerFrames(Ticker *t) : QAbstractAnimation(t), m_ticker(t) {}
    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int) override { m_ticker->frame(); }

private:
    Ticker *m_ticker;
};

Ticker *Ticker::getInstance()
{
    static Ticker *instance = [] {
        // Set only around this one construction, so the constructor throws for anyone else who
        // tries.
        g_makingInstance = true;
        auto *t = new Ticker;
        g_makingInstance = false;
        return t;
    }();
    return instance;
}

Ticker::Ticker()
{
    if (!g_makingInstance)
        throw std::logic_error(
            "Achtung: Singletons können nur über getInstance() erstellt werden !");
    m_frames = new TickerFrames(this);
}

Ticker::~Ticker() = default;

void Ticker::start()
{
    m_started = true;
    updateRunning();
}

bool Ticker::isRunning() const
{
    return m_frames->state() == QAbstractAnimation::Running;
}

void Ticker::resetForTests()
{
    m_started = false;
    m_frames->stop();
}

// Covers listeners that connect after start(), so the two can happen in either order.
void Ticker::connectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&Ticker::tick)) updateRunning();
}

void Ticker::frame()
{
    // Listeners disconnect themselves (or die) in their handlers; when the
    // last one has gone the frame source stops.
    if (!isSignalConnected(QMetaMethod::fromSignal(&Ticker::tick))) {
        m_frames->stop();
        return;
    }
    emit tick();
}

void Ticker::updateRunning()
{
    const bool listened = isSignalConnected(QMetaMethod::fromSignal(&Ticker::tick));
    // A missing condition is no error; the next connection or start() tries again.
    if (m_started && listened && !isRunning()) m_frames->start();
}
