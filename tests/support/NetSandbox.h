#pragma once

#include <QString>

/**
 * A network of the test's own: the test process moves into a new network
 * namespace with only its loopback interface, brought up. Peer tests then
 * hear no other process on this machine, and no other process hears them.
 * Needs root (or CAP_SYS_ADMIN); without it the test stays on the
 * machine's network and uses group names of its own.
 */
namespace NetSandbox {
/** Enters a private network once per process; false when that is not allowed here. */
bool enter();
/** Whether enter() succeeded. */
bool isPrivate();
/** A group name no other test process uses, for tests that may share the network. */
QString uniqueGroup(const QString &base);
} // namespace NetSandbox
