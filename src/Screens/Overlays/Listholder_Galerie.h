#pragma once

#include "display/DisplayObject.h"

#include <QEvent>
#include <QList>
#include <QPointF>
#include <QPointer>

class Alert_Yes;
class List_Element_Galerie;
class QAbstractAnimation;
class QGraphicsSceneMouseEvent;

/**
 * The picture strip: a window of 460 × 300 (nothing shows outside it) with
 * one row of pictures, 130 apart, the own pictures (AppVars.background_array_own)
 * first, then the built-in ones. The row is dragged sideways and glides on
 * with the speed it was let go at.
 *
 * "Select" makes the picture the background, stores it and emits
 * on_bg_selected(). "Delete" of an own picture asks first, over the picture
 * itself; on yes the file is deleted (only an own picture file of the app
 * ever is), the entry leaves the own pictures, the strip is built anew and
 * the store is written.
 */
class Listholder_Galerie : public DisplayObject {
    Q_OBJECT
public:
    explicit Listholder_Galerie(QGraphicsItem *parent = nullptr);
    ~Listholder_Galerie() override;

    /** Builds the window and the row (again, from scratch, when called again). */
    void activate();

    /** The row of elements. */
    DisplayObject *mc = nullptr;
    /** The elements of the row, left to right. */
    QList<List_Element_Galerie *> elements;
    /** The open delete question, if any. */
    QPointer<Alert_Yes> alert_Delete;

    static constexpr double windowWidth = 460, windowHeight = 300, spacing = 130;
    /** Pointer travel after which a press on the row is a drag and no longer a tap. */
    static constexpr double tapSlop = 8;

    /** Where the row comes to rest from `x` (the row `rowWidth` wide). */
    static double restMin(double rowWidth);

signals:
    void on_bg_selected();

protected:
    bool sceneEventFilter(QGraphicsItem *watched, QEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    /** Drags the row with a press, move or release on the strip or any of its children;
     * true when the event is part of a drag and goes no further. */
    bool follow(QEvent::Type type, QGraphicsSceneMouseEvent *event);
    void buildRow();
    void onSelect(const QString &index);
    void onDelete(const QString &index);
    void deleteOwn(const QString &url);
    double rowWidth() const;

    bool m_down = false;
    bool m_dragged = false;
    double m_pressPointer = 0, m_pressX = 0;
    qint64 m_pressMs = 0;
};
