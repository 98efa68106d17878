#include "access/Keyboard.h"

#include "access/Controls.h"
#include "display/DisplayObject.h"
#include "display/Stage.h"
#include "myListinlays/MyList.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

/** The focus frame: a ring around the focused control, above everything, taking no presses. */
class Keyboard::Frame : public QGraphicsObject {
public:
    QRectF boundingRect() const override { return m_rect.adjusted(-4, -4, 4, 4); }
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        p->setBrush(Qt::NoBrush);
        p->setPen(QPen(QColor(0, 0, 0, 160), 5));
        p->drawRoundedRect(m_rect, 8, 8);
        p->setPen(QPen(QColor(255, 214, 0), 3));
        p->drawRoundedRect(m_rect, 8, 8);
    }
    void follow(const QRectF &r)
    {
        if (r == m_rect) return;
        prepareGeometryChange();
        m_rect = r;
    }

private:
    QRectF m_rect;
};

namespace {
/** The keys of its own a control was given, kept as a child of the control. */
class OwnKeys : public QObject {
public:
    OwnKeys(QObject *item, Keyboard::KeyHandler h) : QObject(item), handler(std::move(h)) {}
    Keyboard::KeyHandler handler;

    // Found by its C++ type: the class has no meta-object of its own, so
    // findChild() would take any child object for it.
    static OwnKeys *of(const QObject *item)
    {
        for (QObject *c : item->children())
            if (auto *own = dynamic_cast<OwnKeys *>(c)) return own;
        return nullptr;
    }
};
} // namespace

void Keyboard::giveKeys(DisplayObject *item, KeyHandler handler)
{
    if (!item) return;
    if (OwnKeys *own = OwnKeys::of(item))
        own->handler = std::move(handler);
    else
        new OwnKeys(item, std::move(handler));
}

Keyboard::Keyboard(Stage *stage) : QObject(stage), m_stage(stage)
{
    stage->installEventFilter(this);
    stage->viewport()->installEventFilter(this);
    m_frame = new Frame;
    m_frame->setZValue(1e6);
    m_frame->setAcceptedMouseButtons(Qt::NoButton);
    m_frame->setVisible(false);
    stage->scene()->addItem(m_frame);
    // Controls slide and lists scroll: the frame follows what it marks.
    connect(stage->scene(), &QGraphicsScene::changed, this, [this] {
        if (!m_frame->isVisible()) return;
        if (!m_focus || !Controls::isShown(m_focus)) {
            m_frame->setVisible(false);
            return;
        }
        m_frame->follow(Controls::sceneRectOf(m_focus).adjusted(-3, -3, 3, 3));
    });
}

// The scene owns the frame and deletes it with its other items.
Keyboard::~Keyboard() = default;

void Keyboard::reset()
{
    m_focus = nullptr;
    m_frame->setVisible(false);
}

bool Keyboard::typing() const
{
    // A text field of an input dialog has the keys it types.
    return qgraphicsitem_cast<QGraphicsProxyWidget *>(m_stage->scene()->focusItem()) != nullptr;
}

void Keyboard::showFrame()
{
    if (!m_focus) {
        m_frame->setVisible(false);
        return;
    }
    Controls::scrollIntoView(m_focus);
    m_frame->follow(Controls::sceneRectOf(m_focus).adjusted(-3, -3, 3, 3));
    m_frame->setVisible(true);
    emit focusChanged(m_focus);
}

void Keyboard::move(int step)
{
    const QList<DisplayObject *> controls = Controls::pressable(m_stage->scene(), true);
    if (controls.isEmpty()) {
        reset();
        return;
    }
    const qsizetype at = m_focus ? controls.indexOf(m_focus.data()) : -1;
    qsizetype next;
    if (at < 0)
        next = step > 0 ? 0 : controls.size() - 1;
    else
        next = ((at + step) % controls.size() + controls.size()) % controls.size();
    m_focus = controls.at(next);
    showFrame();
}

void Keyboard::pressFocused()
{
    // A control that a dialog now covers is not pressed through it.
    if (!m_focus || !Controls::isShown(m_focus)) return;
    Controls::scrollIntoView(m_focus);
    if (!Controls::reachable(m_focus)) return;
    Controls::press(m_stage, m_focus);
}

bool Keyboard::ownKey(const QKeyEvent &key)
{
    // Only a control the keyboard has marked: a key never changes what the user cannot see.
    if (!m_focus || !m_frame->isVisible() || typing() || !Controls::isShown(m_focus)) return false;
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape:
        return false;
    default:
        break;
    }
    OwnKeys *own = OwnKeys::of(m_focus);
    return own && own->handler && own->handler(key);
}

void Keyboard::page(int direction)
{
    MyList *list = m_focus ? Controls::listOf(m_focus) : nullptr;
    if (!list) {
        // The list of the screen, if it has one on top.
        for (DisplayObject *c : Controls::pressable(m_stage->scene()))
            if ((list = Controls::listOf(c))) break;
    }
    if (!list || list->isDragging()) return;
    const double y =
        std::clamp(list->mc->y() - direction * (list->windowHeight() - 60.0), list->restMin(), 0.0);
    list->mc->setY(y);
    // The first control now inside the window takes the focus.
    for (DisplayObject *c : Controls::pressable(m_stage->scene()))
        if (Controls::listOf(c) == list) {
            m_focus = c;
            break;
        }
    showFrame();
}

bool Keyboard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!plain) return false;
    if (ownKey(*key)) return true;
    switch (key->key()) {
    case Qt::Key_Tab:
        move(key->modifiers() & Qt::ShiftModifier ? -1 : 1);
        return true;
    case Qt::Key_Backtab:
        move(-1);
        return true;
    case Qt::Key_Down:
    case Qt::Key_Right:
        if (typing()) return false;
        move(1);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Left:
        if (typing()) return false;
        move(-1);
        return true;
    case Qt::Key_PageDown:
        page(1);
        return true;
    case Qt::Key_PageUp:
        page(-1);
        return true;
    case Qt::Key_Space:
        if (typing() || !m_focus) return false;
        if (!key->isAutoRepeat()) pressFocused();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // In a text field Enter stays the field's, until a key moved the focus to a button.
        if (!m_focus || !m_frame->isVisible()) return false;
        if (typing() && !Controls::reachable(m_focus)) return false;
        if (!key->isAutoRepeat()) pressFocused();
        return true;
    default:
        return false;
    }
}
