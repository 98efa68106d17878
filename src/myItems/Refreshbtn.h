#pragma once

#include "myItems/PictureControl.h"

/** The refresh button; its picture lies 50 to the left of the origin. */
class Refreshbtn : public PictureControl {
    Q_OBJECT
public:
    explicit Refreshbtn(QGraphicsItem *parent = nullptr);
};
