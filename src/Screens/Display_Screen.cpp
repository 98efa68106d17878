/*
 * Builds the display settings page and turns input on it into a darkening value and a choice of
 * background picture. Dragging and keys both end in showDarken(), which updates the bar, the
 * overlay and the text, and then in AppVars::setDarken(). A drag only records the pointer in the
 * event filter; onTick() applies it. The controls start outside the 480 × 800 area and slide in,
 * and leave() slides them out again before the screen is switched. From then on m_leaving turns
 * away further navigation and slider keys.
 */
#include "Screens/Display_Screen.h"

#include "Items/Alerts/Alert_OK.h"
#include "Items/Alerts/Alert_Yes.h"
#include "Main.h"
#include "MyGraphics/MyDarken.h"
#include "MyGraphics/MyLargeButton.h"
#include "MyGraphics/MyMediumButton.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Overlays/Darken_Screen.h"
#include "Screens/Overlays/Listholder_Galerie.h"
#include "Screens/Overlays/Status_Screen.h"
#include "Sprache/Lang.h"
#include "access/Keyboard.h"
#include "display/Tween.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/Bildholer.h"
#include "eigeneKlasse/PictureLoader.h"
#include "eigeneKlasse/Ticker.h"
#include "myFields/MyTextfield.h"
#include "myItems/Notipic.h"
#include "pictures/OwnBackground.h"
#include "platform/Platform.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QTransform>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcDisplayScreen, "pinvale.displayscreen")

namespace {
// Resting columns and parking places in the 480 × 800 design area: x = -240 and x = 480 put a
// button beside the screen, y = 900 below it.
constexpr double kLeftX = 0, kRightX = 240, kFromLeft = -240, kFromRight = 480, kBelow = 900;
constexpr double kBadgeX = 20, kBadgeOutX = -70;
constexpr double kSliderH = 50;

// The alert is added to the main screen handler, not to this screen, so it is no child of the page
// that raised it.
void showMessage(const QString &text)
{
    auto *a = new Alert_OK;
    a->message = text;
    Main::ms()->addChild(a);
}

} // namespace

Display_Screen::Display_Screen() = default;
Display_Screen::~Display_Screen() = default;

// Maps the track from 20 to 450 onto 0..1: x = 235 gives 215 / 430 = 0.5. The left end itself
// already yields -1, so dragging gets close to 0 but does not reach it, while x = 450 gives
// exactly 1.
double Display_Screen::sliderValue(double x)
{
    if (x - sliderLeft <= 0) return -1;
    const double v = (x - sliderLeft) / sliderWidth;
    return v <= 1 ? v : -1;
}

QString Display_Screen::percentText(double v)
{
    return QString::number(std::lround(v * 100)) + QStringLiteral(" %");
}

double Display_Screen::steppedValue(double v, int steps)
{
    const double on = std::round(v / keyStep) + steps;
    return std::clamp(on * keyStep, 0.0, 1.0);
}

// The button's label is the only record of the strip's state, so openStrip() and closeStrip() must
// keep setting it. The null check covers calls before the buttons exist.
bool Display_Screen::stripOpen() const
{
    return pictureBtn && pictureBtn->text() == Lang::back;
}

