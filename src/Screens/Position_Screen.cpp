#include "Screens/Position_Screen.h"

#include "Items/Alerts/Alert_OK.h"
#include "Items/Alerts/Alert_Share.h"
#include "Items/Fotopic.h"
#include "Main.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Overlays/Status_Screen.h"
#include "Sprache/Lang.h"
#include "display/Clock.h"
#include "display/Tween.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/Messages.h"
#include "files/PositionExport.h"
#include "myItems/Deletebtn.h"
#include "myItems/Refreshbtn.h"
#include "myItems/Savebtn.h"
#include "myItems/Searchbtn.h"
#include "myItems/SettingsGreen_btn.h"
#include "myListinlays/Inlay_Positions_neu.h"
#include "platform/Platform.h"
#include "store/StoreLimits.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QUrl>

#include <algorithm>

Q_LOGGING_CATEGORY(lcHome, "pinvale.home")
// Off unless asked for: the start-up benchmark waits for this line to learn
// when the home screen took its first tap.
Q_LOGGING_CATEGORY(lcHomeTaps, "pinvale.home.taps", QtWarningMsg)

namespace {
constexpr int kSlide = 500;
// Where the elements rest and where they come from.
constexpr double kRowY = 190;
constexpr double kRefreshX = 265, kRefreshY = 120;
constexpr double kBottomY = 640;
constexpr double kSettingsX = 20, kSavedX = 200, kSearchX = 380;
constexpr double kFotoX = 10, kFotoY = 130;
} // namespace

Position_Screen::Position_Screen() = default;

Position_Screen::~Position_Screen()
{
    if (fotopic) delete fotopic.data();
}

void Position_Screen::onAddedToStage()
{
    MainScreen_handler *ms = Main::ms();
    ms->status_Screen->set_Status(Lang::position);
    Messages::exitscreenisshown = false;

    // The texts and the prepared record, from the clock and the state now.
    const QDateTime now = Clock::wallNow();
    const QString zeit = AppVars::convert_date_to_Hour_inclSecond(now);
    const QString datum = AppVars::convert_date_to_Date_fullYear(now);
    const QString lat = PositionFormat::latitudeText(AppVars::letztlat);
    const QString lon = PositionFormat::longitudeText(AppVars::letztlon);
    const QString acc = PositionFormat::accuracyText(AppVars::letztacc);

    PositionVO rec;
    rec.adresse = AppVars::adresse;
    // After a failed lookup the state still holds the one-line address of an
    // earlier place; paired with these coordinates it would send a vCard to
    // the wrong street, so a record without an address carries none.
    rec.adresse_unformated = hasNoAddress() ? QStringLiteral("") : AppVars::adresse_unformated;
    rec.letztlat = AppVars::letztlat;
    rec.letztlon = AppVars::letztlon;
    rec.breitengrad = lat;
    rec.laengengrad = lon;
    rec.genauigkeit = acc;
    rec.datum = datum;
    rec.zeit = zeit;
    rec.url = QString();
    AppVars::setCurrent(rec);

    row = new Inlay_Positions_neu;
    row->datumtext = datum + QStringLiteral("   ") + zeit;
    row->adressetext = AppVars::adresse;
    row->mylatlon = lat + QStringLiteral("  ") + lon;
    row->myacc = acc;
    addChild(row);
    row->del_btn->setVisible(false);
    row->save_btn->setVisible(true);
    connect(row, &Inlay_Positions_neu::on_Maps_Click, this, &Position_Screen::onMaps);
    connect(row, &Inlay_Positions_neu::on_Share_Click, this, &Position_Screen::onShare);
    connect(row, &Inlay_Positions_neu::on_Save_Click, this, [this] {
        save_clicked = true;
        leave();
    });
    // In the middle of the screen, between refresh icon and bottom icons.
    const double rowY = std::max(kRowY, 400 - row->contentHeight() / 2);
    row->setY(-row->contentHeight());
    Tween::to(row, kSlide, {.y = rowY});

    settingsBtn = new SettingsGreen_btn;
    settingsBtn->setPos(-100, kBottomY);
    addChild(settingsBtn);
    connect(settingsBtn, &DisplayObject::clicked, this, [this] {
        qCInfo(lcHomeTaps) << "home screen took a tap: settings";
        settings_clicked = true;
        leave();
    });
    Tween::to(settingsBtn, kSlide, {.x = kSettingsX});

    savedBtn = new Savebtn;
    savedBtn->setPos(kSavedX, 800);
    savedBtn->setVisible(!AppVars::positionarr.isEmpty());
    addChild(savedBtn);
    connect(savedBtn, &DisplayObject::clicked, this, [this] {
        saved_positons_clicked = true;
        leave();
    });
    Tween::to(savedBtn, kSlide, {.y = kBottomY});

    searchBtn = new Searchbtn;
    searchBtn->setPos(480, kBottomY);
    addChild(searchBtn);
    connect(searchBtn, &DisplayObject::clicked, this, [this] {
        search_clicked = true;
        leave();
    });
    Tween::to(searchBtn, kSlide, {.x = kSearchX});

    refreshBtn = new Refreshbtn;
    refreshBtn->setPos(kRefreshX, -100);
    addChild(refreshBtn);
    connect(refreshBtn, &DisplayObject::clicked, this, [this] {
        refresh_clicked = true;
        leave();
    });
    Tween::to(refreshBtn, kSlide, {.y = kRefreshY});

    // The photo icon floats on the manager's own layer, above the screens.
    fotopic = new Fotopic;
    fotopic->setPos(-100, kFotoY);
    ms->addChild(fotopic);
    connect(fotopic, &DisplayObject::clicked, this, [this] {
        AppVars::photoForCurrentPosition();
        medium_clicked = true;
        leave();
    });
    Tween::to(fotopic, kSlide, {.x = kFotoX});
}

