/*
 * Builds and runs the exchange dialog. The constructor makes the buttons, buildContent() places
 * and wires them, and each press ends in choose(), which emits at most one event and then calls
 * tweenBack(). The main screen's `micro` item is hidden when the dialog comes onto the stage and
 * handled again when it closes.
 */
#include "Items/Alerts/Alert_Transfer.h"

#include "Main.h"
#include "MyGraphics/MyDarken.h"
#include "MyGraphics/MyLargeButton.h"
#include "Screens/MainScreen_handler.h"
#include "Sprache/Lang.h"
#include "eigeneKlasse/AppVars.h"
#include "myItems/Micropic.h"
#include "myItems/My_balloon.h"

Alert_Transfer::Alert_Transfer(QGraphicsItem *parent) : AlertFrame(60, parent)
{
    header = Lang::transfer;
    import_btn = keepUntilPlaced(new MyLargeButton(QStringLiteral("wifi import"), AppVars::green));
    export_btn = keepUntilPlaced(new MyLargeButton(QStringLiteral("wifi export"), AppVars::red));
    csv_btn = keepUntilPlaced(new MyLargeButton(QStringLiteral("csv -> email"), AppVars::red));
    back_btn = keepUntilPlaced(new MyLargeButton(Lang::back, AppVars::green));
}

Alert_Transfer::~Alert_Transfer() = default;

void Alert_Transfer::onAddedToStage()
{
    if (MainScreen_handler *ms = Main::ms()) ms->micro->setVisible(false);
    AlertFrame::onAddedToStage();
}

void Alert_Transfer::buildContent()
{
    const QList<std::pair<MyLargeButton *, void (Alert_Transfer::*)()>> rows = {
        {import_btn, &Alert_Transfer::on_Wifi_Import_Click},
        {export_btn, &Alert_Transfer::on_Wifi_Export_Click},
        {csv_btn, &Alert_Transfer::on_CSV_Click},
    };
    double y = 270;
    // Three rows 110 apart, at y 270, 380 and 490, each with its balloon 5 higher.
    for (const auto &[button, event] : rows) {
        auto *balloon = new My_balloon;
        balloon->setScale(0.6);
        balloon->setPos(20, y - 5);
        button->setPos(0, y);
        addToWindow(button);
        addToWindow(balloon);
        // The signal pointer is copied into the lambda, because `rows` is gone once this method
        // returns.
        connect(button, &DisplayObject::clicked, this, [this, answer = event] { choose(answer); });
        y += 110;
    }
    pulse(csv_btn->bg); // like the OK of the rename dialog
    back_btn->setPos(0, 660);
    addToWindow(back_btn);
    connect(back_btn, &DisplayObject::clicked, this, [this] { choose(nullptr); });
}

void Alert_Transfer::choose(void (Alert_Transfer::*answer)())
{
    // Without the answer nothing more happens, so a second press emits no second event.
    if (!takeAnswer()) return;
    if (answer) emit(this->*answer)();
    tweenBack();
}

void Alert_Transfer::tweenBack()
{
    // A closing dialog must not start a second slide or touch the icon again.
    if (isClosing()) return;
    if (MainScreen_handler *ms = Main::ms()) ms->micro->setVisible(AppVars::spu_geht);
    slideOut(false);
}
