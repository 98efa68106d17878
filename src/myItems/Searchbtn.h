#pragma once

#include "myItems/PictureControl.h"

/** The place search button. */
class Searchbtn : public PictureControl {
    Q_OBJECT
public:
    explicit Searchbtn(QGraphicsItem *parent = nullptr);
};