void Position_Screen::onRemovedFromStage()
{
    if (fotopic) fotopic->deleteLater();
}

void Position_Screen::onBackKey()
{
    if (AppVars::alertShare_isshown && alshare) {
        alshare->tweenBack();
        return;
    }
    BaseScreen::onBackKey();
}

void Position_Screen::leave()
{
    if (m_leaving) return;
    m_leaving = true;
    Tween::to(row, kSlide, {.y = -row->contentHeight() - 50});
    Tween::to(settingsBtn, kSlide, {.x = -120});
    Tween::to(savedBtn, kSlide, {.y = 800});
    Tween::to(searchBtn, kSlide, {.x = 500});
    if (fotopic) Tween::to(fotopic, kSlide, {.x = -120});
    Tween::to(refreshBtn, kSlide, {.y = -120}, Tween::defaultEase(), [this] { afterSlideOut(); });
}

void Position_Screen::afterSlideOut()
{
    MainScreen_handler *ms = Main::ms();
    if (medium_clicked) return ms->switchTo(Screen::Camera_Screen);
    if (search_clicked) return ms->switchTo(Screen::Places_Screen);
    if (settings_clicked) return ms->switchTo(Screen::Settings_Screen);
    if (saved_positons_clicked) return ms->switchTo(Screen::SavedPositions_Screen);
    if (refresh_clicked) return ms->switchTo(Screen::Request_Screen);
    if (save_clicked) {
        QString refused;
        const bool stored = storePosition(&refused);
        ms->switchTo(Screen::SavedPositions_Screen);
        if (!stored) {
            auto *alert = new Alert_OK;
            alert->message = refused;
            ms->addChild(alert);
        }
    }
}

bool Position_Screen::hasNoAddress()
{
    // "cancel" before any lookup leaves the address empty: that is no address
    // either, and matching it as text would take every other such record.
    return AppVars::adresse.isEmpty() || AppVars::adresse == Lang::no_local_query;
}

bool Position_Screen::storePosition(QString *message)
{
    const bool noAddress = hasNoAddress();
    const QString lat4 = PositionFormat::fourDecimals(AppVars::letztlat);
    const QString lon4 = PositionFormat::fourDecimals(AppVars::letztlon);
    const auto samePlace = [&](const PositionVO &r) {
        return noAddress ? (PositionFormat::fourDecimals(r.letztlat) == lat4 &&
                            PositionFormat::fourDecimals(r.letztlon) == lon4)
                         : r.adresse == AppVars::adresse;
    };
    const QList<PositionVO> &saved = AppVars::positionarr;
    // The new record replaces the entries of the same place and takes over
    // their photo and the name the user gave (it goes with the place).
    QString carried;
    QString carriedName;
    qsizetype staying = 0;
    qint64 stayingBytes = 0;
    for (const PositionVO &r : saved) {
        if (!samePlace(r)) {
            ++staying;
            stayingBytes += StoreLimits::storedBytes(r);
            continue;
        }
        if (!r.url.isEmpty()) carried = r.url;
        if (!r.myname_text.isEmpty() && r.myname_text != QLatin1String("VCard"))
            carriedName = r.myname_text;
    }
    PositionVO record = AppVars::positionVO;
    record.url = carried;
    if (!carriedName.isEmpty()) record.myname_text = carriedName;
    // A full list takes no new place; it stays as it is, entries of the same
    // place included, and the user is told.
    if (!StoreLimits::roomFor(staying, stayingBytes, record)) {
        if (message) *message = StoreLimits::listFullText();
        qCDebug(lcHome) << "position not stored: the list is full";
        return false;
    }
    AppVars::changePositions([&](QList<PositionVO> &list, PositionVO &current) {
        list.removeIf(samePlace);
        current = std::move(record);
        StoreLimits::prependPosition(list, current);
        return true;
    });
    return true;
}

void Position_Screen::onMaps()
{
    // The coordinates at the moment of the tap, which may be newer than the row's.
    platform::Platform::opener().openUrl(
        QUrl(PositionExport::mapLink(AppVars::letztlat, AppVars::letztlon)));
}

void Position_Screen::onShare()
{
    if (alshare) return;
    alshare = new Alert_Share;
    connect(alshare, &Alert_Share::on_Position_Click, this, [this] { onPreset(Lang::my_postion); });
    connect(alshare, &Alert_Share::on_Way_Click, this, [this] { onPreset(Lang::on_the_way); });
    connect(alshare, &Alert_Share::on_Late_Click, this, [this] { onPreset(Lang::be_late); });
    connect(alshare, &Alert_Share::on_Help_Click, this, [this] { onPreset(Lang::need_help); });
    alshare->setOpenFlag(AppVars::Dialog::Share);
    Main::ms()->addChild(alshare);
}

void Position_Screen::onPreset(const QString &text)
{
    general_message = text;
    connect(Main::ms(), &MainScreen_handler::on_windows_entfernt, this,
            &Position_Screen::onWindowsGone, Qt::SingleShotConnection);
}

void Position_Screen::onWindowsGone()
{
    // Shared only once the dialog has gone, never while it is on the screen.
    const QString text = PositionExport::positionShareText(general_message, AppVars::adresse,
                                                           AppVars::letztlat, AppVars::letztlon);
    platform::Platform::share().shareText(general_message, text, MainScreen_handler::tellShared);
}

template <> BaseScreen *makeScreen<Screen::Position_Screen>()
{
    return new Position_Screen;
}
