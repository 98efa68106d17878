/*
 * Browses a server catalogue folder by folder and starts installs from it. A click on a folder or
 * on "<" changes verzeichnis and sends a listing request; the answer is filtered and becomes a new
 * list, whose rows NearRows asks for by index as they come near the window. Scrolling, a change of
 * rows and the end of a preview all lead to queuePreviews, which shares out the few download
 * places. Once m_leaving is set, late answers and clicks are ignored while the screen slides out.
 */
#include "Screens/ImportServer_Screen.h"

#include "Items/Alerts/Alert_OK.h"
#include "Main.h"
#include "MyGraphics/MyMediumButton.h"
#include "MyGraphics/MySmallButton.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Overlays/Status_Screen.h"
#include "Sprache/Lang.h"
#include "display/Tween.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/ServerAbfrage.h"
#include "myListinlays/Inlay_File.h"
#include "myListinlays/Inlay_Folder.h"
#include "myListinlays/MyList.h"
#include "myListinlays/NearRows.h"
#include "pictures/OwnBackground.h"
#include "pictures/PictureInstall.h"

#include <QLocale>
#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcImportServer, "pinvale.catalogue.browser")

namespace {
// The resting x of the two buttons, then the places they and the list slide in from and go back
// to.
constexpr double kLeftX = 0, kRightX = 240, kFromLeft = -240, kFromRight = 480, kBelow = 800;

// Takes the parent folder, not the current one: at "./" the parent is ".", so there is nothing to
// go up to.
bool isRoot(const QString &parent)
{
    return parent == QLatin1String(".") || parent.isEmpty() || parent == QLatin1String("/.");
}
} // namespace

ImportServer_Screen::ImportServer_Screen() = default;
ImportServer_Screen::~ImportServer_Screen() = default;

void ImportServer_Screen::onAddedToStage()
{
    Main::ms()->status_Screen->set_Status(verzeichnis);

    back = new MyMediumButton;
    back->setText(Lang::back);
    back->set_text_color(QColor(AppVars::green));
    back->setPos(kFromLeft, buttonY);
    addChild(back);
    connect(back, &DisplayObject::clicked, this, [this] { on_Back_Click(); });

    upBtn = new MyMediumButton;
    upBtn->setText(QStringLiteral("<"));
    upBtn->set_text_color(QColor(AppVars::yellow));
    upBtn->setPos(kFromRight, buttonY);
    upBtn->setVisible(false);
    addChild(upBtn);
    connect(upBtn, &DisplayObject::clicked, this, &ImportServer_Screen::on_Up_Click);

    // The up button slides in although it is hidden, so it is already in place when the first
    // folder click shows it.
    Tween::to(back, slideMs, {.x = kLeftX});
    Tween::to(upBtn, slideMs, {.x = kRightX});

    abfrage = new ServerAbfrage(ServerAbfrage::defaultAbfrageurl, this);
    // The address and both connections must be in place before listFolder() sends the first
    // request.
    abfrage->_abfrageurl = ServerAbfrage::catalogueBase(AppVars::serverpic_folder()) +
                           QLatin1Char('/') + AppVars::php_filename;
    abfrage->REQLOADER->setTotalTimeoutMs(listingTotalMs);
    connect(abfrage->REQLOADER, &ServerLoader::complete, this, &ImportServer_Screen::onListing);
    connect(abfrage->REQLOADER, &ServerLoader::ioError, this, &ImportServer_Screen::onListingError);
    listFolder();
}

// Also covers a removal that did not come from the back button. After on_Back_Click this is a
// second pass, which finds fewer jobs or none.
void ImportServer_Screen::onRemovedFromStage()
{
    dropDownloads();
}

// Asks for verzeichnis as it stands, so callers change it first.
void ImportServer_Screen::listFolder()
{
    // One loader for every listing: a new request drops the one in flight,
    // so the newest listing is the one whose answer counts.
    abfrage->sendURLReq(ServerAbfrage::Verzeichnisbaumxml_php(verzeichnis, 0, 0));
}

void ImportServer_Screen::onListing()
{
    if (m_leaving) return;
    QString error;
    qsizetype listed = 0;
    // Reads at most maxNamesPerFolder entries, while listed receives the count that the message
    // below compares with that limit.
    const auto entries = ServerAbfrage::readVerzeichnisbaum(abfrage->REQLOADER->data(), &error,
                                                            maxNamesPerFolder, &listed);
    if (!entries) {
        // The list keeps its rows; the status line already shows the new folder.
        qCDebug(lcImportServer) << "the listing of" << verzeichnis << "is not XML:" << error;
        return;
    }
    // Folders pass unchecked, files need a name that check_valid_file accepts.
    QList<LoadVO> shown;
    for (const LoadVO &e : *entries) {
        if (e.isFolder() || ServerAbfrage::check_valid_file(e.name)) {
            LoadVO entry = e;
            if (!e.isFolder()) entry.art = QStringLiteral("datei");
            shown.append(entry);
        }
    }
    show(shown);
    // With 1200 names listed the message gives 1200 and 1000; with exactly 1000 none appears.
    // While one message is open, another cut folder adds no second one.
    if (listed > maxNamesPerFolder && !alert_Cut) {
        auto *a = new Alert_OK;
        a->message = Lang::own("catalogue_folder_cut",
                               "This folder lists %1 names; only the first %2 are shown.")
                         .arg(QLocale().toString(qint64(listed)))
                         .arg(QLocale().toString(qint64(maxNamesPerFolder)));
        alert_Cut = a;
        Main::ms()->addChild(a);
    }
}

