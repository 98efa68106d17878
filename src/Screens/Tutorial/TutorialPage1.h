#pragma once

#include "Screens/Tutorial/TutorialPage.h"

/** Tour page 1: sharing the position with the preset sentences. */
class TutorialPage1 : public TutorialPage {
    Q_OBJECT
protected:
    void build() override;
};
