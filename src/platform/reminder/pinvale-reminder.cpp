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
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QVariantMap>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

constexpr int kCallTimeoutMs = 10000; // the bus may first have to start the service
constexpr qint64 kLongestWaitMs = 24LL * 60 * 60 * 1000;
// The launcher and icon name of the app.
constexpr char kAppId[] = "com.quenlar.Pinvale";
// How often the helper looks whether the bus it waits on is still there.
constexpr int kBusCheckMs = 60000;

/**
 * Waits for the user's answer to the shown notification: a click (its
 * default action) starts the app, which comes to the front when it runs
 * already; closing it ends the wait. The desktop's activation token, sent
 * just before the click, goes to the started app.
 */
class ActionWatch : public QObject {
    Q_OBJECT
public:
    explicit ActionWatch(uint id) : m_id(id)
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        const QString service = QStringLiteral("org.freedesktop.Notifications");
        const QString path = QStringLiteral("/org/freedesktop/Notifications");
        bus.connect(service, path, service, QStringLiteral("ActionInvoked"), this,
                    SLOT(onAction(uint, QString)));
        bus.connect(service, path, service, QStringLiteral("ActivationToken"), this,
                    SLOT(onToken(uint, QString)));
        bus.connect(service, path, service, QStringLiteral("NotificationClosed"), this,
                    SLOT(onClosed(uint, uint)));
        auto *check = new QTimer(this);
        connect(check, &QTimer::timeout, this, [] {
            if (!QDBusConnection::sessionBus().isConnected()) QCoreApplication::quit();
        });
        check->start(kBusCheckMs);
    }

private slots:
    void onToken(uint id, const QString &token)
    {
        if (id == m_id) m_token = token;
    }
    void onAction(uint id, const QString &key)
    {
        if (id != m_id || key != QLatin1String("default")) return;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!m_token.isEmpty()) env.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), m_token);
        QProcess app;
        app.setProcessEnvironment(env);
        app.setProgram(appProgram());
        app.setStandardOutputFile(QProcess::nullDevice());
        app.setStandardErrorFile(QProcess::nullDevice());
        if (!app.startDetached())
            std::fprintf(stderr, "pinvale-reminder: %s could not be started\n",
                         qPrintable(appProgram()));
        QCoreApplication::quit();
    }
    void onClosed(uint id, uint)
    {
        if (id == m_id) QCoreApplication::quit();
    }

private:
    /** The app beside this helper, as installed and built; else the one on the PATH. */
    static QString appProgram()
    {
        const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/pinvale");
        return QFileInfo(beside).isExecutable() ? beside : QStringLiteral("pinvale");
    }

    uint m_id;
    QString m_token;
};

int show(const QString &path, const QString &token, uint *shownId)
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
    // The app's icon and launcher name, so the desktop shows and groups it as
    // the app's own; its default action (a click on the notification) opens the app.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QString::fromLatin1(kAppId)}};
    call << QStringLiteral("Pinvale") << uint(0) << QString::fromLatin1(kAppId) << r->title
         << r->body << QStringList{QStringLiteral("default"), QStringLiteral("Pinvale")} << hints
         << int(-1);
    const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        std::fprintf(stderr, "pinvale-reminder: not shown: %s\n", qPrintable(reply.errorMessage()));
        return 1;
    }
    const uint id = reply.arguments().constFirst().toUInt();
    if (shownId) *shownId = id;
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
    std::unique_ptr<ActionWatch> watch;
    QTimer::singleShot(std::chrono::milliseconds(wait), &app, [&] {
        uint id = 0;
        result = show(path, token, &id);
        if (result != 0 || id == 0) {
            QCoreApplication::quit();
            return;
        }
        watch = std::make_unique<ActionWatch>(id);
        // A notification nobody answers does not keep the helper for ever.
        QTimer::singleShot(std::chrono::milliseconds(kLongestWaitMs), &app,
                           &QCoreApplication::quit);
    });
    app.exec();
    return result;
}

#include "pinvale-reminder.moc"
