#pragma once

#include "myItems/PictureControl.h"

/** The rename button of a saved position. */
class Editbtn : public PictureControl {
    Q_OBJECT
public:
    explicit Editbtn(QGraphicsItem *parent = nullptr);
};
