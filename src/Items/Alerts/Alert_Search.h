#pragma once

#include "Items/Alerts/AlertFrame.h"

class Navibutton_Neu;
class QLineEdit;
class QGraphicsProxyWidget;

/**
 * The search dialog of the place search: one line of text input with the
 * keyboard focus and a pulsing OK above it; the microphone shows while it is
 * open when speech input is available. OK (or the return key, or the back
 * key through confirm()) emits on_OK_Click with the text entered so far,
 * hides the microphone and closes the dialog.
 */
class Alert_Search : public AlertFrame {
    Q_OBJECT
public:
    explicit Alert_Search(QGraphicsItem *parent = nullptr);
    ~Alert_Search() override;

    /** The text input; a recognised phrase is put into it while the dialog is open. */
    QLineEdit *mt = nullptr;
    Navibutton_Neu *ok_btn = nullptr;

    /** The OK action: what the OK button, the return key and the back key do. */
    void confirm();

signals:
    void on_OK_Click(const QString &text);

protected:
    void buildContent() override;
    void onAddedToStage() override;

private:
    QGraphicsProxyWidget *m_proxy = nullptr;
};
