#include "files/Exporter.h"

#include "Sprache/Lang.h"
#include "eigeneKlasse/AppVars.h"
#include "files/ExportFile.h"
#include "files/PositionExport.h"
#include "platform/Platform.h"

#include <QDir>
#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>

Q_LOGGING_CATEGORY(lcExporter, "pinvale.export")

Exporter::Exporter(QObject *parent) : QObject(parent) {}

namespace {
// The exports give unnamed records the name "VCard" in the list itself.
bool isUnnamed(const PositionVO &r, bool nullCounts)
{
    return r.myname_text.isEmpty() || (nullCounts && r.myname_text == QLatin1String("null"));
}
} // namespace

void Exporter::csvExport()
{
    const bool renames = std::any_of(AppVars::positionarr.cbegin(), AppVars::positionarr.cend(),
                                     [](const PositionVO &r) { return isUnnamed(r, true); });
    // The names filled in are an edit of the list like any other: stored at
    // once, whether or not the file can be written.
    QByteArray bytes;
    AppVars::changePositions([&](QList<PositionVO> &list, PositionVO &) {
        bytes = PositionExport::csvContent(list);
        return renames;
    });
    start(PositionExport::exportFolder() + QLatin1Char('/') + PositionExport::csvFileName(), bytes,
          Then::Composer);
}

void Exporter::vcardExport(int index)
{
    if (index < 0 || index >= AppVars::positionarr.size()) {
        qCDebug(lcExporter) << "no position" << index << "to export as vCard";
        emit failed(Lang::own("position_gone", "This position is no longer in the list."));
        return;
    }
    const bool renames = isUnnamed(AppVars::positionarr.at(index), false);
    QByteArray bytes;
    AppVars::changePositions([&](QList<PositionVO> &list, PositionVO &) {
        bytes = PositionExport::vcardContent(list[index]);
        return renames;
    });
    start(PositionExport::exportFolder() + QLatin1Char('/') + PositionExport::vcardFileName(),
          bytes, Then::Opener);
}

void Exporter::start(const QString &path, const QByteArray &bytes, Then then)
{
    // One writer per export, so each completion knows where its file goes next.
    auto *file = new ExportFile(this);
    connect(file, &ExportFile::written, this, [this, file, then](const QString &written) {
        file->deleteLater();
        using platform::Platform;
        const QString shown = QDir::toNativeSeparators(written);
        // The user hears where the file is, and when no program took it.
        QPointer<Exporter> self(this);
        const auto tell = [self, shown, then](bool handedOver) {
            if (!self) return;
            if (handedOver)
                emit self->reported(
                    Lang::own("export_file_at", "Saved — the file is at %1").arg(shown));
            else if (then == Then::Composer)
                emit self->reported(
                    Lang::own("export_no_mail", "No mail program found — the file is at %1")
                        .arg(shown));
            else
                emit self->reported(
                    Lang::own("export_no_viewer", "No program opens this file — it is at %1")
                        .arg(shown));
        };
        emit finished(written);
        if (then == Then::Composer) {
            // The desktop mode has no e-mail composer: the export ends with the file.
            if (AppVars::mode == AppVars::Mode::Web) return tell(true);
            if (!Platform::composer().isSupported()) return tell(false);
            if (!Platform::composer().email({QString()}, QStringLiteral("CSV-Data"),
                                            QStringLiteral("Attachement:"), {written}, tell))
                qCDebug(lcExporter) << "the e-mail composer did not open";
        } else if (!Platform::opener().openFile(written, tell)) {
            qCDebug(lcExporter) << "the file could not be opened" << written;
        }
    });
    // The export flow is built on the file being written. When it is not (disk
    // full, no permission, a folder in the way), we deliberately tell the user
    // in their message dialog instead of staying silent, and hand nothing to the
    // composer or viewer: they would get no file or the previous one. The
    // earlier export file stays whole, because the write replaces it atomically.
    connect(file, &ExportFile::failed, this, [this, file](const QString &message) {
        file->deleteLater();
        emit failed(message);
    });
    file->write(path, bytes);
}
