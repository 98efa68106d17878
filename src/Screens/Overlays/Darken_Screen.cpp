#include "Screens/Overlays/Darken_Screen.h"

#include <QPainter>

void Darken_Screen::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    p->fillRect(boundingRect(), Qt::black);
}
