/*
 * Sets up a control showing MySettingsgreen, its corner on the origin.
 */
#include "myItems/SettingsGreen_btn.h"

#include "Items/Assets.h"

SettingsGreen_btn::SettingsGreen_btn(QGraphicsItem *parent)
    : PictureControl(Assets::MySettingsgreen, Anchor::Corner, {}, parent)
{
}