void Display_Screen::onAddedToStage()
{
    MainScreen_handler *ms = Main::ms();
    ms->status_Screen->set_Status(Lang::design);

    resetBtn = new MyMediumButton;
    resetBtn->setText(Lang::reset);
    resetBtn->setPos(kFromLeft, topRowY);
    addChild(resetBtn);
    connect(resetBtn, &DisplayObject::clicked, this, &Display_Screen::onReset);

    pictureBtn = new MyMediumButton;
    pictureBtn->setText(Lang::picture);
    pictureBtn->setPos(kFromRight, topRowY);
    addChild(pictureBtn);
    connect(pictureBtn, &DisplayObject::clicked, this, &Display_Screen::onPicture);

    morePicsBtn = new MyMediumButton;
    morePicsBtn->setText(Lang::more_pics);
    morePicsBtn->set_text_color(QColor(AppVars::yellow));
    morePicsBtn->setPos(kFromLeft, lowerRowY);
    addChild(morePicsBtn);
    connect(morePicsBtn, &DisplayObject::clicked, this, &Display_Screen::onMorePictures);

    deviceBtn = new MyMediumButton;
    deviceBtn->setText(Lang::device);
    deviceBtn->set_text_color(QColor(AppVars::yellow));
    deviceBtn->setPos(kFromRight, lowerRowY);
    addChild(deviceBtn);
    connect(deviceBtn, &DisplayObject::clicked, this, &Display_Screen::onDevice);

    // The two buttons that lead to more pictures are the ones to try.
    Tween::pulse(pictureBtn->bg, QColor(AppVars::yellow), 1.0, 800);
    Tween::pulse(morePicsBtn->bg, QColor(AppVars::yellow), 1.0, 800);

    slider = new DisplayObject;
    slider->setPos(0, kBelow);
    slider->setHitArea(QRectF(0, 0, 480, kSliderH));
    auto *track = new MyDarken;
    track->setSize(sliderWidth, kSliderH);
    track->setPos(sliderLeft, 0);
    track->setAlpha(0.3);
    slider->addChild(track);
    sliderBar = new MyDarken;
    sliderBar->setSize(sliderWidth, kSliderH);
    sliderBar->setPos(sliderLeft, 0);
    sliderBar->setTintColor(QColor(AppVars::yellow));
    sliderBar->setTintStrength(1);
    sliderBar->setAlpha(0.6);
    slider->addChild(sliderBar);
    sliderText = new MyTextfield;
    sliderText->setFontsize(30);
    sliderText->setWidth(480);
    sliderText->setFontcolor(QColor(AppVars::white));
    sliderText->setPos(0, (kSliderH - 30) / 2);
    slider->addChild(sliderText);
    addChild(slider);
    // Qt accepts a scene event filter only between items of the same scene, so the slider has to
    // be added first.
    slider->installSceneEventFilter(this);
    // A tap sets the darkening where it lands; the keyboard and the reader reach the slider too.
    slider->setActsOnPress(true);
    Keyboard::giveKeys(slider, [this](const QKeyEvent &e) { return onSliderKey(e.key()); });
    // Needs sliderBar and sliderText to exist. Starting from the overlay's current alpha makes the
    // slider agree with what is on screen.
    showDarken(ms->darken_Screen->alpha());

    backBtn = new MyLargeButton(Lang::back, AppVars::green);
    backBtn->setPos(0, kBelow);
    addChild(backBtn);
    connect(backBtn, &DisplayObject::clicked, this, &Display_Screen::on_Back_Click);

    ms->noti->setVisible(true);
    Tween::to(ms->noti, slideMs, {.x = kBadgeX});

    Tween::to(backBtn, slideMs, {.y = backY});
    Tween::to(slider, slideMs, {.y = sliderY});
    Tween::to(pictureBtn, slideMs, {.x = kRightX});
    Tween::to(resetBtn, slideMs, {.x = kLeftX}, Tween::defaultEase(), [this] {
        // One gallery per stay on stage; onRemovedFromStage() sets the pointer back to null.
        if (galerie) return;
        // Built above the screen, out of sight, once the screen stands.
        galerie = new Listholder_Galerie;
        galerie->setPos(10, stripHiddenY);
        addChild(galerie);
        galerie->activate();
        connect(galerie, &Listholder_Galerie::on_bg_selected, this, [this] {
            AppVars::resetPlacement();
            closeStrip();
        });
    });

    connect(Main::ticker(), &Ticker::tick, this, &Display_Screen::onTick);
}

void Display_Screen::onRemovedFromStage()
{
    disconnect(Main::ticker(), &Ticker::tick, this, &Display_Screen::onTick);
    if (MainScreen_handler *ms = Main::ms()) ms->noti->setVisible(false);
    if (galerie) {
        discardChild(galerie);
        galerie = nullptr;
    }
}

// Returns false in every case, so the slider still receives its own events. Losing the mouse grab
// without a release ends the drag too, but applies no last position.
bool Display_Screen::sceneEventFilter(QGraphicsItem *watched, QEvent *event)
{
    if (watched != slider) return false;
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress:
        move = true;
        m_pointerX = static_cast<QGraphicsSceneMouseEvent *>(event)->scenePos().x();
        return false;
    case QEvent::GraphicsSceneMouseMove:
        m_pointerX = static_cast<QGraphicsSceneMouseEvent *>(event)->scenePos().x();
        return false;
    case QEvent::GraphicsSceneMouseRelease:
    case QEvent::UngrabMouse:
        if (move && event->type() == QEvent::GraphicsSceneMouseRelease) {
            // Where the finger was let go counts as a last frame.
            m_pointerX = static_cast<QGraphicsSceneMouseEvent *>(event)->scenePos().x();
            onTick();
        }
        move = false;
        return false;
    default:
        return false;
    }
}

// Off the track the last valid value stays: pulling past the left end does not jump to 0.
void Display_Screen::onTick()
{
    if (!move) return;
    const double v = sliderValue(m_pointerX);
    if (v < 0) return;
    showDarken(v);
    AppVars::setDarken(v);
}

bool Display_Screen::onSliderKey(int key)
{
    // Left and Right, as the slider lies; Up and Down go on through the controls.
    int steps = 0;
    if (key == Qt::Key_Left || key == Qt::Key_Minus) steps = -1;
    if (key == Qt::Key_Right || key == Qt::Key_Plus || key == Qt::Key_Equal) steps = 1;
    // The range has 20 steps of 0.05, so 100 steps reach either end from anywhere and the clamp
    // does the rest.
    if (key == Qt::Key_Home) steps = -100;
    if (key == Qt::Key_End) steps = 100;
    if (steps == 0 || m_leaving) return false;
    // What a drag to that place leaves: the slider, the darkening shown and the setting.
    const double v = steppedValue(Main::ms()->darken_Screen->alpha(), steps);
    showDarken(v);
    AppVars::setDarken(v);
    return true;
}

