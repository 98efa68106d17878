#pragma once

#include "VO/PositionVO.h"
#include "files/PositionFiles.h"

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
namespace platform {
class InstanceLock;
}

namespace FileCommands {

/**
 * One file operation of the command line: `pinvale --<option> FILE`. The
 * table of commands() is the whole list; the command line takes each entry as
 * an option with a file and runs it without a window.
 */
struct Command {
    /** The option's name without dashes ("import"). */
    QString option;
    /** What `pinvale --help` says of it. */
    QString description;
    /** Runs the operation on the file (an absolute path); the exit code of the program. */
    int (*run)(const QString &path) = nullptr;
};

/** The file operations the command line offers, in the order the help lists them. */
QList<Command> commands();

/** `--export FILE`: prints what was written; 0, or 1 when nothing could be written. */
int runExport(const QString &path);

/**
 * `--import FILE`: hands the file to the open app when one runs, else merges
 * it into the store here; prints the summary. 0, or 1 when nothing was taken.
 */
int runImport(const QString &path);

/**
 * For a command that changes the store: hands `message` to the app open on
 * this data folder, or takes `lock` so that this process may change the
 * store itself. True when the lock is taken (or no lock can be had, as on a
 * read-only folder) and the caller goes on; false when the open app did the
 * work or did not answer, with what it said printed and `exitCode` set.
 * With `answer` given, the open app's answer is put there instead of being
 * printed, and `exitCode` is left to the caller.
 */
bool toOpenAppOrLock(const QByteArray &message, platform::InstanceLock &lock, int *exitCode,
                     QByteArray *answer = nullptr);

/** The line of the help on the formats, which follow the file's extension. */
QString formatsHelp();

/** Writes the store's positions to `path` in the format of its extension; empty or the error text.
 */
QString exportTo(const QString &path);

/** What an import did, as the user is told it. */
struct ImportOutcome {
    /** How many were taken and skipped, and why (several lines). */
    QString summary;
    /** What the file held that is not a position (tracks), one line each, for the error output. */
    QStringList warnings;
    /** Nothing was imported: the file was refused, or it held no position at all. A file whose
     * positions were all stored already is no failure. */
    bool failed = false;
    /** The list was changed. */
    bool changed = false;

    /** The outcome as the open app answers a second start with it. */
    QByteArray toMessage() const;
    /** The outcome of an answer of the open app; false when `message` is none. */
    static bool fromMessage(const QByteArray &message, ImportOutcome *outcome);
};

/**
 * Records that are already in `list`: the same name, date and time texts, and
 * coordinates within 1e-7 degrees. An import takes none of them again, so
 * that importing a file twice leaves the list as once.
 */
bool sameRecord(const PositionVO &a, const PositionVO &b);

/**
 * Reads `path` and puts the records it holds at the front of `list`, in file
 * order, as far as the list has room, leaving out records already stored.
 */
ImportOutcome importInto(QList<PositionVO> &list, const QString &path);

/**
 * `--restore FILE`: replaces the stored positions and settings by those of
 * the JSON backup `path`, after keeping the current store aside
 * (kestmoor.json.before-restore-<time>, beside the store). Refused while the
 * app is open, which would write its own list over the restored one.
 * Returns the exit code and prints what it did.
 */
int runRestore(const QString &path);

} // namespace FileCommands
