/*
 * Sets up a control showing Notipng, its corner on the origin.
 */
#include "myItems/Notipic.h"

#include "Items/Assets.h"

Notipic::Notipic(QGraphicsItem *parent)
    : PictureControl(Assets::Notipng, Anchor::Corner, {}, parent)
{
}
