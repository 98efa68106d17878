/*
 * Lets the user place a picked picture and turns the result into a background. Adding the screen
 * to the stage builds the layer, hint and control column and starts the load, whose outcome
 * arrives in onLoaded. Taps bring the column in and an idle countdown sends it out again. Confirm
 * and cancel share the flag m_finished: whichever runs first sets it, and the handlers then ignore
 * further input. Confirm goes through the balloon's slide to save(), which renders, encodes,
 * writes and registers the picture; the ways out lead to the display settings.
 */
#include "Screens/Scale_Screen.h"

#include "Items/Alerts/Alert_OK.h"
#include "Items/PictureHolder.h"
#include "Main.h"
#include "MyGraphics/MyDarken.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Overlays/Status_Screen.h"
#include "display/Tween.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/Bildholer.h"
#include "eigeneKlasse/PictureLoader.h"
#include "myItems/MyAbort.h"
#include "myItems/MyMultitouch.h"
#include "myItems/MyOk.h"
#include "myItems/MyPhotorotation.h"
#include "myItems/MyStatusbarDevice.h"
#include "myItems/My_balloon.h"
#include "pictures/OwnBackground.h"

#include <QBuffer>
#include <QFile>
#include <QGraphicsSceneWheelEvent>
#include <QLoggingCategory>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

Q_LOGGING_CATEGORY(lcScaleScreen, "pinvale.editor")

namespace {
// The dialog hangs on the main stage, not on this screen, because its callers switch to another
// screen right afterwards.
void showMessage(const QString &text)
{
    auto *a = new Alert_OK;
    a->message = text;
    Main::ms()->addChild(a);
}
} // namespace

Scale_Screen::Scale_Screen()
{
    // Taps anywhere on the screen bring the control column; the picture and
    // the column's buttons take their own presses first.
    setHitArea(QRectF(0, 0, 480, 800));
}

Scale_Screen::~Scale_Screen() = default;

void Scale_Screen::onAddedToStage()
{
    Main::ms()->status_Screen->set_Status(QStringLiteral("scaling"));
    AppVars::setPlacementScale(1.8);

    layer = new DisplayObject;
    auto *black = new MyDarken;
    black->setSize(480, 800);
    black->setAlpha(1);
    layer->addChild(black);
    // The layer starts one screen height below and slides up to 0, carrying the black rectangle
    // and the picture together.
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
    // The cancel and rotate buttons count as taps on the screen; confirm does not.
    connect(column->abort, &DisplayObject::clicked, this, &Scale_Screen::on_Cancel_Click);
    connect(column->ok, &DisplayObject::clicked, this, &Scale_Screen::on_Ok_Click);
    connect(column->photo, &DisplayObject::clicked, this, [this] {
        if (m_finished) return;
        if (holder && holder->isLoaded()) holder->quarterTurn();
    });
    // The column stands still while one of its buttons is held, so that the
    // button is still under the finger when it is let go; then it goes on
    // to its shown place.
    connect(column, &ControlColumn::pressed, this, [this] {
        // Killing the slide freezes the column where it is, and stopping the countdown keeps it
        // from leaving under the finger. The release handler restarts both through showColumn().
        if (m_finished) return;
        Tween::killTweensOf(column);
        if (m_idle) m_idle->stop();
    });
    connect(column, &ControlColumn::released, this, [this] {
        if (!m_finished) showColumn();
    });
    connect(this, &DisplayObject::clicked, this, [this] {
        if (!m_finished) showColumn();
    });

    holder = new PictureHolder;
    holder->setPos(240, 400);
    holder->setGesturesEnabled(true);
    layer->addChild(holder);
    connect(holder, &PictureHolder::tapped, this, [this] {
        if (!m_finished) showColumn();
    });
    // Both outcomes are connected before load() is called, so a result reported during that call
    // is heard too.
    connect(holder, &PictureHolder::loaded, this, [this] { onLoaded(true); });
    connect(holder, &PictureHolder::failed, this, [this] { onLoaded(false); });
    holder->load(AppVars::img_temp_url, {double(AppVars::img_rotation), AppVars::img_scale,
                                         QPointF(AppVars::img_x, AppVars::img_y)});
}

// Ends the loading phase. A result that comes after cancel or confirm only clears m_loading. A
// failure sets m_finished itself, so that no button or tap acts while the screen is being
// replaced.
void Scale_Screen::onLoaded(bool ok)
{
    m_loading = false;
    if (m_finished) return;
    if (!ok) {
        m_finished = true;
        qCDebug(lcScaleScreen) << "the picked picture cannot be read:" << AppVars::img_temp_url;
        showMessage(QStringLiteral("Picture error"));
        Main::ms()->switchTo(Screen::Display_Screen);
        return;
    }
    holder->setGesturesEnabled(true);
    // The slide-in may still be running when the picture arrives; it is killed first, or it would
    // go on moving the column after the jump to its place.
    Tween::killTweensOf(column);
    column->setX(columnX);
    restartIdle();
    hint->setX(300);
    bob(7);
    // Seven moves of 500 ms would take 3.5 s, so the bobbing is cut after 3 s, and the hint then
    // slides off to the right while it fades.
    Tween::delay(this, 3000, [this] {
        Tween::killTweensOf(hint);
        Tween::to(hint, slideMs, {.x = 480, .alpha = 0});
    });
}

