#include "HostileFiles.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <sys/stat.h>

namespace {

quint32 crc32(const QByteArray &data)
{
    quint32 c = 0xFFFFFFFFu;
    for (const char ch : data) {
        c ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? (0xEDB88320u ^ (c >> 1)) : (c >> 1);
    }
    return c ^ 0xFFFFFFFFu;
}

QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}

QByteArray chunk(const char *type, const QByteArray &data)
{
    const QByteArray body = QByteArray(type, 4) + data;
    return be32(quint32(data.size())) + body + be32(crc32(body));
}

} // namespace

namespace HostileFiles {

QByteArray pngClaiming(quint32 width, quint32 height)
{
    QByteArray ihdr = be32(width) + be32(height);
    ihdr += char(8); // bit depth
    ihdr += char(0); // grey
    ihdr += char(0); // deflate
    ihdr += char(0); // no filter method
    ihdr += char(0); // not interlaced
    // A stored (uncompressed) deflate block of one empty row start; the
    // rest of the picture is missing, as in a crafted file.
    const QByteArray idat = QByteArray::fromHex("7801010100feff0000010001");
    return QByteArray::fromHex("89504e470d0a1a0a") + chunk("IHDR", ihdr) + chunk("IDAT", idat) +
           chunk("IEND", {});
}

QByteArray jpegClaiming(quint16 width, quint16 height)
{
    // A real little JPEG with the size fields of its frame header rewritten.
    QByteArray bytes = jpeg(16, 16);
    for (int i = 0; i + 8 < bytes.size(); ++i) {
        const quint8 a = quint8(bytes[i]), m = quint8(bytes[i + 1]);
        if (a == 0xFF && (m == 0xC0 || m == 0xC2)) {
            qToBigEndian(height, bytes.data() + i + 5);
            qToBigEndian(width, bytes.data() + i + 7);
            break;
        }
    }
    return bytes;
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

QByteArray jpeg(int width, int height)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(QColor(40, 120, 200));
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPEG", 80);
    return out;
}

} // namespace HostileFiles
