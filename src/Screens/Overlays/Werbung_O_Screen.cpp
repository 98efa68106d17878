#include "Screens/Overlays/Werbung_O_Screen.h"

#include "eigeneKlasse/AppVars.h"

#include <QPainter>

Werbung_O_Screen::Werbung_O_Screen() : m_name(AppVars::Application_name)
{
    setCacheMode(DeviceCoordinateCache);
}

void Werbung_O_Screen::setnewAppName()
{
    m_name = AppVars::Application_name;
    update();
}

void Werbung_O_Screen::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QColor band(0, 0, 0, 77);
    p->fillRect(QRectF(0, 0, 480, 70), band);
    p->fillRect(QRectF(0, 730, 480, 70), band);
    QFont f(AppVars::s3);
    f.setPixelSize(30);
    p->setFont(f);
    p->setPen(QColor(AppVars::white));
    p->drawText(QRectF(0, 10, 480, 45), Qt::AlignHCenter | Qt::AlignTop, m_name);
    p->drawText(QRectF(0, 745, 480, 45), Qt::AlignHCenter | Qt::AlignTop,
                QStringLiteral("Pinvale"));
}
