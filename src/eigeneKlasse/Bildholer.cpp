/*
 * Fetches one picture at a time and leaves a copy of it under a fixed name, then publishes the URL
 * of that copy through AppVars. A request sets the busy flag and either goes straight to the copy
 * (Web mode) or first waits for one of three picker signals. The copy is a job on the file queue;
 * its continuation clears the flag, stores the URL and emits the outcome. The copying itself reads
 * the whole source into memory before it touches the target.
 */
#include "eigeneKlasse/Bildholer.h"

#include "Sprache/Lang.h"
#include "app/Settings.h"
#include "eigeneKlasse/AppVars.h"
#include "files/OwnFiles.h"
#include "pictures/PictureFile.h"
#include "platform/Platform.h"
#include "tasks/Tasks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcBildholer, "pinvale.bildholer")

namespace {

const QString kTempName = QStringLiteral("IMG_temp.jpg");

// Reads errno as it is at the moment of the call, so it has to follow the failing call with
// nothing in between that could change errno.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// All bytes of a regular local file, read without ever blocking on a pipe
// or a device; the type is checked on the opened file itself.
bool readRegularFile(const QString &path, QByteArray *bytes, QString *error)
{
    // O_NONBLOCK lets the open of a pipe without a writer return at once, O_NOCTTY keeps a
    // terminal from becoming the controlling one, and O_CLOEXEC keeps the descriptor out of
    // started programs.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        *error = QStringLiteral("cannot open: ") + systemError();
        return false;
    }
    QFile file;
    // Once this succeeds, the QFile owns the descriptor and closes it on each return below; after
    // a failure it does not, hence the close by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *error = file.errorString();
        return false;
    }
    // A stat of the path could describe another file than the opened one if the path were replaced
    // in between.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        *error = QStringLiteral("not a regular file");
        return false;
    }
    if (st.st_size > PictureFile::maxFileBytes) {
        *error = QStringLiteral("%1 bytes, larger than a picture is read").arg(st.st_size);
        return false;
    }
    // Read up to one byte past the limit, so a file that grows meanwhile is caught.
    *bytes = file.read(PictureFile::maxFileBytes + 1);
    // A file of exactly the limit passes; one byte more is refused. The bytes read so far stay in
    // the output, so callers must go by the return value.
    if (bytes->size() > PictureFile::maxFileBytes) {
        *error = QStringLiteral("larger than a picture is read");
        return false;
    }
    // A failed read can look like an empty or shorter file; only error() tells them apart. A truly
    // empty file counts as success.
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

Bildholer::Bildholer(QObject *parent) : QObject(parent) {}

// Connections to the picker end with the fetcher itself.
Bildholer::~Bildholer() = default;

QString Bildholer::tempPath()
{
    const QString folder = AppVars::mode == AppMode::Web
                               ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               : OwnFiles::privateFolder();
    return folder + QLatin1Char('/') + kTempName;
}

QString Bildholer::testPicturePath()
{
    const QString setting = Settings::value("TEST_PICTURE");
    // The built-in backgrounds are named as the app names them ("assets/bg/0.jpg").
    if (setting.startsWith(QLatin1String("assets/"))) return QStringLiteral(":/") + setting;
    // "assets/bg/0.jpg" has become ":/assets/bg/0.jpg" by now; any other setting goes on
    // unchanged, and copyPicture() decides what kind of path it is.
    return setting;
}

void Bildholer::deleteTemp()
{
    const QString path = tempPath();
    // The temporary picture is written and deleted on the file queue, one job
    // after the other, so a deletion asked for before a new copy never
    // removes the copy.
    Tasks::run(Tasks::Queue::Files, [path] {
        if (!QFileInfo::exists(path)) return;
        if (QFile::remove(path))
            qCDebug(lcBildholer) << "temporary picture deleted";
        else
            qCDebug(lcBildholer) << "temporary picture not deleted:" << systemError();
    });
}

