/*
 * Sets up a control showing MyFeat, its corner on the origin.
 */
#include "myItems/MyFeature.h"

#include "Items/Assets.h"

MyFeature::MyFeature(QGraphicsItem *parent)
    : PictureControl(Assets::MyFeat, Anchor::Corner, {}, parent)
{
}
