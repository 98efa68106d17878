#pragma once

#include "myItems/PictureControl.h"

/** The feature tour entry of the settings screen. */
class MyFeature : public PictureControl {
    Q_OBJECT
public:
    explicit MyFeature(QGraphicsItem *parent = nullptr);
};
