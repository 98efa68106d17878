/*
 * Encodes a canvas to JPEG bytes in memory and stores such bytes under a time-based name that no
 * earlier file holds. The two steps are joined by a convention: encode() reports failure as an
 * empty array, and write() refuses an empty array before it touches the folder. A name is claimed
 * by creating its file, which writeAll() then fills and syncs; a failure after that removes the
 * file again.
 */
#include "pictures/PhotoFile.h"

#include "Sprache/Lang.h"
#include "eigeneKlasse/AppVars.h"
#include "files/OwnFiles.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// More photos in one second than this is no user tapping a button.
constexpr int kMaxSuffix = 999;

QString systemError(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

// Loops because write() may take fewer bytes than asked: if 60 of 100 are taken, p moves on by 60
// and 40 are left. `err` is set only on failure, and the descriptor stays open for the caller to
// close.
bool writeAll(int fd, const QByteArray &bytes, int *err)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            *err = errno;
            return false;
        }
        p += n;
        left -= n;
    }
    // Some write errors surface only when the data goes to the disk, so success is not reported
    // before this.
    if (::fsync(fd) != 0) {
        *err = errno;
        return false;
    }
    return true;
}

} // namespace

QString PhotoFile::baseName(const QDateTime &when)
{
    QString date = AppVars::convert_date_to_Date_fullYear(when);
    QString time = AppVars::convert_date_to_Hour_inclSecond(when);
    date.replace(QLatin1Char('.'), QLatin1Char('_'));
    time.replace(QLatin1Char(':'), QLatin1Char('_'));
    return date + QStringLiteral("__") + time + QStringLiteral(".jpg");
}

QByteArray PhotoFile::encode(const QImage &canvas)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(canvas)) return {};
    return out;
}

QString PhotoFile::write(const QByteArray &jpeg, const QString &folder, const QString &name,
                         QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error) *error = why;
        return QString();
    };
    if (jpeg.isEmpty())
        return fail(Lang::own("photo_not_encoded", "the photo could not be encoded"));
    if (!OwnFiles::makePrivateFolder(folder)) return fail(systemError(errno == 0 ? EACCES : errno));
    const QString stem = name.endsWith(QLatin1String(".jpg")) ? name.chopped(4) : name;
    for (int k = 0; k <= kMaxSuffix; ++k) {
        const QString path = folder + QLatin1Char('/') + stem +
                             (k == 0 ? QString() : QStringLiteral("-%1").arg(k)) +
                             QStringLiteral(".jpg");
        const QByteArray native = QFile::encodeName(path);
        // O_EXCL: a file that is there, or a link put in its place, is never written through.
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return fail(systemError(errno));
        }
        int err = 0;
        const bool ok = writeAll(fd, jpeg, &err);
        // close() stands first so that it runs after a failed write too; its own error counts only
        // when writeAll() succeeded, which keeps the first cause.
        if (::close(fd) != 0 && ok) err = errno;
        if (!ok || err != 0) {
            ::unlink(native.constData());
            return fail(systemError(err));
        }
        return path;
    }
    return fail(Lang::own("too_many_photos", "too many photos in one second"));
}

QString PhotoFile::writeFailedText(const QString &reason)
{
    return Lang::own("file_not_written", "The file could not be written: %1").arg(reason);
}
