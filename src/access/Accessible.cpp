/*
 * Presents the stage, whose contents are graphics items and not widgets, to screen readers through
 * Qt's accessibility framework. The factory registered by install() gives a Stage an interface
 * with the shown controls and texts as children, and a DisplayObject one that asks Controls for
 * its name and rectangle at each call. Key focus lives in a Keyboard found under the stage: its
 * focusChanged signal goes out as a focus event, and an item's state reads it back. The remaining
 * entry points tell the reader what has changed, so that it asks these interfaces again.
 */
#include "access/Accessible.h"

#include "access/Controls.h"
#include "access/Keyboard.h"
#include "display/DisplayObject.h"
#include "display/Stage.h"
#include "myFields/MyTextfield.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QGraphicsScene>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

// Goes from the item to its scene and takes the scene's first view. The result is null for a null
// item, an item in no scene, a scene without views, or a first view that is no Stage, so callers
// have to allow for null.
Stage *stageOf(const QGraphicsItem *item)
{
    const QGraphicsScene *scene = item ? item->scene() : nullptr;
    return scene && !scene->views().isEmpty() ? qobject_cast<Stage *>(scene->views().first())
                                              : nullptr;
}

// What the reader may see of the stage now: controls and texts, in reading order.
QList<DisplayObject *> shownChildren(const Stage *stage)
{
    // Rows scrolled out of a list's window are there too: pressing one scrolls to it.
    QList<DisplayObject *> out = Controls::pressable(stage->scene(), true);
    out.append(Controls::labels(stage->scene()));
    // Controls were put in before labels, and the stable sort keeps them ahead of a label that the
    // comparison ranks as equal.
    std::stable_sort(out.begin(), out.end(), Controls::inReadingOrder);
    return out;
}

/** One control or text of the stage. */
class ItemInterface : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit ItemInterface(DisplayObject *item) : QAccessibleObject(item) {}

    DisplayObject *item() const { return static_cast<DisplayObject *>(object()); }

    QWindow *window() const override
    {
        // An item has no native window of its own, so the handle comes from the top-level widget
        // around the stage.
        Stage *stage = stageOf(item());
        return stage ? stage->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(stageOf(item()));
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) return Controls::nameOf(item());
        return {};
    }
    QRect rect() const override
    {
        Stage *stage = stageOf(item());
        if (!stage) return {};
        // The scene rectangle becomes a polygon in viewport coordinates, and its bounding box is
        // then moved to screen coordinates. The viewport does the last mapping, since mapFromScene
        // counts from its corner, not from the view's frame.
        const QRect r = stage->mapFromScene(Controls::sceneRectOf(item())).boundingRect();
        return QRect(stage->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override
    {
        if (item()->isPressable()) return QAccessible::Button;
        return QAccessible::StaticText;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        const bool shown = Controls::isShown(item());
        s.invisible = !shown;
        // A control that is shown but not reachable counts as offscreen without being invisible;
        // one that is not shown is both.
        s.offscreen = !shown || !Controls::reachable(item());
        if (item()->isPressable()) {
            s.focusable = true;
            Stage *stage = stageOf(item());
            Keyboard *keys = stage ? stage->findChild<Keyboard *>() : nullptr;
            s.focused = keys && keys->focused() == item();
        }
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast moves the pointer to the action base before it turns into void*. With two base
        // classes a plain this could point at the wrong one.
        if (type == QAccessible::ActionInterface && item()->isPressable())
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    QStringList actionNames() const override
    {
        return item()->isPressable() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString &name) override
    {
        if (name != pressAction() || !item()->isPressable()) return;
        // The reader's call returns first: a press may take this control off the stage.
        QPointer<DisplayObject> target(item());
        // The item is the timer's context, so deleting it before the next turn of the event loop
        // cancels the press. Its stage is looked up when the press happens, not when it is
        // requested.
        QTimer::singleShot(0, target, [target] {
            if (target) Controls::press(stageOf(target), target);
        });
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

/** The window: its children are what the stage shows now. */
class StageInterface : public QAccessibleWidget {
public:
    explicit StageInterface(Stage *stage) : QAccessibleWidget(stage, QAccessible::Pane)
    {
        // A reader walks the children one index at a time: they are found
        // once, and again only after the scene has changed.
        QObject::connect(stage->scene(), &QGraphicsScene::changed, stage,
                         [this] { m_stale = true; });
    }

    Stage *stage() const { return static_cast<Stage *>(widget()); }

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<DisplayObject *> &c = children();
        // An index from an earlier count can lie past the end once the list has been rebuilt; it
        // gives null.
        return index >= 0 && index < c.size() ? QAccessible::queryAccessibleInterface(c.at(index))
                                              : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child) return -1;
        // Children are matched by the object behind the interface, not by the interface pointer.
        // An interface without a DisplayObject gives -1.
        auto *obj = qobject_cast<DisplayObject *>(child->object());
        return obj ? int(children().indexOf(obj)) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint local = stage()->viewport()->mapFromGlobal(QPoint(x, y));
        const QPointF at = stage()->mapToScene(local);
        const QList<DisplayObject *> &c = children();
        // Searching from the end means that where rectangles overlap, the item later in reading
        // order is returned.
        for (auto it = c.crbegin(); it != c.crend(); ++it)
            if (Controls::sceneRectOf(*it).contains(at))
                return QAccessible::queryAccessibleInterface(*it);
        return nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) return stage()->windowTitle();
        return QAccessibleWidget::text(t);
    }

private:
    // The scene tells of a change only at the next turn of the event loop: an
    // item deleted before that is noticed by its guard.
    const QList<DisplayObject *> &children() const
    {
        // A guard turns null as soon as its item is deleted. If the second of three items goes
        // before the changed signal arrives, m_stale is still false but gone is true, and the list
        // is rebuilt before its dangling pointer can be handed out.
        const bool gone = std::any_of(m_guards.cbegin(), m_guards.cend(),
                                      [](const QPointer<DisplayObject> &g) { return !g; });
        if (m_stale || gone) {
            m_children = shownChildren(stage());
            m_guards = QList<QPointer<DisplayObject>>(m_children.cbegin(), m_children.cend());
            m_stale = false;
        }
        return m_children;
    }

    // Raw pointers, to be read only through children(), which checks the guards first. The three
    // members are mutable because the const queries fill them.
    mutable QList<DisplayObject *> m_children;
    mutable QList<QPointer<DisplayObject>> m_guards;
    // True at the start, so the first query builds the list.
    mutable bool m_stale = true;
};

// Qt asks with the class name of the object and then of its base classes. The DisplayObject test
// ignores the name, so derived classes match at once; null leaves the object to Qt's other
// factories.
QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (!object) return nullptr;
    if (className == QLatin1String("Stage")) {
        if (auto *stage = qobject_cast<Stage *>(object)) return new StageInterface(stage);
    }
    if (auto *item = qobject_cast<DisplayObject *>(object)) return new ItemInterface(item);
    return nullptr;
}

