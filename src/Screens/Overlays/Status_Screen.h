#pragma once

#include "display/DisplayObject.h"

#include <QFont>
#include <QList>
#include <QPointer>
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
    /** Smallest size a long text is set at before it is elided. */
    static constexpr int minFontPixelSize = 17;
    /** The width the text may take; a longer one is set smaller, then elided. */
    static constexpr double textWidth = 470;
    /** Where an open dialog's balloon begins, over the right end of the line. */
    static constexpr double balloonLeft = 370;
    /** The font of the line at its full size. */
    static QFont font();

    /**
     * An open dialog lays its balloon over the right end of the line; while
     * any does, a text that would reach under it keeps to the part left of
     * it. `dialog` uncovers it again with `covered` false, or by going.
     */
    void setCoveredBy(QObject *dialog, bool covered);
    bool isCovered() const;

    /** The text as the line shows it: set smaller and at last elided when it does not fit. */
    QString shownText() const;
    /** The font the shown text is drawn in. */
    QFont shownFont() const;
    /** Where the shown text's ink lies, in the line's coordinates (those of the stage). */
    QRectF shownTextRect() const;

    QRectF boundingRect() const override;
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override;

signals:
    /** The line shows a new text. */
    void changed(const QString &text);

private:
    struct Fit {
        QFont font;
        QString text;
        QRectF box; // the text is centred in it, at y 75
    };
    Fit fit() const;
    void refit();

    QString m_text;
    QList<QPointer<QObject>> m_coveredBy;
    Fit m_fit;
};
