#pragma once

#include "MyGraphics/MyTextButton.h"

/** A small text button (160 wide), used in the picture server rows. */
class MySmallButton : public MyTextButton {
    Q_OBJECT
public:
    explicit MySmallButton(QGraphicsItem *parent = nullptr);
    /** A narrower one: the buttons under the pictures of the picture strip are 120 wide. */
    explicit MySmallButton(double width, QGraphicsItem *parent = nullptr);
};
