#include "files/FileCommands.h"

#include "Sprache/Lang.h"
#include "VO/Speicher.h"
#include "eigeneKlasse/MySO.h"
#include "files/ForeignPaths.h"
#include "files/OwnFiles.h"
#include "platform/LinkChannel.h"
#include "store/StoreLimits.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMultiHash>
#include <QSaveFile>
#include <QTextStream>
#include <QThread>

#include <cmath>

namespace FileCommands {
namespace {

// How long a command waits for an app that holds the data folder but does not answer yet.
constexpr int kOpenAppWaitMs = 15000;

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
    const QFileInfo info(path);
    // Only a regular file is read: a pipe or a device would never end.
    if (!info.isFile()) {
        *error = info.exists() ? QStringLiteral("%1 is not a regular file").arg(path)
                               : QStringLiteral("%1 does not exist").arg(path);
        return false;
    }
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

QList<Command> commands()
{
    return {
        {QStringLiteral("export"), Lang::own("cli_export", "Write the stored positions to FILE."),
         &runExport},
        {QStringLiteral("import"),
         Lang::own("cli_import", "Add the positions of FILE to the stored ones."), &runImport},
        {QStringLiteral("restore"),
         Lang::own("cli_restore",
                   "Replace the stored positions and settings by the backup FILE (.json)."),
         &runRestore},
    };
}

QString formatsHelp()
{
    return Lang::own("cli_formats", "The format follows the file's extension: %1.")
        .arg(PositionFiles::knownExtensions());
}

QString exportTo(const QString &path)
{
    PositionFiles::Format format;
    if (!PositionFiles::formatFromPath(path, &format))
        return QStringLiteral("unknown format of %1: use one of %2")
            .arg(path, PositionFiles::knownExtensions());
    Speicher store;
    MySO so(QStringLiteral("kestmoor"));
    if (so.daten_vorhanden()) so.holeSO(store);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("%1 could not be written: %2").arg(path, file.errorString());
    // The positions are the user's location history: readable by them only.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(PositionFiles::write(format, store));
    if (!file.commit())
        return QStringLiteral("%1 could not be written: %2").arg(path, file.errorString());
    out() << store.positionsarray.size() << " positions written to " << path << Qt::endl;
    return {};
}

bool sameRecord(const PositionVO &a, const PositionVO &b)
{
    constexpr double tolerance = 1e-7;
    const auto close = [](double x, double y) {
        if (std::isnan(x) || std::isnan(y)) return std::isnan(x) && std::isnan(y);
        return std::abs(x - y) <= tolerance * (1 + 1e-9);
    };
    return a.myname_text == b.myname_text && a.datum == b.datum && a.zeit == b.zeit &&
           close(a.letztlat, b.letztlat) && close(a.letztlon, b.letztlon);
}

ImportOutcome importInto(QList<PositionVO> &list, const QString &path)
{
    ImportOutcome outcome;
    outcome.failed = true;
    PositionFiles::Format format;
    if (!PositionFiles::formatFromPath(path, &format)) {
        outcome.summary = QStringLiteral("nothing imported: unknown format of %1 (use one of %2)")
                              .arg(path, PositionFiles::knownExtensions());
        return outcome;
    }
    QByteArray bytes;
    QString error;
    if (!readFile(path, &bytes, &error)) {
        outcome.summary = QStringLiteral("nothing imported: ") + error;
        return outcome;
    }
    PositionFiles::ImportResult result = PositionFiles::read(format, bytes);
    outcome.warnings = result.warnings;
    if (!result.error.isEmpty()) {
        outcome.summary = result.summary();
        return outcome;
    }
    // A file's photo paths are its author's: none may name a file of this app.
    ForeignPaths::disarm(result.records);

    // Records the list holds already are not taken again; only the list as it
    // was before this import counts, so a file keeps its own repetitions.
    QMultiHash<QString, qsizetype> stored;
    for (qsizetype i = 0; i < list.size(); ++i)
        stored.insert(
            list[i].myname_text + QChar(0x1F) + list[i].datum + QChar(0x1F) + list[i].zeit, i);
    const bool foundAny = !result.records.isEmpty();
    QList<PositionVO> fresh;
    fresh.reserve(result.records.size());
    for (PositionVO &r : result.records) {
        StoreLimits::clipTexts(r);
        const QString key = r.myname_text + QChar(0x1F) + r.datum + QChar(0x1F) + r.zeit;
        bool known = false;
        for (auto it = stored.constFind(key); it != stored.cend() && it.key() == key; ++it)
            if (sameRecord(list[it.value()], r)) {
                known = true;
                break;
            }
        if (known)
            ++result.alreadyStored;
        else
            fresh.append(std::move(r));
    }
    result.records = std::move(fresh);

    const qsizetype take = StoreLimits::roomFor(list, result.records);
    if (take < result.records.size()) {
        result.skipped += int(result.records.size() - take);
        result.notes.prepend(QStringLiteral("%1 not taken: ").arg(result.records.size() - take) +
                             StoreLimits::listFullText());
        result.records.resize(take);
    }
    if (take > 0) {
        QList<PositionVO> merged;
        merged.reserve(list.size() + take);
        merged.append(result.records);
        merged.append(list);
        list = std::move(merged);
        outcome.changed = true;
    }
    outcome.failed = !foundAny;
    outcome.summary = result.summary();
    return outcome;
}

QByteArray ImportOutcome::toMessage() const
{
    return QJsonDocument(
               QJsonObject{{QStringLiteral("summary"), summary},
                           {QStringLiteral("warnings"), QJsonArray::fromStringList(warnings)},
                           {QStringLiteral("failed"), failed},
                           {QStringLiteral("changed"), changed}})
        .toJson(QJsonDocument::Compact);
}

bool ImportOutcome::fromMessage(const QByteArray &message, ImportOutcome *outcome)
{
    const QJsonObject o = QJsonDocument::fromJson(message).object();
    if (!o.value(QLatin1String("summary")).isString()) return false;
    outcome->summary = o.value(QLatin1String("summary")).toString();
    outcome->warnings.clear();
    for (const QJsonValue &w : o.value(QLatin1String("warnings")).toArray())
        outcome->warnings.append(w.toString());
    outcome->failed = o.value(QLatin1String("failed")).toBool(true);
    outcome->changed = o.value(QLatin1String("changed")).toBool();
    return true;
}

namespace {

// Prints an import's outcome: the warnings and a failure's summary on the
// error output, a success's summary on the standard output.
int report(const ImportOutcome &outcome)
{
    for (const QString &w : outcome.warnings)
        err() << w << Qt::endl;
    (outcome.failed ? err() : out()) << outcome.summary << Qt::endl;
    return outcome.failed ? 1 : 0;
}

} // namespace

int runRestore(const QString &path)
{
    const auto refuse = [](const QString &why) {
        err() << Lang::own("cli_restore_refused", "nothing restored: %1").arg(why) << Qt::endl;
        return 1;
    };
    PositionFiles::Format format;
    if (!PositionFiles::formatFromPath(path, &format) || format != PositionFiles::Format::Json)
        return refuse(Lang::own("cli_restore_not_backup",
                                "%1 is no backup; a restore takes a Pinvale backup (.json)")
                          .arg(path));
    // The open app holds the list and the settings in memory and writes them
    // whole; it would undo the restore at its next write. Without one, the
    // data folder's lock keeps a window from starting while the store is
    // replaced.
    platform::InstanceLock lock;
    int code = 0;
    QByteArray answer;
    if (!toOpenAppOrLock("restore " + path.toUtf8(), lock, &code, &answer)) {
        if (answer.isNull()) return code;
        return refuse(
            Lang::own("cli_restore_app_open", "Pinvale is open; close it, then restore again"));
    }
    QByteArray bytes;
    QString error;
    if (!readFile(path, &bytes, &error)) return refuse(error);
    Speicher restored;
    const PositionFiles::ImportResult result =
        PositionFiles::read(PositionFiles::Format::Json, bytes, &restored);
    if (!result.error.isEmpty()) return refuse(result.error);
    if (result.skipped > 0) {
        // A backup the app wrote has nothing to skip: one with damaged
        // entries is not restored in part, the store stays as it is.
        refuse(Lang::own("cli_restore_damaged", "%1 entries of the backup are damaged")
                   .arg(result.skipped));
        for (const QString &n : result.notes)
            err() << n << Qt::endl;
        return 1;
    }
    if (StoreLimits::withinBounds(restored.positionsarray) < restored.positionsarray.size() ||
        restored.background_array_own.size() > StoreLimits::maxOwnBackgrounds)
        return refuse(StoreLimits::listFullText());

    MySO so(QStringLiteral("kestmoor"));
    QString kept;
    if (QFileInfo::exists(so.path())) {
        const QString base =
            so.path() + QStringLiteral(".before-restore-") +
            QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        kept = base;
        for (int n = 2; QFileInfo::exists(kept); ++n)
            kept = base + QLatin1Char('-') + QString::number(n);
        if (!QFile::copy(so.path(), kept) || !OwnFiles::makePrivate(kept))
            return refuse(Lang::own("cli_restore_keep_failed",
                                    "the current store could not be kept aside as %1")
                              .arg(kept));
    }
    if (!so.speichern(restored)) return refuse(QStringLiteral("the store could not be written"));
    out() << Lang::own("cli_restored", "%1 positions and the settings restored from %2")
                 .arg(restored.positionsarray.size())
                 .arg(path)
          << Qt::endl;
    if (!kept.isEmpty())
        out() << Lang::own("cli_restore_kept", "the previous store is kept as %1").arg(kept)
              << Qt::endl;
    return 0;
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

bool toOpenAppOrLock(const QByteArray &message, platform::InstanceLock &lock, int *exitCode,
                     QByteArray *answerOut)
{
    // A window that is starting holds the lock before its socket is open: a
    // command right after it waits for it instead of writing beside it.
    QDeadlineTimer deadline(kOpenAppWaitMs);
    for (;;) {
        QByteArray answer;
        // The open app keeps the list in memory and writes it whole: it must
        // do the change itself, or its next write would undo this one.
        if (platform::LinkChannel::sendToRunning(message, &answer, 30000)) {
            if (answerOut) {
                // Never null: the caller tells an answer from none by it.
                *answerOut = answer.isNull() ? QByteArray("") : answer;
                return false;
            }
            const bool failed = answer.startsWith("nothing") || answer.startsWith("refused");
            (failed ? err() : out()) << QString::fromUtf8(answer) << Qt::endl;
            *exitCode = failed ? 1 : 0;
            return false;
        }
        if (lock.tryLock() != platform::InstanceLock::State::HeldElsewhere) return true;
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
    platform::InstanceLock lock;
    int code = 0;
    QByteArray answer;
    if (!toOpenAppOrLock("import " + path.toUtf8(), lock, &code, &answer)) {
        if (answer.isNull()) return code; // the open app did not answer
        ImportOutcome outcome;
        if (!ImportOutcome::fromMessage(answer, &outcome)) {
            outcome.summary = QString::fromUtf8(answer);
            outcome.failed = answer.startsWith("nothing imported");
        }
        return report(outcome);
    }
    Speicher store;
    MySO so(QStringLiteral("kestmoor"));
    if (so.daten_vorhanden()) so.holeSO(store);
    const ImportOutcome outcome = importInto(store.positionsarray, path);
    if (outcome.changed && !so.speichern(store)) {
        err() << "the store could not be written; nothing imported" << Qt::endl;
        return 1;
    }
    return report(outcome);
}

} // namespace FileCommands
