#include "Main.h"

#include "Items/Alerts/Alert_Policy.h"
#include "Screens/BaseScreen.h"
#include "Screens/MainScreen_handler.h"
#include "access/Accessible.h"
#include "app/Settings.h"
#include "display/Stage.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/Messages.h"
#include "eigeneKlasse/MyPush.h"
#include "eigeneKlasse/Ticker.h"
#include "platform/Platform.h"
#include "platform/UiFacilities.h"
#include "speech/Speech.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QUrl>
#include <QWindow>

Q_LOGGING_CATEGORY(lcMain, "pinvale.main")

namespace {
Main *g_main = nullptr;

const QString kPolicyMessage = QStringLiteral(
    "We use Google Analytics and Google Admob in this app.\n\n"
    "Google uses device IDs, to personalize content and ads and to analyze traffic to our app.");
} // namespace

Main::Main()
{
    g_main = this;
    // The camera, the gallery and the voice are the user interface's: the
    // layers below reach them through the platform's interfaces.
    platform::installUiFacilities();
    // The manager and the tick source exist before the root object's start-up.
    if (!ms()) new MainScreen_handler;
    ticker();

    // 1. Start-up runs when the root object is on the stage (onAddedToStage).
    // 2. The app ends only through its exit procedure or when the system ends
    // it; on a desktop, closing the window is the system ending it.
    QGuiApplication::setQuitOnLastWindowClosed(true);
    // 3. The screen stays awake for the whole run.
    platform::Platform::device().setKeepAwake(true);
    // 4. Key presses and activation at application level.
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s == Qt::ApplicationActive)
            on_native_Activate();
        else
            on_native_Deactivate();
    });
    // 5. The run mode: exactly "Windows 10" is the desktop trial.
    QString os = Settings::value("OS_NAME");
    if (os.isEmpty()) os = platform::Platform::device().osName();
    AppVars::setMode(os == QLatin1String("Windows 10") ? AppVars::Mode::Web
                                                       : AppVars::Mode::Mobile);
}

Main::~Main()
{
    if (g_main == this) g_main = nullptr;
    qApp->removeEventFilter(this);
    platform::Platform::device().setKeepAwake(false);
    // The manager is a child of the root once start-up has run.
    if (ms() && !ms()->parentItem()) delete ms();
}

MainScreen_handler *Main::ms()
{
    return MainScreen_handler::s_running;
}
Ticker *Main::ticker()
{
    return Ticker::getInstance();
}
Main *Main::instance()
{
    return g_main;
}

Stage *Main::stage() const
{
    if (!scene() || scene()->views().isEmpty()) return nullptr;
    return qobject_cast<Stage *>(scene()->views().constFirst());
}

void Main::onAddedToStage()
{
    if (!m_started) {
        m_started = true;
        if (Stage *s = stage()) Accessible::install(s);
        onAdd();
    }
}

void Main::onAdd()
{
    // 1. The stage stretches the design area exactly (Stage does it).
    // 2. The state: font, background listener, built-in pictures, restore.
    AppVars::start();
    m_stateRestored = true;
    // The positions of a store read ahead are read once the first frame is
    // out, while the request screen waits for a reading.
    afterFirstFrame(this, [] { AppVars::readPositionsAhead(); });
    // The tour belongs to the run in which the start count becomes 1. A later
    // run starts with a count of 1 or more from the store, and its first
    // screen may switch before the count is raised (no network, for one):
    // that run must not take itself for the first.
    if (AppVars::startcounter > 0) AppVars::endFirstStart();
    // 3. Version number of the package.
    AppVars::setVersion(platform::Platform::device().versionNumber());
    // 4. Device services and the network type. Nothing on the first frame
    // depends on them, and loading the device services takes a few
    // milliseconds, so they follow it.
    afterFirstFrame(this, [this] { followNetwork(); });
    // 5. Language and display name.
    AppVars::set_languages();
    // 6. Analytics: offered only where the platform has it; nothing to set up otherwise.
    if (!platform::Platform::analytics().isSupported())
        qCDebug(lcMain) << "analytics not supported";
    // 7. Speech probe. Any failure of the native side leaves speech input
    // off for the whole run.
    platform::Platform::configureSpeechCommand(Settings::value("SPEECH_COMMAND"));
    try {
        AppVars::setSpeechUsable(AppVars::spu()->speech_is_Supported());
    } catch (const platform::NativeError &e) {
        qCDebug(lcMain) << "speech probe failed:" << e.what();
        AppVars::setSpeechUsable(false);
    }
    if (!AppVars::spu_geht) qCDebug(lcMain) << "Speech nicht unterstützt";
    // 8. Push registration.
    MyPush::init();
    // 9. The screen manager and its first screen.
    addChild(ms());
    ms()->activate();
    // 10. The privacy notice on the very first start.
    if (AppVars::startcounter == 0) {
        m_policy = new Alert_Policy;
        m_policy->message = kPolicyMessage;
        connect(m_policy, &Alert_Policy::on_OK_Click, this, &Main::onPolicy_OK);
        connect(m_policy, &Alert_Policy::on_More_Info_Click, this, &Main::on_Policy_moreInfo);
        addChild(m_policy); // above the manager and all its dialogs
        return;
    }
    onAddweiter();
}

