#pragma once

#include "Items/Alerts/Alert_Input.h"

/**
 * The rename dialog: one line of text input with the keyboard focus and a
 * pulsing OK above it; the microphone is hidden while it is open and shows
 * again once it is answered, when speech input is available. OK (or the
 * return key, or the back key through confirm()) emits on_OK_Click with the
 * text entered so far and closes the dialog. The owner puts the old name in
 * with setText().
 */
class Alert_Name : public Alert_Input {
    Q_OBJECT
public:
    explicit Alert_Name(QGraphicsItem *parent = nullptr);

    /** Puts `text` into the input, all of it selected. */
    void setText(const QString &text);

protected:
    void buildContent() override;
};
