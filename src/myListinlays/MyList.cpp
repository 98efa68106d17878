#include "myListinlays/MyList.h"

#include "display/Clock.h"

#include <QAbstractAnimation>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>
#include <functional>

Q_LOGGING_CATEGORY(lcMyList, "pinvale.list")

namespace {

// The velocity samples are taken once per displayed frame while a finger is
// down. The app's per-frame tick only runs after start-up (and only while it
// has listeners), so the list has its own frame source on the animation
// clock: it runs only between press and release, and a test's manual clock
// drives it like every other animation.
class FrameSource : public QAbstractAnimation {
public:
    FrameSource(QObject *parent, std::function<void()> onFrame)
        : QAbstractAnimation(parent), m_onFrame(std::move(onFrame))
    {
    }
    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int) override { m_onFrame(); }

private:
    std::function<void()> m_onFrame;
};

// The list's window. The scene offers a turn of the mouse wheel to every
// item under the pointer, top first, until one takes it; rows and their icons
// do not, so the window below them gets it wherever the pointer is on the list.
class ListWindow final : public DisplayObject {
public:
    std::function<void(int)> onWheel;

protected:
    void wheelEvent(QGraphicsSceneWheelEvent *event) override
    {
        if (event->orientation() != Qt::Vertical || !onWheel) return event->ignore();
        onWheel(event->delta());
        event->accept();
    }
};

// Whether the rows lie one below the other in the order of the display list.
bool stacked(const QList<QGraphicsItem *> &rows)
{
    for (qsizetype i = 1; i < rows.size(); ++i)
        if (rows.at(i)->y() < rows.at(i - 1)->y()) return false;
    return true;
}

} // namespace

MyList::MyList(int windowHeight, QGraphicsItem *parent)
    : DisplayObject(parent), m_window(windowHeight)
{
    auto *window = new ListWindow;
    window->onWheel = [this](int delta) { wheel(delta); };
    listholder = window;
    listholder->setX(10);
    // The hit area is the window: it clips the content and takes presses on
    // the parts of the window that no row covers.
    listholder->setHitArea(QRectF(0, 0, 460, windowHeight));
    listholder->setFlag(ItemClipsChildrenToShape);
    addChild(listholder);

    mc = new DisplayObject;
    listholder->addChild(mc);

    // Drag or tap: every mouse event meant for the list's window or for any
    // row inside it passes sceneEventFilter() first. The press is always let
    // through, so the row under the pointer gets it (and becomes the mouse
    // grabber); the list only watches. Once the pointer has travelled more
    // than tapSlop, the gesture is a drag: the filter keeps the remaining
    // moves and the release from the row, so the row's click never happens.
    // A still tap reaches the row untouched. This keeps the rows plain
    // buttons that know nothing about the list around them.
    setFiltersChildEvents(true);

    m_frames = new FrameSource(this, [this] { sample(); });
}

MyList::~MyList() = default;

double MyList::restMin() const
{
    return -std::max(0.0, measureContent() - m_window);
}

double MyList::measureContent() const
{
    // Rows stacked one below the other end with the last one: measuring that
    // one is enough, where measuring all would visit every item of every row.
    const QList<QGraphicsItem *> rows = mc->childItems();
    if (rows.isEmpty() || !stacked(rows)) return mc->contentHeight();
    double bottom = 0;
    // The last rows by position (a few may share the last y).
    const double lastY = rows.last()->y();
    for (qsizetype i = rows.size() - 1; i >= 0 && rows.at(i)->y() >= lastY - 0.5; --i) {
        QGraphicsItem *r = rows.at(i);
        bottom = std::max(
            bottom, r->mapRectToParent(r->boundingRect() | r->childrenBoundingRect()).bottom());
    }
    return std::max(bottom, mc->hitArea().bottom());
}

bool MyList::sceneEventFilter(QGraphicsItem *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress:
    case QEvent::GraphicsSceneMouseDoubleClick: {
        auto *me = static_cast<QGraphicsSceneMouseEvent *>(event);
        if (me->button() != Qt::LeftButton) return false;
        // A press nobody under the pointer accepts is offered to the next
        // item below; it is still the same press.
        if (m_down && event == m_lastPress && me->scenePos() == m_lastPressPos) return false;
        m_lastPress = event;
        m_lastPressPos = me->scenePos();
        press(me->scenePos());
        return false;
    }
    case QEvent::GraphicsSceneMouseMove:
        if (!m_down) return false;
        return move(static_cast<QGraphicsSceneMouseEvent *>(event)->scenePos());
    case QEvent::GraphicsSceneMouseRelease:
        if (!m_down || static_cast<QGraphicsSceneMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        return release();
    case QEvent::UngrabMouse:
        // The row that held the press went away (its owner rebuilt the
        // list): end the gesture as if released.
        if (m_down) release();
        return false;
    default:
        return false;
    }
}

