#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

/**
 * One reminder of the desktop notifications, as a small JSON file in the
 * app's private folder. The app writes it when it schedules the reminder; the
 * helper program that shows it reads it when the reminder is due and adds the
 * notification server's id once it is shown, so that a later run of the app
 * can close it again. A reminder is withdrawn by removing its file: a helper
 * that finds the file gone, or holding another token, shows nothing.
 */
struct ReminderFile {
    /** Tells this scheduling apart from any earlier or later one under the same id. */
    QString token;
    QString title;
    QString body;
    /** When it is due, in milliseconds since the epoch. */
    qint64 dueMs = 0;
    /** The notification server's id once shown; 0 while it is not. */
    uint shownId = 0;

    /** Reads the file at `path`; nothing when it is missing, not a regular file or not of this
     * form. */
    static std::optional<ReminderFile> read(const QString &path);
    /** Writes it to `path` whole (temporary file and rename), readable by the user only. */
    bool write(const QString &path) const;

    /** The file's content: one JSON object. */
    QByteArray toBytes() const;
    /** A reminder from the bytes of a file; nothing when they are not of this form. */
    static std::optional<ReminderFile> parse(const QByteArray &bytes);

    /** Files larger than this are not reminders of ours and are not read. */
    static constexpr qint64 maxBytes = 64 * 1024;
};

} // namespace platform
