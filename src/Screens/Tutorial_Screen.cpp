/*
 * Steps through the tour by keeping one page object on the stage and replacing it on each press of
 * the next button. zaehler selects the page and the status line, while the two buttons stay for
 * the whole tour. Cancel, the back key and a press on the last page all end in close, which runs
 * its steps once and switches to the position screen.
 */
#include "Screens/Tutorial_Screen.h"

#include "Main.h"
#include "MyGraphics/MyDarken.h"
#include "MyGraphics/MyMediumButton.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Overlays/Darken_Screen.h"
#include "Screens/Overlays/Status_Screen.h"
#include "Screens/Tutorial/TutorialPage1.h"
#include "Screens/Tutorial/TutorialPage2.h"
#include "Screens/Tutorial/TutorialPage3.h"
#include "Screens/Tutorial/TutorialPage4.h"
#include "Screens/Tutorial/TutorialPage5.h"
#include "Sprache/Lang.h"
#include "display/Tween.h"
#include "eigeneKlasse/AppVars.h"

namespace {
// The button that is expected next pulses like the main button of a dialog.
constexpr QRgb kPulseColor = 0xFFFF00;
constexpr double kPulseAmount = 0.5;
constexpr int kPulseMs = 800;
} // namespace

Tutorial_Screen::Tutorial_Screen() = default;
Tutorial_Screen::~Tutorial_Screen() = default;

QString Tutorial_Screen::statusLine(int number)
{
    return QStringLiteral("Features %1/%2").arg(number).arg(pages);
}

void Tutorial_Screen::onAddedToStage()
{
    MainScreen_handler *ms = Main::ms();
    ms->status_Screen->set_Status(statusLine(1));
    // Must be read before the next line overwrites it; close puts this value back.
    m_darkenBefore = ms->darken_Screen->alpha();
    ms->darken_Screen->setAlpha(darkening);
    AppVars::speicherSO();

    cancelBtn = new MyMediumButton;
    cancelBtn->setText(Lang::abort);
    cancelBtn->set_text_color(QColor(AppVars::red));
    cancelBtn->setPos(0, 680);
    addChild(cancelBtn);
    connect(cancelBtn, &DisplayObject::clicked, this, &Tutorial_Screen::on_Back_Click);

    nextBtn = new MyMediumButton;
    nextBtn->setText(QStringLiteral(">>"));
    nextBtn->set_text_color(QColor(AppVars::green));
    nextBtn->setPos(240, 680);
    addChild(nextBtn);
    connect(nextBtn, &DisplayObject::clicked, this, &Tutorial_Screen::on_Next_Click);
    Tween::pulse(nextBtn->bg, QColor(kPulseColor), kPulseAmount, kPulseMs);

    // Comes last because showPage stacks the page relative to cancelBtn, which must already be a
    // child.
    showPage();
}

void Tutorial_Screen::showPage()
{
    TutorialPage *p = nullptr;
    switch (zaehler) {
    case 0:
        p = new TutorialPage1;
        break;
    case 1:
        p = new TutorialPage2;
        break;
    case 2:
        p = new TutorialPage3;
        break;
    case 3:
        p = new TutorialPage4;
        break;
    // Reached with zaehler 4, since on_Next_Click closes the tour at 5 instead of showing a page.
    default:
        p = new TutorialPage5;
        break;
    }
    page = p;
    // Below the two buttons, so a page's items never cover them.
    addChild(p);
    // Needs both to be siblings, hence after addChild. cancelBtn was added before nextBtn, so
    // lying below it puts the page below both.
    p->stackBefore(cancelBtn);
}

void Tutorial_Screen::on_Next_Click()
{
    if (m_closed) return;
    ++zaehler;
    // On the last page zaehler goes from 4 to 5 and the tour closes with that page still in place.
    if (zaehler >= pages) return close();
    Main::ms()->darken_Screen->setAlpha(darkening);
    // The page goes at once, moves still under way included.
    if (page) discardChild(page);
    Main::ms()->status_Screen->set_Status(statusLine(zaehler + 1));
    showPage();
}

void Tutorial_Screen::on_Back_Click()
{
    close();
}

void Tutorial_Screen::close()
{
    // Makes a second press during the screen change harmless: the flag is set before switchTo, so
    // the steps below are not repeated.
    if (m_closed) return;
    m_closed = true;
    AppVars::endFirstStart();
    Main::ms()->darken_Screen->setAlpha(m_darkenBefore);
    Main::ms()->switchTo(Screen::Position_Screen);
}

// Each call gives a new object, so a tour made here starts with zaehler 0 and m_closed false.
template <> BaseScreen *makeScreen<Screen::Tutorial_Screen>()
{
    return new Tutorial_Screen;
}
