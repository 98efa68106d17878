#include "Screens/Overlays/Status_Screen.h"

#include "eigeneKlasse/AppVars.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

Status_Screen::Status_Screen()
{
    setCacheMode(DeviceCoordinateCache);
}

void Status_Screen::set_Status(const QString &text)
{
    if (text == m_text) return;
    m_text = text;
    update();
    emit changed(m_text);
}

QRectF Status_Screen::boundingRect() const
{
    return {0, 70, 480, 50};
}

QFont Status_Screen::font()
{
    QFont f(AppVars::s3);
    f.setPixelSize(fontPixelSize);
    return f;
}

QString Status_Screen::shownText() const
{
    return QFontMetricsF(font()).elidedText(m_text, Qt::ElideRight, textWidth);
}

void Status_Screen::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    p->fillRect(boundingRect(), QColor(255, 255, 255, 77));
    p->setFont(font());
    p->setPen(QColor(AppVars::yellow));
    // One line at y 75, centred on the 480-wide area; a long text is elided, not wrapped.
    const QRectF line(0, 75, 480, 40);
    p->drawText(line, Qt::AlignHCenter | Qt::AlignTop, shownText());
}
