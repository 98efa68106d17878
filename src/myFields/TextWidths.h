#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QStringView>

#include <vector>

/**
 * Heights of centred, word-wrapped texts of one font in a box of one width,
 * as laying them out gives them, told quickly for the lines that plainly fit.
 *
 * Most lines of a list (a name, an address line) are far shorter than the
 * box. Their width is estimated from the advances of their characters, each
 * measured once; a line whose estimate stays clearly inside the box is one
 * line high. Lines near the box's edge or beyond it, and lines with
 * characters whose look depends on their neighbours (Arabic, Indic and Thai
 * scripts, combining marks, joiners, surrogate pairs), are laid out in full,
 * so every height is the one the layout gives.
 */
class TextWidths {
public:
    TextWidths(const QFont &font, double boxWidth);

    /** Height of `text` (lines split at '\n'), at least one line high; 0 for an empty text. */
    double wrappedHeight(QStringView text);
    /** The same, every line laid out in full: what wrappedHeight() must equal. */
    double shapedHeight(QStringView text) const;

    /** Share of the box a line's estimate may fill and still count as plainly fitting. */
    static constexpr double plainShare = 0.92;

    const QFontMetricsF &metrics() const { return m_fm; }

private:
    double lineHeight(QStringView line) const;
    /** Sum of the characters' advances, or a negative value when the line needs shaping. */
    double estimate(QStringView line);
    float advance(char16_t c);

    QFont m_font;
    QFontMetricsF m_fm;
    double m_box;
    double m_one;
    std::vector<float> m_low;      // advances of the code units below 0x800
    QHash<char16_t, float> m_high; // and of the others met so far
};
