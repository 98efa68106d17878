#pragma once

#include "VO/LoadVO.h"
#include "display/DisplayObject.h"
#include "eigeneKlasse/ServerLoader.h"

#include <QList>
#include <QPointer>
#include <QString>

class Alert_OK;
class Inlay_File;
class Inlay_Folder;
class MyList;
class MyMediumButton;
class PictureInstall;
class ServerAbfrage;

/**
 * The picture catalogue browser: the folders and pictures of the catalogue
 * on the maker's server, one folder at a time, folders above pictures. The
 * status line shows the folder ("./", "./animals/"); a folder's icon opens
 * it, "<" goes up (shown only below the root), "install" makes the picture
 * an own background and the current one; back returns to the display
 * settings.
 */
class ImportServer_Screen : public DisplayObject {
    Q_OBJECT
public:
    ImportServer_Screen();
    ~ImportServer_Screen() override;

    MyList *list = nullptr;
    MyMediumButton *back = nullptr;
    MyMediumButton *upBtn = nullptr;
    ServerAbfrage *abfrage = nullptr;
    QList<Inlay_Folder *> folderRows;
    QList<Inlay_File *> fileRows;
    QPointer<Alert_OK> alert_NoAccess;

    /** The current folder, "./" at the root, and its parent ("." at the root). */
    QString verzeichnis = QStringLiteral("./");
    QString ueberverzeichnis = QStringLiteral(".");

    /** The back button and the back key: slide out, then the display settings. */
    void on_Back_Click();
    /** The up button: the parent folder. */
    void on_Up_Click();
    /** A folder row's icon: that folder. */
    void on_Folder_Click(const QString &name);

    /** The installs started here whose downloads still run or which are still being stored. */
    QList<PictureInstall *> installs() const;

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
    void onInstall(Inlay_File *row, const QString &name);
    void dropDownloads();

    QList<QPointer<PictureInstall>> m_installs;
    bool m_leaving = false;
};
