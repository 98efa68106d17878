#include "Screens/SavedPositions_Screen.h"

#include "Items/Alerts/Alert_Name.h"
#include "Items/Alerts/Alert_OK.h"
#include "Items/Alerts/Alert_Photo_Neu.h"
#include "Items/Alerts/Alert_Transfer.h"
#include "Items/Alerts/Alert_Yes.h"
#include "Items/Fotopic.h"
#include "Main.h"
#include "MyGraphics/MyMediumButton.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Overlays/Status_Screen.h"
#include "Sprache/Lang.h"
#include "display/Tween.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/PeerConnection_neu.h"
#include "files/Exporter.h"
#include "files/ForeignPaths.h"
#include "files/OwnFiles.h"
#include "files/PositionExport.h"
#include "myItems/Editbtn.h"
#include "myItems/Vcardbtn.h"
#include "myListinlays/Inlay_Positions_neu.h"
#include "myListinlays/MyList.h"
#include "myListinlays/NearRows.h"
#include "platform/Platform.h"
#include "store/StoreLimits.h"
#include "tasks/Tasks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QUrl>

#include <utility>

Q_LOGGING_CATEGORY(lcSaved, "pinvale.saved")

namespace {
constexpr int kSlide = 500;
constexpr double kListY = 125;
constexpr double kButtonsY = 670;
// The date line of a row: date, five blanks, time.
QString dateLine(const PositionVO &r)
{
    return r.datum + QStringLiteral("     ") + r.zeit;
}
} // namespace

SavedPositions_Screen::SavedPositions_Screen() : peer(PeerConnection_neu::getInstance()) {}

SavedPositions_Screen::~SavedPositions_Screen()
{
    // Also when the app ends while an exchange waits: no socket outlives the list.
    endExchange();
}

QString SavedPositions_Screen::countLine()
{
    return Lang::saved_pinvale + QStringLiteral(" - ") +
           QString::number(AppVars::positionarr.size());
}

void SavedPositions_Screen::onAddedToStage()
{
    Main::ms()->status_Screen->set_Status(countLine());

    list = new MyList(540);
    list->setPos(0, 800);
    addChild(list);
    m_rows = new NearRows(list, [this](int i) { return makeRow(i); });
    fillList();
    Tween::to(list, kSlide, {.y = kListY});

    backBtn = new MyMediumButton;
    backBtn->setText(Lang::back);
    backBtn->set_text_color(AppVars::green);
    backBtn->setPos(-240, kButtonsY);
    addChild(backBtn);
    connect(backBtn, &DisplayObject::clicked, this, &SavedPositions_Screen::on_Back_Click);
    Tween::to(backBtn, kSlide, {.x = 0});

    transferBtn = new MyMediumButton;
    transferBtn->setText(Lang::transfer);
    transferBtn->set_text_color(AppVars::red);
    transferBtn->setPos(480, kButtonsY);
    addChild(transferBtn);
    connect(transferBtn, &DisplayObject::clicked, this, &SavedPositions_Screen::onTransfer);
    Tween::to(transferBtn, kSlide, {.x = 240});
}

void SavedPositions_Screen::fillList()
{
    QList<double> heights;
    heights.reserve(AppVars::positionarr.size());
    for (const PositionVO &r : AppVars::positionarr)
        heights.append(
            Inlay_Positions_neu::measure(dateLine(r), r.myname_text, r.adresse, r.genauigkeit));
    if (m_rows) m_rows->reset(heights);
    Main::ms()->status_Screen->set_Status(countLine());
}

