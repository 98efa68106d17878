/*
 * Moves the calling thread into a fresh network namespace, tried once with the outcome remembered.
 * Threads started later inherit it, so enter() belongs before the first of them.
 */
#include "NetSandbox.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cstring>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_state = -1; // -1 not tried, 0 failed, 1 private

bool loopbackUp()
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) return false;
    ifreq req{};
    std::strncpy(req.ifr_name, "lo", IFNAMSIZ - 1);
    bool ok = ::ioctl(fd, SIOCGIFFLAGS, &req) == 0;
    if (ok) {
        // Added to the flags just read, so the others keep their values.
        req.ifr_flags |= IFF_UP;
        ok = ::ioctl(fd, SIOCSIFFLAGS, &req) == 0;
    }
    ::close(fd);
    return ok;
}
} // namespace

bool NetSandbox::enter()
{
    if (g_state < 0) g_state = (::unshare(CLONE_NEWNET) == 0 && loopbackUp()) ? 1 : 0;
    return g_state == 1;
}

bool NetSandbox::isPrivate()
{
    return g_state == 1;
}

QString NetSandbox::uniqueGroup(const QString &base)
{
    // Drawn afresh on each call, so peers of one test must share one result.
    return base + QLatin1Char('-') + QString::number(QCoreApplication::applicationPid()) +
           QLatin1Char('-') + QString::number(QRandomGenerator::global()->generate(), 16);
}
