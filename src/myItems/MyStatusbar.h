#pragma once

#include "myItems/ControlColumn.h"

class MyAbort;
class MyOk;
class MyPhotorotation;
class MySunrotation;

/**
 * The control column of the photo screen: cancel, rotate picture, rotate
 * caption and confirm, 110 apart, each centred on its point; the column
 * stands at (50, 50) until its owner moves it.
 */
class MyStatusbar : public ControlColumn {
    Q_OBJECT
public:
    explicit MyStatusbar(QGraphicsItem *parent = nullptr);

    MyAbort *abort = nullptr;
    MyPhotorotation *photo = nullptr;
    MySunrotation *sun = nullptr;
    MyOk *share = nullptr;
};
