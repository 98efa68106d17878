#include "Items/Alerts/Alert_Yes.h"

#include "MyGraphics/Navibutton_Neu.h"
#include "Sprache/Lang.h"
#include "eigeneKlasse/AppVars.h"

#include <QPointer>

Alert_Yes::Alert_Yes(QGraphicsItem *parent) : AlertFrame(40, parent)
{
    yes_btn = keepUntilPlaced(new Navibutton_Neu);
    yes_btn->setText(Lang::yes);
    no_btn = keepUntilPlaced(new Navibutton_Neu);
    no_btn->setText(Lang::no);
}

Alert_Yes::~Alert_Yes() = default;

void Alert_Yes::buildContent()
{
    addButton(yes_btn, QPointF(120, 670), 0.5, [this] { answer(true); });
    addButton(no_btn, QPointF(350, 670), 0.5, [this] { answer(false); });
    pulse(yes_btn);
}

void Alert_Yes::answer(bool yes)
{
    // One answer per dialog: a second press (or a press after the back key)
    // would repeat the owner's action, a deletion for example.
    if (!takeAnswer()) return;
    QPointer<Alert_Yes> self(this);
    if (yes)
        emit on_YES_Click();
    else
        emit on_NO_Click();
    if (self) on_Back_click();
}

void Alert_Yes::on_Back_click()
{
    slideOut(true);
}
