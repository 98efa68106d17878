#include "eigeneKlasse/Messages.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMessages, "pinvale.messages")

void Messages::exit_Screen()
{
    exitscreenisshown = true;
    qCDebug(lcMessages) << "exit";
    endApp();
}

void Messages::endApp()
{
    ++endRequests;
    // The app ends from the event loop; its quit handler writes the state
    // first (see main), so nothing kept only in memory is lost.
    QCoreApplication::quit();
}
