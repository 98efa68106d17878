// The client of the server scripts against the catalogue server of tools/ on
// a free loopback port: the variables each operation sends and how they are
// encoded, the listing reader with hostile listings, and picture downloads
// that are too big, not pictures or stalled.

#include "support/TestEnv.h"

#include "CatalogueServer.h"
#include "eigeneKlasse/ServerAbfrage.h"
#include "pictures/ServerLoader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

using Variables = ServerAbfrage::Variables;
using Vars = QList<std::pair<QString, QString>>;

namespace {
/** A loopback server that records what it was sent and answers `answer`. */
struct RecordingServer {
    // One request as it arrived. The query stays percent-encoded, so a test can split it at the
    // real separators before decoding the values.
    struct Request {
        QString path;
        QString query;
        QByteArray body;
        QByteArray contentType;
    };
    QHttpServer server;
    quint16 port = 0;
    // In order of arrival; tests address the entries by index, so each extra request shifts those
    // after it.
    QList<Request> requests;
    // Read when a request comes in, so a test may change it at any time before sending.
    QByteArray answer = QByteArrayLiteral("ok");

    RecordingServer()
    {
        // No route is registered, so this handler gets the requests for whatever path is asked. It
        // captures this, so the object must not be copied or moved while the server runs.
        server.setMissingHandler([this](const QHttpServerRequest &r, QHttpServerResponder &&out) {
            QByteArray type;
            // Header names are compared without regard to case, as HTTP demands. Without such a
            // header the type stays empty.
            for (const auto &[name, value] : r.headers())
                if (name.compare("content-type", Qt::CaseInsensitive) == 0) type = value;
            // The request is stored before the answer goes out, so a client that has seen its
            // answer can rely on finding the request in the list.
            requests.append({r.url().path(), r.url().query(QUrl::FullyEncoded), r.body(), type});
            out.write(answer, "text/plain");
        });
        // Port 0 lets the system pick a free one, which keeps parallel test runs apart. A failed
        // listen leaves 0 here, which a test can check.
        port = server.listen(QHostAddress::LocalHost, 0);
    }
    // Nothing is put between the port and the path, so the path has to begin with a slash.
    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
    }
};

// The picture has one plain colour and a fixed quality, so the same size gives the same bytes on
// each call. Tests use this to compare a download or an upload with a fresh jpeg() instead of
// keeping the original.
QByteArray jpeg(int w = 48, int h = 80)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 70);
    return bytes;
}

// Creates the missing parent folders first. A failing QVERIFY records the failure but returns from
// this helper only; the caller goes on. The file is closed, and so flushed, when f goes out of
// scope.
void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

// The builder, name, address and listing tests call static functions and need no network. The
// others start a server on a loopback port inside the same process, so client and server share one
// event loop: nothing moves until a test waits in QSignalSpy::wait or a QTRY macro. Spies are
// attached before the request they watch is sent.
class TestServerAbfrageNet : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void builders_data();
    void builders();
    void formBodyEncodesEveryValue();
    void timestampMakesAFreshAddress();
    void sendURLReqPostsTheForm();
    void testAndQueryOperationsSend();
    void uploadsSendTheFileAndTheBytes();

    void safeNames_data();
    void safeNames();
    void validFiles_data();
    void validFiles();
    void parentFolders_data();
    void parentFolders();
    void pictureAddressesAreEncoded();
    void hostileListings_data();
    void hostileListings();

    void catalogueListsAndServes();
    void catalogueRefusesPathsOutside();
    void catalogueCountsReports();
    void downloadsOfTheCatalogueDecode();
    void tooBigDownloadsFail_data();
    void tooBigDownloadsFail();
    void notAPictureIsRefused();
    void stalledTransferFails();
    void tricklingAnswerEndsAtItsTotalTime();

private:
    // Filled once by initTestCase and only read afterwards; the catalogue tests depend on its
    // exact files, so adding one at the top changes the listing that catalogueListsAndServes
    // expects.
    QTemporaryDir m_tree;
};

void TestServerAbfrageNet::initTestCase()
{
    QVERIFY(m_tree.isValid());
    const QString root = m_tree.path();
    // The top level mixes file names with and without ".jpg", and a.JPG and c.png hold JPEG bytes
    // too. The server has to list them all, since choosing by extension is a separate step tested
    // in validFiles.
    write(root + "/b.jpg", jpeg());
    write(root + "/a.JPG", jpeg());
    write(root + "/c.png", jpeg());
    write(root + "/readme", "not a picture");
    write(root + "/animals/cat1.jpg", jpeg(120, 200));
    // The blank and the "#" make this file reachable only if its name is encoded in the address.
    write(root + "/animals/cats/with space#1.jpg", jpeg());
}

