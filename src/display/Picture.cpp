#include "display/Picture.h"

#include "display/Bands.h"
#include "display/Tint.h"
#include "pictures/PictureFile.h"

#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>
#include <QSvgRenderer>
#include <QUrl>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcPicture, "pinvale.display.picture")

namespace {

// No pixmap side beyond this: a picture scaled up by a tween must not ask for
// a giant buffer.
constexpr int kMaxPixels = 4096;

bool isSvg(const QString &file)
{
    return file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
}

QString resolve(const QString &source)
{
    const QString p = Picture::assetPath(source);
    if (p.startsWith(QLatin1String("file:"))) return QUrl(p).toLocalFile();
    return p;
}

// The parsed icons, shared by every picture that shows them. There are a few
// dozen icons, so they are simply kept for the life of the app.
std::shared_ptr<QSvgRenderer> svgRenderer(const QString &file)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    auto it = cache.find(file);
    if (it != cache.end()) return *it;
    auto r = std::make_shared<QSvgRenderer>(file);
    if (!r->isValid()) {
        qCDebug(lcPicture) << "cannot read SVG" << file;
        r.reset();
    }
    cache.insert(file, r);
    return r;
}

QSize clampPixels(QSizeF s)
{
    return QSize(std::clamp(int(std::ceil(s.width() - 0.01)), 1, kMaxPixels),
                 std::clamp(int(std::ceil(s.height() - 0.01)), 1, kMaxPixels));
}

} // namespace

// No DeviceCoordinateCache here: paint() already draws a pixmap made for the
// device size, 1:1, and the pixmaps of an icon are shared by every picture
// that shows it. A cache per item would keep one more copy for each of the
// thousands of icons a long list may hold.
Picture::Picture(QGraphicsItem *parent) : DisplayObject(parent) {}

Picture::Picture(const QString &source, QGraphicsItem *parent) : DisplayObject(parent)
{
    load(source);
}

Picture::~Picture() = default;

QString Picture::assetPath(const QString &path)
{
    if (path.startsWith(QLatin1String("assets/"))) return QStringLiteral(":/") + path;
    return path;
}

void Picture::begin(const QString &source)
{
    prepareGeometryChange();
    ++m_generation;
    m_pending = false;
    m_source = source;
    m_shown.clear();
    m_file.clear();
    m_sourceStamp = {};
    m_readStamp = {};
    m_svg.reset();
    m_decoded = QImage();
    m_scaled = QPixmap();
    m_natural = QSizeF();
}

bool Picture::finish(bool ok)
{
    if (!ok && !m_source.isEmpty())
        qCDebug(lcPicture) << "cannot load picture" << m_source
                           << (m_fallback.isEmpty() ? "" : "- showing the fallback");
    if (!ok && !m_fallback.isEmpty() && m_fallback != m_source && loadOne(m_fallback))
        m_shown = m_fallback;
    else if (ok)
        m_shown = m_source;
    update();
    return ok;
}

bool Picture::load(const QString &source)
{
    begin(source);
    const bool ok = !source.isEmpty() && loadOne(source);
    m_sourceStamp = m_readStamp;
    return finish(ok);
}

void Picture::loadAsync(const QString &source)
{
    begin(source);
    const QString file = resolve(source);
    if (source.isEmpty() || isResource(file)) {
        emit loaded(finish(!source.isEmpty() && loadOne(source)));
        return;
    }
    m_pending = true;
    // The whole read happens on the worker: a file that is slow to open or
    // to decode costs the UI nothing. The box is known now; in Fit mode the
    // picture's own shape decides, so it is decoded to fit the box.
    const PictureFile::Fill fill =
        m_mode == Scale::Fit ? PictureFile::Fill::Fit : PictureFile::Fill::Cover;
    const quint64 generation = m_generation;
    PictureFile::readAsync(
        file, asyncSize(), this,
        [this, generation, file](const PictureFile::Result &r) {
            if (generation != m_generation) return; // superseded by a later load
            m_sourceStamp = r.stamp;
            takeDecoded(r.image, r.fullSize, r.error, file);
        },
        fill);
}

