#pragma once

#include "display/DisplayObject.h"

/** The darkening over the background: black over the whole stage at the darkening opacity. */
class Darken_Screen : public DisplayObject {
    Q_OBJECT
public:
    Darken_Screen() = default;
    QRectF boundingRect() const override { return {0, 0, 480, 800}; }
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override;
};
