/*
 * Declares a picture control; its picture is chosen in the constructor.
 */
#pragma once

#include "myItems/PictureControl.h"

/** The hint button. */
class Notipic : public PictureControl {
    Q_OBJECT
public:
    explicit Notipic(QGraphicsItem *parent = nullptr);
};
