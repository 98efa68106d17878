/*
 * Watches the mouse events of the column's child items and turns them into one pressed() and one
 * released() for each hold. The filter returns false throughout, so the buttons still get their
 * events.
 */
#include "myItems/ControlColumn.h"

#include <QGraphicsSceneMouseEvent>

ControlColumn::ControlColumn(QGraphicsItem *parent) : DisplayObject(parent)
{
    setFiltersChildEvents(true);
}

bool ControlColumn::sceneEventFilter(QGraphicsItem *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress:
    case QEvent::GraphicsSceneMouseDoubleClick: {
        // Only a press that a button takes: it then gets the release too.
        const auto *button = dynamic_cast<DisplayObject *>(watched);
        const auto *me = static_cast<QGraphicsSceneMouseEvent *>(event);
        // The event's position is in the watched item's coordinates, as is its hit area.
        if (!m_held && button && me->button() == Qt::LeftButton &&
            button->hitArea().contains(me->pos())) {
            m_held = true;
            emit pressed();
        }
        return false;
    }
    case QEvent::GraphicsSceneMouseRelease:
    case QEvent::UngrabMouse:
        // A release is followed by the loss of the grab; m_held lets only the first of them emit
        // released().
        if (m_held) {
            m_held = false;
            emit released();
        }
        return false;
    default:
        return false;
    }
}
