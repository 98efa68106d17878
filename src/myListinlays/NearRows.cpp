/*
 * Keeps a sliding set of rows alive in a MyList. reset() turns the heights into row tops, near()
 * turns the scroll position into a range of row numbers, and rows are built or discarded by that
 * range. A change of the content's y runs onMoved(), which fills the window at once and leaves the
 * rows beyond it to a timer. Until reset() has run there are no offsets, so the range is empty.
 */
#include "myListinlays/NearRows.h"

#include "myListinlays/Inlay_Positions_neu.h"
#include "myListinlays/MyList.h"

#include <QTimer>

#include <algorithm>

namespace {
// Marks the end of the list's content, so the content keeps its full height
// while only the rows near the window exist. It stays the last child of the
// content, below every row by position.
class ContentEnd : public DisplayObject {
public:
    // One unit is taken off because the marker is itself 1 high, so its bottom edge lands exactly
    // on the content's height.
    explicit ContentEnd(double height) { setY(std::max(0.0, height - 1)); }
    QRectF boundingRect() const override { return {0, 0, 1, 1}; }
};
} // namespace

NearRows::NearRows(MyList *list, Make make, double rowX)
    : QObject(list), m_list(list), m_make(std::move(make)), m_rowX(rowX)
{
    m_ahead = new QTimer(this);
    m_ahead->setSingleShot(true);
    m_ahead->setInterval(0); // when the event loop has nothing else to do
    connect(m_ahead, &QTimer::timeout, this, &NearRows::buildOneAhead);
    connect(list->mc, &QGraphicsObject::yChanged, this, &NearRows::onMoved);
}

NearRows::~NearRows() = default;

void NearRows::reset(const QList<double> &heights)
{
    if (!m_list) return;
    m_list->mc->removeChildren();
    m_built.clear();
    m_offsets.clear();
    m_offsets.reserve(heights.size() + 1);
    double y = 0;
    for (double h : heights) {
        m_offsets.append(y);
        y += h;
    }
    m_offsets.append(y);
    m_end = new ContentEnd(y);
    m_list->mc->addChild(m_end);
    // The content's y may not have changed, so no yChanged would come to build the first rows.
    onMoved();
    emit rowsChanged();
}

// The range is half-open. With ten rows of 200, a window of 540, y at -500 and margin 0, top is
// 500 and bottom 1040: the first offset above 500 is 600 at index 3, so from is 2, and to stops at
// 6, whose offset is 1200.
std::pair<int, int> NearRows::near(double margin) const
{
    const int n = int(m_offsets.size()) - 1;
    if (n <= 0 || !m_list) return {0, 0};
    const double top = -m_list->mc->y() - margin;
    const double bottom = -m_list->mc->y() + m_list->windowHeight() + margin;
    // The first row whose bottom is below `top`.
    const auto first = std::upper_bound(m_offsets.cbegin(), m_offsets.cend() - 1, top);
    const int from = std::max(0, int(first - m_offsets.cbegin()) - 1);
    int to = from;
    while (to < n && m_offsets[to] < bottom)
        ++to;
    return {from, to};
}

void NearRows::onMoved()
{
    if (!m_list) return;
    // keepMargin is larger than aheadMargin, so a row just built ahead is not discarded again by a
    // small scroll.
    const auto [keepFrom, keepTo] = near(keepMargin);
    bool changed = false;
    for (auto it = m_built.begin(); it != m_built.end();) {
        if (it.key() < keepFrom || it.key() >= keepTo) {
            m_list->mc->discardChild(it.value());
            it = m_built.erase(it);
            changed = true;
        } else {
            ++it;
        }
    }
    const auto [from, to] = near(0);
    for (int i = from; i < to; ++i)
        if (!m_built.contains(i)) {
            add(i);
            changed = true;
        }
    if (!aheadBuilt()) m_ahead->start();
    if (changed) emit rowsChanged();
}

bool NearRows::aheadBuilt() const
{
    const auto [from, to] = near(aheadMargin);
    for (int i = from; i < to; ++i)
        if (!m_built.contains(i)) return false;
    return true;
}

void NearRows::buildOneAhead()
{
    if (!m_list) return;
    const auto [from, to] = near(aheadMargin);
    const auto [shownFrom, shownTo] = near(0);
    // Nearest to the window first: the rows just below it, then just above.
    int pick = -1;
    // With rows 2 to 5 shown and a range of [0, 9), the order tried is 6, 1, 7, 0, 8; one row is
    // built per timeout.
    for (int d = 0; pick < 0 && (shownTo + d < to || shownFrom - 1 - d >= from); ++d) {
        if (shownTo + d < to && !m_built.contains(shownTo + d))
            pick = shownTo + d;
        else if (shownFrom - 1 - d >= from && !m_built.contains(shownFrom - 1 - d))
            pick = shownFrom - 1 - d;
    }
    if (pick >= 0) add(pick);
    if (!aheadBuilt()) m_ahead->start();
    if (pick >= 0) emit rowsChanged();
}

void NearRows::add(int index)
{
    DisplayObject *row = m_make(index);
    row->setPos(m_rowX, m_offsets[index]);
    m_list->mc->addChild(row);
    m_built.insert(index, row);
    // MyList measures from the last child when the children lie in order, so a row left last would
    // shorten the content.
    if (m_end) m_list->mc->addChild(m_end); // back to the end of the children
}

QList<DisplayObject *> NearRows::builtRows() const
{
    QList<int> keys = m_built.keys();
    // QHash keeps no order, so the keys are sorted to give the rows top first.
    std::sort(keys.begin(), keys.end());
    QList<DisplayObject *> out;
    out.reserve(keys.size());
    for (int k : keys)
        out.append(m_built.value(k));
    return out;
}

QList<Inlay_Positions_neu *> NearRows::rows() const
{
    QList<Inlay_Positions_neu *> out;
    for (DisplayObject *row : builtRows())
        if (auto *r = qobject_cast<Inlay_Positions_neu *>(row)) out.append(r);
    return out;
}

int NearRows::indexOf(const DisplayObject *row) const
{
    for (auto it = m_built.cbegin(); it != m_built.cend(); ++it)
        if (it.value() == row) return it.key();
    return -1;
}
