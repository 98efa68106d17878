/*
 * Talks to one server script by turning each operation into an ordered list of name and value
 * pairs and posting it to _abfrageurl. The builders only return such a list, so nothing is sent
 * until the caller hands it to sendURLReq(), while the uploads, the two tests and
 * send_MYSQL_abfrage() post by themselves. Connection settings and XML element names live in
 * members and are copied when a list is built, so they must be set first. The static catalogue
 * helpers handle what comes back: they filter listed names, join them into picture addresses and
 * test downloaded bytes by decoding them.
 */
#include "eigeneKlasse/ServerAbfrage.h"

#include "files/OwnFiles.h"
#include "pictures/JpegCheck.h"
#include "pictures/PictureFile.h"
#include "pictures/ServerLoader.h"

#include <QBuffer>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QImageReader>
#include <QLoggingCategory>
#include <QUrlQuery>
#include <QXmlStreamReader>

#include <atomic>
#include <memory>

Q_LOGGING_CATEGORY(lcServerAbfrage, "pinvale.catalogue")

namespace {
// Only ever goes up, because the destructor leaves it alone. Being atomic, it counts correctly
// even when objects are created in several threads.
std::atomic<int> g_instances{0};

const QByteArray kFormType = QByteArrayLiteral("application/x-www-form-urlencoded");

ServerAbfrage::Variables vars(std::initializer_list<std::pair<QString, QString>> list)
{
    return ServerAbfrage::Variables(list);
}
} // namespace

// Both loaders get this object as their QObject parent and are deleted with it, which is why the
// destructor has nothing to do. Keeping two of them lets a database query run on MAINLOADER
// without touching a request on REQLOADER.
ServerAbfrage::ServerAbfrage(const QString &abfrageurl, QObject *parent)
    : QObject(parent), _abfrageurl(abfrageurl), REQLOADER(new ServerLoader(this)),
      MAINLOADER(new ServerLoader(this))
{
    ++g_instances;
}

ServerAbfrage::~ServerAbfrage() = default;

int ServerAbfrage::wievielInstanzen()
{
    return g_instances;
}

// The address is read at the moment a request is posted, so a change affects the next request and
// needs no new loader.
void ServerAbfrage::SET_Abfrageurl(const QString &abfrageurl)
{
    _abfrageurl = abfrageurl;
}

// Replaces all five settings at once. An argument left out falls back to its default instead of
// keeping the earlier value, so use SET_Neue_MYSQL_Datenbank() to switch the database and keep the
// login.
void ServerAbfrage::SET_MYSQL_Verbindung(const QString &datenbank, const QString &benutzername,
                                         const QString &passwort, const QString &port,
                                         const QString &servername)
{
    m_datenbank = datenbank;
    m_benutzername = benutzername;
    m_passwort = passwort;
    m_port = port;
    m_servername = servername;
}

// Affects only lists built afterwards by MYSQLabfrage_php() and Verzeichnis_auslesen_php(), the
// two builders that send these names.
void ServerAbfrage::SET_XML_Root_ChildElement(const QString &xmlRootElement,
                                              const QString &xmlChilElement)
{
    m_rootElement = xmlRootElement;
    m_childElement = xmlChilElement;
}

void ServerAbfrage::SET_Neue_MYSQL_Datenbank(const QString &datenbank)
{
    m_datenbank = datenbank;
}

