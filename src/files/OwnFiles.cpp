#include "files/OwnFiles.h"

#include "eigeneKlasse/AppVars.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcOwnFiles, "pinvale.files")

namespace {

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

bool hasPictureName(const QString &name)
{
    return name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(".jpeg"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
}

// Opened without following a link and without waiting for a writer (a FIFO
// would block an ordinary open for good); only a regular file is read.
bool startsLikePicture(const QString &path, QString *why)
{
    const int fd =
        ::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        *why = QStringLiteral("cannot be opened: ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat st {};
    unsigned char head[8] = {};
    ssize_t got = -1;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) got = ::read(fd, head, sizeof head);
    ::close(fd);
    if (!S_ISREG(st.st_mode)) {
        *why = QStringLiteral("not a regular file");
        return false;
    }
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const bool jpeg = got >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF;
    const bool isPng = got == 8 && std::memcmp(head, png, 8) == 0;
    if (!jpeg && !isPng) {
        *why = QStringLiteral("does not start like a JPEG or PNG picture");
        return false;
    }
    return true;
}

// The folder itself with every link and ".." resolved, or empty when it does not exist.
QString canonicalFolder(const QString &folder)
{
    return QFileInfo(folder).canonicalFilePath();
}

} // namespace

QString OwnFiles::privateFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString OwnFiles::photoFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/') +
           AppVars::shortname;
}

QString OwnFiles::backgroundFolder()
{
    return privateFolder() + QStringLiteral("/backgrounds");
}

QString OwnFiles::localPath(const QString &pathOrUrl)
{
    if (pathOrUrl.isEmpty()) return {};
    if (pathOrUrl.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(pathOrUrl);
        return url.isLocalFile() ? url.toLocalFile() : QString();
    }
    // Any other scheme ("http:", "content:") names no file here. A Windows
    // drive letter is not a scheme, but this app never sees one.
    const qsizetype colon = pathOrUrl.indexOf(QLatin1Char(':'));
    const qsizetype slash = pathOrUrl.indexOf(QLatin1Char('/'));
    if (colon > 0 && (slash < 0 || colon < slash)) return {};
    return pathOrUrl;
}

bool OwnFiles::mayDelete(const QString &pathOrUrl, QString *why)
{
    QString reason;
    const auto refuse = [&](const QString &r) {
        if (why) *why = r;
        return false;
    };
    const QString path = localPath(pathOrUrl);
    if (path.isEmpty()) return refuse(QStringLiteral("not a local file"));
    if (path.contains(QChar(0))) return refuse(QStringLiteral("a NUL in the path"));

    const QFileInfo info(path);
    const QString name = info.fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return refuse(QStringLiteral("not a file name"));
    // The folder the file really lies in: links and ".." resolved as the
    // system would resolve them when opening the path.
    const QString parent = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (parent.isEmpty()) return refuse(QStringLiteral("its folder does not exist"));
    const QString photos = canonicalFolder(photoFolder());
    const QString backgrounds = canonicalFolder(backgroundFolder());
    const bool inOwnFolder = (!photos.isEmpty() && parent == photos) ||
                             (!backgrounds.isEmpty() && parent == backgrounds);
    if (!inOwnFolder) return refuse(QStringLiteral("not inside the photo or background folder"));
    if (!hasPictureName(name)) return refuse(QStringLiteral("not named as a picture"));

    const QString real = parent + QLatin1Char('/') + name;
    struct stat st {};
    if (::lstat(native(real).constData(), &st) != 0)
        return refuse(QStringLiteral("does not exist"));
    if (S_ISLNK(st.st_mode)) return refuse(QStringLiteral("a symbolic link"));
    if (!S_ISREG(st.st_mode)) return refuse(QStringLiteral("not a regular file"));
    if (!startsLikePicture(real, &reason)) return refuse(reason);
    return true;
}

bool OwnFiles::deletePicture(const QString &pathOrUrl)
{
    QString why;
    if (!mayDelete(pathOrUrl, &why)) {
        qCDebug(lcOwnFiles) << "not deleted:" << pathOrUrl << "-" << why;
        return false;
    }
    const QFileInfo info(localPath(pathOrUrl));
    const QString real =
        QFileInfo(info.absolutePath()).canonicalFilePath() + QLatin1Char('/') + info.fileName();
    // unlink() removes a link that was put in the file's place meanwhile, never its target.
    if (::unlink(native(real).constData()) != 0) {
        qCDebug(lcOwnFiles) << "could not delete" << real << "-"
                            << QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    qCDebug(lcOwnFiles) << "deleted" << real;
    return true;
}

bool OwnFiles::makePrivateFolder(const QString &folder)
{
    if (folder.isEmpty()) return false;
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // Every missing folder on the way is made 0700 at creation, so it is
    // never readable by others, not even for a moment.
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString at;
    for (const QString &part : parts) {
        at += QLatin1Char('/') + part;
        if (::mkdir(native(at).constData(), 0700) != 0 && errno != EEXIST) {
            qCDebug(lcOwnFiles) << "cannot create folder" << at << "-"
                                << QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
    }
    struct stat st {};
    if (::stat(native(clean).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    if ((st.st_mode & 0077) != 0 && st.st_uid == ::geteuid())
        ::chmod(native(clean).constData(), 0700);
    return true;
}

bool OwnFiles::makePrivate(int fd)
{
    return fd >= 0 && ::fchmod(fd, 0600) == 0;
}

bool OwnFiles::makePrivate(const QString &path)
{
    return ::chmod(native(path).constData(), 0600) == 0;
}
