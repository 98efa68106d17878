#pragma once

#include <QByteArray>
#include <QMetaObject>
#include <QString>

#include <functional>

class QObject;

/**
 * What the code that draws nothing asks of the user interface: a message for
 * the user, the background shown anew, a screen for a link that arrived. The
 * core cannot name a screen or a dialog, since it lies below them; the screen
 * manager implements this and is current() while it exists. Without one (a
 * program without screens, or before the first is made) current() is null
 * and the request shows nothing.
 *
 * Everything here runs on the UI thread.
 */
class UserInterface {
public:
    /** The user interface of the running app, or null. */
    static UserInterface *current();

    /** Whether a screen is up, so that the screen requests below show something. */
    virtual bool hasScreen() const = 0;
    /** Shows `text` in a message dialog with an OK button, above everything else. */
    virtual void showMessage(const QString &text) = 0;
    /** Shows the background that AppVars::backgroundurl names, read anew. */
    virtual void reloadBackground() = 0;
    /**
     * Runs `then` once, as long as `context` lives, when the background of
     * the next reloadBackground() shows (or could not be read). The
     * connection may be dropped again with QObject::disconnect().
     */
    virtual QMetaObject::Connection whenBackgroundShown(QObject *context,
                                                        std::function<void()> then) = 0;
    /**
     * The saved positions changed outside the screens (an import handed
     * over by a second start): the list of them, when it is in front, is
     * built again.
     */
    virtual void savedPositionsChanged() = 0;
    /** Closes the open dialogs and shows a new request screen (a linked position waits for it). */
    virtual void showRequestScreen() = 0;
    /** Closes the open dialogs and shows the place search, which searches AppVars::speechString. */
    virtual void showPlaceSearch() = 0;
    /** Brings the app's window to the front; false when there is none yet. */
    virtual bool bringWindowToFront(const QByteArray &token) = 0;

protected:
    UserInterface();
    virtual ~UserInterface();
    UserInterface(const UserInterface &) = delete;
    UserInterface &operator=(const UserInterface &) = delete;
};