Inlay_Positions_neu *SavedPositions_Screen::makeRow(int i)
{
    const PositionVO &r = AppVars::positionarr.at(i);
    auto *row = new Inlay_Positions_neu;
    row->myindex = i;
    row->myname_text = r.myname_text;
    row->adressetext = r.adresse;
    row->datumtext = dateLine(r);
    row->mylatlon = r.breitengrad + QStringLiteral("  ") + r.laengengrad;
    row->myacc = r.genauigkeit;
    row->foto_url = r.url;
    row->build();
    row->vcard->setVisible(true);
    row->edit_btn->setVisible(true);
    row->fotopic->setVisible(true);
    connect(row, &Inlay_Positions_neu::on_Maps_Click, this, &SavedPositions_Screen::onMaps);
    connect(row, &Inlay_Positions_neu::on_Share_Click, this, &SavedPositions_Screen::onShare);
    connect(row, &Inlay_Positions_neu::on_VCard_Click, this, &SavedPositions_Screen::onVCard);
    connect(row, &Inlay_Positions_neu::on_Name_Click, this, &SavedPositions_Screen::onName);
    connect(row, &Inlay_Positions_neu::on_Photo_Click, this, &SavedPositions_Screen::onPhoto);
    connect(row, &Inlay_Positions_neu::on_delete_Click, this, &SavedPositions_Screen::onDelete);
    return row;
}

QList<Inlay_Positions_neu *> SavedPositions_Screen::rows() const
{
    return m_rows ? m_rows->rows() : QList<Inlay_Positions_neu *>();
}

int SavedPositions_Screen::rowOf(int i) const
{
    return i >= 0 && i < AppVars::positionarr.size() ? i : -1;
}

void SavedPositions_Screen::on_Back_Click()
{
    leave();
}

void SavedPositions_Screen::leave()
{
    if (m_leaving) return;
    m_leaving = true;
    Tween::to(backBtn, kSlide, {.x = -240});
    Tween::to(transferBtn, kSlide, {.x = 480});
    Tween::to(list, kSlide, {.y = 800}, Tween::defaultEase(), [this] {
        if (medium_clicked) {
            AppVars::photoForSavedRecord();
            Main::ms()->switchTo(Screen::Camera_Screen);
        } else {
            Main::ms()->switchTo(Screen::Position_Screen);
        }
    });
}

void SavedPositions_Screen::onBackKey()
{
    if (AppVars::alertname_is_shown && alert_Name) return alert_Name->confirm();
    if (AppVars::pic_is_shown && alert_Photo_Neu) return alert_Photo_Neu->onHolder_Click();
    if (AppVars::alertVcard_isshown && alert_Vcard) return alert_Vcard->on_Back_click();
    if (AppVars::alertDelete_isshown && alert_Delete) return alert_Delete->on_Back_click();
    if (AppVars::alertTransfer_isshown && alert_transfer) return alert_transfer->tweenBack();
    on_Back_Click();
}

void SavedPositions_Screen::onMaps(int i)
{
    const int n = rowOf(i);
    if (n < 0) return;
    const PositionVO &r = AppVars::positionarr.at(n);
    platform::Platform::opener().openUrl(QUrl(PositionExport::mapLink(r.letztlat, r.letztlon)));
}

void SavedPositions_Screen::onShare(int i)
{
    const int n = rowOf(i);
    if (n < 0) return;
    const PositionVO &r = AppVars::positionarr.at(n);
    platform::Platform::share().shareText(r.adresse, PositionExport::rowShareText(r),
                                          MainScreen_handler::tellShared);
    auto &analytics = platform::Platform::analytics();
    if (analytics.isSupported())
        analytics.event(QStringLiteral("shareEvents"), QStringLiteral("share"),
                        AppVars::filename + QStringLiteral("Text_Share"));
}

void SavedPositions_Screen::onVCard(int i)
{
    const int n = rowOf(i);
    if (n < 0) return;
    index = n;
    auto *q = new Alert_Yes;
    q->header = QStringLiteral("VCARD->Phone ?");
    q->message = AppVars::positionarr.at(n).adresse;
    alert_Vcard = q;
    q->setOpenFlag(AppVars::Dialog::Vcard);
    connect(q, &Alert_Yes::on_YES_Click, this, [this] {
        connect(
            Main::ms(), &MainScreen_handler::on_windows_entfernt, this,
            [this] {
                if (index < 0 || index >= AppVars::positionarr.size()) return;
                startExporter()->vcardExport(index);
            },
            Qt::SingleShotConnection);
    });
    Main::ms()->addChild(q);
}

