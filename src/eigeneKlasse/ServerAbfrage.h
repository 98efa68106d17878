#pragma once

#include "VO/LoadVO.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>
#include <utility>

class ServerLoader;

/**
 * Client of the maker's family of server scripts (folder listings, files,
 * archives, uploads, database queries, mail). Every script operation is named
 * by the request variable "abfrage".
 *
 * The operations whose names end in `_php`, and Verzeichnis_kopieren_obj(),
 * only build the variables of a request; sendURLReq() sends them as a
 * form-encoded POST to `_abfrageurl` through REQLOADER. Every value is
 * percent-encoded, so no text can add a variable or end one early.
 *
 * The catalogue helpers below build picture addresses from listed names
 * segment by segment with percent-encoding, and readVerzeichnisbaum() takes
 * only names that are one plain name within their folder, so nothing a
 * server lists can lead an address or a file elsewhere.
 */
class ServerAbfrage : public QObject {
    Q_OBJECT
public:
    /** Request variables in the order they are sent. */
    using Variables = QList<std::pair<QString, QString>>;

    /** Longest entry name, in UTF-8 bytes, that a listing may hold. */
    static constexpr qsizetype maxNameBytes = 255;
    /** Largest picture download, in bytes. */
    static constexpr qint64 maxPictureBytes = 20LL * 1024 * 1024;
    /** The script address unless one is given. */
    static inline const QString defaultAbfrageurl = QStringLiteral("http://127.0.0.1/Abfrage.php");

    explicit ServerAbfrage(const QString &abfrageurl = defaultAbfrageurl,
                           QObject *parent = nullptr);
    ~ServerAbfrage() override;

    /** The address of the script that every request goes to. */
    QString _abfrageurl;
    /** The loader of sendURLReq() and the uploads; owned by this object. */
    ServerLoader *REQLOADER;
    /** The loader of send_MYSQL_abfrage(); owned by this object. */
    ServerLoader *MAINLOADER;

    /** The number of instances created so far. */
    static int wievielInstanzen();
    void SET_Abfrageurl(const QString &abfrageurl = defaultAbfrageurl);
    void SET_MYSQL_Verbindung(const QString &datenbank = {},
                              const QString &benutzername = QStringLiteral("root"),
                              const QString &passwort = {},
                              const QString &port = QStringLiteral("3306"),
                              const QString &servername = QStringLiteral("localhost"));
    void SET_XML_Root_ChildElement(const QString &xmlRootElement = QStringLiteral("tabellen"),
                                   const QString &xmlChilElement = QStringLiteral("tabelle"));
    void SET_Neue_MYSQL_Datenbank(const QString &datenbank);

    /** Sends `variables` as a form-encoded POST to `_abfrageurl` through REQLOADER. */
    void sendURLReq(const Variables &variables);
    /** `url` followed by "?" and the current time in milliseconds, modulo 2^32. */
    static QString setTimestamponURL(const QString &url);
    /** The variables as a form body, every name and value percent-encoded. */
    static QByteArray formBody(const Variables &variables);

    /** Sends "abfrage" = "test" and writes status, size, duration and answer to the debug trace. */
    void TEST();
    /** Sends "abfrage" = "testsql" with the connection settings; the answer goes to the trace. */
    void TEST_SQL();
    /** Sends the query text with the connection settings through MAINLOADER. */
    void send_MYSQL_abfrage(const QString &abfrage);