// Each row pairs what a builder returns with the list it has to equal. Vars is a list of pairs,
// not a map, so the order of the variables counts as well as their names and values.
void TestServerAbfrageNet::builders_data()
{
    QTest::addColumn<Variables>("got");
    QTest::addColumn<Vars>("expected");
    // Gives the pair that names the operation, under the key "abfrage"; v below gives any other
    // pair.
    auto a = [](const char *op) {
        return std::pair{QStringLiteral("abfrage"), QString::fromLatin1(op)};
    };
    auto v = [](const char *name, const QString &value) {
        return std::pair{QString::fromLatin1(name), value};
    };
    QTest::newRow("verzeichnisbaum") << ServerAbfrage::Verzeichnisbaumxml_php("./animals/", 0, 0)
                                     << Vars{a("verzeichnisbaum"), v("index", "0"), v("tiefe", "0"),
                                             v("direktory", "./animals/")};
    // With the folder alone, index falls back to 0 and tiefe to 2, unlike the explicit 0, 0 of the
    // row above.
    QTest::newRow("verzeichnisbaum defaults")
        << ServerAbfrage::Verzeichnisbaumxml_php("./")
        << Vars{a("verzeichnisbaum"), v("index", "0"), v("tiefe", "2"), v("direktory", "./")};
    QTest::newRow("mail") << ServerAbfrage::Mail_senden_php("a@x", "b@y", "Hi", "Text")
                          << Vars{a("mail"), v("mail_absender", "a@x"), v("mail_empfaenger", "b@y"),
                                  v("mail_betreff", "Hi"), v("mail_text", "Text")};
    QTest::newRow("verzeichnisauslesen")
        << ServerAbfrage().Verzeichnis_auslesen_php()
        << Vars{a("verzeichnisauslesen"), v("ordner", "./"), v("rootElement", "tabellen"),
                v("childElement", "tabelle")};
    QTest::newRow("erstellen") << ServerAbfrage::Verzeichnis_erstellen_php("x")
                               << Vars{a("verzeichniserstellen"), v("verzeichnis", "x")};
    QTest::newRow("loeschen") << ServerAbfrage::Verzeichnis_loeschen_php("x")
                              << Vars{a("verzeichnisloeschen"), v("verzeichnis", "x")};
    QTest::newRow("kopieren") << ServerAbfrage::Verzeichnis_kopieren_obj("q", "z")
                              << Vars{a("verzeichniskopieren"), v("quellordner", "q"),
                                      v("zielordner", "z")};
    // The arguments come as name, content, folder, but they are sent as content, folder, name;
    // swapping two strings would still compile, and this row would catch it.
    QTest::newRow("speichern") << ServerAbfrage::Datei_speichern_php("f.txt", "c", "d")
                               << Vars{a("dateispeichern"), v("content", "c"),
                                       v("verzeichnis", "d"), v("fileName", "f.txt")};
    QTest::newRow("auslesen") << ServerAbfrage::Datei_auslesen_php("f")
                              << Vars{a("dateiauslesen"), v("fileName", "f")};
    QTest::newRow("dateiloeschen")
        << ServerAbfrage::Datei_loeschen_php("f") << Vars{a("dateiloeschen"), v("fileName", "f")};
    QTest::newRow("umbenennen") << ServerAbfrage::Datei_Ordner_umbenennen_php("o", "n")
                                << Vars{a("dateiumbenennen"), v("alterName", "o"),
                                        v("neuerName", "n")};
    QTest::newRow("dateikopieren")
        << ServerAbfrage::Datei_kopieren_php("o", "n")
        << Vars{a("dateikopieren"), v("alterName", "o"), v("neuerName", "n")};
    QTest::newRow("verschieben") << ServerAbfrage::Datei_verschieben_php("o", "n")
                                 << Vars{a("dateiverschieben"), v("alterName", "o"),
                                         v("neuerName", "n")};
    // Left out, the archive name becomes "Backup.zip" and the flag sends neu as "ja"; the next row
    // passes false and expects "nein".
    QTest::newRow("zippen") << ServerAbfrage::Zip_erstellen_php("d")
                            << Vars{a("zippen"), v("zipdateiname", "Backup.zip"), v("datei", "d"),
                                    v("neu", "ja")};
    QTest::newRow("zippen dazu") << ServerAbfrage::Zip_erstellen_php("d", "z.zip", false)
                                 << Vars{a("zippen"), v("zipdateiname", "z.zip"), v("datei", "d"),
                                         v("neu", "nein")};
    // The target folder is not given, so the default "./" is sent.
    QTest::newRow("entpacken") << ServerAbfrage::Zip_extrahieren_php("z.zip")
                               << Vars{a("zipentpacken"), v("zipdateiname", "z.zip"),
                                       v("verzeichnis", "./")};
    QTest::newRow("zeit") << ServerAbfrage::getZeitServer_php() << Vars{a("getzeit")};
    QTest::newRow("ip") << ServerAbfrage::getIP_php() << Vars{a("getip")};
    QTest::newRow("servername") << ServerAbfrage::getServername_php() << Vars{a("getservername")};
    QTest::newRow("upload size") << ServerAbfrage::getUploadgroesse_php()
                                 << Vars{a("uploadgroesse")};
    // This operation needs an object, because the connection and the element names are kept in it
    // by the two setters.
    ServerAbfrage db;
    db.SET_MYSQL_Verbindung("shop", "ann", "pw", "3307", "db.example.org");
    db.SET_XML_Root_ChildElement("rows", "row");
    // The SQL text itself travels as the value of "abfrage", and here it comes last, after the
    // connection and the element names.
    QTest::newRow("mysql") << db.MYSQLabfrage_php("SELECT 1")
                           << Vars{v("servername", "db.example.org"),
                                   v("benutzername", "ann"),
                                   v("password", "pw"),
                                   v("port", "3307"),
                                   v("datenbank", "shop"),
                                   v("rootElement", "rows"),
                                   v("childElement", "row"),
                                   a("SELECT 1")};
}

