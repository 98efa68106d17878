#pragma once

#include <QByteArrayView>
#include <QString>

/**
 * Whether a JPEG says which way up it is: the Orientation entry (tag 0x0112)
 * of the first image directory in its EXIF segment. A phone's camera writes
 * it with every photo, 1 for a picture stored upright, 6 for one held
 * upright whose pixels lie on their side; a camera frame without it is
 * stored as the sensor took it.
 *
 * The walk reads the markers from the start of the picture up to its first
 * scan, and inside the EXIF segment nothing outside the segment's bytes,
 * whatever they hold.
 */
class ExifOrientation {
public:
    /** The Orientation value of the JPEG `bytes` (any number the file holds), or -1 without one. */
    static int of(QByteArrayView bytes);

    /**
     * The same for the regular file at `pathOrUrl` (never a pipe or device),
     * of which only the first bytes, where the EXIF segment stands, are read.
     * -1 for a file without one, no JPEG, or no file. Blocking.
     */
    static int ofFile(const QString &pathOrUrl);

    /** How many bytes from the start ofFile() reads at most. */
    static constexpr qint64 headBytes = 256 * 1024;
};
