/*
 * Gives the height of a centred, wrapped text by adding up the heights of its lines.
 * wrappedHeight() first sums cached character advances for a line and calls the costly measurement
 * in lineHeight() only when that sum cannot settle the matter; shapedHeight() measures each line
 * that way. The advances are kept per object in m_low and m_high, filled on first use, and hold
 * for the one font given to the constructor.
 */
#include "myFields/TextWidths.h"

#include <QChar>
#include <QRectF>

#include <cmath>

namespace {

constexpr char16_t kLowEnd = 0x800;
// Both marks are negative, so estimate() can tell them from a width by the sign alone: not
// measured yet, and not measurable apart from its neighbours.
constexpr float kUnknown = -1.0f;
constexpr float kNeedsShaping = -2.0f;

// Characters whose advance in a run is their own advance: scripts without
// contextual forms or reordering, and no marks, joiners or controls.
bool standsAlone(char16_t u)
{
    const QChar c(u);
    if (c.isSurrogate()) return false;
    switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
        return false;
    default:
        break;
    }
    switch (c.script()) {
    case QChar::Script_Common:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
        return true;
    case QChar::Script_Hangul:
        return u >= 0xAC00 && u <= 0xD7A3; // precomposed syllables; jamo combine
    default:
        return false;
    }
}

} // namespace

TextWidths::TextWidths(const QFont &font, double boxWidth)
    : m_font(font), m_fm(font), m_box(boxWidth), m_one(m_fm.height()), m_low(kLowEnd, kUnknown)
{
}

float TextWidths::advance(char16_t c)
{
    float *slot = nullptr;
    if (c < kLowEnd) {
        slot = &m_low[c];
    } else {
        auto it = m_high.find(c);
        if (it == m_high.end()) it = m_high.insert(c, kUnknown);
        slot = &it.value();
    }
    if (*slot == kUnknown)
        *slot = standsAlone(c) ? float(m_fm.horizontalAdvance(QChar(c))) : kNeedsShaping;
    return *slot;
}

double TextWidths::estimate(QStringView line)
{
    double sum = 0;
    for (const QChar c : line) {
        const float a = advance(c.unicode());
        // One such character spoils the sum for the whole line, which is then laid out.
        if (a < 0) return -1;
        sum += a;
    }
    return sum;
}

double TextWidths::lineHeight(QStringView line) const
{
    const QString s = line.toString();
    if (m_fm.horizontalAdvance(s) <= m_box) return m_one;
    return m_fm.boundingRect(QRectF(0, 0, m_box, 100000), Qt::AlignHCenter | Qt::TextWordWrap, s)
        .height();
}

double TextWidths::wrappedHeight(QStringView text)
{
    if (text.isEmpty()) return 0;
    double h = 0;
    for (const QStringView line : text.split(QLatin1Char('\n'))) {
        const double e = estimate(line);
        // With a box of 400 the limit is 368: an estimate of 360 counts as one line, one of 380
        // goes to lineHeight(). The margin leaves room for a sum of single advances that differs
        // from the shaped width.
        h += (e >= 0 && e <= plainShare * m_box) ? m_one : lineHeight(line);
    }
    return std::max(h, m_one);
}

double TextWidths::shapedHeight(QStringView text) const
{
    if (text.isEmpty()) return 0;
    double h = 0;
    for (const QStringView line : text.split(QLatin1Char('\n')))
        h += lineHeight(line);
    return std::max(h, m_one);
}
