#pragma once

#include "display/DisplayObject.h"

#include <QColor>

/**
 * A straight line from the origin to (to_x, to_y). The fields are read when
 * the line comes onto the stage, so set them before adding it.
 */
class MyLine : public DisplayObject {
    Q_OBJECT
public:
    explicit MyLine(QGraphicsItem *parent = nullptr);

    double to_x = 480;
    double to_y = 0;
    double thickness = 1;
    QColor color_line;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

protected:
    void onAddedToStage() override;

private:
    // The line as drawn: the fields at the moment the line came onto the stage.
    QLineF m_line;
    double m_thickness = 0;
    QColor m_color;
};
