/*
 * Tells a whole JPEG from one that was cut short by walking its markers, without decoding the
 * picture. The file check opens a local path, refuses what is not a regular file or is too large,
 * and passes the bytes to the walk. Content that does not begin like a JPEG is not judged and
 * passes.
 */
#include "eigeneKlasse/JpegCheck.h"

#include "eigeneKlasse/OwnFiles.h"
#include "eigeneKlasse/PictureFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr unsigned char kMarker = 0xFF;
constexpr unsigned char kSoi = 0xD8, kEoi = 0xD9, kSos = 0xDA, kTem = 0x01;

bool isRestart(unsigned char m)
{
    return m >= 0xD0 && m <= 0xD7;
}

} // namespace

bool JpegCheck::isComplete(QByteArrayView bytes)
{
    const auto *d = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    if (n < 4 || d[0] != kMarker || d[1] != kSoi) return false;
    qsizetype i = 2;
    while (i < n) {
        // Between segments the decoder skips stray bytes, and so does the walk.
        const void *ff = std::memchr(d + i, kMarker, size_t(n - i));
        if (!ff) return false;
        i = static_cast<const unsigned char *>(ff) - d;
        while (i < n && d[i] == kMarker)
            ++i; // fill bytes
        if (i >= n) return false;
        const unsigned char m = d[i++];
        if (m == kEoi) return true;
        if (m == 0x00 || m == kSoi || m == kTem || isRestart(m)) continue; // no length follows
        if (n - i < 2) return false;
        // The length is big-endian and counts its own two bytes: 00 10 is 16, which takes i from
        // the first length byte to just past the segment. A value below 2 is malformed, and one
        // larger than the rest means the segment was cut off.
        const qsizetype length = (qsizetype(d[i]) << 8) | d[i + 1];
        if (length < 2 || length > n - i) return false;
        i += length;
        if (m != kSos) continue;
        // The scan's entropy-coded data runs to the next marker that is neither
        // a stuffed zero (FF 00) nor a restart marker.
        for (;;) {
            const void *next = i < n ? std::memchr(d + i, kMarker, size_t(n - i)) : nullptr;
            if (!next) return false;
            i = static_cast<const unsigned char *>(next) - d;
            qsizetype j = i + 1;
            while (j < n && d[j] == kMarker)
                ++j;
            if (j >= n) return false;
            if (d[j] == 0x00 || isRestart(d[j])) {
                i = j + 1;
                continue;
            }
            // For FF FF D9 this stops on the second FF, so the outer walk finds D9 and ends there.
            // A further scan's header is found the same way.
            i = j - 1; // the marker's FF, read again by the outer walk
            break;
        }
    }
    return false;
}

bool JpegCheck::fileIsComplete(const QString &pathOrUrl, QString *why)
{
    const auto fail = [why](const QString &reason) {
        if (why) *why = reason;
        return false;
    };
    const QString path = OwnFiles::localPath(pathOrUrl);
    if (path.isEmpty()) return fail(QStringLiteral("not a local file"));
    // Without O_NONBLOCK, opening a FIFO that has no writer would hang here, before fstat() can
    // refuse it.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return fail(QStringLiteral("cannot open: ") + QString::fromLocal8Bit(std::strerror(errno)));
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(file.errorString());
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return fail(QStringLiteral("not a regular file"));
    if (st.st_size > PictureFile::maxFileBytes) return fail(QStringLiteral("too large"));
    // The bound holds even if the file has grown since fstat().
    const QByteArray bytes = file.read(PictureFile::maxFileBytes);
    if (bytes.size() < 2 || uchar(bytes[0]) != kMarker || uchar(bytes[1]) != kSoi) return true;
    if (!isComplete(bytes))
        return fail(QStringLiteral("the JPEG file ends before its picture does"));
    return true;
}
