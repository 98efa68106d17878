/*
 * Works out from the scene's items what a tap could press and which texts stand on their own, and
 * turns a chosen item into real mouse events. pressable() and labels() walk all items of the
 * scene, filter them and sort the rest with inReadingOrder(); nothing is cached, so a result holds
 * only until the scene changes. takerAt() is the common test for what lies on top, used for single
 * items and for whole lists. press() scrolls first and then goes through the viewport, so the
 * scene's own delivery decides who gets the press.
 */
#include "access/Controls.h"

#include "Items/Fotopic.h"
#include "Items/PictureHolder.h"
#include "Sprache/Lang.h"
#include "display/DisplayObject.h"
#include "myFields/MyTextfield.h"
#include "myItems/Deletebtn.h"
#include "myItems/Editbtn.h"
#include "myItems/Mapsbtn.h"
#include "myItems/Micropic.h"
#include "myItems/MyAbort.h"
#include "myItems/MyFeature.h"
#include "myItems/MyOk.h"
#include "myItems/MyPhotorotation.h"
#include "myItems/MySunrotation.h"
#include "myItems/Notipic.h"
#include "myItems/Refreshbtn.h"
#include "myItems/Savebtn.h"
#include "myItems/Searchbtn.h"
#include "myItems/SettingsGreen_btn.h"
#include "myItems/Sharebtn.h"
#include "myItems/Vcardbtn.h"
#include "myListinlays/MyList.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>

#include <algorithm>

