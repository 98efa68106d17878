#include "MyGraphics/MySmallButton.h"

MySmallButton::MySmallButton(QGraphicsItem *parent) : MyTextButton(160, 0.5, parent) {}