void Picture::loadBytesAsync(const QByteArray &bytes, const QString &source)
{
    begin(source);
    if (bytes.isEmpty()) {
        emit loaded(finish(false));
        return;
    }
    m_pending = true;
    const PictureFile::Fill fill =
        m_mode == Scale::Fit ? PictureFile::Fill::Fit : PictureFile::Fill::Cover;
    const quint64 generation = m_generation;
    PictureFile::readBytesAsync(
        bytes, asyncSize(), this,
        [this, generation, source](const PictureFile::Result &r) {
            if (generation != m_generation) return;
            takeDecoded(r.image, r.fullSize, r.error, source);
        },
        fill);
}

QSize Picture::asyncSize() const
{
    const QSizeF box = m_mode == Scale::Natural ? QSizeF() : m_box * deviceScale();
    return QSize(int(std::ceil(box.width())), int(std::ceil(box.height())));
}

void Picture::takeDecoded(const QImage &image, const QSize &fullSize, const QString &error,
                          const QString &file)
{
    prepareGeometryChange();
    m_pending = false;
    if (!image.isNull()) {
        m_isSvg = false;
        m_fullPixels = fullSize;
        m_natural = QSizeF(fullSize);
        m_decoded = image;
        m_scaled = QPixmap();
        m_file = file;
    } else {
        qCDebug(lcPicture) << "cannot read" << file << "-" << error;
    }
    emit loaded(finish(!image.isNull()));
}

void Picture::showSameAs(const Picture &other)
{
    Q_ASSERT(!other.m_pending);
    begin(other.m_source);
    // QImage and QPixmap share their pixels on copy: this costs no buffer.
    m_shown = other.m_shown;
    m_file = other.m_file;
    m_sourceStamp = other.m_sourceStamp;
    m_isSvg = other.m_isSvg;
    m_svg = other.m_svg;
    m_decoded = other.m_decoded;
    m_fullPixels = other.m_fullPixels;
    m_scaled = other.m_scaled;
    m_natural = other.m_natural;
    update();
}

bool Picture::sourceUnchanged() const
{
    if (m_pending) return false;
    const QString file = resolve(m_source);
    if (m_source.isEmpty() || isResource(file)) return true;
    return PictureFile::stamp(file) == m_sourceStamp;
}

double Picture::deviceScale() const
{
    double scale = 1;
    if (scene() && !scene()->views().isEmpty()) {
        const QGraphicsView *v = scene()->views().constFirst();
        scale = std::max(v->transform().m11(), v->transform().m22()) * v->devicePixelRatioF();
    } else if (const QScreen *s = QGuiApplication::primaryScreen()) {
        scale = s->geometry().height() * s->devicePixelRatio() / 800.0;
    }
    return std::max(scale, 1.0);
}

bool Picture::loadOne(const QString &source)
{
    const QString file = resolve(source);
    if (isSvg(file)) {
        // Icons are the app's own; an SVG from elsewhere is not a picture we show.
        if (!isResource(file)) {
            qCDebug(lcPicture) << "not showing an SVG from outside the app:" << file;
            return false;
        }
        auto r = svgRenderer(file);
        if (!r) return false;
        m_isSvg = true;
        m_svg = std::move(r);
        m_file = file;
        m_natural = m_svg->viewBoxF().size();
        if (m_natural.isEmpty()) m_natural = m_svg->defaultSize();
        return true;
    }

    QSize full;
    if (isResource(file)) {
        QImageReader reader(file);
        reader.setAutoTransform(true);
        if (!reader.canRead()) {
            qCDebug(lcPicture) << "not a readable picture:" << file << reader.errorString();
            return false;
        }
        full = reader.size();
        if (reader.transformation() & QImageIOHandler::TransformationRotate90) full.transpose();
    } else {
        // A file from elsewhere: only a regular file with a picture header of
        // a size within the cap (a pipe or a crafted header is refused here).
        const PictureFile::Result header = PictureFile::probe(file);
        m_readStamp = header.stamp;
        if (!header.error.isEmpty()) {
            qCDebug(lcPicture) << "not a readable picture:" << file << "-" << header.error;
            return false;
        }
        full = header.fullSize;
    }
    if (!full.isValid()) {
        qCDebug(lcPicture) << "picture without a size:" << file;
        return false;
    }
    m_isSvg = false;
    m_fullPixels = full;
    m_natural = QSizeF(full);

    // Decode now at the size the picture will be drawn at on this device, so a
    // failure shows at once (and the fallback takes over) and a large file
    // never decodes at full size.
    const QSizeF target = targetSize();
    if (!decodeRaster(file, target * deviceScale())) {
        m_natural = QSizeF();
        return false;
    }
    m_file = file;
    return true;
}

