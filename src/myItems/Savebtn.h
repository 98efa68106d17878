#pragma once

#include "myItems/PictureControl.h"

/** The store button (saved positions symbol). */
class Savebtn : public PictureControl {
    Q_OBJECT
public:
    explicit Savebtn(QGraphicsItem *parent = nullptr);
};