void TestServerAbfrageNet::builders()
{
    QFETCH(Variables, got);
    QFETCH(Vars, expected);
    QCOMPARE(got, expected);
}

// Traced through the first case: "/" becomes %2F, "&" %26, "=" %3D, "+" %2B, the blank %20 and ü
// its two UTF-8 bytes %C3%BC, while "." stays. Left raw, the "&" would start a second "abfrage"
// variable, and a form reader would take the "+" for a blank.
void TestServerAbfrageNet::formBodyEncodesEveryValue()
{
    // A value can neither add a variable nor become a blank.
    QCOMPARE(ServerAbfrage::formBody({{"direktory", "./a&abfrage=dateiloeschen+x ü/"}}),
             QByteArray("direktory=.%2Fa%26abfrage%3Ddateiloeschen%2Bx%20%C3%BC%2F"));
    // An empty value keeps its name and its "=", so the receiver can tell it from a variable that
    // was not sent.
    QCOMPARE(ServerAbfrage::formBody({{"a", "1"}, {"b", ""}}), QByteArray("a=1&b="));
}

void TestServerAbfrageNet::timestampMakesAFreshAddress()
{
    const QString url = ServerAbfrage::setTimestamponURL("http://x/a.xml");
    QVERIFY(url.startsWith("http://x/a.xml?"));
    bool ok = false;
    const qulonglong stamp = url.sliced(15).toULongLong(&ok);
    QVERIFY(ok);
    QVERIFY(stamp <= 0xFFFFFFFFull);
    // The stamp is the low 32 bits of the clock in milliseconds, so it starts again at 0 about
    // every 50 days.
    const auto now = quint32(quint64(QDateTime::currentMSecsSinceEpoch()) & 0xFFFFFFFFu);
    // Unsigned subtraction stays right across that wrap: a stamp of 4294967290 and a now of 10
    // give 16 ms. A stamp later than now would give a huge difference and fail.
    QVERIFY(quint32(now - quint32(stamp)) < 60'000);
}

void TestServerAbfrageNet::sendURLReqPostsTheForm()
{
    TestEnv env;
    RecordingServer server;
    QVERIFY(server.port);
    server.answer = "answer text";
    ServerAbfrage abfrage(server.url("/corvallo/pics/index.php"));
    // The spy is connected before sending, so the signal cannot be missed.
    QSignalSpy done(abfrage.REQLOADER, &ServerLoader::complete);
    abfrage.sendURLReq(ServerAbfrage::Verzeichnisbaumxml_php("./a b/", 0, 0));
    // wait() runs the event loop, which lets the server in this process answer, and returns false
    // if no new signal comes within five seconds.
    QVERIFY(done.wait());
    QCOMPARE(abfrage.REQLOADER->data(), QByteArray("answer text"));
    QCOMPARE(server.requests.size(), 1);
    QCOMPARE(server.requests[0].path, QStringLiteral("/corvallo/pics/index.php"));
    QCOMPARE(server.requests[0].contentType, QByteArray("application/x-www-form-urlencoded"));
    // The order is that of the builder, and the blank in the folder arrives as %20, not as a plus
    // sign.
    QCOMPARE(server.requests[0].body,
             QByteArray("abfrage=verzeichnisbaum&index=0&tiefe=0&direktory=.%2Fa%20b%2F"));
}

void TestServerAbfrageNet::testAndQueryOperationsSend()
{
    TestEnv env;
    RecordingServer server;
    ServerAbfrage abfrage(server.url("/Abfrage.php"));
    // Taken after the first object exists, so the second one must raise the count by exactly one,
    // whatever other objects are alive.
    const int before = ServerAbfrage::wievielInstanzen();
    ServerAbfrage second;
    QCOMPARE(ServerAbfrage::wievielInstanzen(), before + 1);
    QCOMPARE(second._abfrageurl, ServerAbfrage::defaultAbfrageurl);

    abfrage.TEST();
    // Polls the server's own record, so the test does not depend on which loader carries the
    // request.
    QTRY_COMPARE(server.requests.size(), 1);
    QCOMPARE(server.requests[0].body, QByteArray("abfrage=test"));

    // Host and port are left out here and turn up below as localhost and 3306. The "&" in the
    // password must arrive as %26, or it would cut the value short.
    abfrage.SET_MYSQL_Verbindung("db", "me", "p&w");
    abfrage.TEST_SQL();
    QTRY_COMPARE(server.requests.size(), 2);
    QCOMPARE(server.requests[1].body,
             QByteArray("abfrage=testsql&datenbank=db&servername=localhost&benutzername=me"
                        "&password=p%26w&port=3306"));

    // This query completes on MAINLOADER, not on REQLOADER, which the form requests of the other
    // tests use.
    QSignalSpy done(abfrage.MAINLOADER, &ServerLoader::complete);
    abfrage.send_MYSQL_abfrage("SELECT name FROM t");
    QVERIFY(done.wait());
    // Here "abfrage" comes first and no element names are sent, unlike the list that
    // MYSQLabfrage_php builds.
    QCOMPARE(server.requests[2].body,
             QByteArray("abfrage=SELECT%20name%20FROM%20t&datenbank=db&servername=localhost"
                        "&benutzername=me&password=p%26w&port=3306"));
    QCOMPARE(ServerAbfrage::XMLappendHeader("<a/>"),
             QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<a/>"));
}

void TestServerAbfrageNet::uploadsSendTheFileAndTheBytes()
{
    TestEnv env;
    RecordingServer server;
    ServerAbfrage abfrage(server.url("/Abfrage.php"));
    QSignalSpy done(abfrage.REQLOADER, &ServerLoader::complete);

    // The literal is split because "b" is a hexadecimal digit: written in one piece, \x02b would
    // be read as a single escape.
    abfrage.UPLOAD_BYTEARRAY(QByteArray("\x01\x02"
                                        "bytes"),
                             "p&q.jpg", "Up/x", "u pw", "");
    QVERIFY(done.wait());
    // The body is the bare bytes, so the variables have to travel in the query.
    QCOMPARE(server.requests[0].body, QByteArray("\x01\x02"
                                                 "bytes"));
    QCOMPARE(server.requests[0].contentType, QByteArray("application/octet-stream"));
    // The query is split while still encoded, so the %26 in "p&q.jpg" stays inside its value;
    // decoding happens per item below.
    const QUrlQuery query(server.requests[0].query);
    QCOMPARE(query.queryItemValue("abfrage"), QStringLiteral("uploadbytearray"));
    QCOMPARE(query.queryItemValue("name", QUrl::FullyDecoded), QStringLiteral("p&q.jpg"));
    QCOMPARE(query.queryItemValue("verzeichnis", QUrl::FullyDecoded), QStringLiteral("Up/x"));
    QCOMPARE(query.queryItemValue("upload_pw", QUrl::FullyDecoded), QStringLiteral("u pw"));
    // The password was empty, yet the variable is still sent.
    QVERIFY(query.hasQueryItem("admin_pw"));

    const QString file = env.home() + "/up.jpg";
    write(file, jpeg());
    // A missing file is reported by the return value. That requests[1] below is the upload of the
    // existing file shows that nothing was sent for this one.
    QVERIFY(!abfrage.UPLOAD_FILEREF(env.home() + "/missing.jpg"));
    // The file is given as a file: address, whereas the call above used a plain path.
    QVERIFY(abfrage.UPLOAD_FILEREF(QUrl::fromLocalFile(file).toString()));
    QVERIFY(done.wait());
    const QByteArray body = server.requests[1].body;
    QVERIFY(server.requests[1].contentType.startsWith("multipart/form-data"));
    // Only the last part of the path is sent as the file name, so the local folder is not
    // disclosed.
    QVERIFY(body.contains("name=\"Filedata\"; filename=\"up.jpg\""));
    QVERIFY(body.contains("uploadfileref"));
    // The test passed no target folder, so this is the default.
    QVERIFY(body.contains("Upload/Dateien"));
    QVERIFY(body.contains(jpeg()));
}

// The rows treat a name as one component of a path: separators of either kind, "..", control
// characters and names longer than 255 bytes are refused, while blanks, umlauts and single dots
// are fine.
void TestServerAbfrageNet::safeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "cat1.jpg" << true;
    QTest::newRow("blank and umlaut") << "Schöne Katze.jpg" << true;
    QTest::newRow("dots inside") << "a.b.jpg" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("traversal") << "../../etc/passwd" << false;
    // Two dots in a row are refused anywhere in the name, even where they could not climb a
    // folder.
    QTest::newRow("dot dot inside") << "a..jpg" << false;
    QTest::newRow("slash") << "a/b.jpg" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("backslash") << "..\\x.jpg" << false;
    QTest::newRow("newline") << "a\nb.jpg" << false;
    // The length of 7 is given because the string would otherwise end at the NUL and the row would
    // test just "a".
    QTest::newRow("nul") << QString::fromUtf16(u"a\0b.jpg", 7) << false;
    QTest::newRow("escape") << "a\x1b[31m.jpg" << false;
    QTest::newRow("DEL") << "a\x7f.jpg" << false;
    // 251 letters and the four of ".jpg" make 255, the longest name accepted; the next row has one
    // more.
    QTest::newRow("255 bytes") << QString(251, 'x') + ".jpg" << true;
    QTest::newRow("256 bytes") << QString(252, 'x') + ".jpg" << false;
    // The limit counts UTF-8 bytes, not characters: 126 umlauts take 252 bytes and "xx.jpg" six,
    // so 258 in all, though the name has only 132 characters.
    QTest::newRow("255 bytes of umlauts and one more")
        << QString(126, QChar(0xE4)) + "xx.jpg" << false;
}

void TestServerAbfrageNet::safeNames()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(ServerAbfrage::isSafeName(name), safe);
}

