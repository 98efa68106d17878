#pragma once

#include "myItems/PictureControl.h"

/** The microphone button (speech input). */
class Micropic : public PictureControl {
    Q_OBJECT
public:
    explicit Micropic(QGraphicsItem *parent = nullptr);
};
