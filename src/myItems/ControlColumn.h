#pragma once

#include "display/DisplayObject.h"

/**
 * A column of buttons that slides in and out (the photo screen's and the
 * picture editor's). It tells its owner when one of its buttons is held and
 * let go again, so that the owner keeps the column still under the finger:
 * a button that moved away between press and release would not answer.
 */
class ControlColumn : public DisplayObject {
    Q_OBJECT
public:
    explicit ControlColumn(QGraphicsItem *parent = nullptr);

    /** Whether one of the buttons is held now. */
    bool isHeld() const { return m_held; }

signals:
    /** A button of the column went down. */
    void pressed();
    /** The held button was let go (its click, if any, follows at once). */
    void released();

protected:
    bool sceneEventFilter(QGraphicsItem *watched, QEvent *event) override;

private:
    bool m_held = false;
};
