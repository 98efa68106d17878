#pragma once

#include <QProcess>

/**
 * A private D-Bus session bus for one test program: a real dbus-daemon of
 * its own, so that services the test registers there (stand-ins for the
 * desktop's) are the only ones the app finds. Start it before anything in
 * the process uses the session bus; programs the test starts afterwards
 * inherit its address. The daemon ends with this object.
 */
class PrivateSessionBus {
public:
    PrivateSessionBus() = default;
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus &) = delete;
    PrivateSessionBus &operator=(const PrivateSessionBus &) = delete;

    /**
     * Starts the daemon and makes it this process's session bus; false when
     * there is no dbus-daemon or it did not come up (the caller skips then).
     */
    bool start();
    /** Ends the daemon. */
    void stop();

private:
    QProcess m_daemon;
};
