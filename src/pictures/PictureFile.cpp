/*
 * Opens a picture, checks it before decoding and decodes it no larger than asked. For files,
 * openPicture() yields an open QFile with the format told from its first bytes, or an error;
 * readBytes() makes the same size and format checks on bytes in memory. Both ways meet in
 * decode(), where readHeader() applies the pixel cap before any pixels are read, while probe()
 * stops after the header. The asynchronous variants run the same functions on the Pictures queue
 * and hand the result to `done`.
 */
#include "pictures/PictureFile.h"

#include "files/OwnFiles.h"
#include "tasks/Tasks.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The format a file's first bytes announce, or empty. The decoder is then
// told that format, so a file named .jpg that holds something else is never
// handed to whichever plugin claims it.
QByteArray formatOf(const unsigned char *head, qint64 n)
{
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (n >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) return "jpeg";
    if (n >= 8 && std::memcmp(head, png, 8) == 0) return "png";
    if (n >= 6 && (std::memcmp(head, "GIF87a", 6) == 0 || std::memcmp(head, "GIF89a", 6) == 0))
        return "gif";
    if (n >= 2 && head[0] == 'B' && head[1] == 'M') return "bmp";
    return {};
}

// Reads errno, so it must be called before anything else that could overwrite it.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

PictureFile::Stamp stampOf(const struct stat &st)
{
    PictureFile::Stamp s;
    s.device = quint64(st.st_dev);
    s.inode = quint64(st.st_ino);
    s.size = qint64(st.st_size);
    // Seconds and nanoseconds become one count, so 2 s and 5 ns give 2'000'000'005. The change
    // time is kept as well because it moves even when a program sets the modification time back.
    s.modifiedNs = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    s.changedNs = qint64(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
    return s;
}

/** An opened picture file: a regular file with a known format, ready for a reader. */
struct Opened {
    // Null after every failure; callers test this, not `error`, to learn whether the open worked.
    std::unique_ptr<QFile> file;
    QByteArray format;
    QString error;
    PictureFile::Stamp stamp;
};

Opened openPicture(const QString &pathOrUrl)
{
    Opened o;
    const QString path = OwnFiles::localPath(pathOrUrl);
    if (path.isEmpty()) {
        o.error = QStringLiteral("not a local file");
        return o;
    }
    // O_NONBLOCK: opening a FIFO would otherwise wait for a writer for good.
    // The type is then checked on the opened file itself, so nothing can be
    // swapped in between the check and the read.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        o.error = QStringLiteral("cannot open: ") + systemError();
        return o;
    }
    struct stat st {};
    // Taken before the checks below, so a file refused for its type, size or format still reports
    // its stamp.
    if (::fstat(fd, &st) == 0) o.stamp = stampOf(st);
    if (!o.stamp.exists() || !S_ISREG(st.st_mode)) {
        ::close(fd);
        o.error = QStringLiteral("not a regular file");
        return o;
    }
    if (st.st_size > PictureFile::maxFileBytes) {
        ::close(fd);
        o.error = QStringLiteral("%1 bytes, larger than a picture is read").arg(st.st_size);
        return o;
    }
    unsigned char head[16] = {};
    // pread() leaves the file offset at 0, so the reader later starts at the first byte. A failed
    // read gives -1, which no length test in formatOf() passes, and ends as an unknown format.
    const ssize_t n = ::pread(fd, head, sizeof head, 0);
    o.format = formatOf(head, n);
    if (o.format.isEmpty()) {
        ::close(fd);
        o.error = QStringLiteral("not a JPEG, PNG, GIF or BMP picture");
        return o;
    }
    o.file = std::make_unique<QFile>();
    // From a successful open() on, the QFile owns the descriptor and closes it; until then each
    // early return closes it by hand.
    if (!o.file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        o.error = o.file->errorString();
        o.file.reset();
    }
    return o;
}

struct Header {
    QSize stored; // as stored in the file, before the EXIF orientation
    bool rotated = false;
    QString error;
};

// Besides reading the size, this sets the reader's options, which stay in force for a later
// read(): decode() relies on it for the upright turn and the memory limit.
Header readHeader(QImageReader &reader)
{
    Header h;
    reader.setAutoTransform(true);
    reader.setAllocationLimit(PictureFile::allocationLimitMb);
    h.stored = reader.size();
    if (!h.stored.isValid() || h.stored.isEmpty()) {
        h.error = QStringLiteral("no picture size in the header: ") + reader.errorString();
        return h;
    }
    // Widened before multiplying: 70000 × 70000 is 4.9 billion, past what an int holds.
    const qint64 pixels = qint64(h.stored.width()) * qint64(h.stored.height());
    if (pixels > PictureFile::maxPixels) {
        h.error = QStringLiteral("%1 × %2 pixels, more than a picture may have")
                      .arg(h.stored.width())
                      .arg(h.stored.height());
        return h;
    }
    // This bit is part of every transformation that swaps width and height, the turn by 270
    // degrees and the mirrored turns included.
    h.rotated = reader.transformation() & QImageIOHandler::TransformationRotate90;
    return h;
}

} // namespace

