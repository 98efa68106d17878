#include "Screens/Camera_Screen.h"

#include "Items/Alerts/Alert_OK.h"
#include "Items/MyAdresse.h"
#include "Items/Myshrinkingtext.h"
#include "Items/PictureHolder.h"
#include "Main.h"
#include "MyGraphics/MyDarken.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Overlays/Status_Screen.h"
#include "Screens/Overlays/Werbung_O_Screen.h"
#include "Sprache/Lang.h"
#include "display/Picture.h"
#include "display/Tween.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/Bildholer.h"
#include "files/ForeignPaths.h"
#include "files/OwnFiles.h"
#include "myItems/Micropic.h"
#include "myItems/MyAbort.h"
#include "myItems/MyOk.h"
#include "myItems/MyPhotorotation.h"
#include "myItems/MyStatusbar.h"
#include "myItems/MySunrotation.h"
#include "myItems/My_balloon.h"
#include "pictures/PhotoFile.h"
#include "platform/Platform.h"
#include "store/StoreLimits.h"
#include "tasks/Tasks.h"

#include <QAbstractAnimation>
#include <QDateTime>
#include <QGraphicsScene>
#include <QGraphicsSceneWheelEvent>
#include <QLoggingCategory>
#include <QPainter>
#include <QUrl>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcCamera, "pinvale.camera")

namespace {
constexpr double kColumnY = 270;
constexpr int kColumnSlide = 1000;
constexpr int kIdleMs = 3000;
constexpr int kFade = 500;
constexpr int kSplashDrop = 500;
constexpr double kBandY = 600;
constexpr double kSplashX = 90, kSplashY = 250, kSplashStartY = -300;
constexpr double kScreenW = 480, kScreenH = 800;
const QString kPictureError = QStringLiteral("Picture error");

QString coordinatesCaption(double lat, double lon)
{
    return QStringLiteral("lat: ") + PositionFormat::fourDecimals(lat) +
           QStringLiteral("   lon: ") + PositionFormat::fourDecimals(lon);
}
} // namespace

Camera_Screen::Camera_Screen()
{
    // Taps anywhere on the screen bring the control column; the picture,
    // cancel and confirm take their own presses first.
    setHitArea(QRectF(0, 0, kScreenW, kScreenH));
}

Camera_Screen::~Camera_Screen() = default;

QString Camera_Screen::captionText()
{
    if (AppVars::comes_from_search) {
        if (AppVars::myfakeadress == Lang::no_local_query)
            return coordinatesCaption(AppVars::mysearchlat, AppVars::mysearchlon);
        return AppVars::myfakeadress;
    }
    if (AppVars::adresse == Lang::no_local_query)
        return coordinatesCaption(AppVars::letztlat, AppVars::letztlon);
    return AppVars::adresse;
}

void Camera_Screen::setOverlaysVisible(bool on)
{
    MainScreen_handler *ms = Main::ms();
    if (!ms) return;
    ms->status_Screen->setVisible(on);
    ms->werbung_O_Screen->setVisible(on);
    if (ms->background_holder) ms->background_holder->setVisible(on);
}

void Camera_Screen::onAddedToStage()
{
    AppVars::setPlacementRotation(90);
    AppVars::setPlacementScale(1.8);
    setOverlaysVisible(false);
    if (MainScreen_handler *ms = Main::ms()) ms->micro->setVisible(false);

    pictureLayer = new DisplayObject;
    backdrop = new MyDarken;
    backdrop->setSize(kScreenW, kScreenH);
    backdrop->setAlpha(1);
    pictureLayer->addChild(backdrop);
    addChild(pictureLayer);

    captionLayer = new DisplayObject;
    addChild(captionLayer);
    rebuildCaption();

    controlLayer = new DisplayObject;
    statusbar = new MyStatusbar;
    statusbar->setPos(columnHiddenX, kColumnY);
    controlLayer->addChild(statusbar);
    addChild(controlLayer);
    connect(statusbar->abort, &DisplayObject::clicked, this, &Camera_Screen::on_Cancel_Click);
    connect(statusbar->share, &DisplayObject::clicked, this, &Camera_Screen::onConfirm);
    connect(statusbar->photo, &DisplayObject::clicked, this, [this] {
        if (m_phase != Phase::Editing && m_phase != Phase::Waiting) return;
        if (holder && holder->isLoaded()) holder->quarterTurn();
        showColumn();
    });
    connect(statusbar->sun, &DisplayObject::clicked, this, &Camera_Screen::onRotateCaption);
    // The column stands still while one of its buttons is held, so that the
    // button is still under the finger when it is let go; then it goes on
    // to its shown place.
    connect(statusbar, &ControlColumn::pressed, this, [this] {
        Tween::killTweensOf(statusbar);
        if (m_idle) m_idle->stop();
    });
    connect(statusbar, &ControlColumn::released, this, &Camera_Screen::showColumn);

    m_listening = true;
    connect(this, &DisplayObject::clicked, this, [this] {
        if (m_listening) showColumn();
    });
    platform::Accelerometer &accel = platform::Platform::accelerometer();
    if (accel.isSupported()) {
        connect(&accel, &platform::Accelerometer::reading, this,
                [this](double x, double, double) { onAcceleration(x); });
        accel.start();
    }

    obtainPicture();
}

