/*
 * Creates three controls and adds them as children at y 0, 110 and 220, with the confirm button
 * directly below the rotation button.
 */
#include "myItems/MyStatusbarDevice.h"

#include "myItems/MyAbort.h"
#include "myItems/MyOk.h"
#include "myItems/MyPhotorotation.h"

MyStatusbarDevice::MyStatusbarDevice(QGraphicsItem *parent) : ControlColumn(parent)
{
    abort = new MyAbort;
    addChild(abort);
    photo = new MyPhotorotation;
    photo->setY(110);
    addChild(photo);
    ok = new MyOk;
    ok->setY(220);
    addChild(ok);
    setPos(50, 50);
}
