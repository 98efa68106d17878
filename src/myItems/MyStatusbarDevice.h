#pragma once

#include "myItems/ControlColumn.h"

class MyAbort;
class MyOk;
class MyPhotorotation;

/**
 * The control column of the background picture editor: cancel, rotate
 * picture and confirm, 110 apart, each centred on its point; the column
 * stands at (50, 50) until its owner moves it.
 */
class MyStatusbarDevice : public ControlColumn {
    Q_OBJECT
public:
    explicit MyStatusbarDevice(QGraphicsItem *parent = nullptr);

    MyAbort *abort = nullptr;
    MyPhotorotation *photo = nullptr;
    MyOk *ok = nullptr;
};
