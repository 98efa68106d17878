/*
 * Sets up a control showing MyVcard, its corner on the origin.
 */
#include "myItems/Vcardbtn.h"

#include "Items/Assets.h"

Vcardbtn::Vcardbtn(QGraphicsItem *parent)
    : PictureControl(Assets::MyVcard, Anchor::Corner, {}, parent)
{
}
