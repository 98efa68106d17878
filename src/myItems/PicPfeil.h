#pragma once

#include "myItems/PictureControl.h"

/** A picture of the feature tour: the arrow pointing right, centred on the origin. */
class PicPfeil : public PictureControl {
    Q_OBJECT
public:
    explicit PicPfeil(QGraphicsItem *parent = nullptr);
};
