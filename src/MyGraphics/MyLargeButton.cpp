/*
 * Passes width 480 and tint amount 0.5 to MyTextButton; label and colour are optional.
 */
#include "MyGraphics/MyLargeButton.h"

MyLargeButton::MyLargeButton(QGraphicsItem *parent) : MyTextButton(480, 0.5, parent) {}

MyLargeButton::MyLargeButton(const QString &text, QRgb color, QGraphicsItem *parent)
    : MyLargeButton(parent)
{
    setText(text);
    set_text_color(QColor(color));
}
