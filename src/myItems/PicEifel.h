#pragma once

#include "myItems/PictureControl.h"

/** A picture of the feature tour: the landmark photo, centred on the origin. */
class PicEifel : public PictureControl {
    Q_OBJECT
public:
    explicit PicEifel(QGraphicsItem *parent = nullptr);
};
