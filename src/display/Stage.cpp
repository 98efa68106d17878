#include "display/Stage.h"

#include "display/Bands.h"
#include "display/DisplayObject.h"

#include <QGraphicsScene>
#include <QLoggingCategory>
#include <QResizeEvent>
#include <QTimer>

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
    fit();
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

void Stage::fit()
{
    // "exactFit": each axis scaled on its own. fitInView() would leave a margin.
    const QSize vp = viewport()->size();
    if (vp.isEmpty()) return;
    setTransform(QTransform::fromScale(vp.width() / double(designWidth),
                                       vp.height() / double(designHeight)));
    centerOn(designWidth / 2.0, designHeight / 2.0);
}
