#pragma once

#include "myItems/PictureControl.h"

/** The rotate-caption button, centred on its origin. */
class MySunrotation : public PictureControl {
    Q_OBJECT
public:
    explicit MySunrotation(QGraphicsItem *parent = nullptr);
};
