#include "myFields/LaidOutText.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace {
constexpr int kHandled = Qt::AlignLeft | Qt::AlignHCenter | Qt::TextWordWrap;
} // namespace

LaidOutText::LaidOutText(const QString &text, const QFont &font, const QRectF &rect, int flags)
    : m_text(text), m_font(font), m_rect(rect), m_flags(flags)
{
    // drawText() handles everything else; texts of several length variants too.
    m_own = !(flags & ~kHandled) && (flags & Qt::TextWordWrap) && !text.isEmpty() &&
            !text.contains(QChar(0x9c));
    // Laid out now for the direction widgets paint in, so that the first
    // paint does not have to.
    if (m_own) layOut(QGuiApplication::layoutDirection());
}

LaidOutText::~LaidOutText() = default;
LaidOutText::LaidOutText(LaidOutText &&) noexcept = default;
LaidOutText &LaidOutText::operator=(LaidOutText &&) noexcept = default;

void LaidOutText::layOut(Qt::LayoutDirection direction) const
{
    // The replacements drawText() makes: carriage returns and tabs are
    // blanks, a line feed breaks the line.
    QString shown = m_text;
    for (QChar &c : shown) {
        if (c == u'\r' || c == u'\t')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    auto layout = std::make_unique<QTextLayout>(shown, m_font);
    QTextOption option;
    option.setTextDirection(direction); // "auto" finds it from the text, as drawText() does
    option.setAlignment(Qt::AlignLeft); // each line is placed in draw()
    layout->setTextOption(option);
    layout->setCacheEnabled(true);

    const double leading = QFontMetricsF(m_font).leading();
    double height = -leading, width = 0;
    layout->beginLayout();
    for (;;) {
        QTextLine line = layout->createLine();
        if (!line.isValid()) break;
        line.setLineWidth(std::max(0.0, m_rect.width()));
        height += leading;
        height = std::ceil(height); // lines start on whole pixels
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent() +
                  (line.leadingIncluded() ? std::max(0.0, line.leading()) : 0.0);
        width = std::max(width, line.naturalTextWidth());
        if (height >= m_rect.height()) break; // the rest would not be seen
    }
    layout->endLayout();
    const double xoff = (m_flags & Qt::AlignHCenter) ? (m_rect.width() - width) / 2 : 0;
    m_clip = !m_rect.contains(QRectF(m_rect.x() + xoff, m_rect.y(), width, height));
    m_layout = std::move(layout);
    m_direction = direction;
}

void LaidOutText::draw(QPainter *painter) const
{
    if (m_text.isEmpty()) return;
    if (!m_own) {
        painter->save();
        painter->setFont(m_font);
        painter->drawText(m_rect, m_flags, m_text);
        painter->restore();
        return;
    }
    if (!m_layout || painter->layoutDirection() != m_direction) layOut(painter->layoutDirection());
    if (m_clip) {
        painter->save();
        painter->setClipRect(m_rect, Qt::IntersectClip);
    }
    for (int i = 0; i < m_layout->lineCount(); ++i) {
        const QTextLine line = m_layout->lineAt(i);
        const double xoff =
            (m_flags & Qt::AlignHCenter) ? (m_rect.width() - line.horizontalAdvance()) / 2 : 0;
        line.draw(painter, QPointF(m_rect.x() + xoff, m_rect.y()));
    }
    if (m_clip) painter->restore();
}
