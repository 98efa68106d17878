#include "display/Tint.h"

#include <QPainter>

namespace Tint {

QImage tinted(const QImage &picture, const QColor &color)
{
    const bool alpha = picture.hasAlphaChannel();
    const QImage src =
        picture.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    QImage out(src.size(), src.format());
    out.setDevicePixelRatio(picture.devicePixelRatio());
    // Grey from the stored (premultiplied) values with the alpha kept, as the
    // effect does, so the screened colour comes out the same.
    for (int y = 0; y < src.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        auto *to = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const int g = qGray(in[x]);
            to[x] = qRgba(g, g, g, qAlpha(in[x]));
        }
    }
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    p.fillRect(out.rect(), color);
    if (alpha) {
        // Screening made every pixel opaque; the picture's own alpha comes back.
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, src);
    }
    p.end();
    return out;
}

QColor tinted(const QColor &base, const QColor &color, double strength)
{
    // One pixel through the same blend the effect uses, so the rounding agrees.
    QImage a(1, 1, QImage::Format_RGB32);
    a.fill(base);
    QImage full(1, 1, QImage::Format_RGB32);
    full.fill(qRgb(qGray(base.rgb()), qGray(base.rgb()), qGray(base.rgb())));
    {
        QPainter p(&full);
        p.setCompositionMode(QPainter::CompositionMode_Screen);
        p.fillRect(full.rect(), color);
    }
    QPainter p(&a);
    p.setOpacity(strength);
    p.drawImage(0, 0, full);
    p.end();
    return QColor(a.pixel(0, 0));
}

} // namespace Tint
