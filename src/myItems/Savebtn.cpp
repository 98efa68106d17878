/*
 * Sets up a control showing MySave, its corner on the origin.
 */
#include "myItems/Savebtn.h"

#include "Items/Assets.h"

Savebtn::Savebtn(QGraphicsItem *parent) : PictureControl(Assets::MySave, Anchor::Corner, {}, parent)
{
}
