/*
 * Keeps a display tree on top of the graphics scene's parent links and turns scene membership into
 * stage hooks and signals. Scene and parent changes both arrive in itemChange(), and updateStage()
 * compares them with the remembered state, so a hook runs just when that state flips. The hit
 * rectangle decides whether mouse buttons are accepted, and a press inside it arms the release
 * that emits clicked().
 */
#include "display/DisplayObject.h"

#include <QGraphicsColorizeEffect>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QMetaMethod>
#include <QPointer>

#include <algorithm>

DisplayObject::DisplayObject(QGraphicsItem *parent) : QGraphicsObject(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
}

DisplayObject::~DisplayObject()
{
    for (const QPointer<QGraphicsObject> &item : std::as_const(m_unplaced))
        if (item && !item->parentItem()) delete item.data();
}

void DisplayObject::addChild(DisplayObject *child)
{
    if (!child || child == this) return;
    // Re-adding lifts the child to the top, as on a display list.
    if (child->parentItem() == this) child->setParentItem(nullptr);
    // A re-added child stays in the scene throughout, so its stage hooks do not run again.
    child->setParentItem(this);
}

void DisplayObject::removeChild(DisplayObject *child)
{
    if (!child || child->parentItem() != this) return;
    child->setParentItem(nullptr);
    // Without a parent the child would remain in the scene as a top-level item, so it must be
    // removed explicitly.
    if (QGraphicsScene *s = child->scene()) s->removeItem(child);
}

void DisplayObject::discardChild(DisplayObject *child)
{
    if (!child || child->parentItem() != this) return;
    removeChild(child);
    // Deferred, so a child can be discarded from within its own signal handler.
    child->deleteLater();
}

void DisplayObject::removeChildren()
{
    const auto kids = displayChildren();
    for (DisplayObject *c : kids)
        discardChild(c);
}

QList<DisplayObject *> DisplayObject::displayChildren() const
{
    QList<DisplayObject *> out;
    for (QGraphicsItem *i : childItems())
        if (auto *d = dynamic_cast<DisplayObject *>(i)) out.append(d);
    return out;
}

bool DisplayObject::hasChild(const DisplayObject *child) const
{
    return child && child->parentItem() == this;
}

void DisplayObject::setHitArea(const QRectF &r)
{
    prepareGeometryChange();
    m_hit = r;
    setAcceptedMouseButtons(r.isEmpty() ? Qt::NoButton : Qt::LeftButton);
}

bool DisplayObject::isPressable() const
{
    return !m_hit.isEmpty() &&
           (m_actsOnPress || isSignalConnected(QMetaMethod::fromSignal(&DisplayObject::clicked)));
}

double DisplayObject::contentHeight() const
{
    // The bottom edge counts from this object's origin: a child spanning y 20 to 50 gives 50, not
    // 30.
    const QRectF r = childrenBoundingRect() | m_hit;
    return r.isNull() ? 0.0 : r.bottom();
}

QRectF DisplayObject::boundingRect() const
{
    return m_hit;
}

void DisplayObject::setTintColor(const QColor &c)
{
    if (c == m_tintColor) return;
    m_tintColor = c;
    if (auto *e = qobject_cast<QGraphicsColorizeEffect *>(graphicsEffect())) e->setColor(c);
    if (m_tintStrength > 0) update();
}

void DisplayObject::setTintStrength(double s)
{
    // Clamped before the comparison, so setting 1.5 twice changes nothing the second time.
    s = std::clamp(s, 0.0, 1.0);
    if (s == m_tintStrength) return;
    m_tintStrength = s;
    if (paintsTint()) {
        update();
        return;
    }
    auto *e = qobject_cast<QGraphicsColorizeEffect *>(graphicsEffect());
    if (!e) {
        e = new QGraphicsColorizeEffect;
        e->setColor(m_tintColor);
        setGraphicsEffect(e);
    }
    // The effect stays installed at strength 0, ready for the next pulse.
    e->setStrength(s);
}

QVariant DisplayObject::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemSceneHasChanged || change == ItemParentHasChanged) updateStage();
    return QGraphicsObject::itemChange(change, value);
}

void DisplayObject::updateStage()
{
    const bool now = scene() != nullptr;
    if (now == m_onStage) return;
    // Set before the hooks run, so a nested call already sees the new state.
    m_onStage = now;
    // The hooks may add or remove children, or even delete this object; the
    // guard only tells whether it still exists afterwards, so that no signal
    // is emitted from a deleted object.
    QPointer<DisplayObject> self(this);
    if (now) {
        onAddedToStage();
        if (self) emit addedToStage();
    } else {
        onRemovedFromStage();
        if (self) emit removedFromStage();
    }
}

void DisplayObject::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_hit.isEmpty() || !m_hit.contains(event->pos())) {
        event->ignore();
        return;
    }
    m_pressed = true;
    event->accept();
}

void DisplayObject::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    const bool inside = m_pressed && m_hit.contains(event->pos());
    // Cleared before the signal, because a listener may delete this object.
    m_pressed = false;
    if (inside) emit clicked();
}
