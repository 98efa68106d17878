#pragma once

#include "display/DisplayObject.h"

/** A fully transparent area of the stage's size that takes every touch laid on it. */
class TransparentScreen : public DisplayObject {
    Q_OBJECT
public:
    TransparentScreen() { setHitArea({0, 0, 480, 800}); }
};
