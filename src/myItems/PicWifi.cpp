/*
 * Sets up a control showing MyWifi, centred on the origin.
 */
#include "myItems/PicWifi.h"

#include "Items/Assets.h"

PicWifi::PicWifi(QGraphicsItem *parent) : PictureControl(Assets::MyWifi, Anchor::Centre, {}, parent)
{
}
