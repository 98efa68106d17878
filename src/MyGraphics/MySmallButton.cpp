/*
 * Passes tint amount 0.5 to MyTextButton, with width 160 or the caller's.
 */
#include "MyGraphics/MySmallButton.h"

MySmallButton::MySmallButton(QGraphicsItem *parent) : MyTextButton(160, 0.5, parent) {}

MySmallButton::MySmallButton(double width, QGraphicsItem *parent) : MyTextButton(width, 0.5, parent)
{
}
