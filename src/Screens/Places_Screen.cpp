/*
 * Searches places by typed or spoken text and lists the matches, which can be opened on a map or
 * saved. A typed search runs from on_Search_Click() through the dialog and onDialogConfirmed() to
 * send(); a spoken one goes from onAddedToStage() straight to send(). The request answers through
 * onAnswer() or onNetworkFailed(), and a good answer fills posarr, to which the list's rows refer
 * by index. m_introInPlace decides whether a new search keeps or removes the current list.
 * m_leaving, set by leave(), keeps late answers from filling the list or opening alerts.
 */
#include "Screens/Places_Screen.h"

#include "Items/Alerts/Alert_OK.h"
#include "Items/Alerts/Alert_Search.h"
#include "Main.h"
#include "MyGraphics/MyMediumButton.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Overlays/Status_Screen.h"
#include "Sprache/Lang.h"
#include "display/Clock.h"
#include "display/Tween.h"
#include "eigeneKlasse/AppVars.h"
#include "files/PositionExport.h"
#include "geocoding/GeocodingRequest.h"
#include "myFields/MyTextfield.h"
#include "myItems/Deletebtn.h"
#include "myItems/My_balloon.h"
#include "myItems/Savebtn.h"
#include "myItems/Sharebtn.h"
#include "myListinlays/Inlay_Positions_neu.h"
#include "myListinlays/MyList.h"
#include "myListinlays/NearRows.h"
#include "platform/Platform.h"
#include "store/StoreLimits.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QUrl>

#include <algorithm>

Q_LOGGING_CATEGORY(lcPlaces, "pinvale.places")

namespace {
constexpr int kSlide = 500;
constexpr int kDrop = 600;
constexpr double kListY = 125;
constexpr double kButtonsY = 670;
constexpr double kIntroY = 150;
constexpr double kWaitingParkedY = -320, kWaitingY = 250, kWaitingX = 90;
// Every match is placed this well.
const QString kMatchAccuracy = QStringLiteral("5");

QString dateLine(const PositionVO &r)
{
    return r.datum + QStringLiteral("     ") + r.zeit;
}
QString latLonLine(const PositionVO &r)
{
    return PositionFormat::latitudeText(r.letztlat) + QStringLiteral("  ") +
           PositionFormat::longitudeText(r.letztlon);
}
} // namespace

Places_Screen::Places_Screen() = default;

Places_Screen::~Places_Screen()
{
    // Entered by voice, the intro panel and the waiting balloon may never
    // have been added; then they are ours to delete.
    if (intro && !intro->parentItem()) delete intro;
    if (waiting && !waiting->parentItem()) delete waiting;
}

// Gives Lang::accuracy, then ": 5 ", then Lang::meter. The rows show this phrase and onSave()
// stores it, whereas the records in posarr hold the bare "5".
QString Places_Screen::accuracyText()
{
    return Lang::accuracy + QStringLiteral(": ") + kMatchAccuracy + QLatin1Char(' ') + Lang::meter;
}

// Makes one record per match, in the answer's order. The date and time texts are formed once
// before the loop, so all matches of an answer carry the same moment. The latitude and longitude
// texts stay unset here; onSave() fills them in.
QList<PositionVO> Places_Screen::recordsOf(const PlaceAnswer &answer, const QDateTime &now)
{
    const QString datum = AppVars::convert_date_to_Date_fullYear(now);
    const QString zeit = AppVars::convert_date_to_Hour_inclSecond(now);
    QList<PositionVO> out;
    out.reserve(answer.matches.size());
    for (const PlaceAnswer::Match &m : answer.matches) {
        PositionVO r;
        r.adresse_unformated = m.formattedAddress;
        r.adresse = PositionFormat::displayAddress(m.formattedAddress);
        r.genauigkeit = kMatchAccuracy;
        r.letztlat = m.lat;
        r.letztlon = m.lng;
        r.datum = datum;
        r.zeit = zeit;
        out.append(r);
    }
    return out;
}

void Places_Screen::onAddedToStage()
{
    MainScreen_handler *ms = Main::ms();
    ms->status_Screen->set_Status(Lang::places);

    // Both signals are connected before anything is sent, since the voice path below sends within
    // this same call.
    m_request = new GeocodingRequest(this);
    connect(m_request, &GeocodingRequest::placesFound, this, &Places_Screen::onAnswer);
    connect(m_request, &GeocodingRequest::networkFailed, this, &Places_Screen::onNetworkFailed);

    intro = new DisplayObject;
    hint = new MyTextfield;
    hint->setFontsize(30);
    hint->setFontcolor(QColor(AppVars::white));
    hint->setWordWrap(true);
    hint->setSize(460, 160);
    hint->setPos(10, 0);
    hint->setText(Lang::find_a_country);
    intro->addChild(hint);
    auto *balloon = new My_balloon;
    balloon->setScale(1.5);
    balloon->setPos(165, 200);
    intro->addChild(balloon);

    waiting = new My_balloon;
    waiting->setScale(3);
    waiting->setPos(kWaitingX, kWaitingParkedY);

    if (AppVars::comes_from_speech) {
        // Entered by voice: the phrase is searched at once; the hint is not
        // shown, though it counts as standing in its place.
        AppVars::takeSpokenPlace();
        // With this set, on_Search_Click() takes its first branch and leaves the results of the
        // voice search standing.
        m_introInPlace = true;
        addButtons();
        eingabe = AppVars::speechString;
        send(eingabe);
        return;
    }
    showIntro();
    addChild(waiting);
    addButtons();
}