bool Bildholer::copyPicture(const QString &from, const QString &to, QString *error)
{
    QString why;
    QByteArray bytes;
    bool ok = false;
    // Both spellings of a resource are taken: mid(3) cuts "qrc:/bg/0.jpg" down to ":/bg/0.jpg",
    // the form QFile opens.
    if (from.startsWith(QLatin1String(":/")) || from.startsWith(QLatin1String("qrc:"))) {
        // One of the app's own resources: nothing outside can stand in for it.
        QFile res(from.startsWith(QLatin1String("qrc:")) ? from.mid(3) : from);
        ok = res.open(QIODevice::ReadOnly) && res.size() <= PictureFile::maxFileBytes;
        if (ok)
            bytes = res.readAll();
        else
            why = QStringLiteral("no such picture in the app: ") + from;
    } else {
        const QString path = OwnFiles::localPath(from);
        if (path.isEmpty())
            why = QStringLiteral("not a local file");
        else
            ok = readRegularFile(path, &bytes, &why);
    }
    if (ok) {
        // QSaveFile does not create folders. If mkpath() fails, the open below fails too and
        // supplies the reason.
        const QString folder = QFileInfo(to).absolutePath();
        QDir().mkpath(folder);
        QSaveFile out(to);
        ok = out.open(QIODevice::WriteOnly);
        if (ok) {
            // The rights are set while the file is still empty, before any picture bytes are in
            // it.
            OwnFiles::makePrivate(out.handle());
            ok = out.write(bytes) == bytes.size() && out.commit();
        }
        if (!ok) {
            // The text is taken first because cancelWriting() sets an error of its own on an open
            // file.
            why = out.errorString();
            out.cancelWriting();
        }
    }
    if (!ok && error) *error = why;
    return ok;
}

void Bildholer::holeBild()
{
    request(false);
}

void Bildholer::holeKamerabild()
{
    request(true);
}

void Bildholer::request(bool camera)
{
    if (m_busy) {
        qCDebug(lcBildholer) << "a picture is being fetched already";
        return;
    }
    // Set before anything starts, and cleared on each path that ends the request; a new way out
    // must clear it too, or later requests are ignored.
    m_busy = true;
    if (AppVars::mode == AppMode::Web) {
        // The desktop trial has neither gallery nor camera: the fixed test picture stands in.
        copyIn(testPicturePath());
        return;
    }
    platform::MediaPicker &media = platform::Platform::media();
    // Connected before the picker starts, so that even a signal sent from within takePhoto() or
    // browseImage() is heard.
    listen();
    if (camera && media.hasCamera()) {
        media.takePhoto();
    } else {
        if (camera)
            emit hinweis(Lang::own("no_camera", "No camera found: choose a picture instead"));
        media.browseImage();
    }
}

// The connections last for one request: each handler releases them first. Were they left in place,
// the next request would add a second set, and one pick would start two copies.
void Bildholer::listen()
{
    platform::MediaPicker &media = platform::Platform::media();
    connect(&media, &platform::MediaPicker::picked, this, [this](const QString &file) {
        release();
        copyIn(file);
    });
    // The flag falls before the signal, so a receiver may start a new request from its slot. After
    // a pick it stays set until the copy has ended.
    connect(&media, &platform::MediaPicker::cancelled, this, [this] {
        release();
        m_busy = false;
        emit abgebrochen();
    });
    connect(&media, &platform::MediaPicker::notStarted, this, [this](const QString &why) {
        release();
        m_busy = false;
        qCDebug(lcBildholer) << "no picture can be fetched:" << why;
    });
}

void Bildholer::release()
{
    // The null signal and slot match every connection from the picker to this object, which is how
    // the lambdas are reached; any connection added elsewhere between the two would be cut as
    // well.
    disconnect(&platform::Platform::media(), nullptr, this, nullptr);
}

void Bildholer::copyIn(const QString &source)
{
    const QString to = tempPath();
    struct Copied {
        bool ok;
        QString why;
    };
    // The job captures copied strings and not this, so it does not depend on the fetcher still
    // existing.
    Tasks::run(Tasks::Queue::Files, [source, to] {
        Copied c{false, {}};
        c.ok = copyPicture(source, to, &c.why);
        return c;
    }).then(this, [this, to](const Copied &c) {
        m_busy = false;
        if (!c.ok) {
            qCDebug(lcBildholer) << "picture not taken over:" << c.why;
            emit Bildfehler(c.why);
            return;
        }
        // Set before the signal, so receivers find the URL in place. It is the same text for each
        // picture in a given mode; only the signal tells that the content is new.
        AppVars::setPictureToEdit(QUrl::fromLocalFile(to).toString());
        emit Bild_geladen();
    });
}
