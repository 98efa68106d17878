/*
 * Declares a picture control that adds only its own constructor.
 */
#pragma once

#include "myItems/PictureControl.h"

/** The map button. */
class Mapsbtn : public PictureControl {
    Q_OBJECT
public:
    explicit Mapsbtn(QGraphicsItem *parent = nullptr);
};
