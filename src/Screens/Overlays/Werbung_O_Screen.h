#pragma once

#include "display/DisplayObject.h"

/**
 * The two title bars: the top band (y 0–70) with the display name and the
 * bottom band (y 730–800) with the product name, both black at 30 %.
 *
 * Each band is an item of its own, drawn once into a cached bitmap of its
 * own size: a repaint of the screen between them (a list scrolling) never
 * touches them.
 */
class Werbung_O_Screen : public DisplayObject {
    Q_OBJECT
public:
    Werbung_O_Screen();
    /** Shows the current AppVars.Application_name in the top bar. */
    void setnewAppName();
    QString topText() const { return m_name; }

    QRectF boundingRect() const override { return {0, 0, 480, 800}; }

private:
    class Band;
    QString m_name;
    Band *m_top = nullptr;
    Band *m_bottom = nullptr;
};
