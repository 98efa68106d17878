/*
 * Centres the button picture on the origin and derives the label's place and the hit area from its
 * rectangle. Hovering fades the picture's tint to tintAmount and back to 0 through tintTo, which
 * tracks the current tween in m_hover.
 */
#include "MyGraphics/Navibutton_Neu.h"

#include "Items/Assets.h"
#include "display/Picture.h"
#include "display/Tween.h"
#include "eigeneKlasse/AppVars.h"
#include "myFields/MyTextfield.h"

#include <QAbstractAnimation>

Navibutton_Neu::Navibutton_Neu(QGraphicsItem *parent) : DisplayObject(parent)
{
    bg = new Picture;
    bg->setAnchor(Picture::Anchor::Centre);
    bg->load(Assets::ButtonBg);
    addChild(bg);

    // With the centre anchor, a picture 300 wide has its left edge at -150; the label starts there
    // and gets the full width.
    const QRectF pic = bg->pictureRect();
    label = new MyTextfield;
    label->setFontsize(50);
    label->setFontcolor(QColor(AppVars::white));
    label->setAlign(Qt::AlignHCenter);
    label->setSize(pic.width(), 70);
    label->setAutoSize(true);
    // A label longer than the picture is shown smaller rather than run over its edges.
    label->setShrinkToFit(true);
    label->setPos(pic.left(), pic.top() + 15);
    label->setText(QStringLiteral("Test"));
    addChild(label);

    setHitArea(pic);
    setAcceptHoverEvents(true);
}

Navibutton_Neu::~Navibutton_Neu() = default;

void Navibutton_Neu::setText(const QString &t)
{
    label->setText(t);
}

QString Navibutton_Neu::text() const
{
    return label->text();
}

void Navibutton_Neu::removeRollover()
{
    // Switched off first because tintTo picks its duration from this flag: 0 ms here, 300 while
    // hover is on.
    setAcceptHoverEvents(false);
    tintTo(0);
}

void Navibutton_Neu::tintTo(double amount)
{
    // The QPointer turns null once a tween is deleted, so only one that still exists is stopped
    // here.
    if (m_hover) {
        m_hover->stop();
        m_hover->deleteLater();
    }
    if (amount <= 0 && !bg->tintColor().isValid()) return; // never tinted
    m_hover = Tween::tint(bg, QColor(AppVars::yellow), amount, acceptHoverEvents() ? tintMs : 0);
}

void Navibutton_Neu::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    tintTo(tintAmount);
}

void Navibutton_Neu::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    tintTo(0);
}
