#pragma once

#include <QByteArrayView>
#include <QString>

/**
 * Whether a JPEG file is whole. The decoder fills a picture whose file was cut
 * short with grey and still reports success, so the photo screen asks first:
 * the marker structure is walked from the start-of-image marker through every
 * segment and the entropy-coded data of every scan, and the file is whole when
 * the end-of-image marker is reached before the bytes run out. Bytes after
 * that marker (some cameras append a preview or a video) do not matter.
 *
 * A file can also reach its end-of-image marker with far less data than its
 * size needs (a small file claiming 7000 x 7000): each scan of DC
 * coefficients must hold at least one bit per 8 x 8 block of the components
 * it codes, or the file is cut short as well.
 *
 * The walk reads each byte at most once and never beyond the given bytes,
 * whatever they hold.
 */
class JpegCheck {
public:
    /** True when `bytes` start as a JPEG and reach its end-of-image marker. */
    static bool isComplete(QByteArrayView bytes);

    /**
     * Reads the regular file at `path` (never a pipe or device; at most
     * PictureFile::maxFileBytes) and checks it: true when it is no JPEG at
     * all (other formats are judged by their decoders) or a whole one. False,
     * with the reason in `why`, for a JPEG cut short or a file that cannot be
     * read. Blocking: call it off the UI thread.
     */
    static bool fileIsComplete(const QString &path, QString *why = nullptr);
};
