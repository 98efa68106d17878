/*
 * Draws a round-capped line from a copy of the public fields taken in onAddedToStage, so later
 * field changes do not show until it is added again.
 */
#include "MyGraphics/MyLine.h"

#include "eigeneKlasse/AppVars.h"

#include <QPainter>

MyLine::MyLine(QGraphicsItem *parent) : DisplayObject(parent), color_line(AppVars::black) {}

void MyLine::onAddedToStage()
{
    prepareGeometryChange();
    m_line = QLineF(0, 0, to_x, to_y);
    m_thickness = thickness;
    m_color = color_line;
    update();
}

QRectF MyLine::boundingRect() const
{
    if (m_thickness <= 0) return hitArea();
    // Half the pen plus one unit for the soft edge: thickness 4 gives a margin of 3.
    const double m = m_thickness / 2 + 1;
    return QRectF(m_line.p1(), m_line.p2()).normalized().adjusted(-m, -m, m, m) | hitArea();
}

void MyLine::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_thickness <= 0) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(m_color, m_thickness, Qt::SolidLine, Qt::RoundCap));
    painter->drawLine(m_line);
    painter->restore();
}