// The name must end in ".jpg" in lower case; the bytes of the file play no part. "x.jpg.png" shows
// that the end counts, not the first extension.
void TestServerAbfrageNet::validFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("jpg") << "b.jpg" << true;
    QTest::newRow("JPG") << "a.JPG" << false;
    QTest::newRow("png") << "c.png" << false;
    QTest::newRow("no extension") << "readme" << false;
    QTest::newRow("jpg inside") << "x.jpg.png" << false;
    QTest::newRow("jpeg") << "x.jpeg" << false;
    // Nothing is required before the extension.
    QTest::newRow("only extension") << ".jpg" << true;
}

void TestServerAbfrageNet::validFiles()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(ServerAbfrage::check_valid_file(name), valid);
}

void TestServerAbfrageNet::parentFolders_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("parent");
    QTest::newRow("two down") << "./animals/cats/"
                              << "./animals/";
    QTest::newRow("one down") << "./animals/"
                              << "./";
    // Above the root comes ".", without the trailing slash that the other parents have, so it can
    // be told from a folder of the catalogue.
    QTest::newRow("root") << "./"
                          << ".";
}

void TestServerAbfrageNet::parentFolders()
{
    QFETCH(QString, folder);
    QFETCH(QString, parent);
    QCOMPARE(ServerAbfrage::parentFolder(folder), parent);
}