namespace Controls {
namespace {

bool insideDesign(const DisplayObject *item)
{
    // A partial overlap is enough, a shared edge is not: an item starting at x = 470 is inside,
    // one slid out to x = 480 is not.
    return QRectF(0, 0, 480, 800).intersects(sceneRectOf(item));
}

bool insidePressable(const DisplayObject *item)
{
    // Starts at the parent, so the item itself is not judged; labels() tests that separately.
    // Ancestors that are no DisplayObject are passed over and the climb goes on.
    for (QGraphicsItem *p = item->parentItem(); p; p = p->parentItem())
        if (auto *d = qobject_cast<DisplayObject *>(p->toGraphicsObject()); d && d->isPressable())
            return true;
    return false;
}

// The icon controls draw no text: their names, in the app's language.
QString iconName(const DisplayObject *item)
{
    // The first match wins, and qobject_cast also accepts subclasses, so a class derived from
    // another one listed here has to be tested before its base.
    if (qobject_cast<const SettingsGreen_btn *>(item)) return Lang::settings;
    if (qobject_cast<const Searchbtn *>(item)) return Lang::search;
    if (qobject_cast<const MyOk *>(item)) return Lang::ok;
    if (qobject_cast<const MyAbort *>(item)) return Lang::abort;
    if (qobject_cast<const Savebtn *>(item)) return Lang::own("a11y_store", "store the position");
    if (qobject_cast<const Refreshbtn *>(item))
        return Lang::own("a11y_refresh", "find the position again");
    if (qobject_cast<const Mapsbtn *>(item)) return Lang::own("a11y_map", "show in the map");
    if (qobject_cast<const Sharebtn *>(item)) return Lang::own("a11y_share", "share");
    if (qobject_cast<const Vcardbtn *>(item)) return Lang::own("a11y_vcard", "contact card");
    if (qobject_cast<const Deletebtn *>(item)) return Lang::own("a11y_delete", "delete");
    if (qobject_cast<const Editbtn *>(item)) return Lang::own("a11y_rename", "rename");
    if (qobject_cast<const Micropic *>(item)) return Lang::own("a11y_speak", "speak");
    if (qobject_cast<const Notipic *>(item)) return Lang::own("a11y_hint", "hint");
    if (qobject_cast<const MyFeature *>(item)) return Lang::own("a11y_tour", "feature tour");
    if (qobject_cast<const MyPhotorotation *>(item))
        return Lang::own("a11y_turn_picture", "turn the picture");
    if (qobject_cast<const MySunrotation *>(item))
        return Lang::own("a11y_turn_caption", "turn the caption");
    if (qobject_cast<const Fotopic *>(item)) return Lang::own("a11y_photo", "photo");
    // The picture being placed: the arrows, + / - and Page Up / Down move, zoom and turn it.
    if (qobject_cast<const PictureHolder *>(item)) return Lang::picture;
    return {};
}

void collectTexts(const QGraphicsItem *item, QStringList &out)
{
    // childItems() is sorted by stacking order, so the texts are joined from back to front and not
    // by their place on the screen.
    for (const QGraphicsItem *c : item->childItems()) {
        auto *d = qobject_cast<DisplayObject *>(const_cast<QGraphicsItem *>(c)->toGraphicsObject());
        // Leaves out the whole branch below such a child, not just the child.
        if (!d || !isShown(d)) continue;
        if (auto *t = qobject_cast<MyTextfield *>(d)) {
            const QString text = t->text().simplified();
            if (!text.isEmpty()) out.append(text);
        }
        collectTexts(c, out);
    }
}

} // namespace

bool inReadingOrder(const DisplayObject *a, const DisplayObject *b)
{
    const QRectF ra = sceneRectOf(a);
    const QRectF rb = sceneRectOf(b);
    // Items whose tops lie within a few units share a line.
    if (std::abs(ra.top() - rb.top()) > 4) return ra.top() < rb.top();
    // Tops of 100 and 103 differ by 3, so the left edge decides; with 100 and 105 the upper item
    // comes first.
    return ra.left() < rb.left();
}

bool isShown(const DisplayObject *item)
{
    // The effective opacity includes that of the parents: 0.1 inside a parent of 0.05 gives 0.005
    // and counts as hidden. An item taken out of the scene is not shown either, nor is null.
    return item && item->scene() && item->isVisible() && item->effectiveOpacity() > 0.01;
}

QRectF sceneRectOf(const DisplayObject *item)
{
    // The union of children and own bounds belongs to the first branch as a whole, since | binds
    // tighter than ?:.
    const QRectF r = item->hitArea().isEmpty() ? item->childrenBoundingRect() | item->boundingRect()
                                               : item->hitArea();
    return item->mapRectToScene(r);
}

namespace {
// The item that a press at scene point `at` reaches, or null.
QGraphicsItem *takerAt(const QGraphicsScene *scene, const QPointF &at)
{
    // Descending order puts the topmost item first, so the first one that passes both tests is the
    // one a press meets.
    for (QGraphicsItem *top : scene->items(at, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        if (!(top->acceptedMouseButtons() & Qt::LeftButton) || !top->isVisible()) continue;
        auto *d = qobject_cast<DisplayObject *>(top->toGraphicsObject());
        // The hit area is in the item's own coordinates, hence the mapping back. Outside it the
        // press falls through to whatever lies below.
        if (d && !d->hitArea().contains(d->mapFromScene(at))) continue;
        return top;
    }
    return nullptr;
}

// Whether a press inside `list`'s window reaches the list (nothing lies over it).
bool listOnTop(const MyList *list)
{
    // One sample point stands for the whole window: half of the 460 units scrollIntoView() takes
    // as its width, and half its height.
    const QPointF at = list->listholder->mapToScene(QPointF(230, list->windowHeight() / 2.0));
    const QGraphicsItem *taker = takerAt(list->scene(), at);
    return taker && (taker == list || list->isAncestorOf(taker));
}
} // namespace

bool reachable(const DisplayObject *item)
{
    const QGraphicsScene *scene = item->scene();
    // The taker must be the item itself; a child that takes the press makes this false. An item
    // with a zero-size hit area is never reachable, because such an area contains no point.
    return scene && takerAt(scene, item->mapToScene(item->hitArea().center())) == item;
}

MyList *listOf(const DisplayObject *item)
{
    for (QGraphicsItem *p = item->parentItem(); p; p = p->parentItem())
        if (auto *list = qobject_cast<MyList *>(p->toGraphicsObject())) return list;
    return nullptr;
}

void scrollIntoView(DisplayObject *item)
{
    MyList *list = listOf(item);
    // Leaves the position alone while the list is being dragged or thrown.
    if (!list || list->isThrowing() || list->isDragging()) return;
    const QRectF window = list->listholder->mapRectToScene(QRectF(0, 0, 460, list->windowHeight()));
    const QRectF r = sceneRectOf(item);
    // With a window from 100 to 600 and a row from 580 to 640, dy is 600 - 640 = -40 and the
    // content moves up by 40. A row already inside gives 0.
    double dy = 0;
    if (r.top() < window.top())
        dy = window.top() - r.top();
    else if (r.bottom() > window.bottom())
        dy = window.bottom() - r.bottom();
    if (dy == 0) return;
    // The content rests between restMin() and 0, so the first and last rows may move less than dy.
    // std::clamp needs restMin() to be no greater than 0.
    list->mc->setY(std::clamp(list->mc->y() + dy, list->restMin(), 0.0));
}

QList<DisplayObject *> pressable(const QGraphicsScene *scene, bool listRows)
{
    QList<DisplayObject *> out;
    if (!scene) return out;
    for (QGraphicsItem *i : scene->items()) {
        auto *d = qobject_cast<DisplayObject *>(i->toGraphicsObject());
        if (!d || !d->isPressable() || !isShown(d)) continue;
        if (reachable(d)) {
            // A reachable control outside the design area is dropped here and does not get a
            // second chance as a list row.
            if (insideDesign(d)) out.append(d);
        } else if (listRows) {
            // A row scrolled out of its list's window: the keyboard scrolls to it.
            const MyList *list = listOf(d);
            // The row itself cannot take a press, so its list is tested instead; this keeps out
            // the rows of a list that a dialog covers.
            if (list && isShown(list) && listOnTop(list)) out.append(d);
        }
    }
    std::sort(out.begin(), out.end(), inReadingOrder);
    return out;
}

QList<DisplayObject *> labels(const QGraphicsScene *scene)
{
    QList<DisplayObject *> out;
    if (!scene) return out;
    for (QGraphicsItem *i : scene->items()) {
        auto *t = qobject_cast<DisplayObject *>(i->toGraphicsObject());
        if (!t || !isShown(t) || !insideDesign(t)) continue;
        // A text field, or an object that draws a text itself and names it (the status line).
        auto *field = qobject_cast<MyTextfield *>(t);
        const QString text = field ? field->text() : t->accessibleName();
        if (text.trimmed().isEmpty()) continue;
        // nameOf() already gathers the texts inside a control, so listing them here too would have
        // them read twice.
        if (t->isPressable() || insidePressable(t)) continue;
        out.append(t);
    }
    std::sort(out.begin(), out.end(), inReadingOrder);
    return out;
}

void press(QGraphicsView *view, DisplayObject *item)
{
    if (!view || !item || !item->scene()) return;
    // Must come before the position is taken, because scrolling moves the item's centre.
    scrollIntoView(item);
    const QPoint at = view->mapFromScene(item->mapToScene(item->hitArea().center()));
    QWidget *vp = view->viewport();
    const QPointF global = vp->mapToGlobal(QPointF(at));
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    // sendEvent() returns only after the press has been handled. The item is not touched again
    // from here on, so its handler may delete it.
    QApplication::sendEvent(vp, &down);
    // The held buttons are empty on release, since the left one is no longer down.
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(vp, &up);
}

QString nameOf(const DisplayObject *item)
{
    if (!item) return {};
    if (!item->accessibleName().isEmpty()) return item->accessibleName();
    QStringList texts;
    // collectTexts() looks only at children, so a text field has to add its own text first.
    if (auto *t = qobject_cast<const MyTextfield *>(item)) texts.append(t->text().simplified());
    collectTexts(item, texts);
    // An empty field adds an empty string above; left in, it would keep the list from being empty
    // and block the fallback to iconName().
    texts.removeAll(QString());
    if (!texts.isEmpty()) return texts.join(QLatin1Char(' '));
    return iconName(item);
}

} // namespace Controls
