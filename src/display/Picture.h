#pragma once

#include "display/DisplayObject.h"
#include "pictures/PictureFile.h"

#include <QImage>
#include <QPixmap>
#include <QSizeF>
#include <QString>

#include <memory>

class QSvgRenderer;

/**
 * A display object that draws one picture: an SVG icon of the resources or a
 * raster file (JPEG, PNG, …). Pictures are drawn at natural size or into a
 * box (stretched, or fitted with the aspect ratio kept), their top left
 * corner or their centre at the origin. When a source cannot be loaded, an
 * optional fallback picture is shown instead.
 *
 * SVGs are rendered once per device size into a pixmap that all pictures of
 * the same icon share; raster files are decoded at the size they are shown
 * at (a 12 MP camera JPEG never decodes at full size), with the EXIF
 * orientation applied. A picture takes no presses: the control that holds it
 * sets the hit area.
 *
 * The app's own pictures (resources) are trusted. A file anywhere else (a
 * photo, an own background, a path from a record) is read through
 * PictureFile: only a regular file, header checked, pixels capped, and no
 * SVG. loadAsync() decodes such a file on a worker thread, so a large or slow
 * file never holds up the UI; the picture shows nothing until it is ready.
 */
class Picture : public DisplayObject {
    Q_OBJECT
public:
    /** How the picture fills the box given by setSize(). */
    enum class Scale {
        Natural, ///< natural size, the box is ignored
        Stretch, ///< exactly the box, aspect ratio not kept
        Fit,     ///< as large as fits into the box, aspect ratio kept, centred in it
        Cover,   ///< fills the box, aspect ratio kept, centred, what is beyond the box cut off
        /**
         * A background: stretched to the box when the picture has about the
         * box's shape (within shapeTolerance, as the app's own 480 × 800
         * pictures have), else as Cover: a wallpaper of another shape is
         * never squashed.
         */
        Background,
    };
    /** How far (a fraction) a picture's aspect ratio may be from the box's and still be stretched.
     */
    static constexpr double shapeTolerance = 0.05;
    /** Whether a picture of `size` is drawn stretched into `box` by Scale::Background. */
    static bool nearShape(const QSizeF &size, const QSizeF &box);
    /** Whether the picture is drawn cut to the box now (Cover, or Background of another shape). */
    bool covers() const;
    /** Where the origin lies on the drawn picture (or box). */
    enum class Anchor { TopLeft, Centre };

    explicit Picture(QGraphicsItem *parent = nullptr);
    explicit Picture(const QString &source, QGraphicsItem *parent = nullptr);
    ~Picture() override;

    /** Resource path for an app asset path: "assets/…" becomes ":/assets/…"; others unchanged. */
    static QString assetPath(const QString &path);
    /** Largest number of bytes one decoded raster picture may take. */
    static constexpr int allocationLimitMb = 128;

    /**
     * Loads `source` (an asset path, a resource path, a file path or a file URL).
     * Returns whether it could be loaded; otherwise the fallback is loaded, if any.
     */
    bool load(const QString &source);
    /**
     * As load(), but a file outside the app's resources is decoded off the UI
     * thread: isPending() until it is ready, then loaded() tells whether the
     * source (true) or the fallback (false) is shown. A resource loads at once
     * and loaded() is emitted before this returns. A later load() or
     * loadAsync() supersedes a pending one.
     */
    void loadAsync(const QString &source);
    /**
     * As loadAsync(), for a picture that arrived over the network: `bytes`
     * are decoded on a worker thread at the size shown; `source` names them
     * (source(), the debug trace).
     */
    void loadBytesAsync(const QByteArray &bytes, const QString &source);
    /** A loadAsync() is still decoding. */
    bool isPending() const { return m_pending; }
    /**
     * Shows what `other` shows (its source, or the fallback it fell back
     * to), sharing its decoded pixels: nothing is read or decoded, and no
     * pixel buffer is copied. `other` must not be pending. This picture keeps
     * its own box, anchor and fallback setting; drawn at the same device size
     * as `other` it looks exactly like it.
     */
    void showSameAs(const Picture &other);
    /**
     * Whether the file behind source() is still the one that was read for
     * it (not replaced, rewritten or removed since, nor created when it was
     * missing). Always true for the app's own resources. Looks at the file's
     * entry only, so it is cheap and never blocks on a pipe.
     */
    bool sourceUnchanged() const;
    /** The picture shown when a source cannot be loaded (set it before load()). */
    void setFallback(const QString &source) { m_fallback = source; }
    QString fallback() const { return m_fallback; }

