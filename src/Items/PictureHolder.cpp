/*
 * Shows one picture and lets fingers, mouse, wheel and keys move, scale and turn it. load()
 * decodes on a worker and hands the result to setPicture(); paint(), shape() and boundingRect()
 * then all go through startTransform(), so what is drawn and what can be pressed agree. Mouse and
 * touch share pressAt(), moveTo() and releaseAt(), which tell a tap from a drag, while gestures
 * change only the item's own position, scale and rotation. m_loadId ties a result to the latest
 * load.
 */
#include "Items/PictureHolder.h"

#include "access/Keyboard.h"
#include "display/Clock.h"
#include "display/Gestures.h"
#include "pictures/ExifOrientation.h"
#include "pictures/JpegCheck.h"
#include "pictures/PictureFile.h"
#include "tasks/Tasks.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QPainter>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcHolder, "pinvale.pictureholder")

namespace {
constexpr double kBoxW = 480, kBoxH = 800;
// Never decode larger than this on a side, whatever the starting scale says.
constexpr int kMaxSide = 4096;

// The largest size inside 480 × 800 with the same proportions; small pictures grow too. 4000 ×
// 3000 gives 480 × 360.
QSizeF fitted(const QSize &natural)
{
    return QSizeF(natural).scaled(QSizeF(kBoxW, kBoxH), Qt::KeepAspectRatio);
}
} // namespace

PictureHolder::PictureHolder(QGraphicsItem *parent) : DisplayObject(parent)
{
    // A tap on the picture acts through tapped(), not clicked(); the keyboard
    // and the screen reader reach it as a control all the same.
    setActsOnPress(true);
    Keyboard::giveKeys(this, [this](const QKeyEvent &e) { return key(e.key()); });
}

PictureHolder::~PictureHolder() = default;

QSize PictureHolder::coverSize(const QSize &natural, double startScale, double deviceScale)
{
    if (natural.isEmpty()) return {};
    const QSizeF want = fitted(natural) * std::max(startScale, 0.01) * std::max(deviceScale, 1.0);
    return QSize(std::clamp(int(std::ceil(want.width())), 1, kMaxSide),
                 std::clamp(int(std::ceil(want.height())), 1, kMaxSide));
}

void PictureHolder::load(const QString &pathOrUrl, const Start &start, double deviceScale)
{
    // Qt must hear of the change before boundingRect() gives another value.
    prepareGeometryChange();
    // The old picture goes at once, so isLoaded() is false and new presses, wheel turns and keys
    // are ignored until the new one arrives.
    m_image = QImage();
    m_rect = QRectF();
    m_start = start;
    update();
    // Design units to device pixels: the view's larger axis scale times the screen's pixel ratio,
    // for example 1.5 × 2 = 3; without a view it stays 1.
    if (deviceScale <= 0) {
        deviceScale = 1;
        if (scene() && !scene()->views().isEmpty()) {
            const QGraphicsView *v = scene()->views().constFirst();
            deviceScale =
                std::max(v->transform().m11(), v->transform().m22()) * v->devicePixelRatioF();
        }
    }
    const int id = ++m_loadId;
    const double startScale = start.scale;
    struct Decoded {
        PictureFile::Result picture;
        int exif;
    };
    // The worker gets only copies and so never touches the holder, whose members belong to its own
    // thread.
    Tasks::run(Tasks::Queue::Pictures, [pathOrUrl, startScale, deviceScale] {
        PictureFile::Result r = decode(pathOrUrl, startScale, deviceScale);
        const int exif = r.ok() ? ExifOrientation::ofFile(pathOrUrl) : -1;
        return Decoded{std::move(r), exif};
    }).then(this, [this, id](const Decoded &d) {
        // A later load replaced this one meanwhile.
        if (id != m_loadId) return;
        const PictureFile::Result &r = d.picture;
        if (!r.ok()) {
            qCDebug(lcHolder) << "picture not shown:" << r.error;
            emit failed(r.error);
            return;
        }
        Start placed = m_start;
        // Without EXIF the stored size is the upright size.
        if (placed.rawFramesOnly && !isRawFrame(d.exif, r.fullSize)) placed.rotation = 0;
        // setPicture() stores `placed`, so startRotation() reports 0 when the turn was dropped.
        setPicture(r, placed);
        emit loaded();
    });
}

bool PictureHolder::isRawFrame(int exifOrientation, const QSize &stored)
{
    return exifOrientation < 0 && stored.width() > stored.height();
}

