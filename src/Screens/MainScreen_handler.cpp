#include "Screens/MainScreen_handler.h"

#include "Items/Alerts/Alert_OK.h"
#include "Items/Alerts/Alert_Search.h"
#include "Items/Alerts/Alert_Yes.h"
#include "Screens/Overlays/Darken_Screen.h"
#include "Screens/Overlays/Status_Screen.h"
#include "Screens/Overlays/Werbung_O_Screen.h"
#include "Screens/Places_Screen.h"
#include "Sprache/Lang.h"
#include "access/Accessible.h"
#include "display/Picture.h"
#include "display/Stage.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/PictureLoader.h"
#include "myItems/Micropic.h"
#include "myItems/Notipic.h"
#include "platform/Platform.h"
#include "platform/WindowFront.h"
#include "speech/Speech.h"

#include <QApplication>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

#include <iterator>

Q_LOGGING_CATEGORY(lcScreens, "pinvale.screens")

namespace {
// The desktop trial has no recogniser: these stand in for spoken places.
const QString kSpokenTestAddress =
    QStringLiteral("Trinity College, College Green, Dublin 2, Ireland");
const QString kSecondSpokenTestAddress =
    QStringLiteral("1 Infinite Loop, Cupertino, CA 95014, USA");
// The microphone's pulse while the recogniser listens: the pulses' 0.8 s each way.
constexpr int kListeningPulseMs = 800;
// The makers of the screen table, in its order: the maker of a screen is
// at the index of its value of Screen.
using ScreenMaker = BaseScreen *(*)();
constexpr ScreenMaker kMakers[] = {
#define PINVALE_SCREEN_MAKER(name) &makeScreen<Screen::name>,
    PINVALE_SCREEN_TABLE(PINVALE_SCREEN_MAKER)
#undef PINVALE_SCREEN_MAKER
};
static_assert(std::size(kMakers) == std::size_t(screenCount));
} // namespace

MainScreen_handler::MainScreen_handler()
{
    s_running = this;
    // The overlays exist from the start; activate() puts them on the stage.
    darken_Screen = new Darken_Screen;
    screenLayer = new DisplayObject;
    werbung_O_Screen = new Werbung_O_Screen;
    status_Screen = new Status_Screen;
    pictureLoader = new PictureLoader(this);
    noti = new Notipic;
    micro = new Micropic;
    Lang::onAppNameChanged = [this] { werbung_O_Screen->setnewAppName(); };
}

MainScreen_handler::~MainScreen_handler()
{
    if (s_running == this) {
        s_running = nullptr;
        Lang::onAppNameChanged = nullptr;
    }
    // Overlays that never reached the stage are not children yet.
    if (!m_activated) {
        delete darken_Screen;
        delete screenLayer;
        delete werbung_O_Screen;
        delete status_Screen;
        delete noti;
        delete micro;
    }
}

void MainScreen_handler::activate()
{
    if (m_activated) return;
    m_activated = true;

    darken_Screen->setAlpha(AppVars::darken);
    addChild(darken_Screen);
    if (Stage *stage = scene() ? qobject_cast<Stage *>(scene()->views().value(0)) : nullptr) {
        stage->setBackdrop([this] {
            return QList<QGraphicsItem *>{background_holder, darken_Screen};
        });
        connect(stage, &Stage::visibleSceneRectChanged, this, &MainScreen_handler::fitBackdrop);
    }
    pictureLoader->loadIMG(); // puts background_holder below the darkening

    addChild(screenLayer);
    addChild(werbung_O_Screen);
    addChild(status_Screen);

    noti->setPos(-50, 60);
    noti->setVisible(false);
    addChild(noti);
    connect(noti, &DisplayObject::clicked, this, &MainScreen_handler::on_Noti_Btn_Click);

    micro->setPos(410, 10);
    micro->setVisible(false);
    addChild(micro);
    connect(micro, &DisplayObject::clicked, this, &MainScreen_handler::on_Micro_Click);

    if (AppVars::spu_geht) {
        connect(AppVars::spu(), &Speech::SPEECH_Voice_recognized, this,
                [this](const SPEECH_Event &e) { onSpeechRecognized(e.message); });
        connect(AppVars::spu(), &Speech::SPEECH_Voice_not_recognized, this,
                &MainScreen_handler::onSpeechNotRecognized);
    }

    // The first screen is built without switchTo: active_Screen already names
    // it and the microphone stays hidden.
    screenLayer->addChild(build(Screen::Request_Screen));
}

