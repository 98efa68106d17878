#include "display/Stage.h"

#include "app/Settings.h"
#include "display/Bands.h"
#include "display/DisplayObject.h"

#include <QGraphicsScene>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QStyleOptionGraphicsItem>
#include <QTimer>

#include <algorithm>

Q_LOGGING_CATEGORY(lcStage, "pinvale.stage", QtWarningMsg)

Stage::Stage(QWidget *parent) : QGraphicsView(parent)
{
    auto *s = new QGraphicsScene(0, 0, designWidth, designHeight, this);
    s->setItemIndexMethod(QGraphicsScene::NoIndex); // the tree moves constantly
    setScene(s);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackgroundBrush(Qt::black);
    // The view paints every pixel of the viewport (the black background
    // brush under the scene), so neither the viewport nor the window below
    // it is filled with the palette first.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Only what changed is repainted: the bounding rectangle of all changes
    // would join, say, a scrolling list with a status line far above it.
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    setHighQuality(true);
    setSceneRect(0, 0, designWidth, designHeight);
    m_mode = scaleModeSetting();
    fit();
}

Stage::ScaleMode Stage::scaleModeSetting()
{
    const QString v = Settings::value("SCALE_MODE").trimmed().toLower();
    if (v == QLatin1String("fit")) return ScaleMode::Fit;
    if (!v.isEmpty() && v != QLatin1String("stretch"))
        qCWarning(lcStage) << "SCALE_MODE" << v << "is neither stretch nor fit - stretching";
    return ScaleMode::Stretch;
}

void Stage::setScaleMode(ScaleMode mode)
{
    if (mode == m_mode) return;
    m_mode = mode;
    fit();
    viewport()->update();
}

QTransform Stage::backdropTransform() const
{
    const double k = std::max(m_visible.width() / designWidth, m_visible.height() / designHeight);
    if (k <= 1.0) return {};
    const QPointF c(designWidth / 2.0, designHeight / 2.0);
    return QTransform::fromTranslate(-c.x(), -c.y()) * QTransform::fromScale(k, k) *
           QTransform::fromTranslate(c.x(), c.y());
}

void Stage::setRoot(DisplayObject *root)
{
    m_root = root;
    scene()->addItem(root);
}

void Stage::setHighQuality(bool best)
{
    setRenderHint(QPainter::Antialiasing, best);
    setRenderHint(QPainter::TextAntialiasing, best);
    setRenderHint(QPainter::SmoothPixmapTransform, best);
}

QPoint Stage::toViewport(const QPointF &p) const
{
    return mapFromScene(p);
}

void Stage::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    fit();
}

void Stage::paintEvent(QPaintEvent *event)
{
    QGraphicsView::paintEvent(event);
    if (m_shown) return;
    m_shown = true;
    // The window system gets the frame when this paint returns; tell it then.
    QTimer::singleShot(0, this, [this] {
        m_announced = true;
        qCInfo(lcStage) << "first frame shown";
        emit firstFrameShown();
    });
}

void Stage::drawBackground(QPainter *painter, const QRectF &rect)
{
    Bands::paint(painter, painter->worldTransform().mapRect(rect),
                 [&] { QGraphicsView::drawBackground(painter, rect); });
}

void Stage::drawForeground(QPainter *painter, const QRectF &rect)
{
    QGraphicsView::drawForeground(painter, rect);
    if (m_mode != ScaleMode::Fit || !m_backdrop) return;
    const QRectF design(0, 0, designWidth, designHeight);
    if (design.contains(rect)) return;
    // The margins: what the viewport shows beside the design area. Screens
    // slide their content out beyond it, so the backdrop is painted over
    // whatever lies there.
    QPainterPath margins;
    margins.addRect(m_visible.adjusted(-1, -1, 1, 1));
    QPainterPath inside;
    inside.addRect(design);
    margins = margins.subtracted(inside);
    painter->save();
    painter->setClipPath(margins, Qt::IntersectClip);
    painter->fillRect(rect, Qt::black);
    const QTransform view = painter->worldTransform();
    for (QGraphicsItem *item : m_backdrop())
        if (item) paintTree(painter, item, view);
    painter->restore();
}

void Stage::paintTree(QPainter *painter, QGraphicsItem *item, const QTransform &view)
{
    if (!item->isVisible() || item->effectiveOpacity() <= 0.0) return;
    QStyleOptionGraphicsItem option;
    option.exposedRect = item->boundingRect();
    painter->save();
    painter->setWorldTransform(item->sceneTransform() * view);
    painter->setOpacity(item->effectiveOpacity());
    item->paint(painter, &option, viewport());
    painter->restore();
    for (QGraphicsItem *child : item->childItems())
        paintTree(painter, child, view);
}

void Stage::fit()
{
    const QSize vp = viewport()->size();
    if (vp.isEmpty()) return;
    const double sx = vp.width() / double(designWidth);
    const double sy = vp.height() / double(designHeight);
    QRectF visible(0, 0, designWidth, designHeight);
    if (m_mode == ScaleMode::Stretch) {
        // "exactFit": each axis scaled on its own. fitInView() would leave a margin.
        setTransform(QTransform::fromScale(sx, sy));
    } else {
        // One scale for both axes; the design area centred, the scene rect
        // widened by the margins so the view neither scrolls nor aligns it.
        const double s = std::min(sx, sy);
        const double w = vp.width() / s;
        const double h = vp.height() / s;
        visible = QRectF(-(w - designWidth) / 2.0, -(h - designHeight) / 2.0, w, h);
        setTransform(QTransform::fromScale(s, s));
    }
    setSceneRect(visible);
    centerOn(visible.center());
    if (visible != m_visible) {
        m_visible = visible;
        emit visibleSceneRectChanged(m_visible);
    }
}