void SavedPositions_Screen::onName(int i)
{
    const int n = rowOf(i);
    if (n < 0) return;
    index = n;
    auto *dlg = new Alert_Name;
    alert_Name = dlg;
    dlg->setOpenFlag(AppVars::Dialog::Name);
    connect(dlg, &Alert_Name::on_OK_Click, this, [this](const QString &text) {
        Main::ms()->status_Screen->set_Status(countLine());
        // A new name is the user's edit: it goes to the store at once, so a
        // kill or a crash before the next store moment cannot lose it.
        AppVars::changePositions([&](QList<PositionVO> &saved, PositionVO &) {
            if (index < 0 || index >= saved.size()) return false;
            saved[index].myname_text = text.isEmpty() ? QStringLiteral("VCard") : text;
            return true;
        });
        fillList();
    });
    Main::ms()->addChild(dlg);
    dlg->setText(AppVars::positionarr.at(n).myname_text);
    Main::ms()->status_Screen->set_Status(Lang::name);
}

void SavedPositions_Screen::onPhoto(int i)
{
    const int n = rowOf(i);
    if (n < 0) return;
    AppVars::handOverRecord(n);
    index = n;
    const PositionVO &r = AppVars::positionarr.at(n);
    if (r.url.isEmpty()) {
        AppVars::photoForRecord(r.adresse, r.letztlat, r.letztlon);
        medium_clicked = true;
        leave();
        return;
    }
    auto *viewer = new Alert_Photo_Neu;
    viewer->url = r.url;
    viewer->index = n;
    alert_Photo_Neu = viewer;
    viewer->setOpenFlag(AppVars::Dialog::Photo);
    connect(viewer, &Alert_Photo_Neu::on_maps_Click, this, &SavedPositions_Screen::onMaps);
    connect(viewer, &Alert_Photo_Neu::on_share_Click, this, [this](int idx) {
        const int k = rowOf(idx);
        if (k < 0) return;
        const PositionVO &rec = AppVars::positionarr.at(k);
        // A record from another phone names a path of that phone: only a
        // picture file of this app is opened or attached to a share.
        if (!OwnFiles::mayDelete(rec.url)) {
            qCDebug(lcSaved) << "photo outside the app's folders is not shared";
            return;
        }
        const QString shown = QDir::toNativeSeparators(rec.url);
        if (AppVars::mode == AppVars::Mode::Web) {
            platform::Platform::opener().openFile(rec.url, [shown](bool ok) {
                if (!ok)
                    Main::ms()->status_Screen->set_Status(
                        Lang::own("export_no_viewer", "No program opens this file — it is at %1")
                            .arg(shown));
            });
            return;
        }
        platform::Platform::share().shareFile(
            rec.url, rec.adresse, PositionExport::photoShareText(rec), [shown](bool ok) {
                if (!ok)
                    Main::ms()->status_Screen->set_Status(
                        Lang::own("export_no_mail", "No mail program found — the file is at %1")
                            .arg(shown));
            });
        auto &analytics = platform::Platform::analytics();
        if (analytics.isSupported())
            analytics.event(QStringLiteral("shareEvents"), QStringLiteral("share"),
                            AppVars::filename + QStringLiteral("Photo_Share"));
    });
    connect(viewer, &Alert_Photo_Neu::on_delete_Click, this, [this](int idx) {
        const int k = rowOf(idx);
        if (k < 0) return;
        // Written at once: a store that still named the deleted file would
        // bring the photo back as a dead path after a kill.
        AppVars::changePositions([&](QList<PositionVO> &saved, PositionVO &) {
            deletePhotoFile(std::exchange(saved[k].url, QString()));
            return true;
        });
        fillList();
    });
    Main::ms()->addChild(viewer);
}

