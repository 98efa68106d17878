#pragma once

#include "myItems/PictureControl.h"

/** The two-finger gesture hint of the picture editor. */
class MyMultitouch : public PictureControl {
    Q_OBJECT
public:
    explicit MyMultitouch(QGraphicsItem *parent = nullptr);
};
