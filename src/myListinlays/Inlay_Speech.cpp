/*
 * Builds one pickable row whose highlight is a tinted layer behind the text. The constructor sets
 * up the children, the text goes in once the row reaches the stage, and a press emits the row
 * number before darkening the row.
 */
#include "myListinlays/Inlay_Speech.h"

#include "MyGraphics/MyDarken.h"
#include "MyGraphics/MyLine.h"
#include "display/Tween.h"
#include "eigeneKlasse/AppVars.h"
#include "myFields/MyTextfield.h"

#include <QGraphicsSceneMouseEvent>
#include <QPointer>

Inlay_Speech::Inlay_Speech(QGraphicsItem *parent) : DisplayObject(parent)
{
    layer = new MyDarken;
    layer->setSize(480, rowHeight);
    layer->setAlpha(0);
    addChild(layer);

    label = new MyTextfield;
    label->setFontcolor(QColor(AppVars::white));
    label->setAlign(Qt::AlignHCenter);
    label->setSize(480, 60);
    label->setY(18);
    addChild(label);

    m_line = new MyLine;
    m_line->setY(rowHeight - 1);
    m_line->to_x = 480;
    m_line->color_line = QColor(AppVars::white);
    addChild(m_line);

    setHitArea(QRectF(0, 0, 480, rowHeight));
    setActsOnPress(true);
}

Inlay_Speech::~Inlay_Speech() = default;

// infotext is read here and not in the constructor, so the owner has to set it before adding the
// row.
void Inlay_Speech::onAddedToStage()
{
    label->setText(infotext);
}

void Inlay_Speech::make_dark()
{
    m_dark = true;
    Tween::killTweensOf(layer);
    Tween::to(layer, tintMs, {.alpha = 0.5});
    Tween::tint(layer, QColor(AppVars::yellow), 0.7, tintMs);
}

void Inlay_Speech::remove_tint()
{
    // A row that is not highlighted starts no tweens.
    if (!m_dark) return;
    m_dark = false;
    Tween::killTweensOf(layer);
    Tween::tint(layer, QColor(AppVars::yellow), 0, tintMs);
    Tween::to(layer, tintMs, {.alpha = 0.0});
}

void Inlay_Speech::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    DisplayObject::mousePressEvent(event);
    if (!event->isAccepted()) return;
    // The choice is made on the press itself, so a press that turns into a
    // drag of the list chooses as well.
    QPointer<Inlay_Speech> self(this);
    emit on_select_Item(QString::number(myindex));
    // A listener may delete the row while handling the signal; self is then null and make_dark()
    // is not called on it.
    if (self) make_dark();
}
