/*
 * Shows the settings menu and leads from it to other screens. Entries that open a screen set a
 * flag and call leave(), which slides everything out; afterSlideOut() then reads the flags and
 * makes one switch. Recommending, rating, the maker's page and the notification switch act at once
 * and leave the menu standing. The switch keeps no state of its own: its label and colour are read
 * from AppVars each time they are shown.
 */
#include "Screens/Settings_Screen.h"

#include "Main.h"
#include "MyGraphics/MyDarken.h"
#include "MyGraphics/MyLargeButton.h"
#include "MyGraphics/MyMediumButton.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Overlays/Status_Screen.h"
#include "Sprache/Lang.h"
#include "app/Settings.h"
#include "display/Tween.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/Messages.h"
#include "myFields/MyTextfield.h"
#include "myItems/MyFeature.h"
#include "platform/Platform.h"

#include <QLoggingCategory>
#include <QUrl>

#include <optional>

Q_LOGGING_CATEGORY(lcSettingsScreen, "pinvale.settingsscreen")

namespace {
// Final places, and where the two sides come from and go to.
constexpr double kEntryX = 120;
// Places outside the 480 × 800 stage: 480 is its right edge, -240 lies to the left of it and 900
// below it. Items start there and return there on leaving.
constexpr double kFromRight = 480, kFromLeft = -240, kBelow = 900;
constexpr double kDesignY = 120, kRecommendY = 220, kLanguageY = 320, kRateY = 420,
                 kMoreAppsY = 620;
constexpr double kFeatureX = 0, kFeatureY = 520;
constexpr double kSwitchX = 380, kSwitchY = 630;
constexpr double kVersionX = 480, kVersionY = 500;
constexpr double kBackY = 680;

// The one interval that counts as on; the label, the colour and the toggle all compare with it.
const QString kOn = QStringLiteral("weekly");

// Does nothing where analytics is not supported, so callers need not ask first.
void report(const QString &category, const QString &action, const QString &label)
{
    auto &analytics = platform::Platform::analytics();
    if (analytics.isSupported()) analytics.event(category, action, label);
}
} // namespace

Settings_Screen::Settings_Screen() = default;
Settings_Screen::~Settings_Screen() = default;

// Any value other than "weekly", an empty one included, reads as OFF.
QString Settings_Screen::switchLabel(const QString &intervall)
{
    // The same English text in every language.
    return intervall == kOn ? QStringLiteral("Notification: ON")
                            : QStringLiteral("Notification: OFF");
}

// The translated word, a colon and the app's name on a second line; it serves as the title of the
// shared text.
QString Settings_Screen::recommendTitle()
{
    return Lang::recommend + QStringLiteral(":\n") + AppVars::Application_name;
}

QString Settings_Screen::recommendText()
{
    return AppVars::Application_name + QLatin1Char('\n') + AppVars::downloadUrl();
}

// Strips every slash at the end of the configured address, so that the path is joined with exactly
// one, whether the setting ends in none, one or several.
QString Settings_Screen::moreAppsUrl()
{
    QString site = Settings::value("MAKER_URL");
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    return site + QStringLiteral("/apps/android");
}

void Settings_Screen::onAddedToStage()
{
    Main::ms()->status_Screen->set_Status(Lang::settings);

    // Builds one entry off the stage at its final height and slides it in sideways. The side given
    // here must match the one leave() sends the button back to, or it would cross the screen on
    // its way out.
    const auto entry = [this](const QString &label, double y, bool fromRight) {
        auto *b = new MyMediumButton;
        b->setText(label);
        b->setPos(fromRight ? kFromRight : kFromLeft, y);
        addChild(b);
        Tween::to(b, slideMs, {.x = kEntryX});
        return b;
    };
    designBtn = entry(Lang::design, kDesignY, true);
    recommendBtn = entry(Lang::recommend, kRecommendY, false);
    languageBtn = entry(Lang::language, kLanguageY, true);
    rateBtn = entry(Lang::evaluate, kRateY, false);
    moreAppsBtn = entry(Lang::more_Apps, kMoreAppsY, false);
    // The display settings are the entry the user is expected to try first.
    Tween::pulse(designBtn->bg, QColor(AppVars::yellow), 1.0, 800);

    // The flag is set before leave(), because afterSlideOut() learns the target only from the
    // flags.
    connect(designBtn, &DisplayObject::clicked, this, [this] {
        design_clicked = true;
        leave();
    });
    connect(recommendBtn, &DisplayObject::clicked, this, &Settings_Screen::onRecommend);
    connect(languageBtn, &DisplayObject::clicked, this, [this] {
        language_clicked = true;
        leave();
    });
    // Rating does not call leave(), so the menu is still there when the user comes back.
    connect(rateBtn, &DisplayObject::clicked, this, [] { Messages::rateApp(); });
    connect(moreAppsBtn, &DisplayObject::clicked, this, &Settings_Screen::onMoreApps);

    featureBtn = new MyFeature;
    // Comes in from the left like some of the entries, but stops at x 0 instead of 120.
    featureBtn->setPos(kFromLeft, kFeatureY);
    addChild(featureBtn);
    connect(featureBtn, &DisplayObject::clicked, this, [this] {
        feature_clicked = true;
        leave();
    });
    Tween::to(featureBtn, slideMs, {.x = kFeatureX});

    // The switch stands upright along the right side, its label reading upwards.
    notiBtn = new MyLargeButton;
    notiBtn->setRotation(-90);
    notiBtn->setPos(kFromRight, kSwitchY);
    // Label and colour are set before the button joins the stage, so it slides in already showing
    // the stored state.
    showSwitchState();
    addChild(notiBtn);
    connect(notiBtn, &DisplayObject::clicked, this, &Settings_Screen::onNotificationSwitch);
    Tween::to(notiBtn, slideMs, {.x = kSwitchX});

    versionText = new MyTextfield;
    versionText->setFontsize(20);
    versionText->setWidth(200);
    versionText->setFontcolor(QColor(AppVars::white));
    versionText->setBold(false);
    versionText->setText(QStringLiteral("Version: ") + AppVars::versionnummer);
    // Turned by 90 degrees, the line reads downwards along the right edge; it rises from below to
    // y 500.
    versionText->setRotation(90);
    versionText->setPos(kVersionX, kBelow);
    addChild(versionText);
    Tween::to(versionText, slideMs, {.y = kVersionY});

    backBtn = new MyLargeButton(Lang::back, AppVars::green);
    backBtn->setPos(0, kBelow);
    addChild(backBtn);
    connect(backBtn, &DisplayObject::clicked, this, &Settings_Screen::on_Back_Click);
    Tween::to(backBtn, slideMs, {.y = kBackY});
}

