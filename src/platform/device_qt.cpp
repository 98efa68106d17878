/*
 * Reports the system's name, the app's version and the user's languages, and keeps the screen
 * awake over the session bus. Keep-awake is a small state machine: set() records the latest wish,
 * inhibit() asks for a cookie, and the reply handler keeps that cookie or hands it back through
 * release(). The reply arrives through the event loop, so the wish may have changed by then.
 */
#include "platform/Platform.h"
#include "platform/Texts.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLocale>
#include <QLoggingCategory>
#include <QSysInfo>

Q_LOGGING_CATEGORY(lcDevice, "pinvale.device")

namespace platform {
namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kInterface = QStringLiteral("org.freedesktop.ScreenSaver");

/**
 * Keep-awake through the desktop's screen saver service. The calls are
 * asynchronous so that a slow or missing service never holds up the UI; a
 * desktop without the service simply dims as it likes, which is only logged.
 */
class ScreenSaverInhibitor final : public QObject {
public:
    // One request or one cookie at a time: a repeated set(true) does nothing while either exists.
    // set(false) during a request only records the wish, for the reply handler to act on. After a
    // failed request both are clear, so the next set(true) asks again.
    void set(bool on)
    {
        m_wanted = on;
        if (on && m_cookie == 0 && !m_pending)
            inhibit();
        else if (!on && m_cookie != 0)
            release();
    }

private:
    void inhibit()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            qCDebug(lcDevice) << "keep-awake: no session bus";
            return;
        }
        QDBusMessage call =
            QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Inhibit"));
        // The desktop shows the reason beside the app's name (a power menu, say).
        call << QStringLiteral("Pinvale") << Texts::own("keep_awake_reason", "The app is in front");
        m_pending = true;
        // Child of this object, which is also the connection's context: a reply that comes after
        // its destruction calls nothing.
        auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this](QDBusPendingCallWatcher *w) {
                    w->deleteLater();
                    m_pending = false;
                    const QDBusPendingReply<uint> reply = *w;
                    if (reply.isError()) {
                        qCDebug(lcDevice) << "keep-awake not available:" << reply.error().message();
                        return;
                    }
                    // With set(true), set(false) and then a reply of 7, m_wanted is false, so 7 is
                    // released at once. Another set(true) before the reply would keep 7.
                    m_cookie = reply.value();
                    // Released while the request was on its way.
                    if (!m_wanted)
                        release();
                    else if (m_cookie == 0)
                        qCDebug(lcDevice) << "keep-awake: the screen saver gave no cookie";
                });
    }

    void release()
    {
        QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                           QStringLiteral("UnInhibit"));
        call << m_cookie;
        // Cleared only after the call has taken its value; from here set(true) requests a new
        // cookie.
        m_cookie = 0;
        if (!QDBusConnection::sessionBus().send(call))
            qCDebug(lcDevice) << "keep-awake could not be released";
    }

    bool m_wanted = false;
    bool m_pending = false;
    // 0 means that no cookie is held.
    uint m_cookie = 0;
};

class QtDevice final : public Device {
public:
    QString osName() const override { return QSysInfo::prettyProductName(); }
    QString versionNumber() const override { return QStringLiteral(PINVALE_VERSION); }
    QStringList preferredLanguages() const override { return QLocale::system().uiLanguages(); }
    void setKeepAwake(bool on) override { m_inhibitor.set(on); }

private:
    ScreenSaverInhibitor m_inhibitor;
};

} // namespace

std::unique_ptr<Device> createDevice()
{
    return std::make_unique<QtDevice>();
}

} // namespace platform
