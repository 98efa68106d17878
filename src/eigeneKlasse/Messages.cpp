#include "eigeneKlasse/Messages.h"

#include "Items/Alerts/Alert_Policy.h"
#include "Items/Alerts/Alert_Rate.h"
#include "Main.h"
#include "Screens/MainScreen_handler.h"
#include "Sprache/Lang.h"
#include "VO/PositionVO.h"
#include "display/Tween.h"
#include "eigeneKlasse/AppVars.h"
#include "platform/Platform.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QUrl>

Q_LOGGING_CATEGORY(lcMessages, "pinvale.messages")

namespace {
// The open rating prompt, and the wait between "Yes" and the ending.
QPointer<Alert_Rate> s_prompt;
QPointer<QAbstractAnimation> s_delay;

void report(const QString &label)
{
    auto &analytics = platform::Platform::analytics();
    if (analytics.isSupported())
        analytics.event(QStringLiteral("uiEvents"), QStringLiteral("click"), label);
}
} // namespace

Alert_Rate *Messages::ratePrompt()
{
    return s_prompt;
}

void Messages::exit_Screen()
{
    exitscreenisshown = true;
    // A back key while the prompt is open, or while the "Yes" answer waits
    // for the store page: the user wants out. A second prompt over the first
    // would only ask again; this counts as "later" and ends the app.
    if (s_prompt && !s_prompt->isClosing()) {
        s_prompt->answerLater();
        return;
    }
    if (s_delay) {
        s_delay->stop();
        s_delay->deleteLater();
        on_exit_yes();
        return;
    }
    MainScreen_handler *ms = Main::ms();
    if (AppVars::startcounter % 3 == 0 && AppVars::can_show_rec && ms) {
        auto *prompt = new Alert_Rate;
        s_prompt = prompt;
        QObject::connect(prompt, &Alert_Rate::on_Never_Click, prompt, &Messages::onNever);
        QObject::connect(prompt, &Alert_Rate::on_Maybe_Click, prompt, &Messages::onLater);
        QObject::connect(prompt, &Alert_Rate::on_Yes_Click, prompt, &Messages::onYes);
        // On the very first start the privacy notice stands above the manager
        // and everything in it. A prompt under the notice could be neither
        // seen nor answered, and would appear only once the notice is gone;
        // it goes above the notice instead.
        Main *root = Main::instance();
        if (root && root->policy() && root->policy()->parentItem() == root)
            root->addChild(prompt);
        else
            ms->addChild(prompt);
        return;
    }
    // Without the prompt the app ends at once. The state is written as on
    // every other ending, so a rename or a removed photo since the last
    // store moment is not lost.
    on_exit_yes();
}

void Messages::onNever()
{
    AppVars::declineRating();
    on_exit_yes();
}

void Messages::onLater()
{
    on_exit_yes();
}

void Messages::onYes()
{
    report(AppVars::filename + QStringLiteral(" Rate_Popup"));
    rateApp();
    AppVars::declineRating();
    // The app ends 3 s later whether or not a store page opened.
    QObject *owner = Main::ms();
    if (!owner) return on_exit_yes();
    s_delay = Tween::delay(owner, rateDelayMs, [] { on_exit_yes(); });
}

void Messages::on_exit_yes()
{
    set_notis();
    AppVars::speicherSO();
    endApp();
}

void Messages::rateApp()
{
    report(AppVars::filename + QStringLiteral(" Rate_Button"));
    QUrl link(AppVars::mode == AppMode::Web ? AppVars::market_Url() : AppVars::app_Url);
    platform::Opener &opener = platform::Platform::opener();
    // A computer without a store app takes no market:// link: the store's
    // page opens in the browser instead, so the press is not lost.
    if (!opener.hasHandler(link)) {
        qCDebug(lcMessages) << "no store app: the store's web page instead";
        link = QUrl(AppVars::market_Url());
    }
    // No store app and no browser: nothing to tell the user.
    if (!opener.openUrl(link)) qCDebug(lcMessages) << "the store page could not be opened";
}

QString Messages::reminderBody(const PositionVO &position)
{
    // A record without an address, or with the no-address marker of whatever
    // language it was stored in, is told by its coordinates.
    if (position.adresse.trimmed().isEmpty() || Lang::isNoAddressMarker(position.adresse))
        return PositionFormat::latitudeText(position.letztlat) + QStringLiteral("  ") +
               PositionFormat::longitudeText(position.letztlon);
    return position.adresse;
}

void Messages::set_notis()
{
    auto &notes = platform::Platform::notifications();
    if (!notes.isSupported()) {
        qCDebug(lcMessages) << "local notifications are not supported: no reminder";
        return;
    }
    if (!notes.setUp()) qCDebug(lcMessages) << "the device services could not be set up";
    notes.cancel(otherReminderId);
    notes.cancel(reminderId);
    if (AppVars::notification_intervall == QLatin1String("off")) return;
    AppVars::awaitPositions();
    if (AppVars::positionarr.isEmpty()) return;
    const PositionVO &newest = AppVars::positionarr.constFirst();
    if (!notes.schedule(reminderId, reminderSeconds, Lang::saved_pinvale, reminderBody(newest)))
        qCDebug(lcMessages) << "the reminder could not be scheduled";
}

void Messages::endApp()
{
    ++endRequests;
    QCoreApplication::quit();
}

void Messages::resetForTests()
{
    exitscreenisshown = false;
    endRequests = 0;
    if (s_delay) {
        s_delay->stop();
        s_delay->deleteLater();
    }
    s_delay = nullptr;
    s_prompt = nullptr;
}
