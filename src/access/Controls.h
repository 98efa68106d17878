#pragma once

#include <QList>
#include <QRectF>
#include <QString>

class DisplayObject;
class MyList;
class QGraphicsScene;
class QGraphicsView;

/**
 * What a user without a pointer reaches: the controls a tap can press now,
 * the texts on the screen, and a press made as a tap makes it. The keyboard
 * focus and the screen reader's tree are both built from these, so the two
 * never disagree with what a finger can do.
 */
namespace Controls {

/**
 * The controls a tap presses now, in reading order (top to bottom, then left
 * to right): pressable, shown, and the first to take a press at the centre
 * of its hit area, so nothing covered by a dialog is offered. With
 * `listRows`, the rows of a list that lie outside its window are included
 * (the keyboard scrolls to them).
 */
QList<DisplayObject *> pressable(const QGraphicsScene *scene, bool listRows = false);

/** The texts shown now, outside any control, in reading order. */
QList<DisplayObject *> labels(const QGraphicsScene *scene);

/** Top to bottom, then left to right (tops within a few units share a line). */
bool inReadingOrder(const DisplayObject *a, const DisplayObject *b);

/** Whether `item` and all its parents are visible and not transparent. */
bool isShown(const DisplayObject *item);

/** Whether a tap at the centre of `item`'s hit area reaches `item`. */
bool reachable(const DisplayObject *item);

/** The kinetic list whose content holds `item`, or null. */
MyList *listOf(const DisplayObject *item);

/** Scrolls `item`'s list so that `item` lies inside the list's window. */
void scrollIntoView(DisplayObject *item);

/** Presses `item` as a tap at its centre does: a press and a release through the view. */
void press(QGraphicsView *view, DisplayObject *item);

/** What a screen reader says for `item`: its own name, the texts it shows, or its kind. */
QString nameOf(const DisplayObject *item);

/** Scene rectangle of `item`'s hit area (or of what it draws when it takes no presses). */
QRectF sceneRectOf(const DisplayObject *item);

} // namespace Controls
