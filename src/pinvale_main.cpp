#include "Items/Assets.h"
#include "Main.h"
#include "display/Stage.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/CommandLine.h"
#include "eigeneKlasse/FileCommands.h"
#include "eigeneKlasse/GeoLink.h"
#include "eigeneKlasse/LinkReceiver.h"
#include "platform/Lifecycle.h"
#include "platform/LinkChannel.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QScreen>
#include <QTextStream>

namespace {
void nameTheApp()
{
    QCoreApplication::setApplicationName(QStringLiteral("Pinvale"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PINVALE_VERSION));
}

QStringList arguments(int argc, char *argv[])
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    return args;
}
} // namespace

int main(int argc, char *argv[])
{
    nameTheApp();
    const CommandLine::Request request = CommandLine::read(arguments(argc, argv));
    if (request.exitCode >= 0) return request.exitCode;
    // Exports and imports run without a window, so they work over ssh and in scripts.
    if (request.fileCommand.run) {
        QCoreApplication app(argc, argv);
        nameTheApp();
        return request.fileCommand.run(QFileInfo(request.file).absoluteFilePath());
    }

    // A geo: link (from a browser, another app or the launcher) goes to the
    // app that is already open; only without one does this start show it.
    const QString link = request.link;

    // The store is read on a worker thread while the application and the
    // window are made: with thousands of positions that read is the longest
    // single step before the first frame. A start that only hands a link to
    // the running app reads nothing.
    if (link.isEmpty()) AppVars::readStoreAhead();

    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Pinvale"));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.quenlar.Pinvale"));
    QApplication::setWindowIcon(QIcon(Assets::MySplash));
    platform::installTerminationHandler();

    if (!link.isEmpty()) {
        QByteArray answer;
        if (platform::LinkChannel::sendToRunning("geo " + link.toUtf8(), &answer)) {
            QTextStream(stdout) << QString::fromUtf8(answer) << Qt::endl;
            return answer.startsWith("shown") ? 0 : 1;
        }
        GeoLink position;
        QString why;
        if (GeoLink::parse(link, &position, &why))
            LinkReceiver::showLink(position);
        else
            QTextStream(stderr) << "geo link not used: " << why << Qt::endl;
        AppVars::readStoreAhead();
    }
    platform::LinkChannel channel;
    channel.listen();
    LinkReceiver receiver(&channel);

    Stage stage;
    stage.setWindowTitle(QStringLiteral("Pinvale"));
    // A phone-shaped window: 480 × 800, smaller when the screen is.
    QSize size(Stage::designWidth, Stage::designHeight);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize avail = screen->availableSize();
        size = size.boundedTo(avail);
    }
    stage.resize(size);

    auto *root = new Main;
    stage.setRoot(root);
    // Closing the window or being ended by the system: the state is written first.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, root, &Main::saveBeforeEnd);
    stage.show();
    return app.exec();
}