    /** Draws the picture into a box of `size` (design units) as `mode` says. */
    void setSize(const QSizeF &size, Scale mode = Scale::Stretch);
    void setSize(double w, double h, Scale mode = Scale::Stretch) { setSize(QSizeF(w, h), mode); }
    /** Back to natural size. */
    void setNaturalSize();
    void setAnchor(Anchor a);
    Anchor anchor() const { return m_anchor; }

    /** The source last given to load(). */
    QString source() const { return m_source; }
    /** The source actually shown: source(), fallback() or empty when neither loaded. */
    QString shownSource() const { return m_shown; }
    /** Whether something is shown (the source or the fallback). */
    bool isLoaded() const { return !m_shown.isEmpty(); }
    /** Whether the shown picture is the fallback. */
    bool showsFallback() const { return isLoaded() && m_shown != m_source; }
    /** Natural size of the shown picture (EXIF orientation applied). */
    QSizeF naturalSize() const { return m_natural; }
    /** The rectangle the picture is drawn into, in own coordinates. */
    QRectF pictureRect() const;
    /** Pixel size of the decoded raster picture (empty for SVGs); for diagnostics. */
    QSize decodedSize() const { return m_decoded.size(); }
    double width() const { return pictureRect().width(); }
    double height() const { return pictureRect().height(); }

    QRectF boundingRect() const override;

signals:
    /** A loadAsync() has ended: `ok` when the source is shown, false when the fallback (or nothing)
     * is. */
    void loaded(bool ok);

public:
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

protected:
    bool paintsTint() const override { return true; }

private:
    void drawTint(QPainter *painter, const QPixmap &pm, const QRectF &target);
    bool loadOne(const QString &source);
    /** The pixel size an asynchronous load decodes at: the box on this device. */
    QSize asyncSize() const;
    /** Ends an asynchronous load with what the worker decoded (a null `image`: it failed). */
    void takeDecoded(const QImage &image, const QSize &fullSize, const QString &error,
                     const QString &file);
    void begin(const QString &source);
    bool finish(bool ok);
    double deviceScale() const;
    /** Whether `file` (resolved) is one of the app's own resources. */
    static bool isResource(const QString &file) { return file.startsWith(QLatin1String(":/")); }
    bool decodeRaster(const QString &file, const QSizeF &devicePixels);
    QSizeF targetSize() const;
    QPixmap pixmapFor(const QSize &pixels);

    QString m_source, m_fallback, m_shown;
    QString m_file;                   // resolved path of the shown picture
    PictureFile::Stamp m_sourceStamp; // the file behind m_source as it was read
    PictureFile::Stamp m_readStamp;   // the file loadOne() last opened
    bool m_isSvg = false;
    std::shared_ptr<QSvgRenderer> m_svg;
    QImage m_decoded;       // raster: the decoded picture, at least as large as last shown
    QSize m_fullPixels;     // raster: natural size in pixels (orientation applied)
    QPixmap m_scaled;       // raster: m_decoded scaled to the last device size
    QPixmap m_tinted;       // the tinted copy of the pixmap last drawn
    qint64 m_tintedOf = 0;  // cache key of that pixmap
    QRgb m_tintedColor = 0; // and the tint colour it was made with
    QSizeF m_natural;
    QSizeF m_box;
    bool m_pending = false;
    quint64 m_generation = 0; // tells a late decode from one of the current source
    Scale m_mode = Scale::Natural;
    Anchor m_anchor = Anchor::TopLeft;
};
