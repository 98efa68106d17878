/*
 * Lays a label over a translucent band and, on hover, fades the band's tint up to m_tint and back
 * to 0. The hover handlers and removeRollover all go through tintTo, which tracks the current
 * highlight tween in m_hover.
 */
#include "MyGraphics/MyTextButton.h"

#include "MyGraphics/MyDarken.h"
#include "display/Tween.h"
#include "eigeneKlasse/AppVars.h"
#include "myFields/MyTextfield.h"

#include <QAbstractAnimation>

MyTextButton::MyTextButton(double width, double tintAmount, QGraphicsItem *parent)
    : DisplayObject(parent), m_width(width), m_tint(tintAmount)
{
    bg = new MyDarken;
    bg->setSize(width, buttonHeight);
    bg->setAlpha(0.3);
    addChild(bg);

    mt = new MyTextfield;
    mt->setY(5);
    mt->setSize(width, 45);
    mt->setFontcolor(QColor(AppVars::white));
    mt->setAlign(Qt::AlignHCenter);
    mt->setAutoSize(true);
    // A label longer than the button is shown smaller rather than cut.
    mt->setShrinkToFit(true);
    mt->setText(QStringLiteral("Test"));
    addChild(mt);

    setHitArea(QRectF(0, 0, width, buttonHeight));
    setAcceptHoverEvents(true);
}

MyTextButton::~MyTextButton() = default;

void MyTextButton::setText(const QString &t)
{
    mt->setText(t);
}

QString MyTextButton::text() const
{
    return mt->text();
}

void MyTextButton::set_text_color(const QColor &c)
{
    mt->setFontcolor(c);
}

void MyTextButton::removeRollover()
{
    // Comes before tintTo, which reads this flag: with hover off the tween lasts 0 ms instead of
    // 300.
    setAcceptHoverEvents(false);
    tintTo(0);
}

void MyTextButton::tintTo(double amount)
{
    // If the pointer leaves during the fade-in, the old tween would otherwise go on changing the
    // tint against the new one.
    if (m_hover) {
        m_hover->stop();
        m_hover->deleteLater();
    }
    if (amount <= 0 && !bg->tintColor().isValid()) return; // never tinted
    m_hover = Tween::tint(bg, QColor(AppVars::yellow), amount, acceptHoverEvents() ? tintMs : 0);
}

void MyTextButton::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    tintTo(m_tint);
}

void MyTextButton::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    tintTo(0);
}