bool Picture::decodeRaster(const QString &file, const QSizeF &devicePixels)
{
    if (!isResource(file)) {
        const QSize want(int(std::ceil(devicePixels.width())),
                         int(std::ceil(devicePixels.height())));
        PictureFile::Result r = PictureFile::read(file, devicePixels.isEmpty() ? QSize() : want);
        m_readStamp = r.stamp;
        if (!r.ok()) {
            qCDebug(lcPicture) << "cannot decode" << file << "-" << r.error;
            return false;
        }
        m_decoded = std::move(r.image);
        m_scaled = QPixmap();
        return true;
    }
    QImageReader reader(file);
    reader.setAutoTransform(true);
    reader.setAllocationLimit(allocationLimitMb);
    // Keep the aspect ratio when decoding small; stretching happens when drawn.
    // The scaled size is given before the EXIF rotation is applied.
    QSize want = m_fullPixels;
    if (!devicePixels.isEmpty()) {
        const double f = std::max(devicePixels.width() / m_fullPixels.width(),
                                  devicePixels.height() / m_fullPixels.height());
        if (f < 1)
            want = QSize(std::max(1, int(std::ceil(m_fullPixels.width() * f))),
                         std::max(1, int(std::ceil(m_fullPixels.height() * f))));
    }
    const bool rotated = reader.transformation() & QImageIOHandler::TransformationRotate90;
    if (want != m_fullPixels) reader.setScaledSize(rotated ? want.transposed() : want);
    QImage img = reader.read();
    if (img.isNull()) {
        qCDebug(lcPicture) << "cannot decode" << file << reader.errorString();
        return false;
    }
    m_decoded = std::move(img);
    m_scaled = QPixmap();
    return true;
}

bool Picture::nearShape(const QSizeF &size, const QSizeF &box)
{
    if (size.isEmpty() || box.isEmpty()) return true;
    const double ratio = (size.width() / size.height()) / (box.width() / box.height());
    return std::abs(ratio - 1) <= shapeTolerance;
}

bool Picture::covers() const
{
    if (m_mode == Scale::Cover) return true;
    return m_mode == Scale::Background && !nearShape(m_natural, m_box);
}

void Picture::setSize(const QSizeF &size, Scale mode)
{
    prepareGeometryChange();
    if (mode != m_mode) m_scaled = QPixmap();
    m_box = size;
    m_mode = mode;
    update();
}

void Picture::setNaturalSize()
{
    prepareGeometryChange();
    m_mode = Scale::Natural;
    update();
}

void Picture::setAnchor(Anchor a)
{
    prepareGeometryChange();
    m_anchor = a;
    update();
}

QSizeF Picture::targetSize() const
{
    switch (m_mode) {
    case Scale::Natural:
        return m_natural;
    case Scale::Stretch:
    case Scale::Cover:
    case Scale::Background:
        return m_box;
    case Scale::Fit:
        if (m_natural.isEmpty()) return m_box;
        return m_natural.scaled(m_box, Qt::KeepAspectRatio);
    }
    return m_natural;
}

QRectF Picture::pictureRect() const
{
    const QSizeF box = m_mode == Scale::Natural ? m_natural : m_box;
    if (box.isEmpty()) return {};
    QRectF outer(QPointF(0, 0), box);
    if (m_anchor == Anchor::Centre) outer.moveCenter(QPointF(0, 0));
    QRectF r(QPointF(0, 0), targetSize());
    r.moveCenter(outer.center());
    return r;
}

QRectF Picture::boundingRect() const
{
    return pictureRect() | hitArea();
}

