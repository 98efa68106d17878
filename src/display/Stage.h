#pragma once

#include <QGraphicsView>

#include <functional>

class DisplayObject;

/**
 * The window: one scene of 480 × 800 design units in one view. By default its
 * transform stretches the design area exactly onto the viewport in both axes
 * (no margin, no scroll bars, aspect ratio not kept). The setting SCALE_MODE
 * = fit scales it uniformly instead, centred, for screens of another shape:
 * the margins beside it show the backdrop (the background picture and its
 * darkening), never the screens' content sliding outside the design area.
 */
class Stage : public QGraphicsView {
    Q_OBJECT
public:
    static constexpr int designWidth = 480;
    static constexpr int designHeight = 800;

    /** How the design area is mapped onto the viewport. */
    enum class ScaleMode {
        Stretch, ///< each axis on its own, the whole viewport
        Fit,     ///< uniformly, as large as fits, centred; margins show the backdrop
    };
    /** The mode that SCALE_MODE names: "fit", else "stretch". */
    static ScaleMode scaleModeSetting();

    explicit Stage(QWidget *parent = nullptr);

    void setScaleMode(ScaleMode mode);
    ScaleMode scaleMode() const { return m_mode; }
    /**
     * The part of the scene the viewport shows: the design area, and in fit
     * mode the margins beside it (negative x or y, or beyond 480 × 800).
     */
    QRectF visibleSceneRect() const { return m_visible; }
    /**
     * The items whose trees are painted again over the margins in fit mode,
     * in that order: the background and its darkening. Asked at each frame,
     * since the background layer is replaced when the picture changes.
     */
    void setBackdrop(std::function<QList<QGraphicsItem *>()> items)
    {
        m_backdrop = std::move(items);
    }
    /**
     * The transform that makes a backdrop item of the design area's size
     * cover visibleSceneRect(), centred on the design area (identity when
     * nothing lies beside it).
     */
    QTransform backdropTransform() const;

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
    /** visibleSceneRect() changed: a resize, or another scale mode. */
    void visibleSceneRectChanged(const QRectF &visible);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    void fit();
    void paintTree(QPainter *painter, QGraphicsItem *item, const QTransform &view);
    DisplayObject *m_root = nullptr;
    ScaleMode m_mode = ScaleMode::Stretch;
    QRectF m_visible{0, 0, designWidth, designHeight};
    std::function<QList<QGraphicsItem *>()> m_backdrop;
    bool m_shown = false;
    bool m_announced = false;
};
