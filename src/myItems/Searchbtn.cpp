/*
 * Sets up a control showing MySearch, its corner on the origin.
 */
#include "myItems/Searchbtn.h"

#include "Items/Assets.h"

Searchbtn::Searchbtn(QGraphicsItem *parent)
    : PictureControl(Assets::MySearch, Anchor::Corner, {}, parent)
{
}