// Joins the pairs as name=value with "&" between them. The pairs ("a", "1&2") and ("b", "x y")
// give "a=1%262&b=x%20y": the "&" inside the first value becomes %26 and cannot be mistaken for a
// separator. An empty list gives an empty body.
QByteArray ServerAbfrage::formBody(const Variables &variables)
{
    QByteArray body;
    for (const auto &[name, value] : variables) {
        // Once a pair has been written the body holds at least its "=", so this test is false only
        // for the first pair, even if that pair's name and value are both empty.
        if (!body.isEmpty()) body += '&';
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

void ServerAbfrage::sendURLReq(const Variables &variables)
{
    REQLOADER->post(QUrl(_abfrageurl), formBody(variables), kFormType);
}

QString ServerAbfrage::setTimestamponURL(const QString &url)
{
    // Keeps the low 32 bits of the millisecond clock, so the number wraps to 0 after 4294967295,
    // about every 49.7 days. It makes addresses differ from one another but cannot be used to
    // order them in time.
    const auto stamp = quint32(quint64(QDateTime::currentMSecsSinceEpoch()) & 0xFFFFFFFFu);
    // The "?" is added without looking at the address, so this suits addresses that carry no query
    // yet.
    return url + QLatin1Char('?') + QString::number(stamp);
}

// Uses a loader of its own, so a test neither disturbs REQLOADER nor triggers the handlers
// connected to it. Whichever signal arrives, complete or ioError, leads to the same report, which
// also disposes of the loader.
void ServerAbfrage::TEST()
{
    auto *loader = new ServerLoader(this);
    // Shared because the report lambda is copied into both connections and outlives this function;
    // the last copy frees the clock.
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto report = [loader, clock](const QString &outcome) {
        qCDebug(lcServerAbfrage).noquote()
            << "TEST: status" << loader->statusCode() << "bytes" << loader->data().size()
            << "duration" << clock->elapsed() << "ms" << outcome;
        // The loader is still emitting the signal that led here, so it is deleted later from the
        // event loop and not on the spot.
        loader->deleteLater();
    };
    connect(loader, &ServerLoader::complete, this,
            [loader, report] { report(QString::fromUtf8(loader->data())); });
    connect(loader, &ServerLoader::ioError, this,
            [report](const QString &why) { report(QStringLiteral("failed: ") + why); });
    loader->post(QUrl(_abfrageurl),
                 formBody(vars({{QStringLiteral("abfrage"), QStringLiteral("test")}})), kFormType);
}

// The login part common to TEST_SQL() and send_MYSQL_abfrage(), which append it after their
// "abfrage" pair. The password travels under the key "password", unlike the German names around
// it, and the keys have to match what the script reads.
ServerAbfrage::Variables ServerAbfrage::connectionVariables() const
{
    return vars({{QStringLiteral("datenbank"), m_datenbank},
                 {QStringLiteral("servername"), m_servername},
                 {QStringLiteral("benutzername"), m_benutzername},
                 {QStringLiteral("password"), m_passwort},
                 {QStringLiteral("port"), m_port}});
}

void ServerAbfrage::TEST_SQL()
{
    auto *loader = new ServerLoader(this);
    Variables v = vars({{QStringLiteral("abfrage"), QStringLiteral("testsql")}});
    v += connectionVariables();
    // The answer goes to the trace; the password sent never does.
    connect(loader, &ServerLoader::complete, this, [loader] {
        qCDebug(lcServerAbfrage).noquote() << "TEST_SQL:" << QString::fromUtf8(loader->data());
        loader->deleteLater();
    });
    connect(loader, &ServerLoader::ioError, this, [loader](const QString &why) {
        qCDebug(lcServerAbfrage) << "TEST_SQL failed:" << why;
        loader->deleteLater();
    });
    loader->post(QUrl(_abfrageurl), formBody(v), kFormType);
}

// Here "abfrage" carries the query text itself and not the name of an operation. The XML element
// names are not sent; MYSQLabfrage_php() builds the variant that includes them.
void ServerAbfrage::send_MYSQL_abfrage(const QString &abfrage)
{
    Variables v = vars({{QStringLiteral("abfrage"), abfrage}});
    v += connectionVariables();
    MAINLOADER->post(QUrl(_abfrageurl), formBody(v), kFormType);
}

// Carries the connection settings and the element names along with the query, and leaves the
// sending to the caller. The values are copied now, so later setter calls do not change a list
// already built.
ServerAbfrage::Variables ServerAbfrage::MYSQLabfrage_php(const QString &tabellenabfrage) const
{
    return vars({{QStringLiteral("servername"), m_servername},
                 {QStringLiteral("benutzername"), m_benutzername},
                 {QStringLiteral("password"), m_passwort},
                 {QStringLiteral("port"), m_port},
                 {QStringLiteral("datenbank"), m_datenbank},
                 {QStringLiteral("rootElement"), m_rootElement},
                 {QStringLiteral("childElement"), m_childElement},
                 {QStringLiteral("abfrage"), tabellenabfrage}});
}

// Puts the declaration in front of the data, despite the name. XML allows a declaration only at
// the very start, so xmldata must not bring one of its own or begin a second document.
QString ServerAbfrage::XMLappendHeader(const QString &xmldata)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n") + xmldata;
}

ServerAbfrage::Variables ServerAbfrage::Mail_senden_php(const QString &mailabsender,
                                                        const QString &mailempfaenger,
                                                        const QString &mailbetreff,
                                                        const QString &mailnachricht)
{
    return vars({{QStringLiteral("abfrage"), QStringLiteral("mail")},
                 {QStringLiteral("mail_absender"), mailabsender},
                 {QStringLiteral("mail_empfaenger"), mailempfaenger},
                 {QStringLiteral("mail_betreff"), mailbetreff},
                 {QStringLiteral("mail_text"), mailnachricht}});
}

// The folder goes out as "ordner" here, while creating and deleting a folder use "verzeichnis".
// The method is not static because it adds the element names held by this object.
ServerAbfrage::Variables ServerAbfrage::Verzeichnis_auslesen_php(const QString &Verzeichnis) const
{
    return vars({{QStringLiteral("abfrage"), QStringLiteral("verzeichnisauslesen")},
                 {QStringLiteral("ordner"), Verzeichnis},
                 {QStringLiteral("rootElement"), m_rootElement},
                 {QStringLiteral("childElement"), m_childElement}});
}

ServerAbfrage::Variables ServerAbfrage::Verzeichnis_erstellen_php(const QString &Verzeichnis)
{
    return vars({{QStringLiteral("abfrage"), QStringLiteral("verzeichniserstellen")},
                 {QStringLiteral("verzeichnis"), Verzeichnis}});
}

ServerAbfrage::Variables ServerAbfrage::Verzeichnis_loeschen_php(const QString &Verzeichnis)
{
    return vars({{QStringLiteral("abfrage"), QStringLiteral("verzeichnisloeschen")},
                 {QStringLiteral("verzeichnis"), Verzeichnis}});
}

ServerAbfrage::Variables ServerAbfrage::Verzeichnis_kopieren_obj(const QString &Quellverzeichnis,
                                                                 const QString &Zielverzeichnis)
{
    return vars({{QStringLiteral("abfrage"), QStringLiteral("verzeichniskopieren")},
                 {QStringLiteral("quellordner"), Quellverzeichnis},
                 {QStringLiteral("zielordner"), Zielverzeichnis}});
}

ServerAbfrage::Variables ServerAbfrage::Datei_speichern_php(const QString &filename,
                                                            const QString &saveContent,
                                                            const QString &Verzeichnis)
{
    return vars({{QStringLiteral("abfrage"), QStringLiteral("dateispeichern")},
                 {QStringLiteral("content"), saveContent},
                 {QStringLiteral("verzeichnis"), Verzeichnis},
                 {QStringLiteral("fileName"), filename}});
}

ServerAbfrage::Variables ServerAbfrage::Datei_auslesen_php(const QString &datei)
{
    return vars({{QStringLiteral("abfrage"), QStringLiteral("dateiauslesen")},
                 {QStringLiteral("fileName"), datei}});
}

ServerAbfrage::Variables ServerAbfrage::Datei_loeschen_php(const QString &datei)
{
    return vars({{QStringLiteral("abfrage"), QStringLiteral("dateiloeschen")},
                 {QStringLiteral("fileName"), datei}});
}

// Renaming, copying and moving share the keys "alterName" and "neuerName", for source and target
// in that order. Only the "abfrage" value tells the three apart, so a wrong one still makes a
// complete request for a different operation.
ServerAbfrage::Variables ServerAbfrage::Datei_Ordner_umbenennen_php(const QString &alterName,
                                                                    const QString &neuerName)
{
    return vars({{QStringLiteral("abfrage"), QStringLiteral("dateiumbenennen")},
                 {QStringLiteral("alterName"), alterName},
                 {QStringLiteral("neuerName"), neuerName}});
}

ServerAbfrage::Variables ServerAbfrage::Datei_kopieren_php(const QString &quelldatei,
                                                           const QString &kopie)
{
    return vars({{QStringLiteral("abfrage"), QStringLiteral("dateikopieren")},
                 {QStringLiteral("alterName"), quelldatei},
                 {QStringLiteral("neuerName"), kopie}});
}

ServerAbfrage::Variables ServerAbfrage::Datei_verschieben_php(const QString &quelldatei,
                                                              const QString &zieldatei)
{
    return vars({{QStringLiteral("abfrage"), QStringLiteral("dateiverschieben")},
                 {QStringLiteral("alterName"), quelldatei},
                 {QStringLiteral("neuerName"), zieldatei}});
}

ServerAbfrage::Variables ServerAbfrage::Zip_erstellen_php(const QString &Datei_oder_Ordner,
                                                          const QString &Zipdateiname,
                                                          bool neuerZipordner)
{
    return vars(
        {{QStringLiteral("abfrage"), QStringLiteral("zippen")},
         {QStringLiteral("zipdateiname"), Zipdateiname},
         {QStringLiteral("datei"), Datei_oder_Ordner},
         {QStringLiteral("neu"), neuerZipordner ? QStringLiteral("ja") : QStringLiteral("nein")}});
}

ServerAbfrage::Variables ServerAbfrage::Zip_extrahieren_php(const QString &Zipdateiname,
                                                            const QString &inVerzeichnis)
{
    return vars({{QStringLiteral("abfrage"), QStringLiteral("zipentpacken")},
                 {QStringLiteral("zipdateiname"), Zipdateiname},
                 {QStringLiteral("verzeichnis"), inVerzeichnis}});
}

// Asks for the listing that readVerzeichnisbaum() parses. Both numbers are sent as decimal text,
// and the key is spelled "direktory".
ServerAbfrage::Variables ServerAbfrage::Verzeichnisbaumxml_php(const QString &Direktory, int index,
                                                               int tiefe)
{
    return vars({{QStringLiteral("abfrage"), QStringLiteral("verzeichnisbaum")},
                 {QStringLiteral("index"), QString::number(index)},
                 {QStringLiteral("tiefe"), QString::number(tiefe)},
                 {QStringLiteral("direktory"), Direktory}});
}

ServerAbfrage::Variables ServerAbfrage::getZeitServer_php()
{
    return vars({{QStringLiteral("abfrage"), QStringLiteral("getzeit")}});
}

ServerAbfrage::Variables ServerAbfrage::getIP_php()
{
    return vars({{QStringLiteral("abfrage"), QStringLiteral("getip")}});
}

ServerAbfrage::Variables ServerAbfrage::getServername_php()
{
    return vars({{QStringLiteral("abfrage"), QStringLiteral("getservername")}});
}

ServerAbfrage::Variables ServerAbfrage::getUploadgroesse_php()
{
    return vars({{QStringLiteral("abfrage"), QStringLiteral("uploadgroesse")}});
}

// Checks and opens the file before building anything, so a false return means that no request was
// made. True means only that the upload was handed to REQLOADER; its outcome arrives later through
// that loader.
bool ServerAbfrage::UPLOAD_FILEREF(const QString &filereferenz, const QString &Dateiordner)
{
    auto file = std::make_unique<QFile>(OwnFiles::localPath(filereferenz));
    // The isFile() test turns folders away before an open is tried.
    if (!QFileInfo(file->fileName()).isFile() || !file->open(QIODevice::ReadOnly)) {
        qCDebug(lcServerAbfrage) << "upload: the file cannot be opened";
        return false;
    }
    auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    auto field = [multiPart](const QString &name, const QString &value) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"").arg(name));
        // The value goes into the body of its part and not into a header, so it needs no escaping,
        // only the conversion to UTF-8.
        part.setBody(value.toUtf8());
        multiPart->append(part);
    };
    field(QStringLiteral("abfrage"), QStringLiteral("uploadfileref"));
    field(QStringLiteral("verzeichnis"), Dateiordner);
    // The file's own name, with quotes and line breaks taken out so it stays
    // one header value.
    QString name = QFileInfo(file->fileName()).fileName();
    name.remove(QLatin1Char('"')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    QHttpPart filePart;
    filePart.setHeader(QNetworkRequest::ContentTypeHeader,
                       QStringLiteral("application/octet-stream"));
    filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"Filedata\"; filename=\"%1\"").arg(name));
    // The part keeps just a pointer to the open file and does not own it; the content is read
    // while the request is being sent.
    filePart.setBodyDevice(file.get());
    // Ownership passes from the unique_ptr to multiPart, so the file lives as long as the form
    // that reads from it. Letting the unique_ptr delete it at the end of this function would leave
    // the part with a dangling device.
    file.release()->setParent(multiPart);
    multiPart->append(filePart);
    REQLOADER->post(QUrl(_abfrageurl), multiPart);
    return true;
}

