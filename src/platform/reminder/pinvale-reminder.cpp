// The reminder helper: started detached by the app when it schedules a
// reminder, so the reminder still appears after the app has ended. It waits
// until the reminder is due, shows it through the desktop's notification
// service if its file still holds the token it was given, and writes the
// service's id into the file so that a later run of the app can close it.
//
//   pinvale-reminder <reminder file> <token>

#include "platform/ReminderFile.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDateTime>
#include <QTimer>
#include <QVariantMap>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr int kCallTimeoutMs = 10000; // the bus may first have to start the service
constexpr qint64 kLongestWaitMs = 24LL * 60 * 60 * 1000;

int show(const QString &path, const QString &token)
{
    std::optional<platform::ReminderFile> r = platform::ReminderFile::read(path);
    // Cancelled or replaced in the meantime: nothing to show.
    if (!r || r->token != token || r->shownId != 0) return 0;

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fputs("pinvale-reminder: no session bus\n", stderr);
        return 1;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    call << QStringLiteral("Pinvale") << uint(0) << QString() << r->title << r->body
         << QStringList() << QVariantMap() << int(-1);
    const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        std::fprintf(stderr, "pinvale-reminder: not shown: %s\n", qPrintable(reply.errorMessage()));
        return 1;
    }
    const uint id = reply.arguments().constFirst().toUInt();
    // Recorded only while the reminder is still this one; a file that was
    // removed meanwhile is not brought back.
    std::optional<platform::ReminderFile> now = platform::ReminderFile::read(path);
    if (now && now->token == token) {
        now->shownId = id;
        now->write(path);
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Its own session: ending the app's terminal or process group leaves it be.
    ::setsid();
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fputs("usage: pinvale-reminder <reminder file> <token>\n", stderr);
        return 2;
    }
    const QString path = args.at(1);
    const QString token = args.at(2);
    const std::optional<platform::ReminderFile> r = platform::ReminderFile::read(path);
    if (!r || r->token != token) return 0;

    const qint64 wait = std::max<qint64>(0, r->dueMs - QDateTime::currentMSecsSinceEpoch());
    // The app schedules seconds ahead; a due time days away is not one of its reminders.
    if (wait > kLongestWaitMs) return 0;
    int result = 0;
    QTimer::singleShot(std::chrono::milliseconds(wait), &app, [&] {
        result = show(path, token);
        QCoreApplication::quit();
    });
    app.exec();
    return result;
}