void Camera_Screen::onRemovedFromStage()
{
    endListeners();
    AppVars::resetPlacement();
    setOverlaysVisible(true);
}

void Camera_Screen::endListeners()
{
    m_listening = false;
    if (m_idle) m_idle->stop();
    m_idle = nullptr;
    platform::Accelerometer &accel = platform::Platform::accelerometer();
    if (disconnect(&accel, nullptr, this, nullptr)) accel.stop();
    if (holder) holder->setGesturesEnabled(false);
    if (bildholer) disconnect(bildholer, nullptr, this, nullptr);
}

void Camera_Screen::obtainPicture()
{
    bildholer = new Bildholer(this);
    connect(bildholer, &Bildholer::Bild_geladen, this, &Camera_Screen::onPictureArrived);
    connect(bildholer, &Bildholer::abgebrochen, this, &Camera_Screen::on_Cancel_Click);
    connect(bildholer, &Bildholer::Bildfehler, this, &Camera_Screen::onPictureError);
    connect(bildholer, &Bildholer::hinweis, this, [](const QString &text) {
        // The status line is hidden on this screen; it comes back for the
        // notice while the gallery stands in for the camera.
        if (MainScreen_handler *ms = Main::ms()) {
            ms->status_Screen->set_Status(text);
            ms->status_Screen->setVisible(true);
        }
    });
    if (AppVars::bild_mit_camera)
        bildholer->holeKamerabild();
    else
        bildholer->holeBild();
}

void Camera_Screen::onPictureArrived()
{
    if (m_phase == Phase::Storing || m_phase == Phase::Leaving) return;
    if (MainScreen_handler *ms = Main::ms()) ms->status_Screen->setVisible(false);
    // The sensor may set the caption's orientation once more for this picture.
    m_orientationFromSensor = false;
    if (holder) pictureLayer->discardChild(holder);
    holder = new PictureHolder;
    holder->setPos(kScreenW / 2, kScreenH / 2);
    pictureLayer->addChild(holder);
    PictureHolder *h = holder;
    // A tap on the picture is a tap on the screen; only a drag moves the picture.
    connect(h, &PictureHolder::tapped, this, &Camera_Screen::showColumn);
    connect(h, &PictureHolder::loaded, this, [this, h] {
        if (h != holder || m_phase == Phase::Storing || m_phase == Phase::Leaving) return;
        m_phase = Phase::Editing;
        h->setGesturesEnabled(true);
        Tween::killTweensOf(statusbar);
        statusbar->setX(columnShownX);
        restartIdle();
    });
    connect(h, &PictureHolder::failed, this, [this, h](const QString &why) {
        if (h != holder) return;
        onPictureError(why);
    });
    // The quarter turn is for the camera's raw landscape frame; a photo that
    // says which way up it is shows upright, as the camera meant it.
    PictureHolder::Start start{double(AppVars::img_rotation), AppVars::img_scale,
                               QPointF(AppVars::img_x, AppVars::img_y)};
    start.rawFramesOnly = true;
    holder->load(AppVars::img_temp_url, start);
}

void Camera_Screen::onPictureError(const QString &why)
{
    if (m_phase == Phase::Storing || m_phase == Phase::Leaving) return;
    qCDebug(lcCamera) << "picture error:" << why;
    if (holder) {
        pictureLayer->discardChild(holder);
        holder = nullptr;
    }
    m_phase = Phase::Waiting;
    showMessage(kPictureError);
}

void Camera_Screen::showMessage(const QString &text)
{
    MainScreen_handler *ms = Main::ms();
    if (!ms) return;
    auto *alert = new Alert_OK;
    alert->message = text;
    ms->addChild(alert);
}

void Camera_Screen::rebuildCaption()
{
    if (caption) captionLayer->discardChild(caption);
    caption = new MyAdresse;
    caption->adressetext = captionText();
    captionLayer->addChild(caption);
    if (sun_rotation == 90)
        caption->setquerformat();
    else
        caption->sethochformat();
    // A tap on the caption is a tap on the screen; the picture below it does not get it.
    connect(caption, &DisplayObject::clicked, this, [this] {
        if (m_listening) showColumn();
    });
}

void Camera_Screen::onRotateCaption()
{
    if (m_phase == Phase::Storing || m_phase == Phase::Leaving) return;
    sun_rotation += 90;
    if (sun_rotation == 180) sun_rotation = 0;
    rebuildCaption();
    showColumn();
}

