#include "MyGraphics/MyLargeButton.h"

MyLargeButton::MyLargeButton(QGraphicsItem *parent) : MyTextButton(480, 0.5, parent) {}
