#pragma once

#include "myItems/PictureControl.h"

/** A picture of the feature tour: the car, centred on the origin. */
class PicCar : public PictureControl {
    Q_OBJECT
public:
    explicit PicCar(QGraphicsItem *parent = nullptr);
};
