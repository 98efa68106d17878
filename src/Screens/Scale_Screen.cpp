#include "Screens/Scale_Screen.h"

#include "Items/Alerts/Alert_OK.h"
#include "Main.h"
#include "MyGraphics/MyDarken.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Overlays/Status_Screen.h"
#include "display/Gestures.h"
#include "display/Picture.h"
#include "display/Tween.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/Bildholer.h"
#include "eigeneKlasse/OwnBackground.h"
#include "eigeneKlasse/PictureLoader.h"
#include "eigeneKlasse/Ticker.h"
#include "myItems/MyAbort.h"
#include "myItems/MyMultitouch.h"
#include "myItems/MyOk.h"
#include "myItems/MyPhotorotation.h"
#include "myItems/MyStatusbarDevice.h"
#include "myItems/My_balloon.h"

#include <QBuffer>
#include <QFile>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QLoggingCategory>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QThreadPool>

Q_LOGGING_CATEGORY(lcScaleScreen, "pinvale.editor")

namespace {
void showMessage(const QString &text)
{
    auto *a = new Alert_OK;
    a->message = text;
    Main::ms()->addChild(a);
}
} // namespace

Scale_Screen::Scale_Screen() = default;
Scale_Screen::~Scale_Screen() = default;

void Scale_Screen::onAddedToStage()
{
    Main::ms()->status_Screen->set_Status(QStringLiteral("scaling"));
    AppVars::img_scale = 1.8;

    layer = new DisplayObject;
    auto *black = new MyDarken;
    black->setSize(480, 800);
    black->setAlpha(1);
    layer->addChild(black);
    layer->setY(800);
    addChild(layer);
    Tween::to(layer, slideMs, {.y = 0});

    hint = new MyMultitouch;
    hint->setPos(480, 300);
    addChild(hint);

    column = new MyStatusbarDevice;
    column->setPos(columnHiddenX, columnY);
    addChild(column);
    Tween::to(column, slideMs, {.x = columnX});
    connect(column->abort, &DisplayObject::clicked, this, &Scale_Screen::on_Cancel_Click);
    connect(column->ok, &DisplayObject::clicked, this, &Scale_Screen::on_Ok_Click);
    connect(column->photo, &DisplayObject::clicked, this, [this] {
        if (holder) holder->setRotation(Gestures::quarterTurn(holder->rotation()));
    });

    // Every press on the screen passes the filter: a tap anywhere shows the column.
    setFiltersChildEvents(true);
    connect(Main::ticker(), &Ticker::tick, this, &Scale_Screen::onTick);

    holder = new DisplayObject;
    holder->setPos(240 + AppVars::img_x, 400 + AppVars::img_y);
    holder->setRotation(AppVars::img_rotation);
    holder->setScale(AppVars::img_scale);
    pic = new Picture;
    pic->setAnchor(Picture::Anchor::Centre);
    pic->setSize(480, 800, Picture::Scale::Fit);
    holder->addChild(pic);
    layer->addChild(holder);
    connect(pic, &Picture::loaded, this, &Scale_Screen::onLoaded);
    pic->loadAsync(AppVars::img_temp_url);
}

void Scale_Screen::onRemovedFromStage()
{
    disconnect(Main::ticker(), &Ticker::tick, this, &Scale_Screen::onTick);
}

void Scale_Screen::onLoaded(bool ok)
{
    if (m_finished) return;
    if (!ok) {
        m_finished = true;
        qCDebug(lcScaleScreen) << "the picked picture cannot be read:" << AppVars::img_temp_url;
        showMessage(QStringLiteral("Picture error"));
        Main::ms()->switchTo(Screen::Display_Screen);
        return;
    }
    holder->setHitArea(pic->pictureRect());
    Tween::killTweensOf(column);
    column->setX(columnX);
    restartIdle();
    hint->setX(300);
    bob(7);
    Tween::delay(this, 3000, [this] {
        Tween::killTweensOf(hint);
        Tween::to(hint, slideMs, {.x = 480, .alpha = 0});
    });
}

void Scale_Screen::bob(int moves)
{
    if (moves <= 0) return;
    const double to = moves % 2 ? 250 : 300;
    Tween::to(hint, 500, {.y = to}, QEasingCurve(QEasingCurve::Linear),
              [this, moves] { bob(moves - 1); });
}

void Scale_Screen::showColumn()
{
    Tween::killTweensOf(column);
    Tween::to(column, 1000, {.x = columnX});
    restartIdle();
}

void Scale_Screen::restartIdle()
{
    if (m_idle) m_idle->stop();
    m_idle = Tween::delay(this, idleMs, [this] {
        if (m_finished) return;
        Tween::killTweensOf(column);
        Tween::to(column, 1000, {.x = columnHiddenX});
    });
}