void SavedPositions_Screen::onDelete(int i)
{
    const int n = rowOf(i);
    if (n < 0) return;
    index = n;
    auto *q = new Alert_Yes;
    q->header = Lang::delete_me;
    q->message = AppVars::positionarr.at(n).adresse;
    alert_Delete = q;
    q->setOpenFlag(AppVars::Dialog::Delete);
    connect(q, &Alert_Yes::on_YES_Click, this, [this] {
        if (index < 0 || index >= AppVars::positionarr.size()) return;
        AppVars::changePositions([&](QList<PositionVO> &saved, PositionVO &) {
            deletePhotoFile(saved.takeAt(index).url);
            return true;
        });
        fillList();
        Main::ms()->status_Screen->set_Status(countLine());
        if (AppVars::positionarr.isEmpty()) Main::ms()->switchTo(Screen::Position_Screen);
    });
    Main::ms()->addChild(q);
}

void SavedPositions_Screen::onTransfer()
{
    csv_export_clicked = wifi_export_clicked = wifi_import_clicked = false;
    auto *dlg = new Alert_Transfer;
    alert_transfer = dlg;
    connect(dlg, &Alert_Transfer::on_CSV_Click, this, [this] { csv_export_clicked = true; });
    connect(dlg, &Alert_Transfer::on_Wifi_Export_Click, this,
            [this] { wifi_export_clicked = true; });
    connect(dlg, &Alert_Transfer::on_Wifi_Import_Click, this,
            [this] { wifi_import_clicked = true; });
    connect(dlg, &Alert_Transfer::on_Removed_Complete, this, [this] {
        if (csv_export_clicked) {
            startExporter()->csvExport();
        } else if (wifi_export_clicked) {
            export_wifi();
        } else if (wifi_import_clicked) {
            import_wifi();
        }
    });
    dlg->setOpenFlag(AppVars::Dialog::Transfer);
    Main::ms()->addChild(dlg);
}

void SavedPositions_Screen::onRemovedFromStage()
{
    endExchange();
}

void SavedPositions_Screen::endExchange()
{
    if (!peer) return;
    QObject::disconnect(peer, nullptr, this, nullptr);
    peer->disconnect();
}

void SavedPositions_Screen::export_wifi()
{
    peer->disconnect();
    // The export's listeners stay for the rest of the visit, once each: this
    // phone stays a sender for every neighbour that joins later.
    connect(peer, &PeerConnection_neu::on_group_connected, this,
            &SavedPositions_Screen::onExportGroupConnected, Qt::UniqueConnection);
    connect(peer, &PeerConnection_neu::on_message, this, &SavedPositions_Screen::onExportMessage,
            Qt::UniqueConnection);
    peer->connect();
}

void SavedPositions_Screen::onExportGroupConnected()
{
    Main::ms()->status_Screen->set_Status(QStringLiteral("WAITING.."));
}

void SavedPositions_Screen::onExportMessage(const QString &code, platform::PeerGroup::Status kind,
                                            const platform::PeerGroup::Neighbour &who)
{
    using Status = platform::PeerGroup::Status;
    auto *status = Main::ms()->status_Screen;
    status->set_Status(code);
    if (kind == Status::NeighbourJoined) {
        // The neighbour that joined gets the list; the others have it already.
        SendPosition message;
        message.positions = AppVars::positionarr;
        peer->sendMessageTo(who.member, message);
        status->set_Status(QStringLiteral("sending.."));
        stopImport();
        status->set_Status(countLine());
    } else if (kind == Status::NeighbourLeft || kind == Status::MessageReceived) {
        stopImport();
        status->set_Status(countLine());
    }
}

void SavedPositions_Screen::import_wifi()
{
    peer->disconnect();
    connect(peer, &PeerConnection_neu::on_group_connected, this,
            &SavedPositions_Screen::onImportGroupConnected, Qt::UniqueConnection);
    connect(peer, &PeerConnection_neu::on_message, this, &SavedPositions_Screen::onImportMessage,
            Qt::UniqueConnection);
    peer->connect();
}

void SavedPositions_Screen::onImportMessage(const QString &code)
{
    Main::ms()->status_Screen->set_Status(code);
}