void TestServerAbfrageNet::pictureAddressesAreEncoded()
{
    const QString base = "http://127.0.0.1:8088/corvallo/pics";
    QCOMPARE(ServerAbfrage::pictureUrl(base, "./animals/", "cat1.jpg").toString(),
             base + "/animals/cat1.jpg");
    // A base ending in a slash and the folder "./" must not lead to a doubled slash or a "."
    // segment.
    QCOMPARE(ServerAbfrage::pictureUrl(base + "/", "./", "cat1.jpg").toString(),
             base + "/cat1.jpg");
    // "#" and "?" would end the path, "%" would be read as an escape.
    const QUrl odd = ServerAbfrage::pictureUrl(base, "./a b/", "x#?%1.jpg");
    // "#" turns into %23, "?" into %3F and "%" into %25, so "%1" is sent as %251 and decodes to
    // "%1" again.
    QCOMPARE(odd.toString(QUrl::FullyEncoded), base + "/a%20b/x%23%3F%251.jpg");
    QCOMPARE(odd.path(QUrl::FullyDecoded), QStringLiteral("/corvallo/pics/a b/x#?%1.jpg"));
    // An empty query and fragment show that "?" and "#" stayed in the path.
    QVERIFY(odd.query().isEmpty());
    QVERIFY(odd.fragment().isEmpty());
    // Drops the leading "./" and joins folder and name without encoding; that is left to formBody
    // when the path is sent.
    QCOMPARE(ServerAbfrage::cataloguePath("./animals/", "cat1.jpg"),
             QStringLiteral("animals/cat1.jpg"));
    QCOMPARE(ServerAbfrage::cataloguePath("./", "cat1.jpg"), QStringLiteral("cat1.jpg"));
}

