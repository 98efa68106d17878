#pragma once

#include "display/DisplayObject.h"

/** The status line: a white band at 30 % from y 70 to 120 with one centred yellow line. */
class Status_Screen : public DisplayObject {
    Q_OBJECT
public:
    Status_Screen();
    /** Replaces the status line's text. */
    void set_Status(const QString &text);
    QString text() const { return m_text; }

    QRectF boundingRect() const override;
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override;

private:
    QString m_text;
};