void tell(QObject *object, QAccessible::Event what)
{
    if (!object || !QAccessible::isActive()) return;
    QAccessibleEvent event(object, what);
    QAccessible::updateAccessibility(&event);
}

} // namespace

namespace Accessible {

void install(Stage *stage)
{
    // The factory serves the whole process, so it is installed once, however many stages there
    // are.
    static bool factoryInstalled = false;
    if (!factoryInstalled) {
        QAccessible::installFactory(factory);
        factoryInstalled = true;
    }
    // A Keyboard under the stage marks it as set up; a repeated call stops here and does not
    // connect the signal twice.
    if (stage->findChild<Keyboard *>()) return;
    auto *keys = new Keyboard(stage);
    QObject::connect(keys, &Keyboard::focusChanged, stage,
                     [](DisplayObject *item) { tell(item, QAccessible::Focus); });
}

void screenChanged(Stage *stage)
{
    if (!stage) return;
    // The keyboard is reset even when no reader is active, because key focus works without one.
    if (auto *keys = stage->findChild<Keyboard *>()) keys->reset();
    if (!QAccessible::isActive()) return;
    // The children are asked again; the first control takes the reader's focus.
    QAccessibleEvent reorder(stage, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
    // The list is gathered afresh, not taken from the stage's interface, whose copy may not yet
    // have heard of the scene's change.
    const QList<DisplayObject *> c = shownChildren(stage);
    if (!c.isEmpty()) tell(c.first(), QAccessible::Focus);
}

void dialogShown(DisplayObject *dialog)
{
    if (!dialog) return;
    // The keyboard starts again in the dialog.
    if (Stage *stage = stageOf(dialog))
        if (auto *keys = stage->findChild<Keyboard *>()) keys->reset();
    if (!QAccessible::isActive()) return;
    if (Stage *stage = stageOf(dialog)) {
        QAccessibleEvent reorder(stage, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
    tell(dialog, QAccessible::Alert);
}

void textChanged(DisplayObject *text)
{
    // Item interfaces keep no copy of the text, so after this event the reader gets the new name
    // from Controls::nameOf.
    tell(text, QAccessible::NameChanged);
}

} // namespace Accessible
