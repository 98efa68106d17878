/*
 * Asks for a rating with three buttons that all end in answer(), as does answerLater() when no
 * button was pressed. The first call to get past takeAnswer() emits the one signal that matches
 * its choice and then slides the prompt out. Later calls return at once.
 */
#include "Items/Alerts/Alert_Rate.h"

#include "MyGraphics/Navibutton_Neu.h"
#include "Sprache/Lang.h"
#include "eigeneKlasse/AppVars.h"
#include "myFields/MyTextfield.h"
#include "myItems/My_balloon.h"

#include <QPointer>

namespace {
constexpr double kButtonX = 300, kBalloonX = 100;
constexpr double kNeverY = 300, kLaterY = 450, kYesY = 600;
} // namespace

Alert_Rate::Alert_Rate(QGraphicsItem *parent) : AlertFrame(30, parent)
{
    header = Lang::want_rate;
    never_btn = keepUntilPlaced(new Navibutton_Neu);
    never_btn->setText(Lang::never);
    later_btn = keepUntilPlaced(new Navibutton_Neu);
    later_btn->setText(Lang::later);
    yes_btn = keepUntilPlaced(new Navibutton_Neu);
    yes_btn->setText(Lang::yes);
}

Alert_Rate::~Alert_Rate() = default;

void Alert_Rate::buildContent()
{
    // The question is longer than a header line: it wraps in a taller box.
    MyTextfield *h = headerField();
    h->setSize(480, 200);
    h->setWordWrap(true);

    const auto row = [this](Navibutton_Neu *b, double y, Answer a) {
        auto *balloon = new My_balloon;
        balloon->setSize(100, 100);
        // The balloon goes half its height of 100 above the button's centre: for the row at y 300
        // it is placed at 250.
        balloon->setPos(kBalloonX, y - 50);
        addToWindow(balloon);
        addButton(b, QPointF(kButtonX, y), 0.5, [this, a] { answer(a); });
    };
    row(never_btn, kNeverY, Answer::Never);
    row(later_btn, kLaterY, Answer::Later);
    row(yes_btn, kYesY, Answer::Yes);
    pulse(yes_btn);
}

void Alert_Rate::answerLater()
{
    answer(Answer::Later);
}

void Alert_Rate::answer(Answer a)
{
    if (!takeAnswer()) return;
    // A listener may delete the prompt while it handles the signal; the guarded pointer is then
    // null and slideOut() is not called on a dead object.
    QPointer<Alert_Rate> self(this);
    switch (a) {
    case Answer::Never:
        emit on_Never_Click();
        break;
    case Answer::Later:
        emit on_Maybe_Click();
        break;
    case Answer::Yes:
        emit on_Yes_Click();
        break;
    }
    if (self) slideOut(false);
}
