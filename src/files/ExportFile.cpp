#include "files/ExportFile.h"

#include "Sprache/Lang.h"
#include "files/OwnFiles.h"
#include "tasks/Tasks.h"

#include <QLoggingCategory>
#include <QSaveFile>

Q_LOGGING_CATEGORY(lcExportFile, "pinvale.export.file")

namespace {

struct Outcome {
    bool ok = false;
    QString reason;
    // The file took fewer bytes than written; told in the user's language
    // once back on the UI thread.
    bool shortWrite = false;
};

Outcome writeWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Never fall back to writing the target in place: that would destroy the
    // earlier file when the new write breaks off.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return {false, file.errorString()};
    // An export is the user's location history: readable by them alone.
    OwnFiles::makePrivate(file.handle());
    // On an early return the QSaveFile discards its temporary file; the
    // target is untouched.
    const qint64 done = file.write(bytes);
    if (done < 0) return {false, file.errorString()};
    // A short write reports no error of its own (a full disk, a size limit),
    // and committing it would replace the earlier file with a truncated one.
    if (done != bytes.size()) return {false, {}, true};
    if (!file.commit()) return {false, file.errorString()};
    return {true, {}};
}

} // namespace

ExportFile::ExportFile(QObject *parent) : QObject(parent) {}

ExportFile::~ExportFile() = default;

void ExportFile::write(const QString &path, const QByteArray &bytes)
{
    // The file queue runs the writes in the order they were started, so a
    // later export of the same file always wins. The queue finishes a write
    // still running when the app ends, so the user's file is not left as a
    // stray temporary.
    Tasks::run(Tasks::Queue::Files, [path, bytes] {
        return writeWhole(path, bytes);
    }).then(this, [this, path](const Outcome &outcome) {
        if (outcome.ok) {
            qCDebug(lcExportFile) << "written" << path;
            emit written(path);
        } else {
            qCDebug(lcExportFile) << "could not write" << path << ":" << outcome.reason;
            emit failed(
                Lang::own("file_not_written", "The file could not be written: %1")
                    .arg(outcome.shortWrite
                             ? Lang::own("storage_full", "the storage is full or takes no file "
                                                         "this large")
                             : outcome.reason));
        }
    });
}

void ExportFile::waitForAll()
{
    Tasks::waitForDone(Tasks::Queue::Files);
}
