/*
 * Turns SIGTERM, SIGINT and SIGHUP into a normal quit: the handler writes a byte into a socket
 * pair, and a notifier at the other end calls quit() from the event loop.
 */
#include "platform/Lifecycle.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_pipe[2] = {-1, -1};

// Only async-signal-safe work here: one byte into the socket pair.
void onSignal(int)
{
    const char b = 1;
    [[maybe_unused]] ssize_t n = ::write(g_pipe[0], &b, 1);
}
} // namespace

void platform::installTerminationHandler()
{
    // A second call finds the pair set and returns. qApp must exist already, since it owns the
    // notifier.
    if (g_pipe[0] != -1 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_pipe) != 0) return;
    auto *notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char b;
        [[maybe_unused]] ssize_t n = ::read(g_pipe[1], &b, 1);
        QCoreApplication::quit();
    });
    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &sa, nullptr);
}
