#pragma once

// Files an attacker would hand the app in place of a picture or a store:
// pictures whose header claims a huge size, named pipes, and the like. Tests
// of every reader of outside paths make them in their own temporary folder.

#include <QByteArray>
#include <QString>

namespace HostileFiles {

/** A small, valid PNG file whose header claims `width` × `height` pixels (one row of data). */
QByteArray pngClaiming(quint32 width, quint32 height);
/** A small JPEG whose frame header claims `width` × `height` pixels (at most 65535 each). */
QByteArray jpegClaiming(quint16 width, quint16 height);
/** Writes `bytes` to `path`; false when that failed. */
bool write(const QString &path, const QByteArray &bytes);
/** Makes a named pipe at `path` that nobody writes to; false when that failed. */
bool makeFifo(const QString &path);
/** A real JPEG of `width` × `height` pixels in one colour. */
QByteArray jpeg(int width, int height);

} // namespace HostileFiles
