/*
 * Sets up a control showing MyEifel, centred on the origin.
 */
#include "myItems/PicEifel.h"

#include "Items/Assets.h"

PicEifel::PicEifel(QGraphicsItem *parent)
    : PictureControl(Assets::MyEifel, Anchor::Centre, {}, parent)
{
}
