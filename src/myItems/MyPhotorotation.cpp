/*
 * Sets up a control showing Photorotation, turned and placed about its centre.
 */
#include "myItems/MyPhotorotation.h"

#include "Items/Assets.h"

MyPhotorotation::MyPhotorotation(QGraphicsItem *parent)
    : PictureControl(Assets::Photorotation, Anchor::Centre, {}, parent)
{
}
