#pragma once

#include "Screens/Tutorial/TutorialPage.h"

/** Tour page 2: a position into the phone's contacts as a vCard. */
class TutorialPage2 : public TutorialPage {
    Q_OBJECT
protected:
    void build() override;
};
