#pragma once

#include "display/DisplayObject.h"

#include <QFont>
#include <QString>

/** The status line: a white band at 30 % from y 70 to 120 with one centred yellow line. */
class Status_Screen : public DisplayObject {
    Q_OBJECT
public:
    Status_Screen();
    /** Replaces the status line's text. */
    void set_Status(const QString &text);
    QString text() const { return m_text; }

    /** Size of the line's text in pixels, in the app font. */
    static constexpr int fontPixelSize = 25;
    /** The width the text may take; a longer one is elided. */
    static constexpr double textWidth = 470;
    /** The font of the line. */
    static QFont font();
    /** The text as the line shows it: elided when it is wider than textWidth. */
    QString shownText() const;

    QRectF boundingRect() const override;
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override;

signals:
    /** The line shows a new text. */
    void changed(const QString &text);

private:
    QString m_text;
};