void Places_Screen::showIntro()
{
    intro->setPos(0, 800);
    addChild(intro);
    m_introInPlace = true;
    Tween::to(intro, kSlide, {.y = kIntroY});
}

void Places_Screen::addButtons()
{
    backBtn = new MyMediumButton;
    backBtn->setText(Lang::back);
    backBtn->set_text_color(AppVars::green);
    backBtn->setPos(0, 800);
    addChild(backBtn);
    connect(backBtn, &DisplayObject::clicked, this, &Places_Screen::on_Back_Click);
    Tween::to(backBtn, kSlide, {.y = kButtonsY});

    searchBtn = new MyMediumButton;
    searchBtn->setText(Lang::search);
    searchBtn->set_text_color(AppVars::red);
    searchBtn->setPos(240, 800);
    addChild(searchBtn);
    connect(searchBtn, &DisplayObject::clicked, this, &Places_Screen::on_Search_Click);
    Tween::to(searchBtn, kSlide, {.y = kButtonsY});
}

// Brings the hint back after an empty dialog text or a refused answer. After a voice entry the
// intro may not have been added yet, so it is then placed below the stage first; otherwise it
// slides from wherever it is.
void Places_Screen::introBack()
{
    if (m_leaving) return;
    if (!intro->isOnStage()) {
        intro->setPos(0, 800);
        addChild(intro);
    }
    m_introInPlace = true;
    Tween::to(intro, kSlide, {.y = kIntroY});
}

// alertsearch_is_shown keeps a second press from stacking another dialog. m_introInPlace is false
// once a search has been confirmed, so the next press drops the old list before the dialog opens.
void Places_Screen::on_Search_Click()
{
    if (m_leaving || alertsearch_is_shown) return;
    if (m_introInPlace) {
        // A result list that is showing stays until new results replace it.
        m_introInPlace = false;
        if (intro->isOnStage()) Tween::to(intro, kSlide, {.y = 800});
    } else {
        removeList();
    }
    Main::ms()->status_Screen->set_Status(Lang::places);
    auto *dlg = new Alert_Search;
    alert_search = dlg;
    connect(dlg, &Alert_Search::on_OK_Click, this, &Places_Screen::onDialogConfirmed);
    alertsearch_is_shown = true;
    Main::ms()->addChild(dlg);
}

void Places_Screen::onDialogConfirmed(const QString &text)
{
    alertsearch_is_shown = false;
    // The dialog's part ends with its first answer; a repeated signal from it must not start
    // another search.
    if (alert_search) disconnect(alert_search, nullptr, this, nullptr);
    if (text.isEmpty()) {
        introBack();
        return;
    }
    eingabe = text;
    if (!waiting->isOnStage()) addChild(waiting);
    // Each confirmed search takes a new number, and the balloon's landing sends only if its number
    // is still current. If a second text is confirmed during the 600 ms drop, m_drop goes from 1
    // to 2; a callback holding 1 then does nothing, and only the second text is sent.
    const quint64 drop = ++m_drop;
    Tween::to(waiting, kDrop, {.y = kWaitingY}, Tween::defaultEase(), [this, drop, text] {
        if (drop == m_drop && !m_leaving) send(text);
    });
}

void Places_Screen::send(const QString &text)
{
    qCDebug(lcPlaces) << "searching" << text.size() << "characters";
    m_request->sendAddress(text);
}

void Places_Screen::raiseWaiting()
{
    if (waiting->isOnStage()) Tween::to(waiting, kSlide, {.y = kWaitingParkedY});
}

void Places_Screen::onAnswer(const PlaceAnswer &answer)
{
    // Comes before the checks, so that the balloon goes up after a refused answer too.
    raiseWaiting();
    if (m_leaving) return;
    if (!answer.ok) {
        qCDebug(lcPlaces) << "no places:" << answer.problem;
        auto *alert = new Alert_OK;
        alert->message = QStringLiteral("No request possible");
        connect(alert, &Alert_OK::on_OK_Click, this, &Places_Screen::introBack);
        Main::ms()->addChild(alert);
        return;
    }
    if (answer.skipped > 0)
        qCDebug(lcPlaces) << answer.skipped << "results without address or point left out";
    // Replaced before fillList(), which measures the rows from it; with three matches the status
    // line ends in "- 3".
    posarr = recordsOf(answer, Clock::wallNow());
    Main::ms()->status_Screen->set_Status(Lang::places + QStringLiteral(" - ") +
                                          QString::number(posarr.size()));
    fillList();
}

