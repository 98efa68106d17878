// The reminder after the app has ended, against a notification server of the
// test's own on a private D-Bus session bus (a real dbus-daemon), shown by the
// real detached helper program: the text for a stored address and for a
// position without one, reminders off, no stored positions, a reminder
// withdrawn before it is due, and one of an earlier run closed again.

#include "AppHarness.h"
#include "PrivateSessionBus.h"
#include "TestPosition.h"

#include "Main.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Position_Screen.h"
#include "Sprache/Lang.h"
#include "VO/PositionVO.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/Messages.h"
#include "files/PositionExport.h"
#include "platform/Platform.h"

#include <QDBusConnection>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTest>

#include <csignal>

/** Stands in for the desktop's notification service and records what it was asked. */
class FakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Shown {
        QString app, summary, body;
        uint id;
        qint64 atMs;
        QString icon;
        QStringList actions;
        QVariantMap hints;
    };
    QList<Shown> shown;
    QList<uint> closed;
    QElapsedTimer clock;
    // Ids go on across the cases, as a real server's do: a helper left from an earlier
    // case must not take a later case's click for its own.
    static inline uint next = 7;

public slots:
    uint Notify(const QString &app, uint replaces, const QString &icon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints,
                int timeout)
    {
        Q_UNUSED(replaces);
        Q_UNUSED(timeout);
        shown.append({app, summary, body, ++next, clock.elapsed(), icon, actions, hints});
        return next;
    }
    void CloseNotification(uint id) { closed.append(id); }
    QStringList GetCapabilities() { return {QStringLiteral("body"), QStringLiteral("actions")}; }

signals:
    void ActionInvoked(uint id, const QString &action);
    void ActivationToken(uint id, const QString &token);
};

namespace {
PositionVO record(const QString &oneLine, double lat, double lon)
{
    return TestPosition().address(oneLine).coordinates(lat, lon);
}

QString reminderFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/reminders");
}

bool reminderPending()
{
    return !QDir(reminderFolder()).entryList(QDir::Files).isEmpty();
}
} // namespace

class tst_Reminders : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void appearsAfterTheExitWithTheNewestPosition_data();
    void appearsAfterTheExitWithTheNewestPosition();
    void offOrNoPositionsSchedulesNothing_data();
    void offOrNoPositionsSchedulesNothing();
    void aReminderWithdrawnBeforeItIsDueNeverShows();
    void aShownReminderOfAnEarlierRunIsClosed();
    void withoutANotificationServiceNothingIsScheduled();
    void aClickOnTheReminderOpensTheApp();

private:
    PrivateSessionBus m_bus;
    bool m_haveBus = false;
    FakeNotificationServer *m_server = nullptr;
};

void tst_Reminders::initTestCase()
{
    m_haveBus = m_bus.start();
}

void tst_Reminders::cleanupTestCase()
{
    m_bus.stop();
}

void tst_Reminders::init()
{
    if (!m_haveBus) QSKIP("no dbus-daemon to start a private session bus");
    m_server = new FakeNotificationServer;
    m_server->clock.start();
    QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY(
        bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), m_server,
                           QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));
}

void tst_Reminders::cleanup()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    delete m_server;
    m_server = nullptr;
}

void tst_Reminders::appearsAfterTheExitWithTheNewestPosition_data()
{
    QTest::addColumn<bool>("hasAddress");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("stored");
    QTest::newRow("address") << true << "Rue B 2\n Paris\n France" << QString();
    QTest::newRow("no address") << false << "lat: 48.8584  lon: 2.2945"
                                << QStringLiteral("no local query possible.");
    // Stored while the app spoke German, the record holds the German marker.
    QTest::newRow("no address, stored in another language")
        << false << "lat: 48.8584  lon: 2.2945" << QStringLiteral("keine Adresse gefunden.");
    QTest::newRow("an empty address") << false << "lat: 48.8584  lon: 2.2945" << QString();
}

void tst_Reminders::appearsAfterTheExitWithTheNewestPosition()
{
    QFETCH(bool, hasAddress);
    QFETCH(QString, body);
    TestEnv env;
    env.set("OS_NAME", "Windows 10");
    env.set("GEOCODING_URL", "http://127.0.0.1:9");
    PositionVO newest = record(QStringLiteral("Rue B 2, Paris, France"), 48.8584, 2.2945);
    QFETCH(QString, stored);
    if (!hasAddress) newest.adresse = stored;
    QVERIFY(TestEnv::storeStartedBefore(
        1, {newest, record(QStringLiteral("Rue A 1, Paris, France"), 48.85, 2.29)}));
    platform::Platform::setNotifications(
        platform::createNotifications(QStringLiteral(PINVALE_REMINDER_BINARY)));

    AppHarness app(env);
    QVERIFY(app.startToHome());
    const qint64 exitAt = m_server->clock.elapsed();
    app.backKey();
    QCOMPARE(Messages::endRequests, 1);
    QVERIFY(m_server->shown.isEmpty());

    QTRY_COMPARE_WITH_TIMEOUT(m_server->shown.size(), 1, 15000);
    const auto &n = m_server->shown.constFirst();
    QCOMPARE(n.app, QStringLiteral("Pinvale"));
    QCOMPARE(n.summary, QStringLiteral("stored position"));
    QCOMPARE(n.body, body);
    // The desktop shows it as the app's own, and a click opens the app.
    QCOMPARE(n.icon, QStringLiteral("com.quenlar.Pinvale"));
    QCOMPARE(n.hints.value(QStringLiteral("desktop-entry")).toString(),
             QStringLiteral("com.quenlar.Pinvale"));
    QVERIFY(n.actions.contains(QStringLiteral("default")));
    // Not at once: about two seconds after the app ended.
    QVERIFY2(n.atMs - exitAt >= 1500, qPrintable(QString::number(n.atMs - exitAt)));
}

