/*
 * Fills a rectangle of the current size with black, or with black blended towards the tint colour
 * while the tint strength is above 0.
 */
#include "MyGraphics/MyDarken.h"

#include "display/Tint.h"

#include <QPainter>

MyDarken::MyDarken(QGraphicsItem *parent) : DisplayObject(parent) {}

void MyDarken::setSize(double w, double h)
{
    // Must precede the new size: the scene's index still relies on the old bounds.
    prepareGeometryChange();
    m_w = w;
    m_h = h;
    update();
}

QRectF MyDarken::boundingRect() const
{
    return QRectF(0, 0, m_w, m_h) | hitArea();
}

void MyDarken::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // Tinted, the black turns towards the tint colour by the strength.
    const QColor fill = tintStrength() > 0 ? Tint::tinted(Qt::black, tintColor(), tintStrength())
                                           : QColor(Qt::black);
    painter->fillRect(QRectF(0, 0, m_w, m_h), fill);
}