void Camera_Screen::onAcceleration(double x)
{
    if (!m_listening) return;
    const int v = int(std::lround(x * 10));
    const double iconTurn = v > 5 ? 90 : 0;
    statusbar->abort->setRotation(iconTurn);
    statusbar->photo->setRotation(iconTurn);
    statusbar->sun->setRotation(iconTurn);
    statusbar->share->setRotation(iconTurn);
    if (m_orientationFromSensor) return;
    m_orientationFromSensor = true;
    sun_rotation = v > 5 ? 90 : 0;
    rebuildCaption();
}

void Camera_Screen::showColumn()
{
    if (!m_listening) return;
    Tween::killTweensOf(statusbar);
    Tween::to(statusbar, kColumnSlide, {.x = columnShownX});
    restartIdle();
}

void Camera_Screen::restartIdle()
{
    if (m_idle) m_idle->stop();
    m_idle = Tween::delay(this, kIdleMs, [this] {
        m_idle = nullptr;
        if (!m_listening) return;
        Tween::killTweensOf(statusbar);
        Tween::to(statusbar, kColumnSlide, {.x = columnHiddenX});
    });
}

void Camera_Screen::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    // The wheel works wherever the pointer is, as a pinch anywhere would.
    if (m_listening && holder && holder->gesturesEnabled()) {
        const QPoint delta = event->orientation() == Qt::Horizontal ? QPoint(event->delta(), 0)
                                                                    : QPoint(0, event->delta());
        holder->wheel(delta, event->modifiers());
        event->accept();
        return;
    }
    event->ignore();
}

void Camera_Screen::onConfirm()
{
    // Only a shown picture is stored; once storing has begun, neither a
    // second confirm nor a cancel is taken.
    if (m_phase != Phase::Editing || !holder || !holder->isLoaded()) return;
    m_phase = Phase::Storing;
    if (m_idle) m_idle->stop();
    holder->setGesturesEnabled(false);

    band = new Myshrinkingtext;
    band->setY(kBandY);
    addChild(band);
    controlLayer->setVisible(false);
    balloon = new My_balloon;
    balloon->setPos(kSplashX, kSplashStartY);
    addChild(balloon);
    // The encoding holds up the UI thread, so it starts only once the band
    // and the splash are on the screen.
    Tween::to(balloon, kSplashDrop, {.y = kSplashY}, Tween::defaultEase(), [this] { store(); });
}

bool Camera_Screen::canAttach(QString *message) const
{
    const QList<PositionVO> &list = AppVars::positionarr;
    if (AppVars::comes_from_search) {
        if (AppVars::foto_index < 0 || AppVars::foto_index >= list.size()) {
            *message = Lang::own("position_gone", "This position is no longer in the list.");
            return false;
        }
        return true;
    }
    const bool noAddress = AppVars::adresse == Lang::no_local_query;
    const QString lat4 = PositionFormat::fourDecimals(AppVars::letztlat);
    const QString lon4 = PositionFormat::fourDecimals(AppVars::letztlon);
    qsizetype staying = 0;
    qint64 stayingBytes = 0;
    for (const PositionVO &r : list) {
        const bool same = noAddress ? PositionFormat::fourDecimals(r.letztlat) == lat4 &&
                                          PositionFormat::fourDecimals(r.letztlon) == lon4
                                    : r.adresse == AppVars::adresse;
        if (same) continue;
        ++staying;
        stayingBytes += StoreLimits::storedBytes(r);
    }
    // The photo's path is not known before it is taken: room for the
    // longest is held back.
    if (!StoreLimits::roomFor(staying, stayingBytes, AppVars::positionVO,
                              StoreLimits::maxTextBytes)) {
        *message = StoreLimits::listFullText();
        return false;
    }
    return true;
}

void Camera_Screen::store()
{
    // The screen may have left the stage while the splash dropped (a geo:
    // link or an import switches screens): there is nothing left to render.
    if (!scene() || m_phase != Phase::Storing) return;
    const bool landscape = sun_rotation == AppVars::img_rotation;
    Bildholer::deleteTemp();

    const auto backToEditing = [this](const QString &message) {
        if (band) band->setVisible(false);
        if (balloon) balloon->setVisible(false);
        controlLayer->setVisible(true);
        m_phase = Phase::Editing;
        if (holder) holder->setGesturesEnabled(true);
        showColumn();
        showMessage(message);
    };

    QString refused;
    if (!canAttach(&refused)) {
        qCDebug(lcCamera) << "photo not attached:" << refused;
        return backToEditing(refused);
    }

    // Only the picture and the caption go into the photo.
    band->setVisible(false);
    balloon->setVisible(false);
    const QImage canvas = renderPhoto(*scene(), landscape);
    const QByteArray jpeg = PhotoFile::encode(canvas);
    QString why;
    const QString path = PhotoFile::write(jpeg, OwnFiles::photoFolder(),
                                          PhotoFile::baseName(QDateTime::currentDateTime()), &why);
    if (path.isEmpty()) {
        qCDebug(lcCamera) << "photo not written:" << why;
        return backToEditing(PhotoFile::writeFailedText(why));
    }
    endListeners();
    // The photo reaches the store at once; the user then sees it a moment,
    // as it was stored, before the list comes.
    attach(QUrl::fromLocalFile(path).toString());
    showComposed(path, landscape);
    Tween::delay(this, composedMs, [] { Main::ms()->switchTo(Screen::SavedPositions_Screen); });
}

