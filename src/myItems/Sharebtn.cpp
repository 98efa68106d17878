/*
 * Sets up a control showing MyShare, its corner on the origin.
 */
#include "myItems/Sharebtn.h"

#include "Items/Assets.h"

Sharebtn::Sharebtn(QGraphicsItem *parent)
    : PictureControl(Assets::MyShare, Anchor::Corner, {}, parent)
{
}
