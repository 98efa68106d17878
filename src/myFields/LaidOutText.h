#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

#include <memory>

class QPainter;
class QTextLayout;

/**
 * A word-wrapped text laid out once and painted as often as needed, with the
 * pixels of QPainter::drawText(rect, flags, text): the same lines, broken at
 * the same places, placed on whole pixels the same way, centred or left
 * aligned the same way, clipped to the rectangle when it does not fit.
 * drawText() shapes the text anew on every call; a row of a scrolling list is
 * painted every frame.
 *
 * Handles `Qt::TextWordWrap` with `Qt::AlignLeft` or `Qt::AlignHCenter` at the
 * top of the rectangle; text with any other flags is drawn by drawText()
 * itself. The text is laid out when made, for the application's layout
 * direction, and again when a painter of another direction paints it.
 */
class LaidOutText {
public:
    LaidOutText() = default;
    LaidOutText(const QString &text, const QFont &font, const QRectF &rect, int flags);
    ~LaidOutText();
    LaidOutText(LaidOutText &&) noexcept;
    LaidOutText &operator=(LaidOutText &&) noexcept;

    QString text() const { return m_text; }
    QFont font() const { return m_font; }
    QRectF rect() const { return m_rect; }

    /** Paints the text with the painter's pen, as drawText(rect, flags, text) would. */
    void draw(QPainter *painter) const;

private:
    void layOut(Qt::LayoutDirection direction) const;

    QString m_text;
    QFont m_font;
    QRectF m_rect;
    int m_flags = 0;
    bool m_own = false; // laid out here; otherwise drawn by drawText()
    mutable Qt::LayoutDirection m_direction = Qt::LeftToRight;
    mutable bool m_clip = false;
    mutable std::unique_ptr<QTextLayout> m_layout;
};
