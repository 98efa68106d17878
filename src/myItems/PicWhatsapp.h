#pragma once

#include "myItems/PictureControl.h"

/** A picture of the feature tour: the messenger symbol, centred on the origin. */
class PicWhatsapp : public PictureControl {
    Q_OBJECT
public:
    explicit PicWhatsapp(QGraphicsItem *parent = nullptr);
};
