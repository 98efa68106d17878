/*
 * Declares a picture control that differs from its base by its picture.
 */
#pragma once

#include "myItems/PictureControl.h"

/** The vCard button. */
class Vcardbtn : public PictureControl {
    Q_OBJECT
public:
    explicit Vcardbtn(QGraphicsItem *parent = nullptr);
};
