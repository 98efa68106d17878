#pragma once

#include <QGraphicsView>

class DisplayObject;

/**
 * The window: one scene of 480 × 800 design units in one view whose transform
 * stretches it exactly onto the viewport in both axes (no margin, no scroll
 * bars, aspect ratio not kept).
 */
class Stage : public QGraphicsView {
    Q_OBJECT
public:
    static constexpr int designWidth = 480;
    static constexpr int designHeight = 800;

    explicit Stage(QWidget *parent = nullptr);

    /** Adds `root` as the top-level object of the stage. */
    void setRoot(DisplayObject *root);
    DisplayObject *root() const { return m_root; }

    /** Drawing quality: true for the best quality, false for the lowest. */
    void setHighQuality(bool best);

    /** The viewport point at which design coordinate `p` is drawn. */
    QPoint toViewport(const QPointF &p) const;

    /** Whether firstFrameShown() has been emitted. */
    bool hasShownFirstFrame() const { return m_announced; }

signals:
    /**
     * The first frame has been drawn and handed to the window system. Also
     * written to the debug trace (category pinvale.stage, info), where the
     * start-up benchmark reads it.
     */
    void firstFrameShown();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    void fit();
    DisplayObject *m_root = nullptr;
    bool m_shown = false;
    bool m_announced = false;
};
