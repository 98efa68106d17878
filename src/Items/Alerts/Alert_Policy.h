#pragma once

#include "Items/Alerts/AlertFrame.h"

class Navibutton_Neu;

/**
 * The privacy notice of the very first start: a fixed English message and
 * two buttons, "ok" (pulsing) and "more Info". Either answer slides it down.
 */
class Alert_Policy : public AlertFrame {
    Q_OBJECT
public:
    explicit Alert_Policy(QGraphicsItem *parent = nullptr);
    ~Alert_Policy() override;

    Navibutton_Neu *ok_btn = nullptr;
    Navibutton_Neu *info_btn = nullptr;

signals:
    void on_OK_Click();
    void on_More_Info_Click();

protected:
    int messageSize() const override { return 25; }
    void buildContent() override;
};
