/*
 * Sets up a control showing MySplash, its corner on the origin.
 */
#include "myItems/My_balloon.h"

#include "Items/Assets.h"

My_balloon::My_balloon(QGraphicsItem *parent)
    : PictureControl(Assets::MySplash, Anchor::Corner, {}, parent)
{
}
