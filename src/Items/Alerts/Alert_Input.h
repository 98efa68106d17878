#pragma once

#include "Items/Alerts/AlertFrame.h"

class Navibutton_Neu;
class QLineEdit;
class QGraphicsProxyWidget;

/**
 * The frame of the dialogs that ask for one line of text: the input (white
 * on a dark field with a yellow border, centred, 440 × 60 at (20, 480)) with
 * the keyboard focus, and a pulsing OK above it. OK or the return key (and
 * the back key, through confirm()) emits on_OK_Click with the text entered so
 * far and closes the dialog. The microphone button shows either only while
 * the dialog is open or only once it has been answered, as the dialog says.
 */
class Alert_Input : public AlertFrame {
    Q_OBJECT
public:
    ~Alert_Input() override;

    /** The text input. */
    QLineEdit *mt = nullptr;
    Navibutton_Neu *ok_btn = nullptr;

    /** The OK action: what the OK button, the return key and the back key do. */
    void confirm();

signals:
    void on_OK_Click(const QString &text);

protected:
    /** When the microphone button (shown only where speech input is available) is there. */
    enum class Microphone { WhileOpen, OnceAnswered };

    Alert_Input(const QString &headerText, Microphone microphone, QGraphicsItem *parent);

    void buildContent() override;
    void onAddedToStage() override;

private:
    void showMicrophone(bool open);

    Microphone m_microphone;
    QGraphicsProxyWidget *m_proxy = nullptr;
};
