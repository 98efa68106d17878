/*
 * Sets up a control showing Sunrotation, centred on the origin.
 */
#include "myItems/MySunrotation.h"

#include "Items/Assets.h"

MySunrotation::MySunrotation(QGraphicsItem *parent)
    : PictureControl(Assets::Sunrotation, Anchor::Centre, {}, parent)
{
}
