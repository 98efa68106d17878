#pragma once

#include "myItems/PictureControl.h"

/** The rotate-picture button, centred on its origin. */
class MyPhotorotation : public PictureControl {
    Q_OBJECT
public:
    explicit MyPhotorotation(QGraphicsItem *parent = nullptr);
};
