#pragma once

#include "MyGraphics/MyTextButton.h"

/** A small text button (160 wide), used in the picture server rows. */
class MySmallButton : public MyTextButton {
    Q_OBJECT
public:
    explicit MySmallButton(QGraphicsItem *parent = nullptr);
};
