#include "platform/WindowFront.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstring>

namespace {

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return a;
}

/** Whether a window manager runs on the screen of `root` (it names itself there). */
bool windowManagerRuns(xcb_connection_t *c, xcb_window_t root)
{
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool runs = reply && xcb_get_property_value_length(reply) == 4;
    free(reply);
    return runs;
}

/**
 * The time of the user's action in an X11 startup id ("…_TIME<number>"):
 * the window manager gives the focus to a request as recent as the user's
 * last action, and this one was the launch of the second start.
 */
xcb_timestamp_t launchTime(const QByteArray &token)
{
    const qsizetype at = token.lastIndexOf("_TIME");
    if (at < 0) return XCB_CURRENT_TIME;
    bool ok = false;
    const uint time = token.mid(at + 5).toUInt(&ok);
    return ok ? xcb_timestamp_t(time) : XCB_CURRENT_TIME;
}

void activateOnX11(QWidget *window, const QByteArray &token)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    xcb_connection_t *c = x11->connection();
    const auto win = xcb_window_t(window->winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    if (windowManagerRuns(c, root)) {
        // Qt has asked already, with the time of the last event it saw; the
        // launch time of the second start is what lets a window manager that
        // guards against focus stealing say yes.
        const xcb_timestamp_t time = launchTime(token);
        if (time == XCB_CURRENT_TIME) return;
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = win;
        event.type = atom(c, "_NET_ACTIVE_WINDOW");
        event.data.data32[0] = 1; // asked by an application
        event.data.data32[1] = time;
        xcb_send_event(c, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&event));
    } else {
        // Nobody manages the windows: the app raises itself and takes the
        // focus, at the server's present time (an older time is ignored).
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(c, win, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, win, XCB_CURRENT_TIME);
    }
    xcb_flush(c);
}

} // namespace

void platform::bringToFront(QWidget *window, const QByteArray &token)
{
    if (!window) return;
    const QString platform = QGuiApplication::platformName();
    // Qt's Wayland plugin hands the token in the environment to the
    // compositor with the next activation request, and then forgets it.
    if (!token.isEmpty() && platform.startsWith(QLatin1String("wayland")))
        qputenv("XDG_ACTIVATION_TOKEN", token);
    if (window->isMinimized())
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    if (!window->isVisible()) window->show();
    window->raise();
    window->activateWindow();
    if (platform == QLatin1String("xcb")) activateOnX11(window, token);
}
