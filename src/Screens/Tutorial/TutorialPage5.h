#pragma once

#include "Screens/Tutorial/TutorialPage.h"

/** Tour page 5: the place search and the way there by car. */
class TutorialPage5 : public TutorialPage {
    Q_OBJECT
protected:
    void build() override;
};
