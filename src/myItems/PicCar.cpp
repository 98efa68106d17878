/*
 * Sets up a control showing MyCarpic, centred on the origin.
 */
#include "myItems/PicCar.h"

#include "Items/Assets.h"

PicCar::PicCar(QGraphicsItem *parent) : PictureControl(Assets::MyCarpic, Anchor::Centre, {}, parent)
{
}
