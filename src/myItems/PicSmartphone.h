#pragma once

#include "myItems/PictureControl.h"

/** A picture of the feature tour: the phone, centred on the origin. */
class PicSmartphone : public PictureControl {
    Q_OBJECT
public:
    explicit PicSmartphone(QGraphicsItem *parent = nullptr);
};
