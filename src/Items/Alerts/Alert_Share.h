#pragma once

#include "Items/Alerts/AlertFrame.h"

class MyLargeButton;

/**
 * The share dialog of the home screen: four preset sentences and cancel.
 * A preset emits its event and closes the dialog; tweenBack() closes it
 * without sharing (the back key uses it too).
 */
class Alert_Share : public AlertFrame {
    Q_OBJECT
public:
    explicit Alert_Share(QGraphicsItem *parent = nullptr);
    ~Alert_Share() override;

    MyLargeButton *position_btn = nullptr;
    MyLargeButton *way_btn = nullptr;
    MyLargeButton *late_btn = nullptr;
    MyLargeButton *help_btn = nullptr;
    MyLargeButton *abort_btn = nullptr;

    /** Closes the dialog: flag cleared, photo icon shown again, slide down, then the dialogs go. */
    void tweenBack();

signals:
    void on_Position_Click();
    void on_Way_Click();
    void on_Late_Click();
    void on_Help_Click();
    void on_OK_Click();

protected:
    void buildContent() override;
    QString headerInCapitals() const override;
    void onAddedToStage() override;
    void slideOutEnded() override { emit on_OK_Click(); }

private:
    /** Takes the one answer of the dialog (none for cancel/back) and closes it. */
    void choose(void (Alert_Share::*answer)());
};