// Two outcomes are kept apart. A document that is not well formed yields no listing at all, while
// a bad name in a good document is skipped and the entries after it still count; hence a good name
// closes most of those rows.
void TestServerAbfrageNet::hostileListings_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("wellFormed");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("good, root not examined")
        << QByteArray("<?xml version=\"1.0\"?><anything><ordner name=\"animals\"/>"
                      "<datei name=\"b.jpg\"/><datei name=\"a.JPG\"/></anything>")
        << true << QStringList{"animals", "b.jpg", "a.JPG"};
    // The file inside the folder element must not appear as if it lay in the listed folder.
    QTest::newRow("only direct children")
        << QByteArray("<r><ordner name=\"a\"><datei name=\"deep.jpg\"/></ordner></r>") << true
        << QStringList{"a"};
    QTest::newRow("traversal names")
        << QByteArray(
               "<r><datei name=\"../../../etc/passwd\"/><ordner name=\"..\"/>"
               "<ordner name=\"/\"/><datei name=\"..\\\\win.jpg\"/><datei name=\"ok.jpg\"/></r>")
        << true << QStringList{"ok.jpg"};
    // The breaks are written as character references because a parser turns raw ones in an
    // attribute into blanks, which would be allowed in a name.
    QTest::newRow("control characters")
        << QByteArray("<r><datei name=\"a&#10;b.jpg\"/><datei name=\"c&#9;.jpg\"/><datei "
                      "name=\"d.jpg\"/></r>")
        << true << QStringList{"d.jpg"};
    // 100,004 characters, far over the 255 bytes that isSafeName accepts.
    QTest::newRow("huge name") << QByteArray("<r><datei name=\"" + QByteArray(100'000, 'x') +
                                             ".jpg\"/><datei name=\"e.jpg\"/></r>")
                               << true << QStringList{"e.jpg"};
    QTest::newRow("no name") << QByteArray("<r><datei/><ordner name=\"\"/></r>") << true
                             << QStringList{};
    // An empty folder is a valid answer: a listing with no entries, not an error.
    QTest::newRow("empty root") << QByteArray("<r/>") << true << QStringList{};
    QTest::newRow("not XML") << QByteArray("<html><body>Fatal error") << false << QStringList{};
    QTest::newRow("text") << QByteArray("Warning: mysql_connect()") << false << QStringList{};
    QTest::newRow("nothing") << QByteArray() << false << QStringList{};
    QTest::newRow("two roots") << QByteArray("<r/><s/>") << false << QStringList{};
    // Each entity repeats the one before ten times, from 10 characters for "a" up to 1,000,000 for
    // "f". The whole document must be refused, not just the name skipped.
    QTest::newRow("entity bomb") << QByteArray(
                                        "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
                                        "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                                        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d "
                                        "\"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
                                        "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\"><!ENTITY f "
                                        "\"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">]>"
                                        "<r><datei name=\"&f;\"/></r>")
                                 << false << QStringList{};
}

void TestServerAbfrageNet::hostileListings()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, wellFormed);
    QFETCH(QStringList, names);
    QString error;
    const auto entries = ServerAbfrage::readVerzeichnisbaum(xml, &error);
    QCOMPARE(entries.has_value(), wellFormed);
    // A refused document must also say why; the entries may not be touched then, since there are
    // none to dereference.
    if (!wellFormed) {
        QVERIFY(!error.isEmpty());
        return;
    }
    QStringList got;
    for (const LoadVO &e : *entries) {
        got << e.name;
        // The reader leaves index at 0 for each entry, not just for the first.
        QCOMPARE(e.index, 0);
    }
    QCOMPARE(got, names);
}

void TestServerAbfrageNet::catalogueListsAndServes()
{
    TestEnv env;
    CatalogueServer catalogue(m_tree.path());
    QVERIFY(catalogue.listen());
    ServerAbfrage abfrage(catalogue.url() + "/index.php");
    QSignalSpy done(abfrage.REQLOADER, &ServerLoader::complete);

    abfrage.sendURLReq(ServerAbfrage::Verzeichnisbaumxml_php("./", 0, 0));
    QVERIFY(done.wait());
    auto entries = ServerAbfrage::readVerzeichnisbaum(abfrage.REQLOADER->data());
    QVERIFY(entries);
    // Files and folders are sorted together by name, so "animals" stands between two files.
    QList<LoadVO> expected{{"datei", "a.JPG"},
                           {"ordner", "animals"},
                           {"datei", "b.jpg"},
                           {"datei", "c.png"},
                           {"datei", "readme"}};
    QCOMPARE(*entries, expected);

    abfrage.sendURLReq(ServerAbfrage::Verzeichnisbaumxml_php("./animals/cats/", 0, 0));
    // The same spy serves both requests; wait() needs a new signal, so the first answer cannot
    // satisfy it.
    QVERIFY(done.wait());
    entries = ServerAbfrage::readVerzeichnisbaum(abfrage.REQLOADER->data());
    QVERIFY(entries);
    QCOMPARE(*entries, (QList<LoadVO>{{"datei", "with space#1.jpg"}}));
    // Just the two listing requests have been made so far; the download comes afterwards.
    QCOMPARE(catalogue.listings(), 2);

    // The file comes back under the encoded address built from its listed name.
    ServerLoader download;
    download.setMaxBytes(ServerAbfrage::maxPictureBytes);
    QSignalSpy got(&download, &ServerLoader::complete);
    // Without encoding, the "#" would cut the address after "with space" and the server would be
    // asked for another name.
    download.get(ServerAbfrage::pictureUrl(catalogue.url(), "./animals/cats/", "with space#1.jpg"));
    QVERIFY(got.wait());
    QCOMPARE(download.data(), jpeg());
}

