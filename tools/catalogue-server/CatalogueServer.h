#pragma once

#include <QDir>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QString>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponder;

/**
 * The picture catalogue: serves the pictures of a folder tree under the
 * catalogue path (GET <path>/<folder>/<name>), answers the listing script
 * (POST <path>/index.php with "abfrage" = "verzeichnisbaum" and "direktory" =
 * a folder such as "./animals/") with an XML document of the folder's
 * entries, and counts the download reports (POST <path>/data.php with
 * "bild" = a picture's catalogue path).
 *
 * Nothing outside the root folder is ever listed or served: a folder or file
 * path with "..", a backslash or a link that leads out is answered with 404.
 */
class CatalogueServer : public QObject {
    Q_OBJECT
public:
    static inline const QString defaultPath = QStringLiteral("/corvallo/pics");

    explicit CatalogueServer(const QString &rootFolder, const QString &path = defaultPath,
                             QObject *parent = nullptr);
    ~CatalogueServer() override;

    /** Listens on `address` at `port` (0: a free one); the port, or 0 when it failed. */
    quint16 listen(const QHostAddress &address = QHostAddress::LocalHost, quint16 port = 0);
    quint16 port() const { return m_port; }
    /** The catalogue folder's address, the value for SERVERPIC_FOLDER. */
    QString url() const;

    /** Download reports so far, by catalogue path. */
    const QHash<QString, int> &reports() const { return m_reports; }
    /** Listing requests so far. */
    int listings() const { return m_listings; }

    /** The listing document of `folder` below `root` ("./" is the root), empty when it is not one.
     */
    static QByteArray listing(const QDir &root, const QString &folder);

signals:
    /** A download report of `bild` has been counted. */
    void reported(const QString &bild);

private:
    void handle(const QHttpServerRequest &request, QHttpServerResponder &&responder);

    QHttpServer *m_server;
    QDir m_root;
    QString m_path;
    quint16 m_port = 0;
    QHash<QString, int> m_reports;
    int m_listings = 0;
};
