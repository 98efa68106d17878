#pragma once

#include "myItems/PictureControl.h"

/** The settings button of the current position screen. */
class SettingsGreen_btn : public PictureControl {
    Q_OBJECT
public:
    explicit SettingsGreen_btn(QGraphicsItem *parent = nullptr);
};
