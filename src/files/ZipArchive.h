#pragma once

#include <QByteArray>
#include <QString>

/**
 * Reads one file out of a zip archive held in memory (libzip). The archive is
 * outside input: its directory is checked by libzip, and the entry is read
 * only up to a limit, whatever size its header claims, so a small archive
 * cannot unpack into gigabytes.
 */
class ZipArchive {
public:
    /**
     * The KML document of a KMZ archive: "doc.kml" when there is one, else the
     * first entry at the top level ending in ".kml", else the first such entry
     * anywhere. Empty with `error` set when there is none, the archive is
     * damaged, or the document is larger than `maxBytes`. `name` (when given)
     * receives the document's path inside the archive.
     */
    static QByteArray kmlOfKmz(const QByteArray &archive, qint64 maxBytes, QString *error,
                               QString *name = nullptr);

    /**
     * The entry `name` (a path inside the archive, "a/b.kml"); empty with
     * `error` set when there is none, the archive is damaged, or the entry is
     * larger than `maxBytes`.
     */
    static QByteArray file(const QByteArray &archive, const QString &name, qint64 maxBytes,
                           QString *error);

    /** A KMZ archive that holds `kml` as "doc.kml"; empty when libzip failed. */
    static QByteArray kmzOf(const QByteArray &kml);
};
