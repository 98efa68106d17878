#pragma once

#include <QObject>
#include <QString>

/**
 * The two export flows of the saved list: the CSV of all positions handed to
 * the e-mail composer, and the vCard of one position opened with the system's
 * viewer. Each writes its file into the export folder first and hands it on
 * only from the write's completion, so the composer or viewer always sees the
 * complete file.
 *
 * Keep the object alive until reported() or failed(): a completion that
 * arrives after it was deleted is dropped, and nothing is handed on.
 */
class Exporter : public QObject {
    Q_OBJECT
public:
    explicit Exporter(QObject *parent = nullptr);

    /** Writes Pinvale.csv of AppVars::positionarr, then opens the e-mail composer with it. */
    void csvExport();

    /** Writes the vCard of AppVars::positionarr[index], then opens it with the system's viewer. */
    void vcardExport(int index);

signals:
    /** The export file at `path` was written (and handed on where the platform can). */
    void finished(const QString &path);
    /**
     * After finished(): what the user is told of the file (a status line
     * text): where it is, and that no mail program or viewer took it when
     * none did. It comes once the platform knows, perhaps seconds later.
     */
    void reported(const QString &statusText);
    /** Nothing was exported; `message` is a sentence for a message dialog. */
    void failed(const QString &message);

private:
    enum class Then { Composer, Opener };
    void start(const QString &path, const QByteArray &bytes, Then then);
};
