/*
 * Passes width 240 and tint amount 0.7 to MyTextButton.
 */
#include "MyGraphics/MyMediumButton.h"

MyMediumButton::MyMediumButton(QGraphicsItem *parent) : MyTextButton(240, 0.7, parent) {}
