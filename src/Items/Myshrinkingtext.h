#pragma once

#include "display/DisplayObject.h"

class MyDarken;
class MyTextfield;

/** The band shown while a photo is made smaller: 480 × 45, black at 50 %, "reducing file size..."
 * centred. */
class Myshrinkingtext : public DisplayObject {
    Q_OBJECT
public:
    explicit Myshrinkingtext(QGraphicsItem *parent = nullptr);

    MyDarken *band = nullptr;
    MyTextfield *label = nullptr;
};
