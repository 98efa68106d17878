/*
 * Fills its bounds with black through Bands::paint, which also gets those bounds in device
 * coordinates.
 */
#include "Screens/Overlays/Darken_Screen.h"

#include "display/Bands.h"

#include <QPainter>

void Darken_Screen::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF r = boundingRect();
    Bands::paint(p, p->worldTransform().mapRect(r), [&] { p->fillRect(r, Qt::black); });
}
