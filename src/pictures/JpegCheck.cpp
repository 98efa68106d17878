#include "pictures/JpegCheck.h"

#include "files/OwnFiles.h"
#include "pictures/PictureFile.h"

#include <QFile>

#include <algorithm>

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

// What the frame header says about the picture, as far as the least size of
// its scans follows from it. Only the Huffman-coded frames of 8 x 8 blocks
// (baseline, extended and progressive) are measured; arithmetic coding can
// pack a plain picture tighter than one bit a block.
struct Frame {
    bool measured = false;
    int width = 0, height = 0;
    struct Component {
        int id = 0, h = 1, v = 1;
    };
    Component components[4];
    int count = 0, hMax = 1, vMax = 1;

    // Each block of a scan that codes DC coefficients (every baseline scan,
    // the first scans of a progressive one) takes one Huffman code or one
    // refinement bit at least: no scan of the picture's blocks is shorter
    // than one bit a block.
    qint64 leastBits(const unsigned char *ids, int n) const
    {
        qint64 blocks = 0;
        for (int k = 0; k < n; ++k)
            for (int c = 0; c < count; ++c) {
                if (components[c].id != ids[k]) continue;
                const qint64 w = (qint64(width) * components[c].h + hMax - 1) / hMax;
                const qint64 h = (qint64(height) * components[c].v + vMax - 1) / vMax;
                blocks += ((w + 7) / 8) * ((h + 7) / 8);
            }
        return blocks;
    }
};

// The frame header at `d` (after its length bytes), `length` bytes long with them.
Frame readFrame(unsigned char marker, const unsigned char *d, qsizetype length)
{
    Frame f;
    if (marker != 0xC0 && marker != 0xC1 && marker != 0xC2) return f;
    if (length < 8) return f;
    f.height = (d[3] << 8) | d[4];
    f.width = (d[5] << 8) | d[6];
    const int n = d[7];
    if (n < 1 || n > 4 || length < 8 + 3 * n || f.width == 0 || f.height == 0) return f;
    for (int c = 0; c < n; ++c) {
        const int h = d[8 + 3 * c + 1] >> 4, v = d[8 + 3 * c + 1] & 15;
        if (h < 1 || h > 4 || v < 1 || v > 4) return f; // the decoder refuses it anyway
        f.components[c] = {d[8 + 3 * c], h, v};
        f.hMax = std::max(f.hMax, h);
        f.vMax = std::max(f.vMax, v);
    }
    f.count = n;
    f.measured = true;
    return f;
}

} // namespace

bool JpegCheck::isComplete(QByteArrayView bytes)
{
    const auto *d = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    if (n < 4 || d[0] != kMarker || d[1] != kSoi) return false;
    qsizetype i = 2;
    Frame frame;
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
        const qsizetype length = (qsizetype(d[i]) << 8) | d[i + 1];
        if (length < 2 || length > n - i) return false;
        if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC)
            frame = readFrame(m, d + i, length);
        // A scan of DC coefficients must hold at least one bit per block: one
        // far shorter is a picture whose data ends long before its size does,
        // which the decoder would fill with grey and call a success.
        qint64 leastBits = 0;
        if (m == kSos && frame.measured && length >= 3) {
            const int ns = d[i + 2];
            if (ns >= 1 && ns <= 4 && length >= 6 + 2 * ns && d[i + 3 + 2 * ns] == 0) {
                unsigned char ids[4];
                for (int k = 0; k < ns; ++k)
                    ids[k] = d[i + 3 + 2 * k];
                leastBits = frame.leastBits(ids, ns);
            }
        }
        i += length;
        if (m != kSos) continue;
        const qsizetype scanStart = i;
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
            i = j - 1; // the marker's FF, read again by the outer walk
            break;
        }
        if (qint64(i - scanStart) * 8 < leastBits) return false;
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
    const QByteArray bytes = file.read(PictureFile::maxFileBytes);
    if (bytes.size() < 2 || uchar(bytes[0]) != kMarker || uchar(bytes[1]) != kSoi) return true;
    if (!isComplete(bytes))
        return fail(QStringLiteral("the JPEG file ends before its picture does"));
    return true;
}