    Variables MYSQLabfrage_php(const QString &tabellenabfrage) const;
    static QString XMLappendHeader(const QString &xmldata);
    static Variables Mail_senden_php(const QString &mailabsender, const QString &mailempfaenger,
                                     const QString &mailbetreff, const QString &mailnachricht);
    Variables Verzeichnis_auslesen_php(const QString &Verzeichnis = QStringLiteral("./")) const;
    static Variables Verzeichnis_erstellen_php(const QString &Verzeichnis);
    static Variables Verzeichnis_loeschen_php(const QString &Verzeichnis);
    static Variables Verzeichnis_kopieren_obj(const QString &Quellverzeichnis,
                                              const QString &Zielverzeichnis);
    static Variables Datei_speichern_php(const QString &filename, const QString &saveContent,
                                         const QString &Verzeichnis);
    static Variables Datei_auslesen_php(const QString &datei);
    static Variables Datei_loeschen_php(const QString &datei);
    static Variables Datei_Ordner_umbenennen_php(const QString &alterName,
                                                 const QString &neuerName);
    static Variables Datei_kopieren_php(const QString &quelldatei, const QString &kopie);
    static Variables Datei_verschieben_php(const QString &quelldatei, const QString &zieldatei);
    static Variables Zip_erstellen_php(const QString &Datei_oder_Ordner,
                                       const QString &Zipdateiname = QStringLiteral("Backup.zip"),
                                       bool neuerZipordner = true);
    static Variables Zip_extrahieren_php(const QString &Zipdateiname,
                                         const QString &inVerzeichnis = QStringLiteral("./"));
    static Variables Verzeichnisbaumxml_php(const QString &Direktory, int index = 0, int tiefe = 2);
    static Variables getZeitServer_php();
    static Variables getIP_php();
    static Variables getServername_php();
    static Variables getUploadgroesse_php();

    /**
     * Uploads the file at `filereferenz` (a path or file URL) as a multipart
     * form post, file field "Filedata"; false when the file cannot be opened.
     */
    bool UPLOAD_FILEREF(const QString &filereferenz,
                        const QString &Dateiordner = QStringLiteral("Upload/Dateien"));
    /** Posts `ba` as the body through REQLOADER; the rest travels in the query. */
    void UPLOAD_BYTEARRAY(const QByteArray &ba,
                          const QString &Dateiname = QStringLiteral("Test.jpg"),
                          const QString &verzeichnis = QStringLiteral("Upload/Dateien"),
                          const QString &upload_pw = {}, const QString &admin_pw = {});

    // The picture catalogue -------------------------------------------------

    /**
     * Reads a "verzeichnisbaum" listing: one entry per direct child of the
     * root, the child's element name its kind ("ordner" or "datei"), its
     * attribute "name" its name. An entry whose name is not a plain name
     * (isSafeName()) is left out; nullopt with `error` when the bytes are not
     * well-formed XML. At most `maxEntries` entries are kept (the first ones;
     * negative: all), so a listing of many small names costs no more than
     * that; `listed` (when given) gets how many plain names the listing held.
     */
    static std::optional<QList<LoadVO>> readVerzeichnisbaum(const QByteArray &xml,
                                                            QString *error = nullptr,
                                                            qsizetype maxEntries = -1,
                                                            qsizetype *listed = nullptr);
    /** Whether `name` is one plain name: no "/", "\\", "..", control character, at most 255 bytes.
     */
    static bool isSafeName(const QString &name);
    /** Whether the catalogue shows a file of this name: its extension is exactly "jpg". */
    static bool check_valid_file(const QString &name);
    /** The catalogue folder address without a trailing "/". */
    static QString catalogueBase(const QString &serverpicFolder);
    /** The catalogue path of `name` in the folder `verzeichnis` ("./animals/", "cat1.jpg" gives
     * "animals/cat1.jpg"). */
    static QString cataloguePath(const QString &verzeichnis, const QString &name);
    /** The address of the picture `name` in `verzeichnis`, each path segment percent-encoded. */
    static QUrl pictureUrl(const QString &serverpicFolder, const QString &verzeichnis,
                           const QString &name);
    /** The parent of a catalogue folder path ("./animals/" gives "./", "./" gives "."). */
    static QString parentFolder(const QString &verzeichnis);
    /** Whether `bytes` decode as a JPEG, PNG, GIF or BMP picture within the app's pixel limits. */
    static bool decodesAsPicture(const QByteArray &bytes, QString *why = nullptr);

private:
    Variables connectionVariables() const;

    QString m_datenbank;
    QString m_benutzername = QStringLiteral("root");
    QString m_passwort;
    QString m_port = QStringLiteral("3306");
    QString m_servername = QStringLiteral("localhost");
    QString m_rootElement = QStringLiteral("tabellen");
    QString m_childElement = QStringLiteral("tabelle");
};
