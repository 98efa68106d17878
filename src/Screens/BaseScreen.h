#pragma once

#include "Screens/Screen.h"
#include "display/DisplayObject.h"

/**
 * What every screen of the screen table is: the manager keeps exactly one of
 * them in front and asks that one what the hardware back key does there.
 */
class BaseScreen : public DisplayObject {
    Q_OBJECT
public:
    using DisplayObject::DisplayObject;

    /**
     * One press of the back key while this screen is in front. The default is
     * the exit procedure, which is what the main screens do; a screen with a
     * way back, or with dialogs the key closes first, overrides it.
     */
    virtual void onBackKey();
};