void MainScreen_handler::fitBackdrop()
{
    const Stage *stage = scene() ? qobject_cast<Stage *>(scene()->views().value(0)) : nullptr;
    const QTransform t = stage ? stage->backdropTransform() : QTransform();
    if (background_holder) background_holder->setTransform(t);
    if (darken_Screen) darken_Screen->setTransform(t);
}

void MainScreen_handler::switchTo(Screen screen)
{
    active_Screen = screen;
    // Every screen but the first shows, sends or changes the saved positions.
    if (screen != Screen::Request_Screen) AppVars::awaitPositions();

    micro->setVisible(AppVars::spu_geht && screen != Screen::Places_Screen &&
                      screen != Screen::Request_Screen);

    if (DisplayObject *old = currentScreen()) screenLayer->discardChild(old);

    if (platform::Platform::analytics().isSupported())
        platform::Platform::analytics().screenView(AppVars::filename + QLatin1Char(' ') +
                                                   screenName(screen));

    Screen toBuild = screen;
    // The first run after installation shows the feature tour in place of the
    // home screen.
    if (screen == Screen::Position_Screen && AppVars::startcounter == 1 && AppVars::firstStart) {
        toBuild = Screen::Tutorial_Screen;
        active_Screen = toBuild;
    }
    screenLayer->addChild(build(toBuild));
    Accessible::screenChanged(scene() ? qobject_cast<Stage *>(scene()->views().value(0)) : nullptr);
}

BaseScreen *MainScreen_handler::build(Screen screen)
{
    Q_ASSERT(std::size_t(screen) < std::size(kMakers));
    m_current = kMakers[std::size_t(screen)]();
    return m_current;
}

void MainScreen_handler::entferneWindows()
{
    const auto kids = displayChildren();
    for (DisplayObject *child : kids) {
        if (qobject_cast<Alert_OK *>(child) || qobject_cast<Alert_Yes *>(child))
            discardChild(child);
    }
    emit on_windows_entfernt();
}

void MainScreen_handler::on_Noti_Btn_Click()
{
    auto *alert = new Alert_OK;
    alert->message = Lang::server_choose;
    addChild(alert);
}

void MainScreen_handler::on_Micro_Click()
{
    if (AppVars::mode == AppVars::Mode::Web) {
        if (active_Screen != Screen::Places_Screen) {
            AppVars::handOverSpokenPlace(true, kSpokenTestAddress);
            switchTo(Screen::Places_Screen);
        } else {
            AppVars::handOverSpokenPlace(false, kSecondSpokenTestAddress);
            intoSearchDialog(kSecondSpokenTestAddress);
        }
        return;
    }
    if (AppVars::spu_geht) {
        // One recognition at a time: the answer to the running one is still
        // to come, and a second start would only be refused.
        if (m_listening) return;
        try {
            AppVars::spu()->init(Lang::wich_place);
            listeningStarted();
            AppVars::spu()->listen();
        } catch (const platform::NativeError &e) {
            // The user may press the microphone again.
            qCDebug(lcScreens) << "speech input failed:" << e.what();
            m_listening = true; // so that the end below always shows
            listeningEnded(notStartedText());
        }
    }
}

QString MainScreen_handler::listeningText()
{
    return Lang::own("speech_listening", "Listening… say a place");
}

QString MainScreen_handler::notRecognisedText()
{
    return Lang::own("speech_not_recognised", "Nothing recognised — press the microphone again");
}

QString MainScreen_handler::notStartedText()
{
    // The user can do the same as after an answer without a phrase: press again.
    return notRecognisedText();
}

