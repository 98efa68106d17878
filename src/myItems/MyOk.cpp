/*
 * Sets up a control showing the OK picture, centred on the origin.
 */
#include "myItems/MyOk.h"

#include "Items/Assets.h"

MyOk::MyOk(QGraphicsItem *parent) : PictureControl(Assets::OK, Anchor::Centre, {}, parent) {}
