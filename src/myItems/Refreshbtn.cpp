/*
 * Sets up a corner-anchored control showing MyRefresh, shifted 50 to the left.
 */
#include "myItems/Refreshbtn.h"

#include "Items/Assets.h"

Refreshbtn::Refreshbtn(QGraphicsItem *parent)
    : PictureControl(Assets::MyRefresh, Anchor::Corner, QPointF(-50, 0), parent)
{
}
