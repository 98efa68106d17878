#include "Main.h"
#include "display/Stage.h"
#include "platform/Lifecycle.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pinvale"));
    QApplication::setApplicationDisplayName(QStringLiteral("Pinvale"));
    QApplication::setApplicationVersion(QStringLiteral(PINVALE_VERSION));
    platform::installTerminationHandler();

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
