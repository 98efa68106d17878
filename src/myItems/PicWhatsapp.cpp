/*
 * Sets up a control showing MyWhatsapp, centred on the origin.
 */
#include "myItems/PicWhatsapp.h"

#include "Items/Assets.h"

PicWhatsapp::PicWhatsapp(QGraphicsItem *parent)
    : PictureControl(Assets::MyWhatsapp, Anchor::Centre, {}, parent)
{
}
