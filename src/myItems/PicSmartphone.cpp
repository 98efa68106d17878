/*
 * Sets up a control showing MySmartphone, centred on the origin.
 */
#include "myItems/PicSmartphone.h"

#include "Items/Assets.h"

PicSmartphone::PicSmartphone(QGraphicsItem *parent)
    : PictureControl(Assets::MySmartphone, Anchor::Centre, {}, parent)
{
}