void TestServerAbfrageNet::catalogueRefusesPathsOutside()
{
    TestEnv env;
    // The root is one level below the tree's top, so b.jpg really exists just outside it and a
    // path that slips through would find a file to serve.
    CatalogueServer catalogue(m_tree.path() + "/animals");
    QVERIFY(catalogue.listen());
    // The root itself lists entries, so the empty results that follow are due to the paths and not
    // to a broken folder.
    QVERIFY(!CatalogueServer::listing(QDir(m_tree.path() + "/animals"), "./").isEmpty());
    QVERIFY(CatalogueServer::listing(QDir(m_tree.path() + "/animals"), "./../").isEmpty());
    QVERIFY(CatalogueServer::listing(QDir(m_tree.path() + "/animals"), "/").isEmpty());

    ServerAbfrage abfrage(catalogue.url() + "/index.php");
    QSignalSpy failed(abfrage.REQLOADER, &ServerLoader::ioError);
    abfrage.sendURLReq(ServerAbfrage::Verzeichnisbaumxml_php("./../", 0, 0));
    QVERIFY(failed.wait());

    ServerLoader download;
    QSignalSpy refused(&download, &ServerLoader::ioError);
    // %2E%2E is ".." in encoded form, a check on the raw text alone would not see it.
    download.get(QUrl(catalogue.url() + "/%2E%2E/b.jpg"));
    QVERIFY(refused.wait());
    // Here the slashes are encoded. Decoded, the path climbs out of cats and then out of the root
    // to the existing b.jpg.
    download.get(QUrl(catalogue.url() + "/cats/..%2F..%2Fb.jpg"));
    QVERIFY(refused.wait());
}

void TestServerAbfrageNet::catalogueCountsReports()
{
    TestEnv env;
    CatalogueServer catalogue(m_tree.path());
    QVERIFY(catalogue.listen());
    ServerAbfrage report(catalogue.url() + "/data.php");
    QSignalSpy done(report.REQLOADER, &ServerLoader::complete);
    report.sendURLReq({{"bild", ServerAbfrage::cataloguePath("./animals/", "cat1.jpg")}});
    QVERIFY(done.wait());
    // The same picture as before, this time spelled out, so both reports must fall under one key.
    report.sendURLReq({{"bild", "animals/cat1.jpg"}});
    QVERIFY(done.wait());
    report.sendURLReq({{"bild", "b c.jpg"}});
    QVERIFY(done.wait());
    // Two reports of one picture add up, and the name with a blank comes back decoded as its own
    // key.
    QCOMPARE(catalogue.reports().value("animals/cat1.jpg"), 2);
    QCOMPARE(catalogue.reports().value("b c.jpg"), 1);
    QCOMPARE(catalogue.reports().size(), 2);
}

void TestServerAbfrageNet::downloadsOfTheCatalogueDecode()
{
    TestEnv env;
    CatalogueServer catalogue(m_tree.path());
    QVERIFY(catalogue.listen());
    ServerLoader download;
    download.setMaxBytes(ServerAbfrage::maxPictureBytes);
    QSignalSpy got(&download, &ServerLoader::complete);
    QSignalSpy progress(&download, &ServerLoader::progress);
    download.get(ServerAbfrage::pictureUrl(catalogue.url(), "./animals/", "cat1.jpg"));
    QVERIFY(got.wait());
    QVERIFY(!progress.isEmpty());
    // The last progress report has to reach the full size, or a display fed by it would stop short
    // of the end.
    QCOMPARE(progress.last().at(0).toLongLong(), download.data().size());
    QString why;
    QVERIFY2(ServerAbfrage::decodesAsPicture(download.data(), &why), qPrintable(why));
}

// With an announced length the loader can refuse from the header; without one it has to count the
// bytes as they arrive.
void TestServerAbfrageNet::tooBigDownloadsFail_data()
{
    QTest::addColumn<bool>("declared");
    QTest::newRow("length announced") << true;
    QTest::newRow("no length, ends when closed") << false;
}

