/*
 * Sets up a control showing Multi, its corner on the origin.
 */
#include "myItems/MyMultitouch.h"

#include "Items/Assets.h"

MyMultitouch::MyMultitouch(QGraphicsItem *parent)
    : PictureControl(Assets::Multi, Anchor::Corner, {}, parent)
{
}
