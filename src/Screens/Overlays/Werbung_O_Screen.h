#pragma once

#include "display/DisplayObject.h"

/**
 * The two title bars: the top band (y 0–70) with the display name and the
 * bottom band (y 730–800) with the product name, both black at 30 %.
 */
class Werbung_O_Screen : public DisplayObject {
    Q_OBJECT
public:
    Werbung_O_Screen();
    /** Shows the current AppVars.Application_name in the top bar. */
    void setnewAppName();
    QString topText() const { return m_name; }

    QRectF boundingRect() const override { return {0, 0, 480, 800}; }
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override;

private:
    QString m_name;
};
