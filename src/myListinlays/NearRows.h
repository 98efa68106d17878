#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class DisplayObject;
class Inlay_Positions_neu;
class MyList;
class QTimer;

/**
 * The rows of a long list that exist at a time: those near the list's
 * window. The owner gives the height of every row (measured without building
 * it) and a function that makes row i ready to show (fields set, built,
 * icons chosen, listeners connected); the rows are placed one below the
 * other in the list's content, which keeps the height of all of them.
 *
 * Rows that reach the window are built at once, in the frame that shows
 * them. Rows up to `aheadMargin` beyond the window, above and below, are
 * built between frames, one at a time when the event loop is idle, so that
 * a scroll or a throw finds its rows ready and its frames seldom build one.
 * Rows further than `keepMargin` from the window are removed.
 *
 * The rows are display objects of any kind (the saved list's positions, the
 * catalogue's folders and pictures); rows() gives them as position rows for
 * the lists of positions, builtRows() as they are.
 */
class NearRows : public QObject {
    Q_OBJECT
public:
    using Make = std::function<DisplayObject *(int index)>;

    static constexpr double aheadMargin = 600;
    static constexpr double keepMargin = 1200;

    /**
     * Rows of `list`; `make` makes row i ready, not yet in the list. Each row
     * is placed at x `rowX` of the content (the position rows' 460-wide text
     * column fills the window at -10).
     */
    NearRows(MyList *list, Make make, double rowX = -10);
    ~NearRows() override;

    /** Removes every row and starts over with rows of these heights, top first. */
    void reset(const QList<double> &heights);
    /** The rows that exist, top first, as position rows (for the lists of positions). */
    QList<Inlay_Positions_neu *> rows() const;
    /** The rows that exist, top first. */
    QList<DisplayObject *> builtRows() const;
    /** Row `index` when it exists, else null. */
    DisplayObject *row(int index) const { return m_built.value(index); }
    /** The index of `row` when it exists, else -1. */
    int indexOf(const DisplayObject *row) const;
    /** The top of row `index` in the list's content. */
    double rowTop(int index) const { return m_offsets.value(index); }
    /** Whether every row within aheadMargin of the window exists. */
    bool aheadBuilt() const;

signals:
    /** Rows were built or removed. */
    void rowsChanged();

private:
    /** The rows [from, to) lying within `margin` of the window. */
    std::pair<int, int> near(double margin) const;
    void onMoved();
    void buildOneAhead();
    void add(int index);

    QPointer<MyList> m_list;
    Make m_make;
    QList<double> m_offsets; // top of each row; the last entry is the content's end
    QHash<int, DisplayObject *> m_built;
    double m_rowX = -10;
    QPointer<DisplayObject> m_end;
    QTimer *m_ahead = nullptr;
};
