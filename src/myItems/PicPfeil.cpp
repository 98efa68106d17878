/*
 * Sets up a control showing MyPfeil, centred on the origin.
 */
#include "myItems/PicPfeil.h"

#include "Items/Assets.h"

PicPfeil::PicPfeil(QGraphicsItem *parent)
    : PictureControl(Assets::MyPfeil, Anchor::Centre, {}, parent)
{
}
