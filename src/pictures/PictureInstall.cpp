/*
 * Carries one catalogue picture from its URL to the shown background. The constructor starts the
 * transfer, onDownloaded() hands the bytes to a worker task, and onStored() enters the written
 * file into the background model. Once the picture shows, onShown() sends the report, whose end
 * deletes the job; errors before that go through fail(), which deletes it too. m_downloading
 * decides whether cancelDownload() still has an effect.
 */
#include "pictures/PictureInstall.h"

#include "app/UserInterface.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/ServerAbfrage.h"
#include "pictures/OwnBackground.h"
#include "pictures/ServerLoader.h"
#include "platform/Platform.h"
#include "tasks/Tasks.h"

#include <QDateTime>
#include <QFile>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPictureInstall, "pinvale.catalogue.install")

PictureInstall::PictureInstall(const QUrl &url, const QString &cataloguePath, int timeoutMs,
                               QObject *parent)
    : QObject(parent), m_cataloguePath(cataloguePath)
{
    m_download = new ServerLoader(this);
    m_download->setMaxBytes(ServerAbfrage::maxPictureBytes);
    m_download->setTimeoutMs(timeoutMs);
    // An unknown total arrives as -1 and gives no fraction, so nothing is emitted then; 512 of
    // 2048 bytes gives 0.25.
    connect(m_download, &ServerLoader::progress, this, [this](qint64 loaded, qint64 total) {
        if (total > 0) emit progress(double(loaded) / double(total));
    });
    connect(m_download, &ServerLoader::complete, this, &PictureInstall::onDownloaded);
    connect(m_download, &ServerLoader::ioError, this, [this](const QString &why) {
        m_downloading = false;
        fail(QStringLiteral("the download failed: ") + why);
    });
    // Comes last because get() copies the time-out into the request as it builds it; a later
    // setTimeoutMs() would not reach this transfer.
    m_download->get(url);
}

PictureInstall::~PictureInstall() = default;

void PictureInstall::cancelDownload()
{
    // Also guards the pointer: m_download is null once onDownloaded() has run, and the flag is
    // cleared before that.
    if (!m_downloading) return;
    m_downloading = false;
    m_download->abort();
    qCDebug(lcPictureInstall) << "download of" << m_cataloguePath << "dropped";
    // abort() lets neither complete() nor ioError() follow, so no other path would end the job.
    deleteLater();
}

void PictureInstall::onDownloaded()
{
    // Cleared before the signal, so a slot that calls cancelDownload() from downloaded() changes
    // nothing and the picture is still written.
    m_downloading = false;
    emit downloaded();
    const QByteArray bytes = m_download->data();
    // Not a plain delete: this slot runs inside the loader's own complete() signal.
    m_download->deleteLater();
    m_download = nullptr;
    // A full decode of a large picture and a file write: neither on the UI thread.
    Tasks::run(Tasks::Queue::Pictures, [bytes] {
        // The task holds its own copy of the bytes and no pointer to the job, so it does not
        // depend on the job or the loader still existing.
        QString why;
        OwnBackground::Written w;
        if (!ServerAbfrage::decodesAsPicture(bytes, &why))
            w.error = QStringLiteral("not a picture: ") + why;
        else
            w = OwnBackground::write(bytes, QDateTime::currentDateTime());
        return w;
    }).then(this, [this](const OwnBackground::Written &w) { onStored(w.path, w.error); });
}

void PictureInstall::onStored(const QString &path, const QString &error)
{
    // The empty path alone marks a failure; `error` only carries the reason.
    if (path.isEmpty()) {
        fail(error);
        return;
    }
    qCDebug(lcPictureInstall) << m_cataloguePath << "stored as" << path;
    // Connected before enter(), so that a showing which follows from the entry is not missed, and
    // kept so that a refused entry can take it back.
    QMetaObject::Connection shown;
    if (UserInterface *ui = UserInterface::current())
        shown = ui->whenBackgroundShown(this, [this] { onShown(); });
    if (!OwnBackground::enter(path)) {
        // The strip filled up while the picture was on its way (the editor
        // saved one meanwhile): no file is kept without its entry.
        disconnect(shown);
        QFile::remove(path);
        fail(QStringLiteral("no room for another own picture"), OwnBackground::fullText());
        return;
    }
    emit installed(path);
}

void PictureInstall::onShown()
{
    auto &analytics = platform::Platform::analytics();
    if (analytics.isSupported())
        analytics.event(QStringLiteral("Server_download"), m_cataloguePath,
                        AppVars::filename + QStringLiteral(" Serverload"));
    // The report's answer, and whether it arrives at all, changes nothing.
    m_report = new ServerAbfrage(ServerAbfrage::catalogueBase(AppVars::serverpic_folder()) +
                                     QLatin1Char('/') + AppVars::php_datafile,
                                 this);
    // After a success nothing else in this class deletes the job, so the answer and the error must
    // both lead to deleteLater().
    connect(m_report->REQLOADER, &ServerLoader::complete, this, &QObject::deleteLater);
    connect(m_report->REQLOADER, &ServerLoader::ioError, this, [this](const QString &why) {
        qCDebug(lcPictureInstall) << "the download report failed:" << why;
        deleteLater();
    });
    m_report->sendURLReq({{QStringLiteral("bild"), m_cataloguePath}});
}

void PictureInstall::fail(const QString &why, const QString &message)
{
    qCDebug(lcPictureInstall) << m_cataloguePath << "not installed:" << why;
    emit failed(why);
    if (UserInterface *ui = UserInterface::current())
        ui->showMessage(message.isEmpty() ? errorMessage : message);
    // Deferred, because fail() can run inside a signal of m_download.
    deleteLater();
}
