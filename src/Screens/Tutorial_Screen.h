#pragma once

#include "Screens/BaseScreen.h"

#include <QPointer>

class MyMediumButton;
class TutorialPage;

/**
 * The feature tour: five animated pages with cancel and a pulsing ">>". It
 * darkens the background a little more while it is shown and puts the
 * darkening back when it closes; whichever way it was opened, it closes to
 * the home screen.
 */
class Tutorial_Screen : public BaseScreen {
    Q_OBJECT
public:
    Tutorial_Screen();
    ~Tutorial_Screen() override;

    /** The number of the page shown, minus one (0 to 4). */
    int zaehler = 0;

    MyMediumButton *cancelBtn = nullptr;
    MyMediumButton *nextBtn = nullptr;
    /** The page shown. */
    QPointer<TutorialPage> page;

    /** Leaves the tour (cancel, and the back key). */
    void on_Back_Click();
    void onBackKey() override { on_Back_Click(); }
    /** ">>": the next page, or the end of the tour after the last one. */
    void on_Next_Click();

    /** The status line of page `number` (1 to 5): "Features 3/5". */
    static QString statusLine(int number);

    static constexpr int pages = 5;
    static constexpr double darkening = 0.6;

protected:
    void onAddedToStage() override;

private:
    void showPage();
    void close();

    double m_darkenBefore = 0;
    bool m_closed = false;
};