void ImportServer_Screen::onListingError(const QString &why)
{
    if (m_leaving) return;
    qCDebug(lcImportServer) << "the folder" << verzeichnis << "cannot be listed:" << why;
    // One message is enough, since its OK leaves the whole screen.
    if (alert_NoAccess) return;
    auto *a = new Alert_OK;
    a->message = QStringLiteral("no access to folder");
    alert_NoAccess = a;
    connect(a, &Alert_OK::on_OK_Click, this, [this] { on_Back_Click(); });
    Main::ms()->addChild(a);
}

// Builds a new list for each listing instead of refilling the old one. The row lists hold plain
// pointers into the old list, so they are emptied together with it.
void ImportServer_Screen::show(const QList<LoadVO> &entries)
{
    if (list) discardChild(list);
    folderRows.clear();
    fileRows.clear();
    m_previewQueue.clear();
    m_previewing.clear();

    list = new MyList(listWindow);
    list->setPos(0, kBelow);
    addChild(list);
    // Must be in its final order before reset(), because makeRow looks entries up by row index.
    // The partition is stable: b.jpg, animals, a.jpg, cars becomes animals, cars, b.jpg, a.jpg.
    m_entries = entries;
    std::stable_partition(m_entries.begin(), m_entries.end(),
                          [](const LoadVO &e) { return e.isFolder(); });
    QList<double> heights;
    heights.reserve(m_entries.size());
    for (const LoadVO &e : std::as_const(m_entries))
        heights.append(e.isFolder() ? Inlay_Folder::rowHeight : Inlay_File::rowHeight);
    m_rows = new NearRows(
        list, [this](int i) { return makeRow(i); }, 0);
    // Connected before reset(), so that the first rows built are reported too.
    connect(m_rows, &NearRows::rowsChanged, this, &ImportServer_Screen::onRowsChanged);
    // After the rows: NearRows builds the rows of a move before the previews are asked for.
    connect(list->mc, &QGraphicsObject::yChanged, this, &ImportServer_Screen::queuePreviews);
    m_rows->reset(heights);
    Tween::to(list, slideMs, {.y = listY});
}

DisplayObject *ImportServer_Screen::makeRow(int index)
{
    const LoadVO &e = m_entries.at(index);
    if (e.isFolder()) {
        auto *row = new Inlay_Folder(e.name);
        connect(row, &Inlay_Folder::on_Folder_Click, this, &ImportServer_Screen::on_Folder_Click);
        return row;
    }
    const QUrl url = ServerAbfrage::pictureUrl(AppVars::serverpic_folder(), verzeichnis, e.name);
    auto *row = new Inlay_File(url.toString(QUrl::FullyEncoded));
    // The click handler keeps its own copy of the name, as m_entries is replaced by the next
    // listing.
    const QString name = e.name;
    connect(row, &Inlay_File::on_Install_Click, this, [this, row, name] { onInstall(row, name); });
    // The next preview waiting starts when one ends.
    connect(row, &Inlay_File::previewDone, this, &ImportServer_Screen::queuePreviews,
            Qt::QueuedConnection);
    return row;
}

// Collects the rows afresh after each change, since rows come and go with scrolling, then hands
// out previews to the new set.
void ImportServer_Screen::onRowsChanged()
{
    folderRows.clear();
    fileRows.clear();
    if (!m_rows) return;
    for (DisplayObject *row : m_rows->builtRows()) {
        if (auto *folder = qobject_cast<Inlay_Folder *>(row))
            folderRows.append(folder);
        else if (auto *file = qobject_cast<Inlay_File *>(row))
            fileRows.append(file);
    }
    queuePreviews();
}

void ImportServer_Screen::queuePreviews()
{
    if (!list || !m_rows || m_leaving) return;
    // Rows that are gone or whose preview has ended give their download places back.
    m_previewing.removeIf([](const QPointer<Inlay_File> &r) { return !r || !r->previewPending(); });
    // Only the rows in the window wait for their picture, top first: a row
    // that has left it gives its place up, and asks again when it is back.
    m_previewQueue.clear();
    // The content moves up as the list scrolls: with mc at y = -300 and a window 560 high, the
    // window covers 300 to 860. A row partly inside counts; one starting at 860 does not.
    const double top = -list->mc->y();
    const double bottom = top + list->windowHeight();
    for (Inlay_File *row : std::as_const(fileRows)) {
        if (m_previewQueue.size() >= maxQueuedPreviews) break;
        if (row->previewStarted()) continue;
        const double y = m_rows->rowTop(m_rows->indexOf(row));
        if (y + Inlay_File::rowHeight > top && y < bottom) m_previewQueue.append(row);
    }
    // With one preview running and eight queued, two more start and six stay queued.
    while (m_previewing.size() < maxPreviewDownloads && !m_previewQueue.isEmpty()) {
        Inlay_File *row = m_previewQueue.takeFirst();
        if (!row) continue;
        row->startPreview();
        m_previewing.append(row);
    }
}

