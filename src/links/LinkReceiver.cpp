#include "links/LinkReceiver.h"

#include "app/UserInterface.h"
#include "eigeneKlasse/AppVars.h"
#include "files/FileCommands.h"
#include "platform/LinkChannel.h"

#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLinkReceiver, "pinvale.links")

namespace {
// Places given by coordinates are exact as far as the app can tell; found
// places of the search get the same accuracy.
constexpr double kLinkAccuracy = 5;
} // namespace

LinkReceiver::LinkReceiver(platform::LinkChannel *channel, QObject *parent) : QObject(parent)
{
    channel->setHandler([this](const QByteArray &message, const QByteArray &token) {
        return handle(message, token);
    });
}

QByteArray LinkReceiver::handle(const QByteArray &message, const QByteArray &token)
{
    const QString text = QString::fromUtf8(message);
    if (text == QLatin1String("show")) {
        // A plain second start: the user wants the app, which is this one.
        if (!bringWindowToFront(token)) return "refused: no window yet";
        return "shown: the window is in front";
    }
    if (text.startsWith(QLatin1String("geo "))) {
        GeoLink link;
        QString why;
        if (!GeoLink::parse(text.mid(4), &link, &why)) {
            qCDebug(lcLinkReceiver) << "geo link refused:" << why;
            return "refused: " + why.toUtf8();
        }
        showLink(link);
        bringWindowToFront(token);
        return "shown: " + link.toString().toUtf8();
    }
    if (text.startsWith(QLatin1String("import "))) {
        const QString path = text.mid(7);
        // The path comes from a process of the same user, but it must still
        // name a file: nothing relative to wherever this app happens to run.
        if (!QFileInfo(path).isAbsolute()) {
            FileCommands::ImportOutcome refused;
            refused.failed = true;
            refused.summary = QStringLiteral("nothing imported: the path is not absolute");
            return refused.toMessage();
        }
        AppVars::awaitPositions();
        FileCommands::ImportOutcome outcome;
        AppVars::changePositions([&](QList<PositionVO> &list, PositionVO &) {
            outcome = FileCommands::importInto(list, path);
            return outcome.changed;
        });
        if (outcome.changed) {
            if (UserInterface *ui = UserInterface::current()) ui->savedPositionsChanged();
        }
        qCDebug(lcLinkReceiver) << "import of" << path << ":" << outcome.summary;
        return outcome.toMessage();
    }
    if (text.startsWith(QLatin1String("restore "))) {
        // A restore replaces the whole store, which this app holds in memory
        // and writes whole: it runs only while the app is closed.
        return "refused: the app is open";
    }
    return "refused: unknown message";
}

bool LinkReceiver::bringWindowToFront(const QByteArray &token)
{
    UserInterface *ui = UserInterface::current();
    return ui && ui->bringWindowToFront(token);
}

void LinkReceiver::showLink(const GeoLink &link)
{
    if (!link.place.isEmpty()) {
        searchPlace(link.place);
        return;
    }
    AppVars::linkPosition(link.lat, link.lon,
                          link.uncertainty >= 0 ? link.uncertainty : kLinkAccuracy);
    qCDebug(lcLinkReceiver) << "showing the linked position" << link.toString();
    UserInterface *ui = UserInterface::current();
    if (ui && ui->hasScreen()) ui->showRequestScreen();
}

bool LinkReceiver::searchPlace(const QString &place)
{
    UserInterface *ui = UserInterface::current();
    if (!ui || !ui->hasScreen()) return false;
    qCDebug(lcLinkReceiver) << "searching the linked place";
    // The place search takes the text as a spoken phrase: searched at once.
    AppVars::handOverSpokenPlace(true, place);
    ui->showPlaceSearch();
    return true;
}
