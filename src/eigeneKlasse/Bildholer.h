#pragma once

#include <QObject>
#include <QString>

/**
 * The picture fetcher: gets one picture from the gallery or the camera (in
 * the desktop trial: the fixed test picture of the setting TEST_PICTURE),
 * copies its bytes unchanged to the temporary picture "IMG_temp.jpg" and sets
 * AppVars.img_temp_url to that file's URL.
 *
 * Each request ends in exactly one of: Bild_geladen() (the temporary picture
 * is ready), abgebrochen() (the user cancelled, or the camera failed),
 * Bildfehler() (what was picked is no picture file that may be read: a
 * folder, a pipe, a file too large) — or nothing at all when the picker or
 * the camera could not be opened, which is only written to the debug trace.
 * The copy runs off the UI thread. A fetcher handles one request at a time;
 * a request while one is open is ignored.
 */
class Bildholer : public QObject {
    Q_OBJECT
public:
    explicit Bildholer(QObject *parent = nullptr);
    ~Bildholer() override;

    /** Picks a picture from the gallery (the desktop trial: the fixed test picture). */
    void holeBild();
    /**
     * Takes a picture with the camera. Without a camera the gallery stands in,
     * and hinweis() says so first (the desktop trial: the fixed test picture).
     */
    void holeKamerabild();

    /** Whether a request is open. */
    bool isBusy() const { return m_busy; }

    /** Where the temporary picture lies: the private folder, or the documents folder in the desktop
     * trial. */
    static QString tempPath();
    /** The fixed test picture of the desktop trial (the setting TEST_PICTURE), as a readable path.
     */
    static QString testPicturePath();
    /**
     * Deletes the temporary picture, if there is one; never anything else.
     * The deletion waits on the file queue behind every copy started before
     * it, and a copy started after it is never deleted by it: call it from
     * the UI thread, where the copies are started, to keep that order.
     */
    static void deleteTemp();

    /**
     * Copies the picture file `from` (a path, a file URL or a resource path)
     * byte for byte to `to`, replacing it as a whole, readable by the user
     * alone. Only a regular file of at most PictureFile::maxFileBytes is
     * copied. False, with the reason in `error`, when that could not be done;
     * `to` is then as it was. Blocking: call it off the UI thread.
     */
    static bool copyPicture(const QString &from, const QString &to, QString *error = nullptr);

signals:
    void Bild_geladen();
    void abgebrochen();
    void Bildfehler(const QString &why);
    /** A notice for the status line (the gallery stands in for a missing camera). */
    void hinweis(const QString &text);

private:
    void request(bool camera);
    void listen();
    void release();
    void copyIn(const QString &source);

    bool m_busy = false;
};
