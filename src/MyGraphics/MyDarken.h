#pragma once

#include "display/DisplayObject.h"

/**
 * A filled black rectangle, 480 × 800 unless resized, its top left corner at
 * the origin. Owners size it and set its alpha: it serves as screen dimmer,
 * dialog dimmer, button background and row highlight. It takes no presses.
 */
class MyDarken : public DisplayObject {
    Q_OBJECT
public:
    explicit MyDarken(QGraphicsItem *parent = nullptr);

    void setSize(double w, double h);
    double width() const { return m_w; }
    double height() const { return m_h; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

protected:
    bool paintsTint() const override { return true; }

private:
    double m_w = 480, m_h = 800;
};
