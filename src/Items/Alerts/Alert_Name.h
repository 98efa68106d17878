#pragma once

#include "Items/Alerts/AlertFrame.h"

class Navibutton_Neu;
class QLineEdit;
class QGraphicsProxyWidget;

/**
 * The rename dialog: one line of text input with the keyboard focus and a
 * pulsing OK above it. OK (or the back key, through confirm()) emits
 * on_OK_Click with the text entered so far and closes the dialog.
 */
class Alert_Name : public AlertFrame {
    Q_OBJECT
public:
    explicit Alert_Name(QGraphicsItem *parent = nullptr);
    ~Alert_Name() override;

    /** The text input; the owner puts the old name in with setText(). */
    QLineEdit *mt = nullptr;
    Navibutton_Neu *ok_btn = nullptr;

    /** Puts `text` into the input, all of it selected. */
    void setText(const QString &text);
    /** The OK action: what the OK button and the back key do. */
    void confirm();

signals:
    void on_OK_Click(const QString &text);

protected:
    void buildContent() override;
    void onAddedToStage() override;

private:
    QGraphicsProxyWidget *m_proxy = nullptr;
};