PictureFile::Stamp PictureFile::stamp(const QString &pathOrUrl)
{
    const QString path = OwnFiles::localPath(pathOrUrl);
    // Asks by path, without opening the file. The stamp in a file's Result comes from the opened
    // file instead, so the two can differ when the path was replaced in between.
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return stampOf(st);
}

PictureFile::Result PictureFile::probe(const QString &pathOrUrl)
{
    Result r;
    Opened o = openPicture(pathOrUrl);
    r.stamp = o.stamp;
    if (!o.file) {
        r.error = o.error;
        return r;
    }
    QImageReader reader(o.file.get(), o.format);
    const Header h = readHeader(reader);
    if (!h.error.isEmpty()) {
        r.error = h.error;
        return r;
    }
    r.fullSize = h.rotated ? h.stored.transposed() : h.stored;
    return r;
}

namespace {
// The decode shared by files and downloaded bytes: header checked against the
// caps, then decoded only as large as asked.
PictureFile::Result decode(QIODevice *device, const QByteArray &format, const QSize &cover,
                           PictureFile::Fill fill)
{
    PictureFile::Result r;
    QImageReader reader(device, format);
    const Header h = readHeader(reader);
    if (!h.error.isEmpty()) {
        r.error = h.error;
        return r;
    }
    r.fullSize = h.rotated ? h.stored.transposed() : h.stored;
    // An empty cover asks for the full size: no scaled size is set.
    if (!cover.isEmpty()) {
        // The cover size is meant upright; the decoder scales before turning.
        const QSize want = h.rotated ? cover.transposed() : cover;
        // A stored 4000 × 3000 picture with `want` 1000 × 1500 gives fw 0.25 and fh 0.5. Cover
        // takes 0.5 and decodes 2000 × 1500, filling both sides; otherwise 0.25 gives 1000 × 750,
        // which stays inside.
        const double fw = double(want.width()) / h.stored.width();
        const double fh = double(want.height()) / h.stored.height();
        const double f = fill == PictureFile::Fill::Cover ? std::max(fw, fh) : std::min(fw, fh);
        // A picture is never enlarged, so the result may be smaller than the cover. Rounding up
        // keeps a side from ending one pixel short of it.
        if (f < 1)
            reader.setScaledSize(QSize(std::max(1, int(std::ceil(h.stored.width() * f))),
                                       std::max(1, int(std::ceil(h.stored.height() * f)))));
    }
    r.image = reader.read();
    if (r.image.isNull()) r.error = QStringLiteral("cannot decode: ") + reader.errorString();
    return r;
}

} // namespace

PictureFile::Result PictureFile::read(const QString &pathOrUrl, const QSize &cover, Fill fill)
{
    Opened o = openPicture(pathOrUrl);
    if (!o.file) {
        Result r;
        r.error = o.error;
        r.stamp = o.stamp;
        return r;
    }
    Result r = decode(o.file.get(), o.format, cover, fill);
    // The stamp dates from before the decode, so a file changed in place during the read carries
    // the stamp it had before that change.
    r.stamp = o.stamp;
    return r;
}

PictureFile::Result PictureFile::readBytes(const QByteArray &bytes, const QSize &cover, Fill fill)
{
    Result r;
    if (bytes.size() > maxFileBytes) {
        r.error = QStringLiteral("%1 bytes, larger than a picture is read").arg(bytes.size());
        return r;
    }
    const QByteArray format =
        formatOf(reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
    if (format.isEmpty()) {
        r.error = QStringLiteral("not a JPEG, PNG, GIF or BMP picture");
        return r;
    }
    QBuffer buffer;
    // The data must be set before open(), since QBuffer ignores setData() once it is open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return decode(&buffer, format, cover, fill);
}

void PictureFile::readAsync(const QString &pathOrUrl, const QSize &cover, QObject *context,
                            std::function<void(const Result &)> done, Fill fill)
{
    // Captured by value, since the task may run after the caller's arguments are gone.
    Tasks::run(Tasks::Queue::Pictures, [pathOrUrl, cover, fill] {
        return read(pathOrUrl, cover, fill);
    }).then(context, std::move(done));
}

void PictureFile::readBytesAsync(const QByteArray &bytes, const QSize &cover, QObject *context,
                                 std::function<void(const Result &)> done, Fill fill)
{
    Tasks::run(Tasks::Queue::Pictures, [bytes, cover, fill] {
        return readBytes(bytes, cover, fill);
    }).then(context, std::move(done));
}

void PictureFile::waitForAll()
{
    Tasks::waitForDone(Tasks::Queue::Pictures);
}
