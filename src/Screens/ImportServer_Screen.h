#pragma once

#include "Screens/BaseScreen.h"
#include "VO/LoadVO.h"
#include "pictures/ServerLoader.h"

#include <QList>
#include <QPointer>
#include <QString>

class Alert_OK;
class Inlay_File;
class Inlay_Folder;
class MyList;
class MyMediumButton;
class NearRows;
class PictureInstall;
class ServerAbfrage;

/**
 * The picture catalogue browser: the folders and pictures of the catalogue
 * on the maker's server, one folder at a time, folders above pictures. The
 * status line shows the folder ("./", "./animals/"); a folder's icon opens
 * it, "<" goes up (shown only below the root), "install" makes the picture
 * an own background and the current one; back returns to the display
 * settings.
 *
 * A folder may list many names: only the rows near the list's window exist
 * (NearRows), only the pictures in the window are fetched, a few at a time,
 * and a folder shows its first maxNamesPerFolder names with a message saying
 * so.
 */
class ImportServer_Screen : public BaseScreen {
    Q_OBJECT
public:
    ImportServer_Screen();
    ~ImportServer_Screen() override;

    MyList *list = nullptr;
    MyMediumButton *back = nullptr;
    MyMediumButton *upBtn = nullptr;
    ServerAbfrage *abfrage = nullptr;
    /** The folder and picture rows that exist now (those near the list's window), top first. */
    QList<Inlay_Folder *> folderRows;
    QList<Inlay_File *> fileRows;
    QPointer<Alert_OK> alert_NoAccess;
    /** The message that a folder lists more names than are shown. */
    QPointer<Alert_OK> alert_Cut;

    /** The current folder, "./" at the root, and its parent ("." at the root). */
    QString verzeichnis = QStringLiteral("./");
    QString ueberverzeichnis = QStringLiteral(".");

    /** The back button and the back key: slide out, then the display settings. */
    void on_Back_Click();
    void onBackKey() override { on_Back_Click(); }
    /** The up button: the parent folder. */
    void on_Up_Click();
    /** A folder row's icon: that folder. */
    void on_Folder_Click(const QString &name);

    /** The installs started here whose downloads still run or which are still being stored. */
    QList<PictureInstall *> installs() const;

    /** The rows the current listing shows (folders first), whether built or not. */
    qsizetype entryCount() const { return m_entries.size(); }
    /** Previews asked for or running that have not ended yet. */
    int previewsWaiting() const;
    /** Previews downloading now. */
    int previewsRunning() const;

    /** Most names of one folder shown. */
    static constexpr qsizetype maxNamesPerFolder = 1000;
    /** Most previews downloading at a time. */
    static constexpr int maxPreviewDownloads = 3;
    /** Most previews waiting for a download, beyond those running. */
    static constexpr int maxQueuedPreviews = 8;

    /** Milliseconds without progress after which a picture download fails. */
    static inline int transferTimeoutMs = ServerLoader::defaultTimeoutMs;
    /** Milliseconds a folder listing may take in all, however its bytes trickle in. */
    static inline int listingTotalMs = 60'000;

    static constexpr int slideMs = 500;
    static constexpr double listY = 110, buttonY = 690;
    static constexpr int listWindow = 560;

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void listFolder();
    void onListing();
    void onListingError(const QString &why);
    void show(const QList<LoadVO> &entries);
    DisplayObject *makeRow(int index);
    void onRowsChanged();
    void queuePreviews();
    void onInstall(Inlay_File *row, const QString &name);
    void dropDownloads();

    QList<QPointer<PictureInstall>> m_installs;
    QList<LoadVO> m_entries;
    QPointer<NearRows> m_rows;
    QList<QPointer<Inlay_File>> m_previewQueue; // in the window, waiting for a download
    QList<QPointer<Inlay_File>> m_previewing;   // downloading or decoding
    bool m_leaving = false;
};
