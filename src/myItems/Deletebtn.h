/*
 * Declares a picture control whose press and release emit clicked().
 */
#pragma once

#include "myItems/PictureControl.h"

/** The delete button. */
class Deletebtn : public PictureControl {
    Q_OBJECT
public:
    explicit Deletebtn(QGraphicsItem *parent = nullptr);
};
