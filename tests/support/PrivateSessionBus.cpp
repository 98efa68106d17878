#include "PrivateSessionBus.h"

#include <QDBusConnection>
#include <QStandardPaths>

PrivateSessionBus::~PrivateSessionBus()
{
    stop();
}

bool PrivateSessionBus::start()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty()) return false;
    m_daemon.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                            QStringLiteral("--print-address")});
    if (!m_daemon.waitForStarted(5000) || !m_daemon.waitForReadyRead(5000)) return false;
    const QByteArray address = m_daemon.readLine().trimmed();
    if (address.isEmpty()) return false;
    // Set before the first use of the session bus in this process; programs
    // started from here on inherit it.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    return QDBusConnection::sessionBus().isConnected();
}

void PrivateSessionBus::stop()
{
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }
}