void tst_Reminders::offOrNoPositionsSchedulesNothing_data()
{
    QTest::addColumn<QString>("intervall");
    QTest::addColumn<bool>("positions");
    QTest::newRow("reminders off") << "off" << true;
    QTest::newRow("no stored position") << "weekly" << false;
}

void tst_Reminders::offOrNoPositionsSchedulesNothing()
{
    QFETCH(QString, intervall);
    QFETCH(bool, positions);
    TestEnv env;
    platform::Platform::setNotifications(
        platform::createNotifications(QStringLiteral(PINVALE_REMINDER_BINARY)));
    // One pending from before, which this ending withdraws.
    AppVars::stateForTests().positionarr = {
        record(QStringLiteral("Rue A 1, Paris, France"), 48.85, 2.29)};
    Messages::set_notis();
    QVERIFY(reminderPending());

    AppVars::stateForTests().notification_intervall = intervall;
    if (!positions) AppVars::stateForTests().positionarr.clear();
    Messages::set_notis();
    // Scheduling writes the reminder at once, so none here means none at all.
    QVERIFY(!reminderPending());
}

void tst_Reminders::aReminderWithdrawnBeforeItIsDueNeverShows()
{
    TestEnv env;
    platform::Platform::setNotifications(
        platform::createNotifications(QStringLiteral(PINVALE_REMINDER_BINARY)));
    AppVars::stateForTests().positionarr = {
        record(QStringLiteral("Rue A 1, Paris, France"), 48.85, 2.29)};
    Messages::set_notis();
    // The next run ends within the two seconds: the first reminder is
    // withdrawn and the newer one takes its place.
    AppVars::stateForTests().positionarr.prepend(
        record(QStringLiteral("Rue C 3, Lyon, France"), 45.76, 4.83));
    Messages::set_notis();
    QTRY_COMPARE_WITH_TIMEOUT(m_server->shown.size(), 1, 15000);
    // The withdrawn one was due first; had it shown, it would have come first.
    QCOMPARE(m_server->shown.constFirst().body, QStringLiteral("Rue C 3\n Lyon\n France"));
}

void tst_Reminders::aShownReminderOfAnEarlierRunIsClosed()
{
    TestEnv env;
    platform::Platform::setNotifications(
        platform::createNotifications(QStringLiteral(PINVALE_REMINDER_BINARY)));
    AppVars::stateForTests().positionarr = {
        record(QStringLiteral("Rue A 1, Paris, France"), 48.85, 2.29)};
    Messages::set_notis();
    QTRY_COMPARE_WITH_TIMEOUT(m_server->shown.size(), 1, 15000);
    const uint id = m_server->shown.constFirst().id;
    // A later run, as a new process would be: a fresh facility, reminders off.
    platform::Platform::setNotifications(
        platform::createNotifications(QStringLiteral(PINVALE_REMINDER_BINARY)));
    AppVars::stateForTests().notification_intervall = QStringLiteral("off");
    // The helper records the server's id right after the server's answer.
    QTRY_VERIFY_WITH_TIMEOUT(
        [] {
            QFile f(reminderFolder() + QStringLiteral("/100.json"));
            return f.open(QIODevice::ReadOnly) && f.readAll().contains("\"shown\"");
        }(),
        5000);
    Messages::set_notis();
    QTRY_COMPARE_WITH_TIMEOUT(m_server->closed, QList<uint>{id}, 5000);
    QVERIFY(!reminderPending());
    QCOMPARE(m_server->shown.size(), 1);
}

void tst_Reminders::withoutANotificationServiceNothingIsScheduled()
{
    TestEnv env;
    QDBusConnection::sessionBus().unregisterService(
        QStringLiteral("org.freedesktop.Notifications"));
    platform::Platform::setNotifications(
        platform::createNotifications(QStringLiteral(PINVALE_REMINDER_BINARY)));
    QVERIFY(!platform::Platform::notifications().isSupported());
    AppVars::stateForTests().positionarr = {
        record(QStringLiteral("Rue A 1, Paris, France"), 48.85, 2.29)};
    Messages::set_notis();
    QVERIFY(!reminderPending());
}

QTEST_MAIN(tst_Reminders)
#include "tst_reminders.moc"

void tst_Reminders::aClickOnTheReminderOpensTheApp()
{
    TestEnv env;
    platform::Platform::setNotifications(
        platform::createNotifications(QStringLiteral(PINVALE_REMINDER_BINARY)));
    AppVars::stateForTests().positionarr = {
        record(QStringLiteral("Rue A 1, Paris, France"), 48.85, 2.29)};
    Messages::set_notis();
    QTRY_COMPARE_WITH_TIMEOUT(m_server->shown.size(), 1, 15000);
    // The program the helper starts reads the folders of the home it inherits.
    const QString lock = env.home() + QStringLiteral("/.local/share/Pinvale/instance.lock");
    QVERIFY(!QFile::exists(lock));
    const uint id = m_server->shown.constFirst().id;
    // The helper listens from the moment the notification is shown; a click
    // an instant later still finds it.
    QTest::qWait(500);
    emit m_server->ActivationToken(id, QStringLiteral("token-of-the-click"));
    emit m_server->ActionInvoked(id, QStringLiteral("default"));
    // The app runs once it holds the lock of its data folder.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lock) && QFileInfo(lock).size() > 0, 20000);
    QFile f(lock);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const qint64 pid = f.readLine().trimmed().toLongLong();
    QVERIFY(pid > 0);
    ::kill(pid_t(pid), SIGTERM);
}
