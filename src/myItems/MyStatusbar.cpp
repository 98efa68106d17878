/*
 * Creates the four controls of the column and adds them as children at y 0, 110, 220 and 330; the
 * owner reaches them through the public pointers.
 */
#include "myItems/MyStatusbar.h"

#include "myItems/MyAbort.h"
#include "myItems/MyOk.h"
#include "myItems/MyPhotorotation.h"
#include "myItems/MySunrotation.h"

MyStatusbar::MyStatusbar(QGraphicsItem *parent) : ControlColumn(parent)
{
    abort = new MyAbort;
    addChild(abort);
    photo = new MyPhotorotation;
    photo->setY(110);
    addChild(photo);
    sun = new MySunrotation;
    sun->setY(220);
    addChild(sun);
    share = new MyOk;
    share->setY(330);
    addChild(share);
    setPos(50, 50);
}