PictureFile::Result PictureHolder::decode(const QString &pathOrUrl, double startScale,
                                          double deviceScale)
{
    // Each step runs only if the one before left no error; the full size from the probe decides
    // how large read() decodes.
    PictureFile::Result r = PictureFile::probe(pathOrUrl);
    QString why;
    // The decoder fills a JPEG cut short with grey and calls it a success.
    if (r.error.isEmpty() && !JpegCheck::fileIsComplete(pathOrUrl, &why)) r.error = why;
    if (r.error.isEmpty())
        r = PictureFile::read(pathOrUrl, coverSize(r.fullSize, startScale, deviceScale));
    return r;
}

void PictureHolder::setPicture(const PictureFile::Result &decoded, const Start &start)
{
    prepareGeometryChange();
    m_start = start;
    m_image = decoded.image;
    // Fitted by the full size, since the decoded one is rounded up per side and may be slightly
    // off in proportion.
    const QSizeF f = fitted(decoded.fullSize.isEmpty() ? decoded.image.size() : decoded.fullSize);
    m_rect = QRectF(QPointF(-f.width() / 2, -f.height() / 2), f);
    updateHitArea();
    update();
}

void PictureHolder::updateHitArea()
{
    // The hit area only names the picture for the keyboard and the reader:
    // the presses themselves are tested against the picture's shape.
    setHitArea(m_enabled && !m_rect.isEmpty() ? startTransform().mapRect(m_rect) : QRectF());
    setAcceptedMouseButtons(m_enabled ? Qt::LeftButton : Qt::NoButton);
}

// QTransform applies the last call first: a point is scaled, then turned, then moved. So the
// offset is in holder units, neither scaled nor rotated.
QTransform PictureHolder::startTransform() const
{
    QTransform t;
    t.translate(m_start.offset.x(), m_start.offset.y());
    t.rotate(m_start.rotation);
    t.scale(m_start.scale, m_start.scale);
    return t;
}

QRectF PictureHolder::boundingRect() const
{
    return m_rect.isEmpty() ? QRectF() : startTransform().mapRect(m_rect);
}

QPainterPath PictureHolder::shape() const
{
    QPainterPath p;
    if (!m_rect.isEmpty()) p.addPolygon(startTransform().map(QPolygonF(m_rect)));
    return p;
}

void PictureHolder::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_image.isNull()) return;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setTransform(startTransform(), true);
    painter->drawImage(m_rect, m_image);
    painter->restore();
}

void PictureHolder::setGesturesEnabled(bool on)
{
    m_enabled = on;
    updateHitArea();
    setAcceptTouchEvents(on);
    // A gesture cut off here must not resume as a drag or end as a tap.
    if (!on) {
        m_held = false;
        m_down = false;
        m_maybeTap = false;
        m_multi = false;
        m_fingers = QLineF();
    }
}

bool PictureHolder::onPicture(QPointF local) const
{
    return isLoaded() && shape().contains(local);
}

void PictureHolder::pinch(double factor)
{
    setScale(Gestures::pinchScale(scale(), factor));
}

void PictureHolder::twist(double degrees)
{
    setRotation(Gestures::twistRotation(rotation(), degrees));
}

void PictureHolder::quarterTurn()
{
    setRotation(Gestures::quarterTurn(rotation()));
}

void PictureHolder::wheel(QPoint angleDelta, Qt::KeyboardModifiers modifiers)
{
    if (!m_enabled || !isLoaded()) return;
    if (modifiers & Qt::ShiftModifier)
        twist(Gestures::wheelTwistDegrees(angleDelta));
    else
        pinch(Gestures::wheelZoomFactor(angleDelta));
}

bool PictureHolder::key(int key)
{
    if (!m_enabled || !isLoaded()) return false;
    QPointF step;
    switch (key) {
    case Qt::Key_Left:
        step = {-keyStep, 0};
        break;
    case Qt::Key_Right:
        step = {keyStep, 0};
        break;
    case Qt::Key_Up:
        step = {0, -keyStep};
        break;
    case Qt::Key_Down:
        step = {0, keyStep};
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        pinch(Gestures::wheelZoomFactor(QPoint(0, 120)));
        return true;
    case Qt::Key_Minus:
        pinch(Gestures::wheelZoomFactor(QPoint(0, -120)));
        return true;
    case Qt::Key_PageUp:
        twist(Gestures::wheelTwistDegrees(QPoint(0, 120)));
        return true;
    case Qt::Key_PageDown:
        twist(Gestures::wheelTwistDegrees(QPoint(0, -120)));
        return true;
    default:
        return false;
    }
    // As a drag by `step` on the screen moves it.
    const QPointF target = scenePos() + step;
    // setPos() takes parent coordinates while the step is in scene units, so the target is mapped
    // back through a scaled or turned parent.
    setPos(parentItem() ? parentItem()->mapFromScene(target) : target);
    return true;
}

