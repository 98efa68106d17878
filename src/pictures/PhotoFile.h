#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

/**
 * The stored photo file: its name from the moment of storing, its JPEG
 * encoding and its writing. A photo never replaces a file: when the name is
 * taken (two photos in the same second), the new one gets a suffix before
 * ".jpg" ("05_03_2016__14_07_09-1.jpg"), so the earlier photo, which a record
 * may point to, stays whole.
 */
class PhotoFile {
public:
    /** JPEG quality of every stored photo. */
    static constexpr int quality = 70;

    /** The name of a photo stored at `when` (local time): "05_03_2016__14_07_09.jpg". */
    static QString baseName(const QDateTime &when);

    /** `canvas` as JPEG of quality 70; empty when it cannot be encoded. */
    static QByteArray encode(const QImage &canvas);

    /**
     * Writes `jpeg` as a new file in `folder` (made when missing, private to
     * the user) under `name`, or under the first free name with a suffix.
     * The file is readable by the user alone and on disk before this returns.
     * Returns the path written; on failure an empty text, with the reason
     * ("No space left on device") in `error`, and no file left behind.
     */
    static QString write(const QByteArray &jpeg, const QString &folder, const QString &name,
                         QString *error = nullptr);

    /** The message shown when a photo cannot be written. */
    static QString writeFailedText(const QString &reason);
};
