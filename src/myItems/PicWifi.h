#pragma once

#include "myItems/PictureControl.h"

/** A picture of the feature tour: the Wi-Fi symbol, centred on the origin. */
class PicWifi : public PictureControl {
    Q_OBJECT
public:
    explicit PicWifi(QGraphicsItem *parent = nullptr);
};
