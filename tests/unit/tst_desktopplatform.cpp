// The desktop device facts and keep-awake, and the network facility. Keep-awake
// talks to a screen saver service on a private D-Bus session bus started by
// the test (a real dbus-daemon), so both the calls and their order are real.

#include "platform/Platform.h"
#include "support/PrivateSessionBus.h"
#include "support/TestEnv.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QLocale>
#include <QSysInfo>
#include <QTest>

/** Stands in for the desktop's screen saver and records what it was asked. */
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList apps;
    QList<uint> released;
    uint next = 41;

public slots:
    uint Inhibit(const QString &app, const QString &reason)
    {
        Q_UNUSED(reason);
        apps.append(app);
        return ++next;
    }
    void UnInhibit(uint cookie) { released.append(cookie); }
};

class tst_DesktopPlatform : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void deviceFacts();
    void keepAwakeHoldsOneInhibitionAtATime();
    void keepAwakeWithoutServiceIsNotTakenAsHeld();
    void networkAnswersConsistently();

private:
    PrivateSessionBus m_bus;
    bool m_haveBus = false;
};

void tst_DesktopPlatform::initTestCase()
{
    m_haveBus = m_bus.start();
}

void tst_DesktopPlatform::cleanupTestCase()
{
    m_bus.stop();
}

void tst_DesktopPlatform::deviceFacts()
{
    TestEnv env;
    const auto device = platform::createDevice();
    QCOMPARE(device->osName(), QSysInfo::prettyProductName());
    QCOMPARE(device->versionNumber(), QStringLiteral(PINVALE_VERSION));
    QCOMPARE(device->preferredLanguages(), QLocale::system().uiLanguages());
    QVERIFY(!device->preferredLanguages().isEmpty());
}

void tst_DesktopPlatform::keepAwakeHoldsOneInhibitionAtATime()
{
    if (!m_haveBus) QSKIP("no dbus-daemon to start a private session bus");
    TestEnv env;
    QDBusConnection bus = QDBusConnection::sessionBus();
    FakeScreenSaver saver;
    QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &saver,
                               QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));

    const auto device = platform::createDevice();
    device->setKeepAwake(true);
    QTRY_COMPARE(saver.apps.size(), 1);
    QCOMPARE(saver.apps.first(), QStringLiteral("Pinvale"));
    device->setKeepAwake(true); // already held: no second inhibition

    device->setKeepAwake(false);
    QTRY_COMPARE(saver.released, QList<uint>{42});
    // Calls on one connection arrive in order: a second inhibition sent
    // before the release would be here by now.
    QCOMPARE(saver.apps.size(), 1);

    // Released while the request is still on its way: the cookie that
    // arrives afterwards is given back at once.
    device->setKeepAwake(true);
    device->setKeepAwake(false);
    QTRY_COMPARE(saver.released, (QList<uint>{42, 43}));
    QCOMPARE(saver.apps.size(), 2);

    bus.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
    bus.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
}

void tst_DesktopPlatform::keepAwakeWithoutServiceIsNotTakenAsHeld()
{
    // A desktop without a screen saver service answers the inhibition with
    // an error, which is only logged; the app must not take it as held, so
    // that the next keep-awake reaches a service that has come meanwhile.
    if (!m_haveBus) QSKIP("no dbus-daemon to start a private session bus");
    TestEnv env;
    QDBusConnection bus = QDBusConnection::sessionBus();
    const auto device = platform::createDevice();
    device->setKeepAwake(true);

    // The bus handles one connection's messages in order, so the inhibition
    // above went to no service. Asked again and again, the device sends a
    // new one only once the error has come back, and then exactly one.
    FakeScreenSaver saver;
    QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &saver,
                               QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
    QTRY_VERIFY((device->setKeepAwake(true), !saver.apps.isEmpty()));
    QCOMPARE(saver.apps, QStringList{QStringLiteral("Pinvale")});
    QVERIFY(saver.released.isEmpty()); // nothing was held before
    device->setKeepAwake(false);
    QTRY_COMPARE(saver.released, QList<uint>{42});

    bus.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
    bus.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
}

void tst_DesktopPlatform::networkAnswersConsistently()
{
    TestEnv env;
    const auto network = platform::createNetwork();
    if (!network->available()) QSKIP("no network information backend answers on this machine");
    if (!network->reachable())
        QCOMPARE(network->kind(), platform::Network::Kind::None);
    else
        QVERIFY(network->kind() != platform::Network::Kind::None);
}

QTEST_MAIN(tst_DesktopPlatform)
#include "tst_desktopplatform.moc"