// Scaling works from the bar's own origin, so its left edge stays put: 0.5 leaves 215 of 430
// units. The setting is not written here; callers do that themselves.
void Display_Screen::showDarken(double v)
{
    sliderBar->setTransform(QTransform::fromScale(v, 1));
    Main::ms()->darken_Screen->setAlpha(v);
    sliderText->setText(percentText(v));
}

void Display_Screen::onReset()
{
    // Must come first, as the next line reads the darkening it leaves in AppVars.
    AppVars::resetDisplay();
    showDarken(AppVars::darken);
    Main::ms()->pictureLoader->loadIMG();
}

void Display_Screen::onPicture()
{
    if (m_leaving) return;
    if (stripOpen())
        closeStrip();
    else
        openStrip();
}

void Display_Screen::openStrip()
{
    // The gallery is built only when the slide-in ends; until then a tap leaves the label and the
    // buttons as they are.
    if (!galerie) return;
    Tween::to(galerie, slideMs, {.y = stripY});
    Tween::to(deviceBtn, slideMs, {.x = kRightX});
    Tween::to(morePicsBtn, slideMs, {.x = kLeftX});
    pictureBtn->setText(Lang::back);
}

// The label changes at once, so stripOpen() is already false while things still move. `done` runs
// when the slide of morePicsBtn ends.
void Display_Screen::closeStrip(std::function<void()> done)
{
    if (galerie) Tween::to(galerie, slideMs, {.y = stripHiddenY});
    Tween::to(deviceBtn, slideMs, {.x = kFromRight});
    Tween::to(morePicsBtn, slideMs, {.x = kFromLeft}, Tween::defaultEase(), std::move(done));
    pictureBtn->setText(Lang::picture);
}

void Display_Screen::onDevice()
{
    if (m_leaving || (bildholer && bildholer->isBusy())) return;
    // Said before the user picks and places a picture that could not be kept.
    if (!OwnBackground::hasRoom()) {
        showMessage(OwnBackground::fullText());
        return;
    }
    AppVars::resetPlacement();
    closeStrip([this] {
        // Created on the first use and kept, so the two signals are connected once and not again
        // for each pick.
        if (!bildholer) {
            bildholer = new Bildholer(this);
            connect(bildholer, &Bildholer::Bild_geladen, this,
                    [] { Main::ms()->switchTo(Screen::Scale_Screen); });
            connect(bildholer, &Bildholer::Bildfehler, this, [](const QString &why) {
                qCDebug(lcDisplayScreen) << "the picked picture cannot be used:" << why;
                showMessage(QStringLiteral("Picture error"));
            });
        }
        bildholer->holeBild();
    });
}

void Display_Screen::onMorePictures()
{
    // alert_Wifi is a QPointer and turns null when the question is deleted, which allows it to be
    // asked again.
    if (m_leaving || alert_Wifi) return;
    platform::Network &net = platform::Platform::network();
    if (net.available() && !net.reachable()) {
        showMessage(Lang::please_check_internet);
        return;
    }
    // Called before AppVars::network is compared; any value other than "wifi" leads to the
    // question first.
    AppVars::checkNetwork();
    if (AppVars::network != QLatin1String("wifi")) {
        auto *q = new Alert_Yes;
        q->message = QStringLiteral("Wifi is\nrecommended\n\ngo on?");
        alert_Wifi = q;
        connect(q, &Alert_Yes::on_YES_Click, this, [this] { leave(Screen::ImportServer_Screen); });
        Main::ms()->addChild(q);
        return;
    }
    leave(Screen::ImportServer_Screen);
}

void Display_Screen::on_Back_Click()
{
    if (m_leaving) return;
    AppVars::speicherSO();
    leave(Screen::Position_Screen);
}

// The shared way out. Clearing `move` stops onTick() from changing the darkening during the slide,
// and the switch waits for the back button's 500 ms slide so the animation can be seen.
void Display_Screen::leave(Screen target)
{
    if (m_leaving) return;
    m_leaving = true;
    move = false;
    if (stripOpen()) closeStrip();
    Tween::to(Main::ms()->noti, slideMs, {.x = kBadgeOutX});
    Tween::to(slider, slideMs, {.y = kBelow});
    Tween::to(resetBtn, slideMs, {.x = kFromLeft});
    Tween::to(pictureBtn, slideMs, {.x = kFromRight});
    Tween::to(backBtn, slideMs, {.y = kBelow}, Tween::defaultEase(),
              [target] { Main::ms()->switchTo(target); });
}

template <> BaseScreen *makeScreen<Screen::Display_Screen>()
{
    return new Display_Screen;
}