// The body is the raw bytes alone, so everything that describes them has to go into the query of
// the address.
void ServerAbfrage::UPLOAD_BYTEARRAY(const QByteArray &ba, const QString &Dateiname,
                                     const QString &verzeichnis, const QString &upload_pw,
                                     const QString &admin_pw)
{
    QUrl url(_abfrageurl);
    QUrlQuery query;
    for (const auto &[name, value] :
         vars({{QStringLiteral("abfrage"), QStringLiteral("uploadbytearray")},
               {QStringLiteral("name"), Dateiname},
               {QStringLiteral("verzeichnis"), verzeichnis},
               {QStringLiteral("upload_pw"), upload_pw},
               {QStringLiteral("admin_pw"), admin_pw}}))
        query.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(name)),
                           QString::fromLatin1(QUrl::toPercentEncoding(value)));
    url.setQuery(query);
    REQLOADER->post(url, ba, QByteArrayLiteral("application/octet-stream"));
}

// --- the picture catalogue ---------------------------------------------------

bool ServerAbfrage::isSafeName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".")) return false;
    // The limit counts UTF-8 bytes, not characters: 127 times "ä" is 254 bytes and passes, 128
    // times is 256 and fails.
    if (name.toUtf8().size() > maxNameBytes) return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QLatin1String("..")))
        return false;
    // The loop sees UTF-16 units, so a character outside the basic plane, such as an emoji, is
    // refused too, because it is stored as two surrogates.
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || c.isSurrogate() || c.isNonCharacter())
            return false;
    return true;
}