void Camera_Screen::showComposed(const QString &path, bool landscape)
{
    pictureLayer->setVisible(false);
    captionLayer->setVisible(false);
    composed = new Picture;
    composed->setAnchor(Picture::Anchor::Centre);
    if (!composed->load(path)) qCDebug(lcCamera) << "the stored photo cannot be shown:" << path;
    composed->setSize(landscape ? QSizeF(kScreenH, kScreenW) : QSizeF(kScreenW, kScreenH));
    composed->setPos(kScreenW / 2, kScreenH / 2);
    // A landscape photo is the screen turned a quarter counter-clockwise:
    // turned back, it stands where it was composed.
    composed->setRotation(landscape ? 90 : 0);
    addChild(composed);
}

void Camera_Screen::attach(const QString &url)
{
    AppVars::changePositions([&](QList<PositionVO> &list, PositionVO &current) {
        if (AppVars::comes_from_search) {
            list[AppVars::foto_index].url = url;
            return true;
        }
        const bool noAddress = AppVars::adresse == Lang::no_local_query;
        const QString lat4 = PositionFormat::fourDecimals(AppVars::letztlat);
        const QString lon4 = PositionFormat::fourDecimals(AppVars::letztlon);
        QStringList photos;
        for (qsizetype i = 0; i < list.size();) {
            const PositionVO &r = list.at(i);
            const bool same = noAddress ? PositionFormat::fourDecimals(r.letztlat) == lat4 &&
                                              PositionFormat::fourDecimals(r.letztlon) == lon4
                                        : r.adresse == AppVars::adresse;
            if (!same) {
                ++i;
                continue;
            }
            if (!r.url.isEmpty()) photos.append(r.url);
            list.removeAt(i);
        }
        // A photo another remaining entry still shows is kept.
        for (const PositionVO &r : std::as_const(list))
            photos.removeAll(r.url);
        // ... and so is one that the background or another record names
        // under another spelling.
        photos.removeIf([&](const QString &photo) {
            return ForeignPaths::isStillNamed(photo, list, AppVars::backgroundurl,
                                              AppVars::background_array_own);
        });
        for (const QString &photo : std::as_const(photos))
            Tasks::run(Tasks::Queue::Files, [photo] { OwnFiles::deletePicture(photo); });
        current.url = url;
        StoreLimits::prependPosition(list, current);
        return true;
    });
    m_phase = Phase::Leaving;
}

void Camera_Screen::on_Cancel_Click()
{
    if (m_phase == Phase::Storing || m_phase == Phase::Leaving) return;
    m_phase = Phase::Leaving;
    endListeners();
    Tween::killTweensOf(statusbar);
    Tween::to(statusbar, kFade, {.x = columnHiddenX});
    Tween::to(pictureLayer, kFade, {.alpha = 0});
    Tween::to(captionLayer, kFade, {.alpha = 0});
    Tween::to(controlLayer, kFade, {.alpha = 0}, Tween::defaultEase(), [this] {
        removeChild(pictureLayer);
        removeChild(captionLayer);
        removeChild(controlLayer);
        pictureLayer->deleteLater();
        captionLayer->deleteLater();
        controlLayer->deleteLater();
        Bildholer::deleteTemp();
        Main::ms()->switchTo(AppVars::comes_from_search ? Screen::SavedPositions_Screen
                                                        : Screen::Position_Screen);
    });
}

QImage Camera_Screen::renderPhoto(QGraphicsScene &scene, bool landscape)
{
    QImage canvas(landscape ? QSize(800, 480) : QSize(480, 800), QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (landscape) {
        // A quarter turn counter-clockwise: (x, y) lands at (y, 480 − x).
        p.translate(0, kScreenW);
        p.rotate(-90);
    }
    const QRectF area(0, 0, kScreenW, kScreenH);
    scene.render(&p, area, area, Qt::IgnoreAspectRatio);
    p.end();
    return canvas;
}

template <> BaseScreen *makeScreen<Screen::Camera_Screen>()
{
    return new Camera_Screen;
}
