#pragma once

#include "VO/PositionVO.h"

#include <QList>
#include <QString>
#include <QStringList>

/**
 * The gate for paths in records that come from outside: positions received
 * from another phone and records read from an imported file or backup.
 *
 * Such a path is the other phone's, or whatever the file's author wrote: it
 * can never name one of this app's own files. A record that enters with a
 * photo path inside the app's private folder, its background folder or its
 * photo folder (however the path is spelled: "..", "//", a file URL, a
 * symbolic link on the way) has that path cleared, so no delete, share or
 * thumbnail ever follows it to the user's own photo, background or store.
 *
 * The delete side asks isStillNamed() as well: a photo is removed only when
 * no other record and no background setting names it any more.
 */
namespace ForeignPaths {

/** Whether `pathOrUrl` names a file (existing or not) inside one of the app's own folders. */
bool namesOwnFile(const QString &pathOrUrl);

/**
 * Clears the photo path of every record in `records` that names one of the
 * app's own files (namesOwnFile()). Every road by which records enter from
 * outside passes them through here before they reach the list. Returns how
 * many paths were cleared.
 */
qsizetype disarm(QList<PositionVO> &records);

/**
 * Whether `pathOrUrl` is still named by a record of `positions`, by the
 * background setting `backgroundUrl` or by an own background of
 * `ownBackgrounds`; spellings of the same file compare equal.
 */
bool isStillNamed(const QString &pathOrUrl, const QList<PositionVO> &positions,
                  const QString &backgroundUrl, const QStringList &ownBackgrounds);

/** The file `pathOrUrl` names, as one spelling: links and ".." resolved; empty for no file. */
QString identity(const QString &pathOrUrl);

} // namespace ForeignPaths
