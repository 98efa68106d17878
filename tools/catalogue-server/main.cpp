// The picture catalogue server: pinvale-catalogue [--root FOLDER] [--port N] [--any]
// serves FOLDER (the wallpapers of lomiri-wallpapers-20.04 unless given) under
// /corvallo/pics on 127.0.0.1 (every address with --any).

#include "CatalogueServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

// Checks the folder and the port, builds one CatalogueServer, starts it listening and then hands
// control to the event loop. A failed check or a failed listen writes to stderr and returns 1
// before the loop starts.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Pinvale's picture catalogue"));
    parser.addHelpOption();
    const QCommandLineOption root(
        QStringLiteral("root"), QStringLiteral("Folder tree of pictures."),
        QStringLiteral("folder"), QStringLiteral("/usr/share/backgrounds"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port (0: a free one)."),
                                  QStringLiteral("port"), QStringLiteral("8088"));
    const QCommandLineOption any(QStringLiteral("any"),
                                 QStringLiteral("Listen on every address, not only 127.0.0.1."));
    parser.addOptions({root, port, any});
    // On --help or an unknown option this call ends the process itself.
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!QDir(parser.value(root)).exists()) {
        err << "no such folder: " << parser.value(root) << '\n';
        return 1;
    }
    bool ok = false;
    const uint portNumber = parser.value(port).toUInt(&ok);
    // The range check must precede the quint16 cast below: 65536 would wrap to 0, which asks for a
    // free port.
    if (!ok || portNumber > 65535) {
        err << "not a port: " << parser.value(port) << '\n';
        return 1;
    }
    CatalogueServer server(parser.value(root));
    // The result is the port, so 0 means failure even when --port 0 was asked for.
    if (server.listen(parser.isSet(any) ? QHostAddress::Any : QHostAddress::LocalHost,
                      quint16(portNumber)) == 0) {
        err << "cannot listen on port " << portNumber << '\n';
        return 1;
    }
    // Qt::endl flushes; otherwise the text could sit in the buffer while exec() blocks.
    out << "catalogue of " << QDir(parser.value(root)).absolutePath() << " at " << server.url()
        << "\nSERVERPIC_FOLDER=" << server.url() << Qt::endl;
    return app.exec();
}