// Each move starts the next when it ends, with the count as both direction and stop. From bob(7),
// the odd counts 7, 5, 3 and 1 go up to y 250, the even ones back to 300, and 0 ends the chain.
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

// Keeps a single countdown: the old one is stopped before a new one starts, so an earlier tap
// cannot send the column out too soon. The 3 s run from the tap, so a column that needs 1 s to
// slide in stands for about 2 s.
void Scale_Screen::restartIdle()
{
    if (m_idle) m_idle->stop();
    m_idle = Tween::delay(this, idleMs, [this] {
        m_idle = nullptr;
        // A held column stays. Its release calls showColumn(), which starts a new countdown.
        if (m_finished || column->isHeld()) return;
        Tween::killTweensOf(column);
        Tween::to(column, 1000, {.x = columnHiddenX});
    });
}

void Scale_Screen::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    // The wheel works wherever the pointer is, as a pinch anywhere would.
    if (!m_finished && holder && holder->gesturesEnabled()) {
        // The event carries one number and an orientation; the holder takes a point, so the number
        // goes on the matching axis and the other stays 0.
        const QPoint delta = event->orientation() == Qt::Horizontal ? QPoint(event->delta(), 0)
                                                                    : QPoint(0, event->delta());
        holder->wheel(delta, event->modifiers());
        event->accept();
        return;
    }
    event->ignore();
}

void Scale_Screen::on_Cancel_Click()
{
    if (m_finished) return;
    // Set before the fade starts, so a second cancel or a confirm during those 500 ms returns at
    // once.
    m_finished = true;
    if (holder) holder->setGesturesEnabled(false);
    for (DisplayObject *o :
         {layer, static_cast<DisplayObject *>(column), static_cast<DisplayObject *>(hint)})
        Tween::to(o, slideMs, {.alpha = 0});
    Tween::delay(this, slideMs, [] {
        // Straight onto the file queue from here: a copy of the next picked
        // picture can only be queued after this deletion, never before it.
        Bildholer::deleteTemp();
        Main::ms()->switchTo(Screen::Display_Screen);
    });
}

void Scale_Screen::on_Ok_Click()
{
    if (m_finished) return;
    m_finished = true;
    if (holder) holder->setGesturesEnabled(false);
    Tween::to(column, slideMs, {.alpha = 0});
    Tween::killTweensOf(hint);
    Tween::to(hint, slideMs, {.alpha = 0});
    Main::ms()->status_Screen->set_Status(QStringLiteral("reducing file size..."));
    balloon = new My_balloon;
    balloon->setPos(90, -300);
    addChild(balloon);
    // Saving waits until the balloon has arrived, because save() renders and encodes in this same
    // thread and nothing would move on the screen meanwhile.
    Tween::to(balloon, slideMs, {.x = 90, .y = 250}, Tween::defaultEase(), [this] { save(); });
}

QImage Scale_Screen::render() const
{
    QImage canvas(480, 800, QImage::Format_RGB32);
    // A new QImage has undefined contents, so the canvas must be filled before anything is drawn.
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture as it stands on the screen, relative to the layer (unturned, at the top left).
    if (holder && holder->isLoaded()) {
        // Maps the holder to the scene and then back out of the layer, so the layer's own position
        // cancels out. With the layer still at y 800, a holder at y 400 lies at 1200 in the scene
        // and at 400 on the canvas.
        painter.setTransform(holder->sceneTransform() * layer->sceneTransform().inverted());
        QStyleOptionGraphicsItem opt;
        holder->paint(&painter, &opt, nullptr);
    }
    // The painter has to let go of the canvas before the image is handed out.
    painter.end();
    return canvas;
}

// Runs once, after confirm. The temporary copy is deleted before the first check, so it goes
// whatever the outcome; each failure shows a message and leaves for the display settings.
void Scale_Screen::save()
{
    Bildholer::deleteTemp();
    if (!OwnBackground::hasRoom()) {
        // The strip filled up meanwhile (a catalogue picture arrived): no
        // file is written that could not be kept.
        showMessage(OwnBackground::fullText());
        Main::ms()->switchTo(Screen::Display_Screen);
        return;
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    // If the buffer does not open, nothing is rendered and the failure takes the same path as a
    // failed write.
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
    // Connected before enter(), so that a load finishing during that call still leads back. Single
    // shot, because only the first loaded picture may switch the screen.
    const QMetaObject::Connection back = connect(
        Main::ms()->pictureLoader, &PictureLoader::on_Bild_geladen, this,
        [] { Main::ms()->switchTo(Screen::Display_Screen); }, Qt::SingleShotConnection);
    // Room was checked before writing, yet enter() can still refuse. Then the waiting connection
    // is dropped, so that no other picture's load triggers a second switch, and the file just
    // written is removed, as nothing refers to it.
    if (!OwnBackground::enter(w.path)) {
        disconnect(back);
        QFile::remove(w.path);
        showMessage(OwnBackground::fullText());
        Main::ms()->switchTo(Screen::Display_Screen);
    }
}

template <> BaseScreen *makeScreen<Screen::Scale_Screen>()
{
    return new Scale_Screen;
}
