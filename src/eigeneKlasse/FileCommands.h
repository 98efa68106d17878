#pragma once

#include "VO/PositionVO.h"
#include "eigeneKlasse/PositionFiles.h"

#include <QList>
#include <QString>
#include <QStringList>

/**
 * The command line's file operations, `pinvale --export FILE` and
 * `pinvale --import FILE` (the format from the extension), run without a
 * window so that scripts and other programs can use them. An import while the
 * app is open goes to the open app, which then shows and stores the records
 * itself; otherwise the store is read, extended and written here.
 */
namespace FileCommands {

/** Whether `args` (without the program name) ask for a file operation or the help text. */
bool wantsFileCommand(const QStringList &args);

/** Runs the file operation `args` ask for; the exit code of the program. Prints to stdout/stderr.
 */
int run(const QStringList &args);

/** Writes the store's positions to `path` in the format of its extension; empty or the error text.
 */
QString exportTo(const QString &path);

/**
 * Reads `path` and puts the records it holds at the front of `list`, in file
 * order, as far as the list has room. Returns what a user is told: how many
 * were taken and skipped, and why.
 */
QString importInto(QList<PositionVO> &list, const QString &path, bool *changed);

} // namespace FileCommands
