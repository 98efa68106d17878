#pragma once

#include "display/DisplayObject.h"

class Deletebtn;

/** The cancel button of the photo screens: a delete button at twice its size, centred on the
 * origin. */
class MyAbort : public DisplayObject {
    Q_OBJECT
public:
    explicit MyAbort(QGraphicsItem *parent = nullptr);

    /** The delete button inside; the press is taken by the abort button itself. */
    Deletebtn *del = nullptr;
};
