/*
 * Declares a picture control that inherits its size and click handling.
 */
#pragma once

#include "myItems/PictureControl.h"

/** The share button. */
class Sharebtn : public PictureControl {
    Q_OBJECT
public:
    explicit Sharebtn(QGraphicsItem *parent = nullptr);
};
