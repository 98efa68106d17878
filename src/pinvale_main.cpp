#include "Items/Assets.h"
#include "Main.h"
#include "Sprache/Lang.h"
#include "app/CommandLine.h"
#include "display/Stage.h"
#include "eigeneKlasse/AppVars.h"
#include "files/FileCommands.h"
#include "links/GeoLink.h"
#include "links/LinkReceiver.h"
#include "platform/Lifecycle.h"
#include "platform/LinkChannel.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLoggingCategory>
#include <QScreen>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>

namespace {
// How long a second start waits for a running app that does not answer yet.
constexpr int kHandOverWaitMs = 15000;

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

/**
 * The second start of a data folder: the running app gets the link, or is
 * asked to come to the front. Says what happened; the exit code of the start.
 */
int handOver(const QString &link)
{
    const QString folder =
        QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QByteArray message = link.isEmpty() ? QByteArrayLiteral("show") : "geo " + link.toUtf8();
    // The running app may still be starting: its lock is taken before its
    // socket is open, so a start right after it waits a little.
    QDeadlineTimer deadline(kHandOverWaitMs);
    do {
        QByteArray answer;
        switch (platform::LinkChannel::send(message, &answer)) {
        case platform::LinkChannel::Sent::Answered:
            if (!answer.startsWith("shown")) {
                QTextStream(stderr) << QString::fromUtf8(answer) << Qt::endl;
                return 1;
            }
            QTextStream(stdout)
                << (link.isEmpty()
                        ? Lang::own("handed_over",
                                    "Pinvale is already open for %1: its window was brought "
                                    "to the front.")
                              .arg(folder)
                        : Lang::own("link_handed_over",
                                    "Pinvale is already open for %1: the link went to its "
                                    "window (%2).")
                              .arg(folder, QString::fromUtf8(answer)))
                << Qt::endl;
            return 0;
        case platform::LinkChannel::Sent::Untrusted:
            QTextStream(stderr) << Lang::own("link_untrusted",
                                             "The app's socket belongs to another user: "
                                             "nothing was handed over.")
                                << Qt::endl;
            return 1;
        case platform::LinkChannel::Sent::NoAnswer:
            break;
        }
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    QTextStream(stderr) << Lang::own("not_answering",
                                     "Pinvale is already running for %1 but does not answer; "
                                     "no second window is opened, so that neither writes over "
                                     "the other's positions.")
                               .arg(folder)
                        << Qt::endl;
    return 1;
}
} // namespace

int main(int argc, char *argv[])
{
    // The app's trace is for whoever asks for it: a start from the launcher
    // or a terminal says warnings only. QT_LOGGING_RULES (or a QT_LOGGING_CONF
    // file) still turns any category on, since Qt reads those after these rules.
    QLoggingCategory::setFilterRules(QStringLiteral("pinvale.*.debug=false\npinvale.*.info=false"));
    nameTheApp();
    const CommandLine::Request request = CommandLine::read(arguments(argc, argv));
    if (request.exitCode >= 0) return request.exitCode;
    // Exports and imports run without a window, so they work over ssh and in scripts.
    if (request.fileCommand.run) {
        QCoreApplication app(argc, argv);
        nameTheApp();
        return request.fileCommand.run(QFileInfo(request.file).absoluteFilePath());
    }

    // One app per data folder: a second window on the same store would write
    // its list over the first one's. A second start hands its link (or just
    // itself) to the running app and ends, without opening any window.
    const QString link = request.link;
    platform::InstanceLock lock;
    if (lock.tryLock() == platform::InstanceLock::State::HeldElsewhere) {
        QCoreApplication app(argc, argv);
        nameTheApp();
        return handOver(link);
    }

    // The store is read on a worker thread while the application and the
    // window are made: with thousands of positions that read is the longest
    // single step before the first frame.
    AppVars::readStoreAhead();

    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Pinvale"));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.quenlar.Pinvale"));
    QApplication::setWindowIcon(QIcon(Assets::MySplash));
    platform::installTerminationHandler();

    GeoLink position;
    if (!link.isEmpty()) {
        QString why;
        if (!GeoLink::parse(link, &position, &why))
            QTextStream(stderr) << Lang::own("link_not_used", "geo link not used: %1").arg(why)
                                << Qt::endl;
        else if (position.place.isEmpty())
            LinkReceiver::showLink(position);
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
    if (!position.place.isEmpty()) {
        // A place to search for: the search opens once the app shows its first screen.
        QObject::connect(&stage, &Stage::firstFrameShown, &stage,
                         [place = position.place] { LinkReceiver::searchPlace(place); });
    }
    // Closing the window or being ended by the system: the state is written first.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, root, &Main::saveBeforeEnd);
    stage.show();
    return app.exec();
}
