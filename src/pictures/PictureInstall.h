#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class ServerAbfrage;
class ServerLoader;

/**
 * One picture installed from the catalogue: fetched (at most
 * ServerAbfrage::maxPictureBytes, with the no-progress time-out), checked to
 * decode as a picture and written as it came into a new own background file
 * (both on a worker thread), entered into the background model and shown;
 * once it shows, the download is reported to usage analytics and to the
 * catalogue's download-report script.
 *
 * A download that fails, is too large or is not a picture, and a file that
 * cannot be written, give the message "Try again - there was an error" and
 * enter nothing: the background stays as it was.
 *
 * The job belongs to the screen manager, not to the browser, so that a
 * picture whose bytes have arrived is carried through to the model even when
 * the browser is left meanwhile (no file is ever written without its entry).
 * It deletes itself when it has ended.
 */
class PictureInstall : public QObject {
    Q_OBJECT
public:
    /** Starts fetching `url`, the picture whose catalogue path is `cataloguePath`. */
    PictureInstall(const QUrl &url, const QString &cataloguePath, int timeoutMs, QObject *parent);
    ~PictureInstall() override;

    /**
     * While the download is still running: drops it, nothing is written, and
     * the job ends without another signal. Later it changes nothing.
     */
    void cancelDownload();
    bool isDownloading() const { return m_downloading; }

    QString cataloguePath() const { return m_cataloguePath; }

    static inline const QString errorMessage = QStringLiteral("Try again - there was an error");

signals:
    /** The fraction of the picture loaded so far (0..1). */
    void progress(double fraction);
    /** The bytes have all arrived; checking and writing follow. */
    void downloaded();
    /** Nothing was entered; `why` is for the debug trace. */
    void failed(const QString &why);
    /** The picture at `path` is the current background and the first own picture. */
    void installed(const QString &path);

private:
    void onDownloaded();
    void onStored(const QString &path, const QString &error);
    void onShown();
    /** Ends the job with nothing entered; the user reads `message` (errorMessage when empty). */
    void fail(const QString &why, const QString &message = {});

    QString m_cataloguePath;
    ServerLoader *m_download = nullptr;
    ServerAbfrage *m_report = nullptr;
    bool m_downloading = true;
};
