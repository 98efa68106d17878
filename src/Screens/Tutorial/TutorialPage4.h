#pragma once

#include "Screens/Tutorial/TutorialPage.h"

/** Tour page 4: the CSV export to a computer. */
class TutorialPage4 : public TutorialPage {
    Q_OBJECT
protected:
    void build() override;
};