// Text and colour come from the same stored value, so they cannot disagree: green for on, red for
// off. Call it after every change of the interval.
void Settings_Screen::showSwitchState()
{
    const bool on = AppVars::notification_intervall == kOn;
    notiBtn->setText(switchLabel(AppVars::notification_intervall));
    notiBtn->set_text_color(QColor(on ? AppVars::green : AppVars::red));
}

// "weekly" becomes "off", and anything else becomes "weekly". The display is then refreshed from
// AppVars rather than from the value asked for, so it shows what is stored.
void Settings_Screen::onNotificationSwitch()
{
    AppVars::setNotificationInterval(AppVars::notification_intervall == kOn ? QStringLiteral("off")
                                                                            : kOn);
    showSwitchState();
}

void Settings_Screen::onRecommend()
{
    // A missing or failing share sheet is not the user's concern here.
    if (!platform::Platform::share().shareText(recommendTitle(), recommendText()))
        qCDebug(lcSettingsScreen) << "the recommendation could not be shared";
    // Reported whether or not the share sheet opened, so the event counts presses, not completed
    // shares.
    report(QStringLiteral("shareEvents"), QStringLiteral("share"),
           AppVars::filename + QStringLiteral("recoomend"));
}

void Settings_Screen::onMoreApps()
{
    // The click is reported before the page is opened, and so also counts when opening fails.
    report(QStringLiteral("uiEvents"), QStringLiteral("click"),
           QStringLiteral("More_Apps_Pinvale"));
    if (!platform::Platform::opener().openUrl(QUrl(moreAppsUrl())))
        qCDebug(lcSettingsScreen) << "the maker's page could not be opened";
}

void Settings_Screen::on_Back_Click()
{
    back_clicked = true;
    leave();
}

// Sends each item back to the side it came from. Callers set their flag first: the slide runs
// once, but a flag set while it runs is still read at its end.
void Settings_Screen::leave()
{
    // A second entry pressed while the screen slides out only sets its flag.
    if (m_leaving) return;
    m_leaving = true;
    for (MyMediumButton *b : {designBtn, languageBtn})
        Tween::to(b, slideMs, {.x = kFromRight});
    for (MyMediumButton *b : {recommendBtn, rateBtn, moreAppsBtn})
        Tween::to(b, slideMs, {.x = kFromLeft});
    Tween::to(featureBtn, slideMs, {.x = kFromLeft});
    Tween::to(notiBtn, slideMs, {.x = kFromRight});
    Tween::to(versionText, slideMs, {.y = kBelow});
    // All slides take slideMs, and only this one carries the follow-up, so the switch is made
    // once, when the items are out.
    Tween::to(backBtn, slideMs, {.y = kBelow}, Tween::defaultEase(), [this] { afterSlideOut(); });
}

// Turns the flags into one switch. If back is pressed and then design during the slide, both flags
// are set and the display settings open, since design is tested later; pressing them the other way
// round gives the same result.
void Settings_Screen::afterSlideOut()
{
    // Of the targets flagged during one slide-out, the last in this order is
    // the one that remains. Only that one is built: building the others first
    // would run their start-up for nothing (the tour would darken the
    // background and never get to put it back).
    std::optional<Screen> target;
    if (feature_clicked) target = Screen::Tutorial_Screen;
    if (back_clicked) target = Screen::Position_Screen;
    if (design_clicked) target = Screen::Display_Screen;
    if (language_clicked) target = Screen::NewLanguage_Screen;
    // Without a flag there is no target, and the screen stays.
    if (target) Main::ms()->switchTo(*target);
}

// The maker for this screen's row in the screen table; it returns a new object on each call, so
// flags and m_leaving start out fresh.
template <> BaseScreen *makeScreen<Screen::Settings_Screen>()
{
    return new Settings_Screen;
}
