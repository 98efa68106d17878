/*
 * Sets up a control showing Micropng, its corner on the origin.
 */
#include "myItems/Micropic.h"

#include "Items/Assets.h"

Micropic::Micropic(QGraphicsItem *parent)
    : PictureControl(Assets::Micropng, Anchor::Corner, {}, parent)
{
}
