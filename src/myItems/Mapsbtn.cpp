/*
 * Sets up a control showing MyMaps, its corner on the origin.
 */
#include "myItems/Mapsbtn.h"

#include "Items/Assets.h"

Mapsbtn::Mapsbtn(QGraphicsItem *parent) : PictureControl(Assets::MyMaps, Anchor::Corner, {}, parent)
{
}