// Adds the queue to the running ones: six queued and three running give 9.
int ImportServer_Screen::previewsWaiting() const
{
    int n = 0;
    for (const QPointer<Inlay_File> &r : m_previewQueue)
        if (r && !r->previewStarted()) ++n;
    return n + previewsRunning();
}

int ImportServer_Screen::previewsRunning() const
{
    int n = 0;
    for (const QPointer<Inlay_File> &r : m_previewing)
        if (r && r->previewPending()) ++n;
    return n;
}

void ImportServer_Screen::on_Folder_Click(const QString &name)
{
    // The name comes from the server's listing, so it is checked before it becomes part of the
    // path.
    if (m_leaving || !ServerAbfrage::isSafeName(name)) return;
    // "./" and "animals" give "./animals/"; the closing slash lets the next name be appended
    // directly. The parent is worked out from this new path.
    verzeichnis += name + QLatin1Char('/');
    Main::ms()->status_Screen->set_Status(verzeichnis);
    ueberverzeichnis = ServerAbfrage::parentFolder(verzeichnis);
    listFolder();
    upBtn->setVisible(true);
}

void ImportServer_Screen::on_Up_Click()
{
    if (m_leaving || isRoot(ueberverzeichnis)) return;
    // The parent becomes the current folder before its own parent is worked out; the button hides
    // at once when that one is the root's, without waiting for the listing.
    verzeichnis = ueberverzeichnis;
    Main::ms()->status_Screen->set_Status(verzeichnis);
    listFolder();
    ueberverzeichnis = ServerAbfrage::parentFolder(verzeichnis);
    if (isRoot(ueberverzeichnis)) upBtn->setVisible(false);
}

void ImportServer_Screen::onInstall(Inlay_File *row, const QString &name)
{
    if (m_leaving) return;
    // Each picture on its way takes a place in the strip when it arrives.
    if (!OwnBackground::hasRoom(installs().size() + 1)) {
        auto *a = new Alert_OK;
        a->message = OwnBackground::fullText();
        Main::ms()->addChild(a);
        return;
    }
    // Hidden until the folder is listed again, whatever becomes of the install.
    row->insert_btn->setVisible(false);
    const QUrl url = ServerAbfrage::pictureUrl(AppVars::serverpic_folder(), verzeichnis, name);
    // The job is given the screen manager, not this screen, so that storing a picture can outlast
    // the browser.
    auto *job = new PictureInstall(url, ServerAbfrage::cataloguePath(verzeichnis, name),
                                   transferTimeoutMs, Main::ms());
    QPointer<Inlay_File> shownOn(row);
    // The row is the context of these connections: when scrolling removes it, they end and the job
    // carries on.
    connect(job, &PictureInstall::progress, row, &Inlay_File::setProgress);
    connect(job, &PictureInstall::downloaded, row, [shownOn] {
        if (shownOn) shownOn->setProgress(0);
    });
    connect(job, &PictureInstall::failed, row, [shownOn] {
        if (shownOn) shownOn->setProgress(0);
    });
    // Clears out jobs that have since been deleted, so the list does not grow with each install.
    m_installs.removeAll(nullptr);
    m_installs.append(job);
}

QList<PictureInstall *> ImportServer_Screen::installs() const
{
    QList<PictureInstall *> running;
    for (const QPointer<PictureInstall> &job : m_installs)
        if (job) running.append(job);
    return running;
}

void ImportServer_Screen::dropDownloads()
{
    // A picture still on its way is dropped with the browser; one whose
    // bytes have arrived is carried through to the model.
    for (const QPointer<PictureInstall> &job : std::as_const(m_installs))
        if (job) job->cancelDownload();
}

void ImportServer_Screen::on_Back_Click()
{
    if (m_leaving) return;
    // Set before abort(), so that an error reported for the dropped request opens no message. It
    // is not reset, as each visit builds a new screen.
    m_leaving = true;
    abfrage->REQLOADER->abort();
    dropDownloads();
    if (list) Tween::to(list, slideMs, {.y = kBelow});
    Tween::to(upBtn, slideMs, {.x = kFromRight});
    // The switch waits for the end of this slide, which takes as long as the other two. The
    // callback captures nothing of this screen, which switchTo discards.
    Tween::to(back, slideMs, {.x = kFromLeft}, Tween::defaultEase(),
              [] { Main::ms()->switchTo(Screen::Display_Screen); });
}

// The screen manager's table of makers calls this; the manager then puts the screen on its layer.
template <> BaseScreen *makeScreen<Screen::ImportServer_Screen>()
{
    return new ImportServer_Screen;
}
