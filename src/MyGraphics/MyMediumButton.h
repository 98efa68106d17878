#pragma once

#include "MyGraphics/MyTextButton.h"

/** The common text button of the screens (240 wide). */
class MyMediumButton : public MyTextButton {
    Q_OBJECT
public:
    explicit MyMediumButton(QGraphicsItem *parent = nullptr);
};
