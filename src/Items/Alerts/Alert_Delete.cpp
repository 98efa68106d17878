/*
 * Puts a yes/no question over a photo as a plain child panel that does not slide. The constructor
 * makes both buttons so that an owner can reach them early; coming onto the stage adds the panel,
 * the text and the buttons, then connects the clicks. Both clicks share one flag, so at most one
 * of the two signals goes out, and taking the panel away is left to whoever listens.
 */
#include "Items/Alerts/Alert_Delete.h"

#include "Items/Alerts/AlertFrame.h"
#include "MyGraphics/MyDarken.h"
#include "MyGraphics/Navibutton_Neu.h"
#include "Sprache/Lang.h"
#include "display/Picture.h"
#include "display/Tween.h"
#include "eigeneKlasse/AppVars.h"
#include "myFields/MyTextfield.h"

Alert_Delete::Alert_Delete(QGraphicsItem *parent) : DisplayObject(parent)
{
    yes_btn = keepUntilPlaced(new Navibutton_Neu);
    yes_btn->setText(Lang::yes);
    no_btn = keepUntilPlaced(new Navibutton_Neu);
    no_btn->setText(Lang::no);
    // The panel swallows taps so they do not reach the photo below.
    setHitArea({0, 0, panelWidth, panelHeight});
}

void Alert_Delete::onAddedToStage()
{
    auto *panel = new MyDarken;
    panel->setSize(panelWidth, panelHeight);
    panel->setAlpha(0.6);
    addChild(panel);
    auto *text = new MyTextfield;
    text->setWidth(panelWidth);
    text->setFontsize(40);
    text->setFontcolor(QColor(AppVars::red));
    text->setText(Lang::upper(Lang::delete_it));
    text->setY(10);
    addChild(text);
    m_text = text;
    yes_btn->setScale(0.5);
    // The buttons sit at x 110 and 330, a quarter and three quarters of the 440 wide panel.
    yes_btn->setPos(110, 115);
    no_btn->setScale(0.5);
    no_btn->setPos(330, 115);
    addChild(yes_btn);
    addChild(no_btn);
    Tween::pulse(yes_btn->bg, QColor(AlertFrame::pulseColor), AlertFrame::pulseAmount,
                 AlertFrame::pulseMs);
    connect(yes_btn, &DisplayObject::clicked, this, [this] {
        // The flag is set before the signal goes out, so a second tap, even on the other button,
        // emits nothing.
        if (!m_answered) {
            m_answered = true;
            emit on_yes_click();
        }
    });
    connect(no_btn, &DisplayObject::clicked, this, [this] {
        if (!m_answered) {
            m_answered = true;
            emit on_no_click();
        }
    });
}
