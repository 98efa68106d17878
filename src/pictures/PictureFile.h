#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

class QObject;

/**
 * Reads a picture file whose path came from outside (a record, another phone,
 * a server, the gallery) without letting the file hurt the app.
 *
 * Only a regular file is opened (a FIFO, device or folder is refused before
 * anything blocks on it); its first bytes must be a JPEG, PNG, GIF or BMP
 * header, and that format alone is decoded, whatever the name says; the size
 * the header claims is checked against a pixel cap before any pixel is
 * decoded, and the decoder has an allocation limit besides. A picture is
 * decoded at the size it is needed (a 12 MP camera JPEG never decodes at full
 * size) with its EXIF orientation applied.
 *
 * read() only touches QImage and the file, so it runs on any thread;
 * readAsync() runs it on a worker thread and hands the result back to the
 * thread of a context object, so a large picture never holds up the UI.
 */
class PictureFile {
public:
    /** Largest picture, in pixels, that is decoded at all (the header tells before decoding). */
    static constexpr qint64 maxPixels = 50'000'000;
    /** Largest number of megabytes the decoder may allocate for one picture. */
    static constexpr int allocationLimitMb = 256;
    /** Largest picture file, in bytes, that is read. */
    static constexpr qint64 maxFileBytes = 100LL * 1024 * 1024;

    /**
     * Which file a path named at one moment: device, inode, size and the
     * times of the last change, so that a file replaced under the same name
     * (written anew, renamed over, touched) tells apart from the one read.
     * A path with no file behind it has the empty stamp.
     */
    struct Stamp {
        quint64 device = 0, inode = 0;
        qint64 size = -1;
        qint64 modifiedNs = 0, changedNs = 0;
        bool exists() const { return size >= 0; }
        bool operator==(const Stamp &) const = default;
    };

    struct Result {
        /** The decoded picture, null when it could not be read. */
        QImage image;
        /** Natural size in pixels, EXIF orientation applied (known once the header was read). */
        QSize fullSize;
        /** Why the picture could not be read, for the debug trace; empty on success. */
        QString error;
        /** The file that was opened (the empty stamp when none could be). */
        Stamp stamp;
        bool ok() const { return !image.isNull(); }
    };

    /**
     * The stamp of the file `pathOrUrl` names now (the empty stamp when there
     * is none). Only looks at the file's entry, never opens it, so it does not
     * block on a pipe or a device.
     */
    static Stamp stamp(const QString &pathOrUrl);

    /**
     * Reads the header only: fullSize, or an error. Cheap, but it opens the
     * file, so call it off the UI thread too where the path is not the app's.
     */
    static Result probe(const QString &pathOrUrl);

    /** How a decode size is meant: the picture covers it, or fits into it (aspect ratio kept). */
    enum class Fill { Cover, Fit };

    /**
     * Decodes the picture at `pathOrUrl` (a path or a file URL). With a
     * non-empty `size` the picture is decoded only as large as needed to
     * cover (or fit into) that many pixels, aspect ratio kept, and never
     * larger than stored; otherwise at full size.
     */
    static Result read(const QString &pathOrUrl, const QSize &size = QSize(),
                       Fill fill = Fill::Cover);

    /**
     * read() on a worker thread; `done` is then called on the thread of
     * `context`, and not at all when `context` is gone by then.
     */
    static void readAsync(const QString &pathOrUrl, const QSize &size, QObject *context,
                          std::function<void(const Result &)> done, Fill fill = Fill::Cover);

    /**
     * As read(), for a picture that arrived over the network: `bytes` must
     * start with a JPEG, PNG, GIF or BMP header and stay within the file and
     * pixel limits.
     */
    static Result readBytes(const QByteArray &bytes, const QSize &size = QSize(),
                            Fill fill = Fill::Cover);
    /** readBytes() on a worker thread, delivered as readAsync() delivers. */
    static void readBytesAsync(const QByteArray &bytes, const QSize &size, QObject *context,
                               std::function<void(const Result &)> done, Fill fill = Fill::Cover);

    /** Blocks until every readAsync() started so far has decoded (shutdown, tests). */
    static void waitForAll();
};
