#pragma once

#include "Items/Alerts/AlertFrame.h"

class Navibutton_Neu;

/**
 * The yes/no dialog: header (size 40), message and two half-size buttons,
 * Yes pulsing. A press on Yes or No emits on_YES_Click() or on_NO_Click()
 * and slides the dialog down linearly; only the first press of a dialog
 * counts. on_Back_click() closes it without an answer.
 */
class Alert_Yes : public AlertFrame {
    Q_OBJECT
public:
    explicit Alert_Yes(QGraphicsItem *parent = nullptr);
    ~Alert_Yes() override;

    /** The Yes button, labelled Lang::yes, centred at (120, 670), half size. */
    Navibutton_Neu *yes_btn = nullptr;
    /** The No button, labelled Lang::no, centred at (350, 670), half size. */
    Navibutton_Neu *no_btn = nullptr;

    /**
     * The back key: slides the dialog down (0.5 s, linear) without an
     * answer; its open flag goes down with it.
     */
    void on_Back_click();

signals:
    void on_YES_Click();
    void on_NO_Click();

protected:
    void buildContent() override;

private:
    void answer(bool yes);
};
