#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

/**
 * Writes bytes to a file away from the UI thread and reports the end back on
 * the thread this object lives in.
 *
 * The file is replaced atomically (QSaveFile: a temporary file beside it,
 * synced, then renamed), so a failed write leaves an earlier file of the same
 * name whole. All writes of the app go through the file queue (Tasks) in the order they
 * were started, so two exports to the same name end with the later one.
 */
class ExportFile : public QObject {
    Q_OBJECT
public:
    explicit ExportFile(QObject *parent = nullptr);
    ~ExportFile() override;

    /** Starts writing `bytes` to `path`; exactly one of written() or failed() follows. */
    void write(const QString &path, const QByteArray &bytes);

    /** Blocks until every write started so far has ended (shutdown, tests). */
    static void waitForAll();

signals:
    /** The file at `path` is complete and closed. */
    void written(const QString &path);
    /** The file was not written; `userMessage` is a sentence to show to the user. */
    void failed(const QString &userMessage);
};