// The comparison is case-sensitive and looks only after the last dot: "a.b.jpg" passes, while
// "a.JPG", "a.jpg.png" and a plain "jpg" do not.
bool ServerAbfrage::check_valid_file(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && QStringView(name).sliced(dot + 1) == QLatin1String("jpg");
}

// Walks the XML as a stream and tracks the nesting depth. Entries gathered before a syntax error
// are dropped with the nullopt result, so a caller never gets part of a broken listing.
std::optional<QList<LoadVO>> ServerAbfrage::readVerzeichnisbaum(const QByteArray &xml,
                                                                QString *error,
                                                                qsizetype maxEntries,
                                                                qsizetype *listed)
{
    qsizetype safe = 0;
    QXmlStreamReader reader(xml);
    QList<LoadVO> entries;
    int depth = 0;
    qsizetype refused = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            // The root is at depth 1 and its direct children are at depth 2. Deeper elements are
            // skipped, but their depth is still counted so that the end tags balance.
            if (depth != 2) continue;
            LoadVO entry;
            entry.art = reader.name().toString();
            entry.name = reader.attributes().value(QLatin1String("name")).toString();
            if (!isSafeName(entry.name)) {
                ++refused;
                continue;
            }
            ++safe;
            // Counting goes on after the list is full. With maxEntries 2 and five plain names, two
            // entries are returned and listed becomes 5, which lets a caller see that something
            // was cut off.
            if (maxEntries < 0 || entries.size() < maxEntries) entries.append(entry);
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    if (reader.hasError() || depth != 0) {
        if (error)
            *error = reader.hasError() ? reader.errorString()
                                       : QStringLiteral("the listing has no root element");
        return std::nullopt;
    }
    if (entries.isEmpty() && refused == 0 && xml.trimmed().isEmpty()) {
        if (error) *error = QStringLiteral("the listing is empty");
        return std::nullopt;
    }
    if (refused > 0) qCDebug(lcServerAbfrage) << refused << "listed names refused";
    if (listed) *listed = safe;
    return entries;
}

