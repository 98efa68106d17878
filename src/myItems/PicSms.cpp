/*
 * Sets up a control showing MySms, centred on the origin.
 */
#include "myItems/PicSms.h"

#include "Items/Assets.h"

PicSms::PicSms(QGraphicsItem *parent) : PictureControl(Assets::MySms, Anchor::Centre, {}, parent) {}
