#include "Screens/Request_Screen.h"

#include "Items/Alerts/Alert_OK.h"
#include "Main.h"
#include "MyGraphics/MyMediumButton.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Overlays/Status_Screen.h"
#include "Screens/TransparentScreen.h"
#include "Sprache/Lang.h"
#include "display/Tween.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/GPS_Request.h"
#include "eigeneKlasse/Ticker.h"
#include "myItems/My_balloon.h"
#include "platform/Platform.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcRequest, "pinvale.request")

Request_Screen::Request_Screen() = default;

Request_Screen::~Request_Screen()
{
    end();
}

void Request_Screen::onAddedToStage()
{
    MainScreen_handler *ms = Main::ms();
    // 1. The whole area takes touches.
    addChild(new TransparentScreen);
    // 2. Status line.
    ms->status_Screen->set_Status(Lang::waitinggps);

    // 3. Hardware check. The network check and what comes after it follow
    // the first frame: asking the device services takes a few milliseconds,
    // and the first frame shows nothing of the rest (the picture and
    // "cancel" start outside the screen).
    if (AppVars::mode == AppVars::Mode::Mobile && !AppVars::linked_position &&
        !platform::Platform::positions().isSupported()) {
        auto *alert = new Alert_OK;
        alert->message = QStringLiteral("Please check GPS");
        ms->addChild(alert);
    }

    Main::afterFirstFrame(this, [this] { checkNetworkAndRequest(); });
}

void Request_Screen::checkNetworkAndRequest()
{
    if (m_ended) return;
    MainScreen_handler *ms = Main::ms();
    // 3. Network check: without a connection the home screen follows at once.
    auto &net = platform::Platform::network();
    if (!net.available()) {
        qCDebug(lcRequest) << "reachability unknown: network check skipped";
    } else if (!net.reachable()) {
        auto *alert = new Alert_OK;
        alert->message = Lang::please_check_internet;
        ms->addChild(alert);
        m_ended = true;
        ms->switchTo(Screen::Position_Screen);
        return;
    }

    // 4. The decorative picture slides in from above.
    thermoani = new My_balloon;
    thermoani->setScale(3);
    thermoani->setPos(90, -300);
    addChild(thermoani);
    Tween::to(thermoani, 500, {.y = 250}, Tween::defaultEase(), [this] {
        tween_ready = true;
        moveOnWhenReady();
    });

    // 5. "cancel" slides in from below.
    ab_btn = new MyMediumButton;
    ab_btn->setText(QStringLiteral("cancel"));
    ab_btn->setPos(120, 800);
    addChild(ab_btn);
    connect(ab_btn, &DisplayObject::clicked, this, &Request_Screen::on_Cancel_Click);
    Tween::to(ab_btn, 500, {.y = 680});

    // 6. The request.
    gpsreq = new GPS_Request(this);
    connect(gpsreq, &GPS_Request::on_alles_geladen, this, &Request_Screen::onGeladen);
    connect(gpsreq, &GPS_Request::statusText, ms->status_Screen, &Status_Screen::set_Status);

    // 7. Web mode and a position from a link ask at once; on a phone the
    // request waits for the first background reading, which it learns of on
    // the frame ticks.
    if (AppVars::mode == AppVars::Mode::Web || AppVars::linked_position)
        startRequest();
    else
        connect(Main::ticker(), &Ticker::tick, this, &Request_Screen::onTick);
}

void Request_Screen::onTick()
{
    if (!AppVars::geo_ok) return;
    disconnect(Main::ticker(), &Ticker::tick, this, &Request_Screen::onTick);
    startRequest();
}

void Request_Screen::startRequest()
{
    if (gpsreq && !m_ended) gpsreq->init();
}

void Request_Screen::onGeladen()
{
    alles_geladen = true;
    moveOnWhenReady();
}

void Request_Screen::moveOnWhenReady()
{
    if (!alles_geladen || !tween_ready || m_leaving || m_ended) return;
    m_leaving = true;
    Tween::to(ab_btn, 500, {.y = 800});
    Tween::to(thermoani, 500, {.y = -300}, Tween::defaultEase(), [this] {
        if (m_ended) return;
        m_ended = true;
        Main::ms()->switchTo(Screen::Position_Screen);
    });
}

void Request_Screen::on_Cancel_Click()
{
    if (m_ended) return;
    end();
    Main::ms()->switchTo(Screen::Position_Screen);
}

void Request_Screen::onRemovedFromStage()
{
    end();
}

void Request_Screen::end()
{
    // Leaving by any road ends the request: no more ticks, no sensor, and a
    // late answer is dropped.
    m_ended = true;
    if (Main::ticker()) disconnect(Main::ticker(), &Ticker::tick, this, &Request_Screen::onTick);
    if (gpsreq) {
        gpsreq->disconnect();
        gpsreq->stop();
    }
}

template <> BaseScreen *makeScreen<Screen::Request_Screen>()
{
    return new Request_Screen;
}
