/*
 * Sets up a control showing MyComputer, centred on the origin.
 */
#include "myItems/PicComputer.h"

#include "Items/Assets.h"

PicComputer::PicComputer(QGraphicsItem *parent)
    : PictureControl(Assets::MyComputer, Anchor::Centre, {}, parent)
{
}
