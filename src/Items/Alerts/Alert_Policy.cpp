/*
 * Shows a notice with two half-size buttons that share one answer: whichever is pressed first
 * emits its signal and slides the dialog out, and a later press on either does nothing.
 */
#include "Items/Alerts/Alert_Policy.h"

#include "MyGraphics/Navibutton_Neu.h"

Alert_Policy::Alert_Policy(QGraphicsItem *parent) : AlertFrame(60, parent)
{
    ok_btn = keepUntilPlaced(new Navibutton_Neu);
    ok_btn->setText(QStringLiteral("ok"));
    info_btn = keepUntilPlaced(new Navibutton_Neu);
    info_btn->setText(QStringLiteral("more Info"));
}

Alert_Policy::~Alert_Policy() = default;

void Alert_Policy::buildContent()
{
    addButton(info_btn, {120, 670}, 0.5, [this] {
        if (!takeAnswer()) return;
        emit on_More_Info_Click();
        slideOut(false);
    });
    addButton(ok_btn, {360, 670}, 0.5, [this] {
        if (!takeAnswer()) return;
        emit on_OK_Click();
        slideOut(false);
    });
    pulse(ok_btn);
}