void Places_Screen::onNetworkFailed(const QString &reason)
{
    qCDebug(lcPlaces) << "search failed:" << reason;
    raiseWaiting();
    if (m_leaving) return;
    Main::ms()->status_Screen->set_Status(Lang::please_check_internet);
    auto *alert = new Alert_OK;
    alert->message = Lang::please_check_internet;
    Main::ms()->addChild(alert);
}

void Places_Screen::removeList()
{
    if (list) discardChild(list);
    list = nullptr;
}

void Places_Screen::fillList()
{
    removeList();
    list = new MyList(540);
    list->setPos(0, 800);
    addChild(list);
    // NearRows gets its rows from makeRow() by index, so posarr must stay in step with the heights
    // given to reset().
    m_rows = new NearRows(list, [this](int i) { return makeRow(i); });
    const QString acc = accuracyText();
    QList<double> heights;
    heights.reserve(posarr.size());
    // Measured from the same date, address and accuracy texts that makeRow() sets; a text changed
    // in one place must change in the other, or heights and rows no longer agree.
    for (const PositionVO &r : posarr)
        heights.append(Inlay_Positions_neu::measure(dateLine(r), QString(), r.adresse, acc));
    m_rows->reset(heights);
    Tween::to(list, kSlide, {.y = kListY});
}

Inlay_Positions_neu *Places_Screen::makeRow(int i)
{
    const PositionVO &r = posarr.at(i);
    auto *row = new Inlay_Positions_neu;
    row->myindex = i;
    row->adressetext = r.adresse;
    row->datumtext = dateLine(r);
    row->mylatlon = latLonLine(r);
    row->myacc = accuracyText();
    row->build();
    row->share_btn->setVisible(false);
    row->del_btn->setVisible(false);
    row->save_btn->setVisible(true);
    connect(row, &Inlay_Positions_neu::on_Maps_Click, this, &Places_Screen::onMaps);
    connect(row, &Inlay_Positions_neu::on_Save_Click, this, &Places_Screen::onSave);
    return row;
}

QList<Inlay_Positions_neu *> Places_Screen::rows() const
{
    return m_rows ? m_rows->rows() : QList<Inlay_Positions_neu *>();
}

// Guards the indexes that the row signals deliver: with three matches 0 to 2 pass, -1 and 3 do
// not, and an empty posarr refuses all.
bool Places_Screen::isMatch(int i) const
{
    return i >= 0 && i < posarr.size();
}

void Places_Screen::onMaps(int n)
{
    if (!isMatch(n)) return;
    const PositionVO &m = posarr.at(n);
    platform::Platform::opener().openUrl(QUrl(PositionExport::mapLink(m.letztlat, m.letztlon)));
}

void Places_Screen::onSave(int n)
{
    if (!isMatch(n) || m_leaving) return;
    const PositionVO &m = posarr.at(n);
    // The stored record differs from the match: its accuracy is the whole phrase of accuracyText()
    // instead of "5", and the coordinate texts are filled in.
    PositionVO r;
    r.adresse = m.adresse;
    r.adresse_unformated = m.adresse_unformated;
    r.letztlat = m.letztlat;
    r.letztlon = m.letztlon;
    r.datum = m.datum;
    r.zeit = m.zeit;
    r.breitengrad = PositionFormat::latitudeText(m.letztlat);
    r.laengengrad = PositionFormat::longitudeText(m.letztlon);
    r.genauigkeit = accuracyText();
    // A found place is a new record every time: nothing earlier is replaced.
    // A full list takes none; the matches stay and the user is told why.
    QString refused;
    const bool stored = AppVars::changePositions([&](QList<PositionVO> &saved, PositionVO &) {
        return StoreLimits::prependPosition(saved, r, &refused);
    });
    if (!stored) {
        qCDebug(lcPlaces) << "match not stored: the list is full";
        auto *alert = new Alert_OK;
        alert->message = refused;
        Main::ms()->addChild(alert);
        return;
    }
    // Set only once the record is stored, because leave() reads it to choose the saved positions
    // over the position screen.
    save_clicked = true;
    leave();
}

void Places_Screen::on_Back_Click()
{
    back_clicked = true;
    leave();
}

void Places_Screen::onBackKey()
{
    // While the search dialog is open, the back key goes to it and does not leave the screen.
    if (alertsearch_is_shown && alert_search) return alert_search->confirm();
    on_Back_Click();
}

void Places_Screen::leave()
{
    if (m_leaving) return;
    // Set before the slides start, so that a second press cannot start them again or switch twice.
    m_leaving = true;
    m_request->abort();
    if (list) Tween::to(list, kSlide, {.y = 800});
    if (intro->isOnStage()) Tween::to(intro, kSlide, {.y = 800});
    Tween::to(searchBtn, kSlide, {.y = 800});
    // All slides last the same 500 ms; the switch hangs on the back button's, which is there after
    // a typed and a voice entry alike.
    Tween::to(backBtn, kSlide, {.y = 800}, Tween::defaultEase(), [this] {
        if (save_clicked)
            Main::ms()->switchTo(Screen::SavedPositions_Screen);
        else
            Main::ms()->switchTo(Screen::Position_Screen);
    });
}

template <> BaseScreen *makeScreen<Screen::Places_Screen>()
{
    return new Places_Screen;
}
