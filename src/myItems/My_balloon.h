#pragma once

#include "myItems/PictureControl.h"

/** The round decorative badge of the dialogs and of some screens. */
class My_balloon : public PictureControl {
    Q_OBJECT
public:
    explicit My_balloon(QGraphicsItem *parent = nullptr);
};
