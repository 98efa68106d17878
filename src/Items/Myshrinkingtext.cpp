/*
 * Stacks a centred white label on a half-transparent band, both 480 wide, with fixed sizes and
 * text.
 */
#include "Items/Myshrinkingtext.h"

#include "MyGraphics/MyDarken.h"
#include "eigeneKlasse/AppVars.h"
#include "myFields/MyTextfield.h"

Myshrinkingtext::Myshrinkingtext(QGraphicsItem *parent) : DisplayObject(parent)
{
    band = new MyDarken;
    band->setSize(480, 45);
    band->setAlpha(0.5);
    // Added first so that it lies below the label.
    addChild(band);

    label = new MyTextfield;
    label->setSize(480, 40);
    label->setFontcolor(QColor(AppVars::white));
    label->setAlign(Qt::AlignHCenter);
    label->setText(QStringLiteral("reducing file size..."));
    addChild(label);
}
