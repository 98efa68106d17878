#include "platform/Platform.h"
#include "platform/ReminderFile.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcNotifications, "pinvale.platform.notifications")

namespace platform {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// The exit path waits for these calls; a hanging server must not keep the app.
constexpr int kCallTimeoutMs = 1000;

/**
 * Local notifications on a Linux desktop, through the desktop's notification
 * service (org.freedesktop.Notifications on the session bus).
 *
 * The service shows a notification at once, while the app schedules its
 * reminder for a moment after it has ended. So each reminder is a file in the
 * app's private folder plus a small detached helper program: the helper
 * waits until the reminder is due, shows it if its file still holds the same
 * token, and writes the server's id into the file. Cancelling removes the
 * file (a waiting helper then shows nothing) and closes a reminder that is
 * already shown, also one that an earlier run of the app scheduled.
 */
class DesktopNotifications final : public Notifications {
public:
    explicit DesktopNotifications(QString helper) : m_helper(std::move(helper)) {}

    bool isSupported() const override
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected() || !bus.interface()) return false;
        // A service that is not running yet counts when the bus can start it.
        if (bus.interface()->isServiceRegistered(kService).value()) return true;
        const QStringList activatable = bus.interface()->activatableServiceNames().value();
        return activatable.contains(kService);
    }

    bool setUp() override
    {
        const QString dir = folder();
        if (!QDir().mkpath(dir)) {
            qCDebug(lcNotifications) << "cannot create the reminder folder" << dir;
            return false;
        }
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ExeOwner);
        if (!QFileInfo(helper()).isExecutable()) {
            qCDebug(lcNotifications) << "no reminder helper at" << helper();
            return false;
        }
        return true;
    }

    void cancel(int id) override
    {
        const QString path = fileOf(id);
        if (!QFileInfo::exists(path)) return;
        const std::optional<ReminderFile> r = ReminderFile::read(path);
        // Removed first: a helper still waiting shows nothing.
        if (!QFile::remove(path)) qCDebug(lcNotifications) << "cannot remove" << path;
        if (r && r->shownId != 0) close(r->shownId);
    }

    bool schedule(int id, int seconds, const QString &title, const QString &body) override
    {
        const QString dir = folder();
        if (!QDir().mkpath(dir)) return false;
        ReminderFile r;
        r.token = QString::number(QRandomGenerator::system()->generate64(), 16);
        r.title = title;
        r.body = body;
        r.dueMs = QDateTime::currentMSecsSinceEpoch() + qint64(seconds) * 1000;
        const QString path = fileOf(id);
        if (!r.write(path)) {
            qCDebug(lcNotifications) << "cannot write the reminder" << path;
            return false;
        }
        // The helper gets only where the reminder is and which one it is: the
        // texts stay out of the process list.
        // The helper outlives the app: it keeps none of the app's standard
        // streams, or a pipe the app was started on (a shell's, a test
        // runner's) would stay open until the reminder is due.
        QProcess process;
        process.setProgram(helper());
        process.setArguments({path, r.token});
        process.setStandardInputFile(QProcess::nullDevice());
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        if (!process.startDetached()) {
            qCDebug(lcNotifications) << "cannot start the reminder helper" << helper();
            QFile::remove(path);
            return false;
        }
        return true;
    }

private:
    static QString folder()
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
               QStringLiteral("/reminders");
    }
    static QString fileOf(int id)
    {
        return folder() + QLatin1Char('/') + QString::number(id) + QStringLiteral(".json");
    }

    QString helper() const
    {
        if (!m_helper.isEmpty()) return m_helper;
        return QCoreApplication::applicationDirPath() + QStringLiteral("/pinvale-reminder");
    }

    static void close(uint shownId)
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) return;
        QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                           QStringLiteral("CloseNotification"));
        call << shownId;
        const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
        if (reply.type() == QDBusMessage::ErrorMessage)
            qCDebug(lcNotifications)
                << "the shown reminder could not be closed:" << reply.errorMessage();
    }

    QString m_helper;
};

} // namespace

std::unique_ptr<Notifications> createNotifications(const QString &helperProgram)
{
    return std::make_unique<DesktopNotifications>(helperProgram);
}

} // namespace platform
