#pragma once

#include "Screens/Tutorial/TutorialPage.h"

/** Tour page 3: the Wi-Fi exchange between phones. */
class TutorialPage3 : public TutorialPage {
    Q_OBJECT
protected:
    void build() override;
};
