/*
 * Exports and imports the stored positions for the command line. Export loads the store, formats
 * its list and replaces the target file as a whole. Import first settles who does the writing: a
 * running app gets the command as a message, and only if none answers and the lock is not held
 * elsewhere does this process load, extend and write the store. Failures travel as text, which the
 * run functions print and turn into exit code 1.
 */
#include "eigeneKlasse/FileCommands.h"

#include "Sprache/Lang.h"
#include "VO/Speicher.h"
#include "VO/StoreLimits.h"
#include "eigeneKlasse/ForeignPaths.h"
#include "eigeneKlasse/MySO.h"
#include "platform/LinkChannel.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>
#include <QThread>

namespace FileCommands {
namespace {

// How long a command waits for an app that holds the data folder but does not answer yet.
constexpr int kOpenAppWaitMs = 15000;

// One stream shared by all callers, created at first use. It buffers, so the Qt::endl at the end
// of each message is what makes the text appear at once.
QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream &err()
{
    static QTextStream s(stderr);
    return s;
}

bool readFile(const QString &path, QByteArray *bytes, QString *error)
{
    // QFileInfo follows links, so a link to a regular file is accepted.
    const QFileInfo info(path);
    // Only a regular file is read: a pipe or a device would never end.
    if (!info.isFile()) {
        *error = info.exists() ? QStringLiteral("%1 is not a regular file").arg(path)
                               : QStringLiteral("%1 does not exist").arg(path);
        return false;
    }
    // The size is checked before anything is loaded. The division is a whole-number one, so a
    // limit between two MiB values would be shown rounded down.
    if (info.size() > PositionFiles::maxFileBytes) {
        *error = QStringLiteral("%1 is larger than %2 MiB")
                     .arg(path)
                     .arg(PositionFiles::maxFileBytes / (1024 * 1024));
        return false;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1 could not be read: %2").arg(path, f.errorString());
        return false;
    }
    *bytes = f.read(PositionFiles::maxFileBytes + 1);
    return true;
}

} // namespace

// Ties each command name to its help text and its function. Each function has the same form, a
// path in and an exit code out, and a new command has to keep to it.
QList<Command> commands()
{
    return {
        {QStringLiteral("export"), Lang::own("cli_export", "Write the stored positions to FILE."),
         &runExport},
        {QStringLiteral("import"),
         Lang::own("cli_import", "Add the positions of FILE to the stored ones."), &runImport},
    };
}

QString formatsHelp()
{
    return Lang::own("cli_formats", "The format follows the file's extension: %1.")
        .arg(PositionFiles::knownExtensions());
}

QString exportTo(const QString &path)
{
    // Settled first, so an unknown extension ends the export before the store is loaded or a file
    // is created.
    PositionFiles::Format format;
    if (!PositionFiles::formatFromPath(path, &format))
        return QStringLiteral("unknown format of %1: use one of %2")
            .arg(path, PositionFiles::knownExtensions());
    Speicher store;
    MySO so(QStringLiteral("kestmoor"));
    // Without stored data the store stays as constructed and the export goes on with it instead of
    // failing.
    if (so.daten_vorhanden()) so.holeSO(store);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("%1 could not be written: %2").arg(path, file.errorString());
    // The positions are the user's location history: readable by them only.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The result need not be tested here: QSaveFile remembers a failed write, and commit() then
    // returns false and leaves an existing file as it was.
    file.write(PositionFiles::write(format, store));
    if (!file.commit())
        return QStringLiteral("%1 could not be written: %2").arg(path, file.errorString());
    // Success is reported here, so runExport() prints only errors, and any other caller of
    // exportTo() gets this line on stdout too.
    out() << store.positionsarray.size() << " positions written to " << path << Qt::endl;
    return {};
}

// The list is altered in one place only, near the end, together with the changed flag; each
// earlier return leaves it as it was.
QString importInto(QList<PositionVO> &list, const QString &path, bool *changed)
{
    *changed = false;
    PositionFiles::Format format;
    if (!PositionFiles::formatFromPath(path, &format))
        return QStringLiteral("nothing imported: unknown format of %1 (use one of %2)")
            .arg(path, PositionFiles::knownExtensions());
    QByteArray bytes;
    QString error;
    if (!readFile(path, &bytes, &error)) return QStringLiteral("nothing imported: ") + error;
    PositionFiles::ImportResult result = PositionFiles::read(format, bytes);
    if (!result.error.isEmpty()) return result.summary();
    // A file's photo paths are its author's: none may name a file of this app.
    ForeignPaths::disarm(result.records);

    // With room for 3 and 5 records in the file, take is 3: the first three stay, skipped grows by
    // 2, and the note about the full list goes before the others.
    const qsizetype take =
        std::min(StoreLimits::roomForPositions(list.size()), result.records.size());
    if (take < result.records.size()) {
        result.skipped += int(result.records.size() - take);
        result.notes.prepend(QStringLiteral("%1 not taken: ").arg(result.records.size() - take) +
                             StoreLimits::listFullText());
        result.records.resize(take);
    }
    if (take > 0) {
        // The new list is built beside the old one in a single allocation: a file with A and B and
        // a list with C give A, B, C. Texts are clipped before a record is copied in.
        QList<PositionVO> merged;
        merged.reserve(list.size() + take);
        for (PositionVO &r : result.records) {
            StoreLimits::clipTexts(r);
            merged.append(r);
        }
        merged.append(list);
        list = std::move(merged);
        *changed = true;
    }
    return result.summary();
}

int runExport(const QString &path)
{
    const QString e = exportTo(path);
    if (!e.isEmpty()) {
        err() << e << Qt::endl;
        return 1;
    }
    return 0;
}

// True means the caller has to do the work itself, with the lock object it passed in. False means
// the matter is closed: the message has been printed and the exit code set.
bool toOpenAppOrLock(const QByteArray &message, platform::InstanceLock &lock, int *exitCode)
{
    // A window that is starting holds the lock before its socket is open: a
    // command right after it waits for it instead of writing beside it.
    QDeadlineTimer deadline(kOpenAppWaitMs);
    for (;;) {
        QByteArray answer;
        // The open app keeps the list in memory and writes it whole: it must
        // do the change itself, or its next write would undo this one.
        if (platform::LinkChannel::sendToRunning(message, &answer, 30000)) {
            // The first word of the answer decides between stdout with 0 and stderr with 1, so the
            // app's failure texts must go on starting with one of these words.
            const bool failed = answer.startsWith("nothing") || answer.startsWith("refused");
            (failed ? err() : out()) << QString::fromUtf8(answer) << Qt::endl;
            *exitCode = failed ? 1 : 0;
            return false;
        }
        // Tried only after sending has failed. Any state but HeldElsewhere ends the wait and lets
        // the caller go on.
        if (lock.tryLock() != platform::InstanceLock::State::HeldElsewhere) return true;
        // Tested after a full attempt, so the app is asked at least once however short the wait
        // is.
        if (deadline.hasExpired()) {
            err() << Lang::own("cli_app_silent",
                               "Pinvale is open for this data folder but does not answer; "
                               "nothing was changed.")
                  << Qt::endl;
            *exitCode = 1;
            return false;
        }
        QThread::msleep(100);
    }
}

int runImport(const QString &path)
{
    // Declared at function level so that it lives until the return: reading, extending and writing
    // the store all happen within its lifetime.
    platform::InstanceLock lock;
    int code = 0;
    if (!toOpenAppOrLock("import " + path.toUtf8(), lock, &code)) return code;
    Speicher store;
    MySO so(QStringLiteral("kestmoor"));
    if (so.daten_vorhanden()) so.holeSO(store);
    bool changed = false;
    const QString summary = importInto(store.positionsarray, path, &changed);
    // The store is written only if records were added; a failed or empty import leaves the stored
    // data alone.
    if (changed && !so.speichern(store)) {
        err() << "the store could not be written; nothing imported" << Qt::endl;
        return 1;
    }
    // The outcome is known only from the text: "nothing imported: unknown format of a.xyz" gives
    // 1, while a summary that starts otherwise gives 0. Changing that opening words in
    // importInto() would change the exit code.
    const bool failed = summary.startsWith(QLatin1String("nothing imported"));
    (failed ? err() : out()) << summary << Qt::endl;
    return failed ? 1 : 0;
}

} // namespace FileCommands
