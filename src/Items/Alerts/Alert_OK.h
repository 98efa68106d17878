#pragma once

#include "Items/Alerts/AlertFrame.h"

class Navibutton_Neu;

/**
 * The message dialog: header (size 60), message and one pulsing OK button.
 * A press on OK emits on_OK_Click() and slides the dialog down. The back key
 * does not close it.
 */
class Alert_OK : public AlertFrame {
    Q_OBJECT
public:
    explicit Alert_OK(QGraphicsItem *parent = nullptr);
    ~Alert_OK() override;

    /** Text size of the message (set before adding the dialog). */
    int fontsize = 40;
    /** The OK button, labelled Lang::ok, centred at (240, 650). */
    Navibutton_Neu *ok_btn = nullptr;

signals:
    void on_OK_Click();

protected:
    int messageSize() const override { return fontsize; }
    void buildContent() override;

private:
    void onOk();
};
