#include "pictures/ExifOrientation.h"

#include "files/OwnFiles.h"

#include <QFile>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int kNone = -1;
constexpr quint16 kOrientationTag = 0x0112;
constexpr quint16 kShort = 3;

quint32 be16(const uchar *p)
{
    return quint32(p[0]) << 8 | p[1];
}

// The Orientation entry of IFD0 in the TIFF structure `t` of `n` bytes.
int fromTiff(const uchar *t, qint64 n)
{
    if (n < 8) return kNone;
    const bool little = t[0] == 'I' && t[1] == 'I';
    const bool big = t[0] == 'M' && t[1] == 'M';
    if (!little && !big) return kNone;
    const auto u16 = [&](qint64 at) -> quint32 {
        return little ? quint32(t[at]) | quint32(t[at + 1]) << 8 : be16(t + at);
    };
    const auto u32 = [&](qint64 at) -> quint32 {
        return little ? u16(at) | u16(at + 2) << 16 : u16(at) << 16 | u16(at + 2);
    };
    if (u16(2) != 42) return kNone;
    const qint64 ifd = u32(4);
    if (ifd < 8 || ifd + 2 > n) return kNone;
    const qint64 count = u16(ifd);
    for (qint64 i = 0; i < count; ++i) {
        const qint64 entry = ifd + 2 + 12 * i;
        if (entry + 12 > n) return kNone;
        if (u16(entry) != kOrientationTag) continue;
        // One SHORT, held in the entry itself.
        if (u16(entry + 2) != kShort || u32(entry + 4) < 1) return kNone;
        return int(u16(entry + 8));
    }
    return kNone;
}
} // namespace

int ExifOrientation::of(QByteArrayView bytes)
{
    const auto *b = reinterpret_cast<const uchar *>(bytes.data());
    const qint64 n = bytes.size();
    if (n < 4 || b[0] != 0xFF || b[1] != 0xD8) return kNone;
    qint64 pos = 2;
    while (pos + 4 <= n) {
        if (b[pos] != 0xFF) return kNone;
        const uchar marker = b[pos + 1];
        if (marker == 0xFF) { // fill byte before a marker
            ++pos;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) { // markers without a length
            pos += 2;
            continue;
        }
        // The picture's data begins (or it ends): the EXIF segment comes before.
        if (marker == 0xDA || marker == 0xD9) return kNone;
        const qint64 length = be16(b + pos + 2);
        if (length < 2 || pos + 2 + length > n) return kNone;
        const uchar *payload = b + pos + 4;
        const qint64 size = length - 2;
        static constexpr char kExif[] = {'E', 'x', 'i', 'f', 0, 0};
        if (marker == 0xE1 && size >= 6 && std::equal(kExif, kExif + 6, payload)) {
            // The first EXIF segment counts; an XMP segment (also APP1) does not.
            return fromTiff(payload + 6, size - 6);
        }
        pos += 2 + length;
    }
    return kNone;
}

int ExifOrientation::ofFile(const QString &pathOrUrl)
{
    const QString path = OwnFiles::localPath(pathOrUrl);
    if (path.isEmpty()) return kNone;
    // O_NONBLOCK: a FIFO put in the file's place would otherwise wait for a writer.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return kNone;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return kNone;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return kNone;
    return of(file.read(headBytes));
}
