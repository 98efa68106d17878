#pragma once

#include "Items/Alerts/AlertFrame.h"

class MyLargeButton;

/**
 * The exchange dialog of the saved list: "wifi import", "wifi export" and
 * "csv -> email", and "back". A choice emits its event and closes the
 * dialog; the owner acts on on_Removed_Complete, once the dialog has gone.
 */
class Alert_Transfer : public AlertFrame {
    Q_OBJECT
public:
    explicit Alert_Transfer(QGraphicsItem *parent = nullptr);
    ~Alert_Transfer() override;

    MyLargeButton *import_btn = nullptr;
    MyLargeButton *export_btn = nullptr;
    MyLargeButton *csv_btn = nullptr;
    MyLargeButton *back_btn = nullptr;

    /** Closes the dialog without a choice (also the back key). */
    void tweenBack();

signals:
    void on_Wifi_Import_Click();
    void on_Wifi_Export_Click();
    void on_CSV_Click();

protected:
    void buildContent() override;
    void onAddedToStage() override;

private:
    /** Takes the one answer of the dialog (none for cancel/back) and closes it. */
    void choose(void (Alert_Transfer::*answer)());
};
