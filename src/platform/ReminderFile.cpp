/*
 * Converts a reminder to and from a compact JSON object and stores it on disk. Reading goes from
 * read() to parse(), which yields a complete reminder or nothing at all. Writing goes from
 * toBytes() through a QSaveFile, so the target is replaced only when commit() succeeds.
 */
#include "platform/ReminderFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace platform {

std::optional<ReminderFile> ReminderFile::read(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > maxBytes) return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    // Asks for one byte beyond the limit: a file that grew after the size check arrives as 65537
    // bytes and parse() refuses it, instead of taking a cut-off text.
    return parse(f.read(maxBytes + 1));
}

std::optional<ReminderFile> ReminderFile::parse(const QByteArray &bytes)
{
    if (bytes.size() > maxBytes) return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    const QJsonObject o = doc.object();
    const QJsonValue token = o.value(QLatin1String("token"));
    const QJsonValue title = o.value(QLatin1String("title"));
    const QJsonValue body = o.value(QLatin1String("body"));
    const QJsonValue due = o.value(QLatin1String("due"));
    const QJsonValue shown = o.value(QLatin1String("shown"));
    // A missing key gives an undefined value and fails its type test. Title and body may be empty,
    // the token may not.
    if (!token.isString() || token.toString().isEmpty() || !title.isString() || !body.isString() ||
        !due.isDouble())
        return std::nullopt;
    // Exact integers only: a due time or id that JSON gives as a fraction or
    // out of range is not ours.
    const double dueValue = due.toDouble();
    // The range tests come first because casting a double outside qint64's range is undefined. Up
    // to 9.0e15, below 2^53, a double holds every integer exactly; 1500.5 casts to 1500, differs
    // and is refused.
    if (dueValue < 0 || dueValue > 9.0e15 || dueValue != double(qint64(dueValue)))
        return std::nullopt;
    ReminderFile r;
    r.token = token.toString();
    r.title = title.toString();
    r.body = body.toString();
    r.dueMs = qint64(dueValue);
    // An absent key leaves shownId at 0, matching toBytes(), which omits it then. An explicit null
    // is not undefined, so it is refused below.
    if (!shown.isUndefined()) {
        const double id = shown.toDouble(-1);
        if (!shown.isDouble() || id < 0 || id > 4294967295.0 || id != double(uint(id)))
            return std::nullopt;
        r.shownId = uint(id);
    }
    return r;
}

QByteArray ReminderFile::toBytes() const
{
    QJsonObject o;
    o.insert(QLatin1String("token"), token);
    o.insert(QLatin1String("title"), title);
    o.insert(QLatin1String("body"), body);
    o.insert(QLatin1String("due"), double(dueMs));
    if (shownId != 0) o.insert(QLatin1String("shown"), double(shownId));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

bool ReminderFile::write(const QString &path) const
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    // The body is the user's newest stored address: for the user's eyes only.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray bytes = toBytes();
    // On a short write the temporary file is dropped and whatever was at `path` stays as it was.
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

} // namespace platform
