/*
 * Sets up a control showing MyDelete, its corner on the origin.
 */
#include "myItems/Deletebtn.h"

#include "Items/Assets.h"

Deletebtn::Deletebtn(QGraphicsItem *parent)
    : PictureControl(Assets::MyDelete, Anchor::Corner, {}, parent)
{
}
