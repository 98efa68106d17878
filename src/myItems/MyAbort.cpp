#include "myItems/MyAbort.h"

#include "myItems/Deletebtn.h"

MyAbort::MyAbort(QGraphicsItem *parent) : DisplayObject(parent)
{
    del = new Deletebtn;
    del->setScale(2);
    // The inner button takes no presses of its own, so that a press lands on
    // this button and clicked() comes from here.
    const QRectF inner = del->hitArea();
    del->setHitArea({});
    del->setPos(-inner.center() * 2);
    addChild(del);
    setHitArea(del->mapRectToParent(inner));
}