// Removes every trailing slash, so "pics//" gives "pics" and pictureUrl() can put exactly one
// slash before each segment.
QString ServerAbfrage::catalogueBase(const QString &serverpicFolder)
{
    QString base = serverpicFolder;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

// Adds no separator, so the folder must end with "/": "./animals" and "cat1.jpg" would give
// "animalscat1.jpg". The folder "./" gives just the name.
QString ServerAbfrage::cataloguePath(const QString &verzeichnis, const QString &name)
{
    QString folder = verzeichnis;
    if (folder.startsWith(QLatin1String("./"))) folder = folder.sliced(2);
    return folder + name;
}

// Only the catalogue path is encoded; the base is used as given. Splitting at "/" before encoding
// keeps the slashes as separators, while "a b#1.jpg" becomes "a%20b%231.jpg" and its "#" cannot
// start a fragment. Empty segments are dropped.
QUrl ServerAbfrage::pictureUrl(const QString &serverpicFolder, const QString &verzeichnis,
                               const QString &name)
{
    QString encoded = catalogueBase(serverpicFolder);
    for (const QString &segment :
         cataloguePath(verzeichnis, name).split(QLatin1Char('/'), Qt::SkipEmptyParts))
        encoded += QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(segment));
    // Strict parsing yields an invalid QUrl for a malformed base, where the tolerant mode would
    // try to repair it.
    return QUrl(encoded, QUrl::StrictMode);
}

