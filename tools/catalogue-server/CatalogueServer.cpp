/*
 * Serves a folder tree over HTTP: a POST to index.php answers with an XML listing of one folder, a
 * POST to data.php counts a report for a picture, and a GET returns a file. No routes are
 * registered, so each request reaches handle() through the missing handler, which tells the cases
 * apart by method and path. Listings and files both pass their paths through inside(), which keeps
 * them below the root folder. The port in url() comes from listen(), so listen() has to run first.
 */
#include "CatalogueServer.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMimeDatabase>
#include <QTextStream>
#include <QUrlQuery>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {
/** Form variables of a POST body; "+" is a blank as in every form encoding. */
QUrlQuery formVariables(const QByteArray &body)
{
    QByteArray text = body;
    // QUrlQuery leaves "+" as it is, so it is replaced before parsing. A real plus arrives as %2B
    // and survives: "a+b%2Bc" is read as "a b+c".
    text.replace('+', "%20");
    return QUrlQuery(QString::fromUtf8(text));
}

/** The file or folder at the relative `path` below `root`, or empty when it lies outside. */
QString inside(const QDir &root, const QString &path)
{
    if (path.contains(QLatin1Char('\\'))) return {};
    for (const QString &part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        if (part == QLatin1String("..")) return {};
    // Canonical paths have their symbolic links resolved, so a link that leads out of the root is
    // caught by the prefix test below. A target that does not exist has an empty canonical path.
    const QString rootPath = root.canonicalPath();
    const QString target = QFileInfo(root.filePath(path)).canonicalFilePath();
    if (target.isEmpty()) return {};
    // The added slash keeps out siblings that merely begin alike: with the root /srv/cat,
    // /srv/catalogue/x is refused.
    if (target != rootPath && !target.startsWith(rootPath + QLatin1Char('/'))) return {};
    return target;
}
} // namespace

CatalogueServer::CatalogueServer(const QString &rootFolder, const QString &path, QObject *parent)
    : QObject(parent), m_server(new QHttpServer(this)), m_root(rootFolder), m_path(path)
{
    // handle() and url() add their own slash after the prefix, so "/app/" is kept as "/app" and
    // "/" as an empty prefix.
    while (m_path.endsWith(QLatin1Char('/')))
        m_path.chop(1);
    m_server->setMissingHandler(
        [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
            handle(request, std::move(responder));
        });
}

CatalogueServer::~CatalogueServer() = default;

quint16 CatalogueServer::listen(const QHostAddress &address, quint16 port)
{
    m_port = m_server->listen(address, port);
    return m_port;
}

QString CatalogueServer::url() const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(m_path);
}

QByteArray CatalogueServer::listing(const QDir &root, const QString &folder)
{
    const QString dirPath = inside(root, folder);
    // Empty bytes mean "no such folder" to handle(); a folder without entries still gives a
    // document with its root element.
    if (dirPath.isEmpty() || !QFileInfo(dirPath).isDir()) return {};
    QDir dir(dirPath);
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("verzeichnis"));
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        // Leaves out entries whose link leads outside the root, which a GET would refuse as well.
        if (inside(root, root.relativeFilePath(entry.filePath())).isEmpty()) continue;
        writer.writeEmptyElement(entry.isDir() ? QStringLiteral("ordner")
                                               : QStringLiteral("datei"));
        writer.writeAttribute(QStringLiteral("name"), entry.fileName());
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

void CatalogueServer::handle(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    using Status = QHttpServerResponder::StatusCode;
    const QString path = request.url().path(QUrl::FullyDecoded);
    if (!path.startsWith(m_path + QLatin1Char('/'))) {
        responder.write(Status::NotFound);
        return;
    }
    const QString rest = path.sliced(m_path.size() + 1);
    const bool post = request.method() == QHttpServerRequest::Method::Post;

    if (post && rest == QLatin1String("index.php")) {
        const QUrlQuery form = formVariables(request.body());
        if (form.queryItemValue(QStringLiteral("abfrage"), QUrl::FullyDecoded) !=
            QLatin1String("verzeichnisbaum")) {
            responder.write(Status::BadRequest);
            return;
        }
        ++m_listings;
        const QByteArray xml =
            listing(m_root, form.queryItemValue(QStringLiteral("direktory"), QUrl::FullyDecoded));
        if (xml.isEmpty())
            responder.write(Status::NotFound);
        else
            responder.write(xml, "text/xml; charset=utf-8");
        return;
    }
    if (post && rest == QLatin1String("data.php")) {
        const QString bild = formVariables(request.body())
                                 .queryItemValue(QStringLiteral("bild"), QUrl::FullyDecoded);
        if (bild.isEmpty()) {
            responder.write(Status::BadRequest);
            return;
        }
        // A picture's first report creates its entry at 0, so the count printed is 1.
        const int count = ++m_reports[bild];
        QTextStream(stdout) << "download report: " << bild << " (" << count << ")\n";
        emit reported(bild);
        responder.write(QByteArrayLiteral("ok"), "text/plain");
        return;
    }
    if (request.method() == QHttpServerRequest::Method::Get) {
        const QString file = inside(m_root, rest);
        if (!file.isEmpty() && QFileInfo(file).isFile()) {
            QFile f(file);
            if (f.open(QIODevice::ReadOnly)) {
                const QByteArray type = QMimeDatabase().mimeTypeForFile(file).name().toLatin1();
                responder.write(f.readAll(), type);
                return;
            }
        }
    }
    // Other methods, unknown POST paths, folders and files that are missing or cannot be opened
    // all end here.
    responder.write(Status::NotFound);
}
