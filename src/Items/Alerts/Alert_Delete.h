#pragma once

#include "display/DisplayObject.h"

class MyTextfield;
class Navibutton_Neu;

/** The small delete confirmation over a photo: "DELETE ?" with Yes (pulsing) and No. */
class Alert_Delete : public DisplayObject {
    Q_OBJECT
public:
    explicit Alert_Delete(QGraphicsItem *parent = nullptr);
    Navibutton_Neu *yes_btn = nullptr;
    Navibutton_Neu *no_btn = nullptr;
    static constexpr double panelWidth = 440, panelHeight = 170;
    /** The upper-cased question, null until the panel has been on the stage. */
    MyTextfield *textField() const { return m_text; }

signals:
    void on_yes_click();
    void on_no_click();

protected:
    void onAddedToStage() override;

private:
    bool m_answered = false;
    MyTextfield *m_text = nullptr;
};