// Works on the text alone. For "./animals/" the last slash is dropped, the next one is at index 1,
// and the first two characters, "./", remain. Without a further slash the result is ".", so
// repeated calls end there.
QString ServerAbfrage::parentFolder(const QString &verzeichnis)
{
    QString path = verzeichnis;
    if (path.endsWith(QLatin1Char('/'))) path.chop(1);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) return QStringLiteral(".");
    return path.left(slash + 1);
}

// Runs the cheap tests first and decodes only what passes them. The decoded picture is discarded;
// the caller gets the verdict, and why is written only on failure.
bool ServerAbfrage::decodesAsPicture(const QByteArray &bytes, QString *why)
{
    auto fail = [why](const QString &text) {
        if (why) *why = text;
        return false;
    };
    if (bytes.size() > maxPictureBytes) return fail(QStringLiteral("larger than 20 MiB"));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The format comes from the content, so a misleading file name or extension plays no part.
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (format != "jpeg" && format != "png" && format != "gif" && format != "bmp")
        return fail(QStringLiteral("not a JPEG, PNG, GIF or BMP picture"));
    buffer.seek(0);
    QImageReader reader(&buffer, format);
    reader.setAllocationLimit(PictureFile::allocationLimitMb);
    const QSize size = reader.size();
    // The size is read without decoding the pixels, so an oversized picture is refused before
    // memory is spent on it. The product is taken in 64 bits because 65536 by 65536 would already
    // overflow an int.
    if (!size.isValid() || qint64(size.width()) * size.height() > PictureFile::maxPixels)
        return fail(QStringLiteral("the picture's size is missing or too large"));
    // The decoder fills a JPEG that ends early with grey and calls it a success.
    if (format == "jpeg" && !JpegCheck::isComplete(bytes))
        return fail(QStringLiteral("the JPEG data ends before its picture does"));
    // Only a full decode shows damage behind an intact header.
    if (reader.read().isNull()) return fail(reader.errorString());
    return true;
}
