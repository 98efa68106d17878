#pragma once

#include "myItems/PictureControl.h"

/** The confirm button of the photo screens, centred on its origin. */
class MyOk : public PictureControl {
    Q_OBJECT
public:
    explicit MyOk(QGraphicsItem *parent = nullptr);
};