QPixmap Picture::pixmapFor(const QSize &pixels)
{
    if (m_isSvg) {
        const QString key = QStringLiteral("pinvale-svg:%1@%2x%3")
                                .arg(m_file)
                                .arg(pixels.width())
                                .arg(pixels.height());
        QPixmap pm;
        if (QPixmapCache::find(key, &pm)) return pm;
        pm = QPixmap(pixels);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        m_svg->render(&p, QRectF(QPointF(0, 0), QSizeF(pixels)));
        p.end();
        QPixmapCache::insert(key, pm);
        return pm;
    }

    if (!m_scaled.isNull() && m_scaled.size() == pixels) return m_scaled;
    // Decode again when the picture is shown much larger than decoded (the
    // file has more detail to give) or much smaller (keep memory small).
    const bool tooSmall =
        (m_decoded.width() + 2 < pixels.width() || m_decoded.height() + 2 < pixels.height()) &&
        m_decoded.size() != m_fullPixels;
    const bool tooLarge =
        m_decoded.width() > 2 * pixels.width() && m_decoded.height() > 2 * pixels.height();
    // A file from outside is decoded once, when loaded (off the UI thread
    // with loadAsync()); drawing never reads it again, it scales what it has.
    if ((m_decoded.isNull() || tooSmall || tooLarge) && isResource(m_file)) {
        QImage keep = m_decoded;
        if (!decodeRaster(m_file, QSizeF(pixels)) && !keep.isNull())
            m_decoded = keep; // the file went away: keep what we have
    }
    if (m_decoded.isNull()) return {};
    QImage shown = m_decoded;
    if (covers() && !pixels.isEmpty()) {
        // The middle part of the box's shape; the rest lies outside the box.
        const QSizeF part = QSizeF(pixels).scaled(QSizeF(m_decoded.size()), Qt::KeepAspectRatio);
        QRect cut(QPoint(0, 0), QSize(std::max(1, int(std::lround(part.width()))),
                                      std::max(1, int(std::lround(part.height())))));
        cut.moveCenter(m_decoded.rect().center());
        cut &= m_decoded.rect();
        if (cut != m_decoded.rect()) shown = m_decoded.copy(cut);
    }
    m_scaled =
        QPixmap::fromImage(shown.size() == pixels ? shown
                                                  : shown.scaled(pixels, Qt::IgnoreAspectRatio,
                                                                 Qt::SmoothTransformation));
    return m_scaled;
}

void Picture::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!isLoaded()) return;
    const QRectF r = pictureRect();
    if (r.isEmpty()) return;
    const QTransform wt = painter->worldTransform();
    const double dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    if (wt.type() <= QTransform::TxScale && wt.m11() > 0 && wt.m22() > 0) {
        // Only translated and scaled: draw the pixmap made for exactly this
        // device size 1:1, pixel-aligned, so icons stay crisp on any screen.
        const QRectF dev = wt.mapRect(r);
        const QPixmap pm = pixmapFor(clampPixels(dev.size() * dpr));
        if (pm.isNull()) return;
        QPixmap shown = pm;
        shown.setDevicePixelRatio(dpr);
        painter->save();
        painter->resetTransform();
        const QPointF at(std::round(dev.left() * dpr) / dpr, std::round(dev.top() * dpr) / dpr);
        const QRectF target(at, QSizeF(pm.size()) / dpr);
        Bands::paint(painter, target, [&] {
            painter->drawPixmap(target, shown, QRectF(pm.rect()));
            drawTint(painter, pm, target);
        });
        painter->restore();
        return;
    }
    // Rotated or mirrored: a pixmap of about the drawn size, transformed smoothly.
    const double s = std::sqrt(std::abs(wt.determinant()));
    const QPixmap pm = pixmapFor(clampPixels(r.size() * s * dpr));
    if (pm.isNull()) return;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(r, pm, QRectF(pm.rect()));
    drawTint(painter, pm, r);
    painter->restore();
}

void Picture::drawTint(QPainter *painter, const QPixmap &pm, const QRectF &target)
{
    if (tintStrength() <= 0) return;
    const QRgb color = tintColor().rgba();
    if (m_tinted.isNull() || m_tintedOf != pm.cacheKey() || m_tintedColor != color) {
        m_tinted = QPixmap::fromImage(Tint::tinted(pm.toImage(), tintColor()));
        m_tintedOf = pm.cacheKey();
        m_tintedColor = color;
    }
    painter->setOpacity(painter->opacity() * tintStrength());
    painter->drawPixmap(target, m_tinted, QRectF(m_tinted.rect()));
}