void MainScreen_handler::tellShared(bool handedOver)
{
    // A mail program that took the text shows it in its own window.
    MainScreen_handler *ms = s_running;
    if (handedOver || !ms || !ms->status_Screen) return;
    ms->status_Screen->set_Status(
        Lang::own("share_text_no_mail", "No mail program found — the text is on the clipboard"));
}

void MainScreen_handler::listeningStarted()
{
    // The recogniser may listen for up to half a minute without showing
    // anything of its own (on a desktop it is a program in the background):
    // the microphone pulses and the status line says that it listens.
    m_listening = true;
    m_statusBeforeListening = status_Screen->text();
    status_Screen->set_Status(listeningText());
    // The icon is white, which a tint cannot change: it fades and comes back.
    auto *pulse = new QSequentialAnimationGroup(micro->bg);
    for (double to : {0.3, 1.0}) {
        auto *fade = new QPropertyAnimation(micro->bg, "opacity", pulse);
        fade->setDuration(kListeningPulseMs);
        fade->setEndValue(to);
        fade->setEasingCurve(QEasingCurve::InOutQuad);
        pulse->addAnimation(fade);
    }
    pulse->setLoopCount(-1);
    pulse->start(QAbstractAnimation::DeleteWhenStopped);
    m_listeningPulse = pulse;
}

void MainScreen_handler::listeningEnded(const QString &status)
{
    if (!m_listening) return;
    m_listening = false;
    if (m_listeningPulse) m_listeningPulse->stop();
    micro->bg->setOpacity(1);
    if (!status.isEmpty())
        status_Screen->set_Status(status);
    else if (status_Screen->text() == listeningText())
        // The screen's own text comes back, unless the screen has set another meanwhile.
        status_Screen->set_Status(m_statusBeforeListening);
}

void MainScreen_handler::onSpeechRecognized(const QString &text)
{
    listeningEnded();
    if (active_Screen != Screen::Places_Screen) {
        AppVars::handOverSpokenPlace(true, text);
        switchTo(Screen::Places_Screen);
    } else {
        AppVars::handOverSpokenPlace(false, text);
        intoSearchDialog(text);
    }
}

void MainScreen_handler::intoSearchDialog(const QString &text)
{
    // The user may still change the phrase before confirming it.
    Places_Screen *places = current<Places_Screen>();
    if (places && places->alertsearch_is_shown && places->alert_search)
        places->alert_search->mt->setText(text);
    else
        qCDebug(lcScreens) << "a phrase for the place search, but its dialog is not open";
}

void MainScreen_handler::onSpeechNotRecognized()
{
    qCDebug(lcScreens) << "speech not recognised";
    // The user sees that listening has ended and may press the microphone again.
    listeningEnded(notRecognisedText());
}

bool MainScreen_handler::hasScreen() const
{
    return currentScreen() != nullptr;
}

void MainScreen_handler::showMessage(const QString &text)
{
    auto *alert = new Alert_OK;
    alert->message = text;
    addChild(alert);
}

void MainScreen_handler::reloadBackground()
{
    pictureLoader->loadIMG();
}

QMetaObject::Connection MainScreen_handler::whenBackgroundShown(QObject *context,
                                                                std::function<void()> then)
{
    return connect(pictureLoader, &PictureLoader::on_Bild_geladen, context, std::move(then),
                   Qt::SingleShotConnection);
}

void MainScreen_handler::savedPositionsChanged()
{
    if (active_Screen == Screen::SavedPositions_Screen && currentScreen())
        switchTo(Screen::SavedPositions_Screen);
}

void MainScreen_handler::showRequestScreen()
{
    entferneWindows();
    switchTo(Screen::Request_Screen);
}

void MainScreen_handler::showPlaceSearch()
{
    entferneWindows();
    switchTo(Screen::Places_Screen);
}

bool MainScreen_handler::bringWindowToFront(const QByteArray &token)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (qobject_cast<Stage *>(w)) {
            platform::bringToFront(w, token);
            return true;
        }
    }
    return false;
}