void TestServerAbfrageNet::tooBigDownloadsFail()
{
    QFETCH(bool, declared);
    TestEnv env;
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // Slightly over the limit. Being constexpr, it can be used in the inner lambda without a
    // capture.
    constexpr qint64 size = ServerAbfrage::maxPictureBytes + 1024;
    connect(&server, &QTcpServer::newConnection, &server, [&] {
        QTcpSocket *socket = server.nextPendingConnection();
        connect(socket, &QTcpSocket::readyRead, socket, [socket, declared] {
            socket->readAll();
            QByteArray head =
                "HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nConnection: close\r\n";
            if (declared) head += "Content-Length: " + QByteArray::number(size) + "\r\n";
            // The body starts with a real picture and is filled up with zeros to exactly size
            // bytes, so its beginning gives no reason to refuse it.
            socket->write(head + "\r\n" + jpeg() + QByteArray(size - jpeg().size(), '\0'));
            socket->disconnectFromHost();
        });
    });
    ServerLoader download;
    download.setMaxBytes(ServerAbfrage::maxPictureBytes);
    QSignalSpy failed(&download, &ServerLoader::ioError);
    QSignalSpy got(&download, &ServerLoader::complete);
    download.get(QUrl(QStringLiteral("http://127.0.0.1:%1/big.jpg").arg(server.serverPort())));
    // The wait is longer than the default because a body of more than maxPictureBytes has to be
    // transferred.
    QVERIFY(failed.wait(20'000));
    // Failure and completion exclude each other; a cut-off picture must not be reported as
    // finished.
    QCOMPARE(got.size(), 0);
    QVERIFY(!download.isRunning());
    QVERIFY(!ServerAbfrage::decodesAsPicture(QByteArray(size, 'x')));
}

void TestServerAbfrageNet::notAPictureIsRefused()
{
    QString why;
    QVERIFY(!ServerAbfrage::decodesAsPicture("<html>404 Not Found</html>", &why));
    QVERIFY(!why.isEmpty());
    QVERIFY(!ServerAbfrage::decodesAsPicture({}));
    // A JPEG header with its body cut off does not decode.
    QVERIFY(!ServerAbfrage::decodesAsPicture(jpeg().left(200)));
    // The same picture uncut decodes, so the refusal above comes from the cut.
    QVERIFY(ServerAbfrage::decodesAsPicture(jpeg()));
    // A header that claims more pixels than the decoder may take (16384 × 16384).
    QImage tiny(1, 1, QImage::Format_RGB32);
    tiny.fill(Qt::red);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    tiny.save(&buffer, "BMP");
    // The untouched file decodes first, so the header change below is the only cause of the later
    // refusal.
    QVERIFY(ServerAbfrage::decodesAsPicture(bmp));
    // A BMP header keeps the width at offset 18 and the height at 22, each as four bytes, lowest
    // first. 00 40 00 00 is 0x4000, that is 16384. The file itself stays tiny, so a limit on its
    // bytes would not catch it.
    for (int offset : {18, 22}) {
        bmp[offset] = 0;
        bmp[offset + 1] = 0x40;
        bmp[offset + 2] = 0;
        bmp[offset + 3] = 0;
    }
    QVERIFY2(!ServerAbfrage::decodesAsPicture(bmp, &why), "a picture too large to decode");
    // The exact text shows that the size was refused, not the missing pixel data.
    QCOMPARE(why, QStringLiteral("the picture's size is missing or too large"));
}

void TestServerAbfrageNet::stalledTransferFails()
{
    TestEnv env;
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // Accepts, sends the head and a few bytes, then nothing more.
    connect(&server, &QTcpServer::newConnection, &server, [&] {
        QTcpSocket *socket = server.nextPendingConnection();
        connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            socket->readAll();
            // 100,000 bytes are announced and 100 sent, with the connection left open, so the
            // transfer can neither complete nor end by closing.
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + jpeg().left(100));
        });
    });
    ServerLoader download;
    // The limit is short to keep the test quick; the wait below leaves ample room for a slow
    // machine.
    download.setTimeoutMs(500);
    QSignalSpy failed(&download, &ServerLoader::ioError);
    download.get(QUrl(QStringLiteral("http://127.0.0.1:%1/slow.jpg").arg(server.serverPort())));
    QVERIFY(failed.wait(10'000));
    QCOMPARE(failed.first().first().toString(), QStringLiteral("the transfer stalled"));
}

// A server that sends a byte now and then never stalls the transfer; the
// total time ends it all the same.
void TestServerAbfrageNet::tricklingAnswerEndsAtItsTotalTime()
{
    TestEnv env;
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QTimer drip;
    // A QPointer becomes null when its socket is deleted, so the timer does not write to a
    // connection that is gone.
    QList<QPointer<QTcpSocket>> sockets;
    connect(&server, &QTcpServer::newConnection, &server, [&] {
        QTcpSocket *socket = server.nextPendingConnection();
        sockets.append(socket);
        connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            socket->readAll();
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n<");
        });
    });
    connect(&drip, &QTimer::timeout, &server, [&] {
        // as_const keeps the loop from detaching the shared list.
        for (const QPointer<QTcpSocket> &s : std::as_const(sockets))
            if (s) s->write("x");
    });
    // A byte every 100 ms stays far below the stall limit of 5 s, while the announced 100,000
    // bytes would take nearly three hours.
    drip.start(100);
    ServerLoader listing;
    listing.setTimeoutMs(5'000);
    // Shorter than the stall limit, so the total time is what ends this transfer.
    listing.setTotalTimeoutMs(1'000);
    QSignalSpy failed(&listing, &ServerLoader::ioError);
    QSignalSpy got(&listing, &ServerLoader::complete);
    listing.post(QUrl(QStringLiteral("http://127.0.0.1:%1/index.php").arg(server.serverPort())),
                 "abfrage=verzeichnisbaum", "application/x-www-form-urlencoded");
    QVERIFY(failed.wait(20'000));
    QCOMPARE(got.size(), 0);
    QVERIFY(!listing.isRunning());
    // The wording differs from "the transfer stalled", which proves which of the two limits ended
    // it.
    QVERIFY2(failed.first().first().toString().startsWith(QStringLiteral("the answer took")),
             qPrintable(failed.first().first().toString()));
}

QTEST_GUILESS_MAIN(TestServerAbfrageNet)
#include "tst_serverabfrage_net.moc"
