/*
 * Sets up a control showing MyEdit, its corner on the origin.
 */
#include "myItems/Editbtn.h"

#include "Items/Assets.h"

Editbtn::Editbtn(QGraphicsItem *parent) : PictureControl(Assets::MyEdit, Anchor::Corner, {}, parent)
{
}
