#pragma once

#include "myItems/PictureControl.h"

/** A picture of the feature tour: the computer, centred on the origin. */
class PicComputer : public PictureControl {
    Q_OBJECT
public:
    explicit PicComputer(QGraphicsItem *parent = nullptr);
};