void SavedPositions_Screen::onImportGroupConnected()
{
    // Listening before any neighbour can post: the group is joined first.
    connect(peer, &PeerConnection_neu::sendPosition, this, &SavedPositions_Screen::onSendPosition,
            Qt::UniqueConnection);
    Main::ms()->status_Screen->set_Status(QStringLiteral("waiting.."));
}

void SavedPositions_Screen::onSendPosition(const SendPositionEvent &event)
{
    // The received records go in front in their order; nothing is compared
    // with what this phone had. The list holds only so many: the first
    // received records that fit are taken, nothing this phone had is pushed
    // out, and the user is told.
    QList<PositionVO> merged = AppVars::positionarr;
    QString message;
    const qsizetype taken =
        StoreLimits::appendPositions(merged, event.sendPosition.positions, &message);
    std::rotate(merged.begin(), merged.end() - taken, merged.end());
    // The received records reach the store at once, like any other change
    // to the list: an app ended right after the import keeps them.
    AppVars::changePositions([&](QList<PositionVO> &saved, PositionVO &) {
        saved = std::move(merged);
        return taken > 0;
    });
    fillList();
    // Only the first message of the exchange is taken.
    stopImport();
    Main::ms()->status_Screen->set_Status(receivedLine(taken, event));
    if (!message.isEmpty()) {
        auto *alert = new Alert_OK;
        alert->message = message;
        Main::ms()->addChild(alert);
    }
}

QString SavedPositions_Screen::receivedLine(qsizetype count, const SendPositionEvent &event)
{
    // The address is where the message came from; the name is the sender's
    // own word, shown beside the address, never instead of it.
    const QString device =
        event.senderHost.isEmpty()
            ? event.senderAddress
            : QStringLiteral("%1 (%2)").arg(event.senderHost, event.senderAddress);
    if (count == 1) return Lang::own("wifi_received_one_from", "1 position from %1").arg(device);
    return Lang::own("wifi_received_from", "%1 positions from %2").arg(count).arg(device);
}

void SavedPositions_Screen::stopImport()
{
    QObject::disconnect(peer, &PeerConnection_neu::sendPosition, this,
                        &SavedPositions_Screen::onSendPosition);
    QObject::disconnect(peer, &PeerConnection_neu::on_group_connected, this,
                        &SavedPositions_Screen::onImportGroupConnected);
    QObject::disconnect(peer, &PeerConnection_neu::on_message, this,
                        &SavedPositions_Screen::onImportMessage);
}

Exporter *SavedPositions_Screen::startExporter()
{
    // The export outlives this screen: a user who leaves the list while the
    // file is written still gets the composer or viewer, or the error.
    auto *exporter = new Exporter(Main::ms());
    connect(exporter, &Exporter::reported, exporter, [exporter](const QString &text) {
        Main::ms()->status_Screen->set_Status(text);
        exporter->deleteLater();
    });
    connect(exporter, &Exporter::failed, exporter, [exporter](const QString &message) {
        auto *alert = new Alert_OK;
        alert->message = message;
        Main::ms()->addChild(alert);
        exporter->deleteLater();
    });
    return exporter;
}

void SavedPositions_Screen::deletePhotoFile(const QString &path)
{
    // Only the app's own photo files are deleted (OwnFiles says which): a
    // record received from another phone or read from a crafted store may
    // carry any path at all, the store's own included.
    // Nor one that another record or a background still names: records
    // may share a photo, and a picture may be both a photo and the
    // background. The caller has taken the path off its record already.
    if (path.isEmpty() ||
        ForeignPaths::isStillNamed(path, AppVars::positionarr, AppVars::backgroundurl,
                                   AppVars::background_array_own))
        return;
    Tasks::run(Tasks::Queue::Files, [path] { OwnFiles::deletePicture(path); });
}

template <> BaseScreen *makeScreen<Screen::SavedPositions_Screen>()
{
    return new SavedPositions_Screen;
}
