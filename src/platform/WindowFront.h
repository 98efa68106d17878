#pragma once

#include <QByteArray>

class QWidget;

namespace platform {

/**
 * Brings the app's window to the front for a second start that handed over
 * to it: out of the minimised state, raised and given the focus. On Wayland
 * the launcher's activation token of that start (`token`, may be empty)
 * goes with the request, since a compositor gives the focus only to a
 * request it can trace to the user; on X11 the window manager is asked
 * (_NET_ACTIVE_WINDOW), or the focus is set directly where none runs.
 */
void bringToFront(QWidget *window, const QByteArray &token);

} // namespace platform