void PictureHolder::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // An ignored press passes on to the item below; pos() is in the holder's own coordinates, as
    // shape() is.
    if (!m_enabled || event->button() != Qt::LeftButton || !onPicture(event->pos())) {
        event->ignore();
        return;
    }
    pressAt(event->scenePos());
    event->accept();
}

void PictureHolder::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    // The second press of a double click is one more press: a second tap.
    mousePressEvent(event);
}

void PictureHolder::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_down) moveTo(event->scenePos());
}

void PictureHolder::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_down) releaseAt();
    event->accept();
}

void PictureHolder::pressAt(QPointF scenePos)
{
    m_down = true;
    m_maybeTap = true;
    m_held = false;
    m_pressScene = scenePos;
    m_pressMs = Clock::nowMs();
    m_grab = Gestures::grabOffset(scenePos, this->scenePos());
}

void PictureHolder::moveTo(QPointF scenePos)
{
    // Once m_maybeTap is false the slop no longer counts, so a drag may come back to its start
    // without sticking.
    if (m_maybeTap && QLineF(m_pressScene, scenePos).length() <= tapSlop) return;
    // Past the slop it is a drag: the point grabbed at the press goes under the pointer.
    m_maybeTap = false;
    m_held = true;
    const QPointF target = Gestures::dragPosition(scenePos, m_grab);
    setPos(parentItem() ? parentItem()->mapFromScene(target) : target);
}

void PictureHolder::releaseAt()
{
    // Judged before the flags are reset; tapped() goes out last, so that a receiver finds the
    // holder idle again.
    const bool tap = m_maybeTap && !m_multi && Clock::nowMs() - m_pressMs <= tapMs;
    m_down = false;
    m_maybeTap = false;
    m_held = false;
    m_multi = false;
    if (tap) emit tapped();
}

bool PictureHolder::sceneEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return touch(event);
    default:
        return DisplayObject::sceneEvent(event);
    }
}

bool PictureHolder::touch(QEvent *event)
{
    auto *te = static_cast<QTouchEvent *>(event);
    if (!m_enabled) {
        event->ignore();
        return false;
    }
    const auto &points = te->points();
    if (event->type() == QEvent::TouchEnd || event->type() == QEvent::TouchCancel ||
        points.isEmpty()) {
        // releaseAt() needs m_multi, so it runs before the reset. A cancelled touch skips it and
        // never makes a tap.
        if (m_down && event->type() == QEvent::TouchEnd) releaseAt();
        m_down = false;
        m_held = false;
        m_multi = false;
        m_fingers = QLineF();
        event->accept();
        return true;
    }
    // Only the beginning of a touch must hit the picture; later updates follow the finger even
    // when it leaves.
    if (event->type() == QEvent::TouchBegin &&
        !onPicture(mapFromScene(points.first().scenePosition()))) {
        event->ignore();
        return false;
    }
    if (points.size() >= 2) {
        // Two fingers: pinch and twist about the holder's origin; no drag, no tap.
        const QLineF now(points.at(0).scenePosition(), points.at(1).scenePosition());
        // The first two-finger event has nothing to compare with and only stores the line.
        if (!m_fingers.isNull()) {
            pinch(Gestures::pinchFactor(m_fingers, now));
            twist(Gestures::twistDegrees(m_fingers, now));
        }
        m_fingers = now;
        m_multi = true;
        m_maybeTap = false;
        m_held = false;
    } else {
        const QPointF p = points.first().scenePosition();
        // Also reached when two fingers landed together and one lifted; m_multi then still rules
        // out a tap.
        if (!m_down) {
            pressAt(p);
        } else if (!m_fingers.isNull()) {
            // Back to one finger after two: it drags on from where it is now.
            m_fingers = QLineF();
            m_maybeTap = false;
            m_held = true;
            // The old grab offset belonged to another finger position and would make the picture
            // jump.
            m_grab = Gestures::grabOffset(p, scenePos());
        } else {
            moveTo(p);
        }
    }
    event->accept();
    return true;
}
