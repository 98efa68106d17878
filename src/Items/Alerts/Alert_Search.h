#pragma once

#include "Items/Alerts/Alert_Input.h"

/**
 * The search dialog of the place search: one line of text input with the
 * keyboard focus and a pulsing OK above it; the microphone shows while it is
 * open when speech input is available. OK (or the return key, or the back
 * key through confirm()) emits on_OK_Click with the text entered so far,
 * hides the microphone and closes the dialog. A recognised phrase is put
 * into the input (`mt`) while the dialog is open.
 */
class Alert_Search : public Alert_Input {
    Q_OBJECT
public:
    explicit Alert_Search(QGraphicsItem *parent = nullptr);
};
