#pragma once

#include "myItems/PictureControl.h"

/** A picture of the feature tour: the text message symbol, centred on the origin. */
class PicSms : public PictureControl {
    Q_OBJECT
public:
    explicit PicSms(QGraphicsItem *parent = nullptr);
};
