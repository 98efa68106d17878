#pragma once

#include "links/GeoLink.h"

#include <QByteArray>
#include <QObject>

#include <functional>

namespace platform {
class LinkChannel;
}

/**
 * What the running app does with a message of a second start: "show" (a
 * plain second start) brings the window to the front; a geo: link shows that
 * position on the home screen with its looked-up address, ready to store, and
 * brings the window to the front; an import puts the file's positions at the front of the list and
 * stores them at once. Every message is outside input and is checked before
 * anything changes.
 */
class LinkReceiver : public QObject {
    Q_OBJECT
public:
    explicit LinkReceiver(platform::LinkChannel *channel, QObject *parent = nullptr);

    /**
     * Handles one message with the sender's activation token (may be empty);
     * returns the answer line.
     */
    QByteArray handle(const QByteArray &message, const QByteArray &token = {});

    /** Brings the app's window to the front; false when there is none yet. */
    static bool bringWindowToFront(const QByteArray &token);

    /**
     * Makes `link` the position the next request screen looks up instead of
     * waiting for a reading, and switches there when the app is running. A
     * link that names a place runs the place search for it instead.
     */
    static void showLink(const GeoLink &link);

    /**
     * Opens the place search with `place` searched at once, as a spoken
     * phrase is; false while the app has no screen yet (nothing changes).
     */
    static bool searchPlace(const QString &place);
};
