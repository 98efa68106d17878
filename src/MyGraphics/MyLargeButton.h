#pragma once

#include "MyGraphics/MyTextButton.h"

/** A full-width text button (480 wide). */
class MyLargeButton : public MyTextButton {
    Q_OBJECT
public:
    explicit MyLargeButton(QGraphicsItem *parent = nullptr);
    /** A button labelled `text` in `color`. */
    MyLargeButton(const QString &text, QRgb color, QGraphicsItem *parent = nullptr);
};