void MyList::wheel(int delta)
{
    // The mouse wheel scrolls the content as a drag would, by wheelStep per
    // notch (120 eighths of a degree), and only within the rest range, so
    // the list never needs the way back that a throw takes; content that an
    // owner put beyond that range (the language picker) only ever moves back
    // towards it. A finger or button held down has the content: the wheel
    // waits for it.
    if (m_down) return;
    stopThrow();
    const double now = mc->y();
    const double y = now + delta / 120.0 * wheelStep;
    mc->setY(std::clamp(y, std::min(restMin(), now), std::max(0.0, now)));
}

double MyList::pointerY(const QPointF &scenePos) const
{
    return mapFromScene(scenePos).y();
}

void MyList::press(const QPointF &scenePos)
{
    // A press that catches the content in a fast throw only stops it: on a
    // phone nobody means to open the row that happens to fly by.
    m_caught = throwSpeedNow() > catchSpeed;
    stopThrow();
    m_down = true;
    m_dragged = false;
    m_pressPointer = pointerY(scenePos);
    m_pressY = mc->y();
    // Measured once per press: the content does not change under the finger.
    m_contentH = measureContent();
    m_newer = {mc->y(), Clock::nowMs()};
    m_older = m_newer;
    m_frames->start();
}

bool MyList::move(const QPointF &scenePos)
{
    const double dy = pointerY(scenePos) - m_pressPointer;
    if (std::abs(dy) > tapSlop) m_dragged = true;
    mc->setY(std::clamp(m_pressY + dy, -m_contentH, 0.0));
    return m_dragged;
}

void MyList::sample()
{
    m_older = m_newer;
    m_newer = {mc->y(), Clock::nowMs()};
}

bool MyList::release()
{
    m_frames->stop();
    m_down = false;
    const qint64 now = Clock::nowMs();
    const double pos = mc->y();
    const qint64 dt = now - m_older.ms;
    // A release in the same millisecond as the older sample has no
    // defined velocity: it counts as a release at rest.
    const double v = dt > 0 ? (pos - m_older.pos) / (dt / 1000.0) : 0.0;

    Tween::ThrowParams p;
    p.velocity = v;
    p.resistance = resistance;
    p.min = restMin();
    p.max = 0;
    p.minDuration = minThrowSeconds;
    p.maxDuration = maxThrowSeconds;
    p.overshootTime = overshootSeconds;
    m_plan = Tween::planThrow(pos, p);
    m_throwStart = pos;
    m_throwStartMs = now;
    qCDebug(lcMyList) << "throw from" << pos << "v" << v << "to" << m_plan.end << "in"
                      << m_plan.duration << "s";
    QAbstractAnimation *a = Tween::throwY(mc, p, [this] { m_throw = nullptr; });
    m_throw = a;
    return m_dragged || m_caught;
}

void MyList::stopThrow()
{
    Tween::killTweensOf(mc);
    m_throw = nullptr;
}

double MyList::throwSpeedNow() const
{
    if (!isThrowing()) return 0;
    const double t = (Clock::nowMs() - m_throwStartMs) / 1000.0;
    const double T = m_plan.duration;
    if (T > 0 && t < T) {
        // Derivative of the fifth-power ease-out 1 - (1 - s)^5.
        const double s = t / T;
        return std::abs(m_plan.overshootTo - m_throwStart) * 5 * std::pow(1 - s, 4) / T;
    }
    const double B = m_plan.backDuration;
    if (B > 0 && t < T + B) {
        // Derivative of the quadratic ease-out of the way back.
        const double s = (t - T) / B;
        return std::abs(m_plan.overshootTo - m_plan.end) * 2 * (1 - s) / B;
    }
    return 0;
}

void MyList::onRemovedFromStage()
{
    m_frames->stop();
    m_down = false;
    stopThrow();
}
