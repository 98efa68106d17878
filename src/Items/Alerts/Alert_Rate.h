#pragma once

#include "Items/Alerts/AlertFrame.h"

class My_balloon;
class Navibutton_Neu;

/**
 * The rating prompt: "Would you rate me?" with three half-size answers one
 * under the other, "never", "later" and "Yes" (pulsing), each with a balloon
 * to its left. An answer emits its event and slides the prompt down; only
 * the first answer counts.
 */
class Alert_Rate : public AlertFrame {
    Q_OBJECT
public:
    explicit Alert_Rate(QGraphicsItem *parent = nullptr);
    ~Alert_Rate() override;

    Navibutton_Neu *never_btn = nullptr;
    Navibutton_Neu *later_btn = nullptr;
    Navibutton_Neu *yes_btn = nullptr;

    /** Answers "later" as if its button had been pressed (the back key while the prompt is open).
     */
    void answerLater();

signals:
    void on_Never_Click();
    void on_Maybe_Click();
    void on_Yes_Click();

protected:
    void buildContent() override;

private:
    enum class Answer { Never, Later, Yes };
    void answer(Answer a);
};