bool Scale_Screen::sceneEventFilter(QGraphicsItem *watched, QEvent *event)
{
    if (m_finished) return false;
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress: {
        showColumn();
        const QPointF p = static_cast<QGraphicsSceneMouseEvent *>(event)->scenePos();
        if (holder && watched == holder) {
            m_held = true;
            m_pointer = p;
            m_grab = Gestures::grabOffset(p, holder->scenePos());
        }
        return false;
    }
    case QEvent::GraphicsSceneMouseMove:
        if (m_held) m_pointer = static_cast<QGraphicsSceneMouseEvent *>(event)->scenePos();
        return false;
    case QEvent::GraphicsSceneMouseRelease:
        if (m_held) {
            m_pointer = static_cast<QGraphicsSceneMouseEvent *>(event)->scenePos();
            onTick();
        }
        m_held = false;
        return false;
    case QEvent::GraphicsSceneWheel: {
        if (!holder || watched != holder) return false;
        auto *we = static_cast<QGraphicsSceneWheelEvent *>(event);
        const QPoint delta(we->orientation() == Qt::Horizontal ? we->delta() : 0,
                           we->orientation() == Qt::Vertical ? we->delta() : 0);
        // A mouse has no two fingers: the wheel zooms, with Shift it turns.
        if (we->modifiers() & Qt::ShiftModifier)
            holder->setRotation(
                Gestures::twistRotation(holder->rotation(), Gestures::wheelTwistDegrees(delta)));
        else
            holder->setScale(
                Gestures::pinchScale(holder->scale(), Gestures::wheelZoomFactor(delta)));
        return true;
    }
    default:
        return false;
    }
}

void Scale_Screen::onTick()
{
    if (!m_held || !holder) return;
    holder->setPos(Gestures::dragPosition(m_pointer, m_grab));
}

void Scale_Screen::on_Cancel_Click()
{
    if (m_finished) return;
    m_finished = true;
    m_held = false;
    for (DisplayObject *o :
         {layer, static_cast<DisplayObject *>(column), static_cast<DisplayObject *>(hint)})
        Tween::to(o, slideMs, {.alpha = 0});
    Tween::delay(this, slideMs, [] {
        QThreadPool::globalInstance()->start([] { Bildholer::deleteTemp(); });
        Main::ms()->switchTo(Screen::Display_Screen);
    });
}

void Scale_Screen::on_Ok_Click()
{
    if (m_finished) return;
    m_finished = true;
    m_held = false;
    Tween::to(column, slideMs, {.alpha = 0});
    Tween::killTweensOf(hint);
    Tween::to(hint, slideMs, {.alpha = 0});
    Main::ms()->status_Screen->set_Status(QStringLiteral("reducing file size..."));
    balloon = new My_balloon;
    balloon->setPos(90, -300);
    addChild(balloon);
    Tween::to(balloon, slideMs, {.x = 90, .y = 250}, Tween::defaultEase(), [this] { save(); });
}

QImage Scale_Screen::render() const
{
    QImage canvas(480, 800, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture as it stands on the screen, relative to the layer (unturned, at the top left).
    painter.setTransform(pic->sceneTransform() * layer->sceneTransform().inverted());
    QStyleOptionGraphicsItem opt;
    pic->paint(&painter, &opt, nullptr);
    painter.end();
    return canvas;
}

void Scale_Screen::save()
{
    QThreadPool::globalInstance()->start([] { Bildholer::deleteTemp(); });
    if (!OwnBackground::hasRoom()) {
        // The strip filled up meanwhile (a catalogue picture arrived): no
        // file is written that could not be kept.
        showMessage(OwnBackground::fullText());
        Main::ms()->switchTo(Screen::Display_Screen);
        return;
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    const bool encoded = buffer.open(QIODevice::WriteOnly) && render().save(&buffer, "JPEG", 70);
    const OwnBackground::Written w =
        encoded ? OwnBackground::write(jpeg, QDateTime::currentDateTime())
                : OwnBackground::Written{{}, QStringLiteral("the picture cannot be encoded")};
    if (!w.ok()) {
        // Nothing enters the model: the old background stays.
        qCDebug(lcScaleScreen) << "the background cannot be written:" << w.error;
        showMessage(QStringLiteral("Try again - there was an error"));
        Main::ms()->switchTo(Screen::Display_Screen);
        return;
    }
    const QMetaObject::Connection back = connect(
        Main::ms()->pictureLoader, &PictureLoader::on_Bild_geladen, this,
        [] { Main::ms()->switchTo(Screen::Display_Screen); }, Qt::SingleShotConnection);
    if (!OwnBackground::enter(w.path)) {
        disconnect(back);
        QFile::remove(w.path);
        showMessage(OwnBackground::fullText());
        Main::ms()->switchTo(Screen::Display_Screen);
    }
}