void Main::onAddweiter()
{
    AppVars::countStart();
    ticker()->start();
    // The new count goes to the store once the first frame is on the screen
    // and the positions read ahead are in: a write takes the whole state, and
    // waiting for those positions on the UI thread would hold up the frames
    // and the taps of the first screen for as long as they take to read (a
    // tenth of a second and more with thousands). Ending before that writes
    // it as well (saveBeforeEnd), and nothing else changes the store in between.
    afterFirstFrame(this,
                    [this] { AppVars::whenPositionsRead(this, [] { AppVars::speicherSO(); }); });
}

void Main::afterFirstFrame(QObject *context, std::function<void()> work)
{
    Main *m = instance();
    Stage *s = m ? m->stage() : nullptr;
    if (!s || s->hasShownFirstFrame()) {
        work();
        return;
    }
    connect(s, &Stage::firstFrameShown, context, std::move(work), Qt::SingleShotConnection);
}

void Main::onPolicy_OK()
{
    m_policy = nullptr;
    onAddweiter();
}

QString Main::partnerPrivacyUrl(const QString &code)
{
    return QStringLiteral("https://www.google.com/intl/") + code +
           QStringLiteral("/policies/privacy/partners/");
}

void Main::on_Policy_moreInfo()
{
    m_policy = nullptr;
    platform::Platform::opener().openUrl(QUrl(partnerPrivacyUrl(AppVars::current_Language)));
    onAddweiter();
}

void Main::onNativeKeydown()
{
    // The screen in front decides: dialogs of its own first, then its way
    // back; on the main screens that is the exit procedure. Dialogs that are
    // not a screen's (messages, the privacy notice, the rating prompt) are
    // not asked. Before the first screen is built the key does what it does on
    // the request screen, which comes first.
    if (BaseScreen *front = ms()->currentScreen())
        front->onBackKey();
    else
        Messages::exit_Screen();
}

void Main::on_native_Activate()
{
    if (Stage *s = stage()) s->setHighQuality(true);
}

void Main::on_native_Deactivate()
{
    if (Stage *s = stage()) s->setHighQuality(false);
    // A phone may end a background app without notice: whatever is only in
    // memory goes to the store now, as it does before an orderly end.
    saveBeforeEnd();
}

void Main::onNetworkChanged()
{
    AppVars::checkNetwork();
}

void Main::followNetwork()
{
    auto &net = platform::Platform::network();
    if (net.available())
        connect(&net, &platform::Network::reachabilityChanged, this, &Main::onNetworkChanged,
                Qt::UniqueConnection);
    else
        qCDebug(lcMain) << "device services unavailable: reachability changes are not followed";
    AppVars::checkNetwork();
}

void Main::saveBeforeEnd()
{
    // Only a state that was restored in this run may be written back: writing
    // the defaults over a store that was never read would lose it.
    if (m_stateRestored) AppVars::speicherSO();
    // Whatever was handed to the store's file thread is on disk before the
    // app may end (or be ended without notice in the background).
    AppVars::flushStore();
}

bool Main::isOwnWindow(const QObject *watched) const
{
    const QGraphicsScene *sc = scene();
    if (!sc) return false;
    const auto views = sc->views();
    for (const QGraphicsView *v : views) {
        const QWidget *top = v->window();
        if (const auto *w = qobject_cast<const QWidget *>(watched)) {
            if (w->window() == top) return true;
        } else if (const auto *win = qobject_cast<const QWindow *>(watched)) {
            if (win == top->windowHandle()) return true;
        }
    }
    return false;
}

bool Main::eventFilter(QObject *watched, QEvent *event)
{
    // Only the app's own window has a back key. The keys of other windows (the
    // gallery's file dialog, the camera's window) are theirs: Escape closes
    // the dialog it was pressed in and does not also leave the screen below.
    if (event->type() == QEvent::KeyPress && isOwnWindow(watched)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Back || key->key() == Qt::Key_Escape) {
            // Every press is consumed: the default action would leave the app.
            if (!key->isAutoRepeat()) onNativeKeydown();
            return true;
        }
    }
    return DisplayObject::eventFilter(watched, event);
}
