// The picture catalogue browser, end to end through the view, against the
// real catalogue server on a loopback port serving a folder tree of real
// JPEGs, and against a catalogue that misbehaves on raw sockets: folders and
// the up button, which entries show, install with its progress, report and
// strip entry, and every way an install or a listing can fail.

#include "AppHarness.h"

#include "CatalogueServer.h"
#include "Items/Alerts/Alert_OK.h"
#include "Main.h"
#include "MyGraphics/MyMediumButton.h"
#include "MyGraphics/MySmallButton.h"
#include "MyGraphics/Navibutton_Neu.h"
#include "Screens/Display_Screen.h"
#include "Screens/ImportServer_Screen.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Overlays/List_Element_Galerie.h"
#include "Screens/Overlays/Listholder_Galerie.h"
#include "Screens/Position_Screen.h"
#include "Screens/Settings_Screen.h"
#include "display/Picture.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/PictureLoader.h"
#include "eigeneKlasse/ServerAbfrage.h"
#include "files/OwnFiles.h"
#include "myItems/SettingsGreen_btn.h"
#include "myListinlays/Inlay_File.h"
#include "myListinlays/Inlay_Folder.h"
#include "myListinlays/MyList.h"
#include "myListinlays/NearRows.h"
#include "pictures/OwnBackground.h"
#include "pictures/PictureFile.h"
#include "pictures/PictureInstall.h"
#include "tasks/Tasks.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QMutex>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <sys/stat.h>

namespace {

// Encodes a picture of one colour with a white line across every 40th row: at the default 480 ×
// 800 that makes 20 lines, at rows 0, 40 and so on to 760. The same arguments are encoded at
// quality 85 each time, and a failure ends the whole program, so callers need not check for empty
// bytes.
QByteArray jpeg(QRgb colour, int w = 480, int h = 800)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    for (int y = 0; y < h; y += 40)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(255, 255, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!img.save(&buffer, "JPEG", 85)) qFatal("cannot encode a JPEG");
    return bytes;
}

// Creates the folders missing above the path and replaces whatever the file held before. A failure
// ends the program through qFatal, because a test on a half-built tree would prove nothing.
void put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Looks through the direct children of Main in order and returns the first of type T, or nullptr
// when there is none. Callers ask again each time instead of keeping the pointer, as dialogs come
// and go while the app runs.
template <typename T> T *dialog()
{
    for (DisplayObject *c : Main::ms()->displayChildren())
        if (auto *a = qobject_cast<T *>(c)) return a;
    return nullptr;
}

// Keeps the nine permission bits and drops the file type, so a private file gives 0600. A path
// that cannot be examined gives -1, which no real mode equals.
int modeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

// Hidden files are listed too, so a leftover whose name starts with a dot would also show up in
// the counts. A folder that does not exist gives an empty list.
QStringList ownFiles()
{
    return QDir(OwnFiles::backgroundFolder()).entryList(QDir::Files | QDir::Hidden);
}

/**
 * A catalogue that misbehaves on purpose, on raw sockets: it lists the
 * pictures it is given at its root (a folder "broken" answers with something
 * that is not XML) and serves each picture its own way.
 */
struct HostileCatalogue : QObject {
    // Good sends the whole JPEG. TooBig sends the same JPEG followed by enough zero bytes to pass
    // the size limit. NotAPicture sends HTML under the type image/jpeg. Stall sends half of the
    // JPEG and then leaves the connection open.
    enum class Serve { Good, TooBig, NotAPicture, Stall };
    QTcpServer tcp;
    // Listed in this order. The names go into the XML as they are, so they must not hold
    // characters that XML would need escaped, such as & or a double quote.
    QList<std::pair<QString, Serve>> files;
    QStringList folders;
    /** Pictures p0.jpg, p1.jpg, … listed after `files`, each served as a good picture. */
    int generated = 0;
    /** Picture requests answered, and the most that were open at one moment. */
    int pictureRequests = 0;
    QByteArray good = jpeg(qRgb(200, 40, 40));
    // Counts the requests to data.php whatever their body says, so a test can show that a failed
    // install reported nothing.
    int reports = 0;
    // TCP may deliver a request in several pieces, so the bytes of each socket gather here until
    // the request is complete.
    QHash<QTcpSocket *, QByteArray> incoming;
    /** The listing of a folder named "slow", held until release() (then it lists late.jpg). */
    QList<QPointer<QTcpSocket>> held;
    // Answers the held requests now, long after they were asked. A socket deleted in the meantime
    // has turned its QPointer null and is skipped, and clearing the list keeps a second call from
    // answering again.
    void release()
    {
        for (const QPointer<QTcpSocket> &s : std::as_const(held))
            if (s) send(s, "text/xml", "<verzeichnis><datei name=\"late.jpg\"/></verzeichnis>");
        held.clear();
    }

    HostileCatalogue()
    {
        // Without a port number the system picks a free one, which url() reads back. The address
        // must therefore be asked for after construction.
        if (!tcp.listen(QHostAddress::LocalHost)) qFatal("no port");
        connect(&tcp, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the loop takes them until
            // none is left.
            while (QTcpSocket *s = tcp.nextPendingConnection()) {
                // The server owns the sockets it hands out. From here the catalogue owns them, and
                // they go when it does.
                s->setParent(this);
                connect(s, &QTcpSocket::readyRead, this, [this, s] { onData(s); });
            }
        });
    }
    QString url() const
    {
        return QStringLiteral("http://127.0.0.1:%1/corvallo/pics").arg(tcp.serverPort());
    }
    // Runs for every piece that arrives and returns until the request is whole: the head, the four
    // bytes of the blank line, then as many body bytes as Content-Length says. With a head of 120
    // bytes and a length of 30 it waits for 154 bytes. A request without that header counts as
    // having no body.
    void onData(QTcpSocket *s)
    {
        QByteArray &buf = incoming[s];
        buf += s->readAll();
        const qsizetype end = buf.indexOf("\r\n\r\n");
        if (end < 0) return;
        const QByteArray head = buf.left(end);
        qsizetype length = 0;
        // Splitting at the line feed leaves a carriage return at the end of each line, which
        // trimmed() removes before the number is read. The 15 is the length of "content-length:",
        // and the comparison is in lower case because header names may come in any case.
        for (const QByteArray &line : head.split('\n'))
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        if (buf.size() < end + 4 + length) return;
        const QByteArray body = buf.mid(end + 4, length);
        // The second word of the request line is the path. The method is not looked at, and a head
        // without a space gives an empty path, which ends in a 404.
        const QByteArray path = head.split(' ').value(1);
        buf.clear();
        answer(s, path, body);
    }
    // Announces the exact length and closes after one answer, so the client opens a new connection
    // for its next request. disconnectFromHost() waits until the written bytes have gone out, so
    // the body is not cut off.
    static void send(QTcpSocket *s, const QByteArray &type, const QByteArray &body)
    {
        s->write("HTTP/1.1 200 OK\r\nContent-Type: " + type +
                 "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) +
                 "\r\n\r\n" + body);
        s->disconnectFromHost();
    }
    // Decides by the end of the path: index.php is a listing, data.php a report, and the rest is
    // taken for a picture by its file name. A listing looks for its special folder names anywhere
    // in the request body.
    void answer(QTcpSocket *s, const QByteArray &path, const QByteArray &body)
    {
        if (path.endsWith("/index.php")) {
            if (body.contains("broken")) return send(s, "text/xml", "this is <not xml");
            // This has to stand before the test for "slow": the request for ./slow/fast/ holds
            // both words and must be answered at once, while the one for ./slow/ is held.
            if (body.contains("fast"))
                return send(s, "text/xml", "<verzeichnis><datei name=\"fast.jpg\"/></verzeichnis>");
            // Nothing is written and the socket stays open, so the browser goes on waiting until
            // release() is called.
            if (body.contains("slow")) return held.append(s);
            QByteArray xml = "<verzeichnis>";
            for (const auto &[name, how] : std::as_const(files))
                xml += "<datei name=\"" + name.toUtf8() + "\"/>";
            for (int i = 0; i < generated; ++i)
                xml += "<datei name=\"p" + QByteArray::number(i) + ".jpg\"/>";
            for (const QString &f : std::as_const(folders))
                xml += "<ordner name=\"" + f.toUtf8() + "\"/>";
            return send(s, "text/xml", xml + "</verzeichnis>");
        }
        if (path.endsWith("/data.php")) {
            ++reports;
            return send(s, "text/plain", "ok");
        }
        const QString name = QUrl::fromPercentEncoding(path.mid(path.lastIndexOf('/') + 1));
        // Counted before the name is looked up, so a 404 counts as well, and so do both the
        // preview and the install of one picture.
        ++pictureRequests;
        // A name such as pic.jpg starts with p too. The check on generated keeps such names going
        // through the list below, with their own way of being served, when no pictures are
        // generated.
        if (generated > 0 && name.startsWith(QLatin1Char('p'))) return send(s, "image/jpeg", good);
        for (const auto &[file, how] : std::as_const(files)) {
            if (file != name) continue;
            switch (how) {
            case Serve::Good:
                return send(s, "image/jpeg", good);
            case Serve::TooBig:
                // The front is a valid JPEG, so the size is the only reason to refuse it: the
                // length announced passes the limit by the size of the good picture.
                return send(s, "image/jpeg", good + QByteArray(ServerAbfrage::maxPictureBytes, 0));
            case Serve::NotAPicture:
                return send(s, "image/jpeg", "<html><body>502 Bad Gateway</body></html>");
            case Serve::Stall: {
                // A quarter of the picture, a quarter more a moment later (the
                // network layer reports progress at most every 100 ms), then
                // nothing more.
                s->write("HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nContent-Length: " +
                         QByteArray::number(good.size()) + "\r\n\r\n" + good.left(good.size() / 4));
                // The client may give up within these 250 ms and its socket be deleted, hence the
                // QPointer. With the catalogue as its context, the timer does nothing once the
                // catalogue is gone.
                QPointer<QTcpSocket> later(s);
                QTimer::singleShot(250, this, [this, later] {
                    if (later) later->write(good.mid(good.size() / 4, good.size() / 4));
                });
                // Half of the announced bytes have been promised to the socket at most, and it is
                // not closed. The transfer can then end only from the client's side, by its
                // timeout or by leaving the browser.
                return;
            }
            }
        }
        s->write("HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
        s->disconnectFromHost();
    }
};

// A start at the display settings with SERVERPIC_FOLDER at `catalogue`,
// then the browser opened through "more pictures".
struct World {
    // Declared before the app, so the environment is set up first and is still there while the app
    // is taken down.
    TestEnv env;
    std::unique_ptr<AppHarness> app;
    // Points into the object handed to the platform, which owns it. It may be read as long as no
    // other analytics object is set in its place.
    RecordingAnalytics *analytics = nullptr;
    // Listed returns once the rows stand and their previews are done. NoWait returns as soon as
    // the browser is the current screen, for a catalogue that will not answer and on which waiting
    // would end the program.
    enum class Open { Listed, NoWait };
    // The settings, the store and the recording analytics have to be in place before the app
    // starts. The constructor then clicks its way from the home screen through the settings to the
    // display settings, and ends the program if a screen it waits for does not come.
    explicit World(const QString &catalogue, Open open = Open::Listed)
    {
        env.set("OS_NAME", "Windows 10");
        env.set("GEOCODING_URL", "http://127.0.0.1:9"); // nothing listens there
        env.set("SERVERPIC_FOLDER", catalogue.toUtf8());
        if (!TestEnv::storeStartedBefore(1)) qFatal("cannot prepare the store");
        auto a = std::make_unique<RecordingAnalytics>();
        // The pointer is taken before the move, which leaves the unique_ptr empty.
        analytics = a.get();
        platform::Platform::setAnalytics(std::move(a));
        app = std::make_unique<AppHarness>(env);
        app->start();
        if (!app->runUntil([] { return Main::ms()->current<Position_Screen>() != nullptr; }, 20000))
            qFatal("no home screen");
        // The fixed waits between the clicks matter: the next line uses the current screen without
        // a check for null, so the change of screens must be over by then.
        app->advance(600);
        app->click(Main::ms()->current<Position_Screen>()->settingsBtn);
        app->advance(1200);
        app->click(Main::ms()->current<Settings_Screen>()->designBtn);
        app->advance(1800);
        openBrowser(open);
    }
    // The app goes first and the tasks it started are waited for next, so none of them still runs
    // when the members, and with them the environment, are destroyed.
    ~World()
    {
        app.reset();
        Tasks::waitForIdle();
    }
    void openBrowser(Open open)
    {
        Display_Screen *d = Main::ms()->current<Display_Screen>();
        app->click(d->pictureBtn);
        app->advance(600);
        app->click(d->morePicsBtn);
        if (!app->runUntil([] { return Main::ms()->current<ImportServer_Screen>() != nullptr; }))
            qFatal("no browser");
        if (open == Open::NoWait) return;
        // A list that exists but has not reached its resting height does not count, because a
        // click aimed at a moving row could miss.
        if (!app->runUntil([this] { return s()->list && s()->list->y() == listY(); }))
            qFatal("no listing");
        waitForPreviews();
    }
    static double listY() { return ImportServer_Screen::listY; }
    ImportServer_Screen *s() const { return Main::ms()->current<ImportServer_Screen>(); }
    /** Waits until a listing newer than `before` stands in its place. */
    bool relisted(const MyList *before)
    {
        // The old list is compared by address and not followed, so it may already be deleted.
        // Asking for a different list keeps the old rows, which are still in place just after the
        // click, from passing as the new listing.
        const bool ok = app->runUntil([this, before] {
            return s()->list && s()->list != before && s()->list->y() == listY();
        });
        // Also done when no new list came. The result speaks of the listing alone.
        waitForPreviews();
        return ok;
    }
    // Running out of time is not reported here. A test that depends on a preview checks the row's
    // picture itself.
    void waitForPreviews()
    {
        // The pictures in the window are fetched; rows built beyond it wait.
        app->runUntil([this] { return s()->previewsWaiting() == 0; });
    }
    QStringList folderNames() const
    {
        QStringList names;
        for (Inlay_Folder *r : s()->folderRows)
            names.append(r->my_text);
        return names;
    }
    // Takes the names from the picture addresses of the rows that exist now. In a long folder
    // those are the rows near the window, not all the entries.
    QStringList fileNames() const
    {
        QStringList names;
        for (Inlay_File *r : s()->fileRows)
            names.append(QUrl(r->img_url).fileName());
        return names;
    }
    // Gives nullptr when no row has that name. enter() uses the result unchecked, so it may be
    // called only for a folder that has a row.
    Inlay_Folder *folder(const QString &name) const
    {
        for (Inlay_Folder *r : s()->folderRows)
            if (r->my_text == name) return r;
        return nullptr;
    }
    Inlay_File *file(const QString &name) const
    {
        for (Inlay_File *r : s()->fileRows)
            if (QUrl(r->img_url).fileName() == name) return r;
        return nullptr;
    }
    // The list is noted before the click, as the click may already start the change. A failed
    // QVERIFY in here returns from this helper only: the test is marked as failed but its next
    // line still runs.
    void enter(const QString &name)
    {
        const MyList *before = s()->list;
        app->click(folder(name)->myfoldersp);
        QVERIFY(relisted(before));
    }
    void up()
    {
        const MyList *before = s()->list;
        app->click(s()->upBtn);
        QVERIFY(relisted(before));
    }
    // Waits for the exact text. A first dialog with other words does not end the wait, and the
    // result is false when the limit is reached.
    bool message(const QString &text)
    {
        return app->runUntil(
            [text] { return dialog<Alert_OK>() && dialog<Alert_OK>()->message == text; }, 200000);
    }
};

struct Tree {
    // Must stay above the server, which is built from its path.
    QTemporaryDir root;
    CatalogueServer server{root.path()};
    // The bytes of these two are kept so that a test can compare the installed file with what was
    // served.
    QByteArray cat1 = jpeg(qRgb(30, 90, 160));
    QByteArray cat2 = jpeg(qRgb(160, 120, 30));
    Tree()
    {
        put(root.filePath("animals/cat1.jpg"), cat1);
        put(root.filePath("animals/cat2.jpg"), cat2);
        put(root.filePath("animals/cats/tabby.jpg"), jpeg(qRgb(90, 90, 90)));
        // Of the four files at the root only b.jpg is expected to show. The ending is matched
        // exactly, so a.JPG stays out although it is a JPEG, and c.png stays out although its
        // bytes are one.
        put(root.filePath("a.JPG"), jpeg(qRgb(10, 10, 10)));
        put(root.filePath("b.jpg"), jpeg(qRgb(20, 140, 60)));
        put(root.filePath("c.png"), jpeg(qRgb(20, 20, 20)));
        put(root.filePath("readme"), "not a picture");
        // Listed after b.jpg by name; shown above it.
        QDir().mkpath(root.filePath("zoo"));
        if (!server.listen()) qFatal("no catalogue server");
    }
};

} // namespace

// Each test that opens the browser declares its catalogue before its World, so the app is gone
// before the server it talks to. AppVars and the transfer timeout are static and outlive a World.
class tst_PictureCatalogue : public QObject {
    Q_OBJECT

private slots:
    void upButtonShowsExactlyBelowTheRoot()
    {
        Tree t;
        World w(t.server.url());
        QCOMPARE(Main::ms()->active_Screen, Screen::ImportServer_Screen);
        QCOMPARE(w.app->statusText(), QStringLiteral("./"));
        QVERIFY(!AppHarness::isShown(w.s()->upBtn));
        QCOMPARE(w.s()->back->pos(), QPointF(0, ImportServer_Screen::buttonY));
        QCOMPARE(w.s()->back->text(), QStringLiteral("back"));
        w.app->screenshot(QStringLiteral("root"));
        w.enter(QStringLiteral("animals"));
        QCOMPARE(w.app->statusText(), QStringLiteral("./animals/"));
        // The folder above the one shown, which is where the up button leads: "./" while
        // "./animals/" is open.
        QCOMPARE(w.s()->ueberverzeichnis, QStringLiteral("./"));
        QVERIFY(AppHarness::isShown(w.s()->upBtn));
        QCOMPARE(w.s()->upBtn->pos(), QPointF(240, ImportServer_Screen::buttonY));
        QCOMPARE(w.folderNames(), QStringList{QStringLiteral("cats")});
        QCOMPARE(w.fileNames(),
                 (QStringList{QStringLiteral("cat1.jpg"), QStringLiteral("cat2.jpg")}));
        for (Inlay_File *r : w.s()->fileRows) {
            QVERIFY2(r->pic->isLoaded(), qPrintable(r->img_url));
            // The whole picture at a quarter of its size: 480 / 4 = 120 and 800 / 4 = 200, so its
            // shape is kept.
            QCOMPARE(r->pic->pictureRect(), QRectF(0, 0, 120, 200));
            // Decoded at the size shown, not at the 480 × 800 served.
            QVERIFY(r->pic->decodedSize().width() <= 240);
            QVERIFY(AppHarness::isShown(r->insert_btn));
        }
        w.app->screenshot(QStringLiteral("animals"));
        w.enter(QStringLiteral("cats"));
        QCOMPARE(w.app->statusText(), QStringLiteral("./animals/cats/"));
        QCOMPARE(w.fileNames(), QStringList{QStringLiteral("tabby.jpg")});
        w.up();
        QCOMPARE(w.app->statusText(), QStringLiteral("./animals/"));
        QVERIFY(AppHarness::isShown(w.s()->upBtn));
        w.up();
        QCOMPARE(w.app->statusText(), QStringLiteral("./"));
        QVERIFY(!AppHarness::isShown(w.s()->upBtn));
        QCOMPARE(w.folderNames(), (QStringList{QStringLiteral("animals"), QStringLiteral("zoo")}));
    }

    void onlyJpgFilesShowBelowTheFolders()
    {
        Tree t;
        World w(t.server.url());
        QCOMPARE(w.folderNames(), (QStringList{QStringLiteral("animals"), QStringLiteral("zoo")}));
        QCOMPARE(w.fileNames(), QStringList{QStringLiteral("b.jpg")});
        // The folder rows stack from 0 without gaps, and the first picture follows straight after
        // them, here at twice the height of a folder row.
        double y = 0;
        for (Inlay_Folder *r : w.s()->folderRows) {
            QCOMPARE(r->y(), y);
            y += Inlay_Folder::rowHeight;
        }
        QCOMPARE(w.s()->fileRows.first()->y(), y);
    }

    void theMouseWheelScrollsTheRows()
    {
        Tree t;
        for (int i = 0; i < 4; ++i) // more rows than the window holds
            put(t.root.filePath(QStringLiteral("more%1.jpg").arg(i)), jpeg(qRgb(60, 60, 20 * i)));
        World w(t.server.url());
        MyList *list = w.s()->list;
        // A precondition for the next step: with less than one wheel step of room the list would
        // stop early, and the exact offset expected below could not be reached.
        QVERIFY2(list->restMin() <= -MyList::wheelStep,
                 qPrintable(QString::number(list->restMin())));
        w.app->wheel(AppHarness::centreOf(w.s()->folderRows.first()), -1);
        QCOMPARE(list->mc->y(), -MyList::wheelStep);
        // Far more steps than there are rows, to show that the list stops at its lowest resting
        // place, and at 0 on the way back.
        w.app->wheel({240, 400}, -1000);
        QCOMPARE(list->mc->y(), list->restMin());
        w.app->wheel({240, 400}, 1000);
        QCOMPARE(list->mc->y(), 0.0);
    }

    void installMakesThePictureCurrentFirstAndReportsItOnce()
    {
        Tree t;
        World w(t.server.url());
        w.enter(QStringLiteral("animals"));
        const QStringList ownBefore = AppVars::background_array_own;
        Inlay_File *row = w.file(QStringLiteral("cat1.jpg"));
        w.app->click(row->insert_btn);
        // Checked without running the app in between: the button goes with the click itself, so a
        // second click cannot start the same install again.
        QVERIFY(!AppHarness::isShown(row->insert_btn));
        // The report is the signal to go on. The checks after it do not wait, so the picture has
        // to be entered, shown and stored by the time the server hears of it.
        QVERIFY(w.app->runUntil([&] { return t.server.reports().value("animals/cat1.jpg") == 1; }));
        const QString url = AppVars::backgroundurl;
        const QString path = OwnFiles::localPath(url);
        QCOMPARE(QFileInfo(path).path(), OwnFiles::backgroundFolder());
        QVERIFY(QFileInfo(path).fileName().startsWith(QLatin1String("IMG")));
        QVERIFY(path.endsWith(QLatin1String(".jpg")));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), t.cat1); // as it came, not encoded again
        QCOMPARE(modeOf(path), 0600);
        QCOMPARE(AppVars::background_array_own, QStringList{url} + ownBefore);
        // Read from the store and not from memory, so the choice would survive a restart.
        QCOMPARE(TestEnv::stored().backgroundurl, url);
        QCOMPARE(Main::ms()->pictureLoader->picture()->shownSource(), url);
        QCOMPARE(row->progress(), 0.0);
        using E = RecordingAnalytics::Event;
        QCOMPARE(w.analytics->events,
                 (QList<E>{{QStringLiteral("Server_download"), QStringLiteral("animals/cat1.jpg"),
                            QStringLiteral("Pinvale_Android Serverload")}}));
        w.app->advance(1000);
        QCOMPARE(t.server.reports().size(), 1);
        // The button stays hidden; listing the folder again brings it back.
        QVERIFY(!AppHarness::isShown(row->insert_btn));
        QVERIFY(AppHarness::isShown(w.file(QStringLiteral("cat2.jpg"))->insert_btn));
        w.app->screenshot(QStringLiteral("installed"));
        // Leaving and entering builds new rows. The old row pointer is not used after this, and
        // the button is looked up by name again.
        w.up();
        w.enter(QStringLiteral("animals"));
        QVERIFY(AppHarness::isShown(w.file(QStringLiteral("cat1.jpg"))->insert_btn));

        // Back at the display settings the picture is the first in the strip, with Delete.
        w.app->click(w.s()->back);
        QVERIFY(w.app->runUntil([] { return Main::ms()->current<Display_Screen>() != nullptr; }));
        w.app->advance(1200);
        Display_Screen *d = Main::ms()->current<Display_Screen>();
        w.app->click(d->pictureBtn);
        w.app->advance(600);
        List_Element_Galerie *first = d->galerie->elements.first();
        QCOMPARE(first->img_url, url);
        QVERIFY(first->delete_btn);
        // Loading may still be under way when the strip opens. Pending ends on failure too, so the
        // next line asks whether the picture really loaded.
        QVERIFY(w.app->runUntil([first] { return !first->pic->isPending(); }));
        QVERIFY(first->pic->isLoaded());
        w.app->screenshot(QStringLiteral("strip after install"));
    }

    // The second click comes without a wait after the first. Each picture must get its own file
    // and its own entry, whichever download ends first.
    void twoInstallsAtOnceKeepBothPictures()
    {
        Tree t;
        World w(t.server.url());
        w.enter(QStringLiteral("animals"));
        w.app->click(w.file(QStringLiteral("cat1.jpg"))->insert_btn);
        w.app->click(w.file(QStringLiteral("cat2.jpg"))->insert_btn);
        QVERIFY(w.app->runUntil([&] {
            return t.server.reports().value("animals/cat1.jpg") == 1 &&
                   t.server.reports().value("animals/cat2.jpg") == 1;
        }));
        QCOMPARE(AppVars::background_array_own.size(), 2);
        QCOMPARE(ownFiles().size(), 2);
        // A set, because the order in which the two finish is open. Had one file overwritten the
        // other, the set would hold one element instead of two.
        QSet<QByteArray> contents;
        for (const QString &u : AppVars::background_array_own) {
            QFile f(OwnFiles::localPath(u));
            QVERIFY(f.open(QIODevice::ReadOnly));
            contents.insert(f.readAll());
        }
        QCOMPARE(contents, (QSet<QByteArray>{t.cat1, t.cat2}));
        // Whichever was entered last is both the current picture and the first in the strip, so
        // this holds for either order.
        QCOMPARE(AppVars::backgroundurl, AppVars::background_array_own.first());
        QVERIFY(w.app->runUntil([&] { return w.s()->installs().isEmpty(); }));
    }

    // With room for one more own picture, the first of two installs is
    // entered and the second is refused with a message: the strip never
    // holds more than 1000 own pictures, and none is pushed out.
    void installsPastTheStripsRoomAreRefused()
    {
        Tree t;
        World w(t.server.url());
        w.enter(QStringLiteral("animals"));
        // Entries without files behind them are enough, as only their number matters. The list
        // starts empty, so 999 leaves room for exactly one.
        for (int i = 0; i < 999; ++i)
            AppVars::stateForTests().background_array_own.append(
                QStringLiteral("file:///gone/IMG_%1.jpg").arg(i));
        const QString oldest = AppVars::background_array_own.last();
        w.app->click(w.file(QStringLiteral("cat1.jpg"))->insert_btn);
        w.app->click(w.file(QStringLiteral("cat2.jpg"))->insert_btn);
        // The second click is refused at once, while the first picture is not yet entered. A
        // running install therefore already takes up its place: 999 entries and one install make
        // 1000.
        QCOMPARE(w.s()->installs().size(), 1);
        QVERIFY(w.app->runUntil([&] { return w.s()->installs().isEmpty(); }));
        w.app->advance(600);
        QString shown;
        for (DisplayObject *c : Main::ms()->displayChildren())
            if (auto *a = qobject_cast<Alert_OK *>(c)) shown = a->message;
        QCOMPARE(shown, OwnBackground::fullText());
        QCOMPARE(AppVars::background_array_own.size(), 1000);
        QCOMPARE(AppVars::background_array_own.last(), oldest);
        // The refused picture left no file behind either.
        QCOMPARE(ownFiles().size(), 1);
        QCOMPARE(TestEnv::stored().background_array_own.size(), 1000);
        QCOMPARE(TestEnv::stored().background_array_own.last(), oldest);
    }

    void aFailedInstallEntersNothing_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("over 20 MiB") << int(HostileCatalogue::Serve::TooBig);
        QTest::newRow("not a picture") << int(HostileCatalogue::Serve::NotAPicture);
        QTest::newRow("stalled") << int(HostileCatalogue::Serve::Stall);
        // Not a value of Serve: -1 means that the server behaves and the disk does not.
        QTest::newRow("cannot be written") << -1;
    }
    void aFailedInstallEntersNothing()
    {
        QFETCH(int, how);
        HostileCatalogue c;
        const auto serve = how < 0 ? HostileCatalogue::Serve::Good : HostileCatalogue::Serve(how);
        c.files = {{QStringLiteral("pic.jpg"), serve}};
        // Set before the World is built, so the previews use it too and a stalled one does not
        // hold up the start for long. The value is static, which is why it is put back further
        // down.
        ImportServer_Screen::transferTimeoutMs = 500;
        World w(c.url());
        const QString before = AppVars::backgroundurl;
        const QStringList ownBefore = AppVars::background_array_own;
        if (how < 0) {
            // Where the background folder should be, a file: nothing can be written there.
            QDir(OwnFiles::backgroundFolder()).removeRecursively();
            put(OwnFiles::backgroundFolder(), "in the way");
        }
        Inlay_File *row = w.file(QStringLiteral("pic.jpg"));
        QVERIFY(row);
        // A row whose picture cannot be had stays empty.
        if (serve == HostileCatalogue::Serve::NotAPicture) QVERIFY(!row->pic->isLoaded());
        w.app->click(row->insert_btn);
        if (serve == HostileCatalogue::Serve::Stall) {
            // The first quarter gives about 0.25 and the second brings it to about 0.5. Passing
            // 0.3 proves that the row followed the second piece, and staying below 0.7 that it
            // does not run ahead of the bytes.
            QVERIFY(w.app->runUntil([row] { return row->progress() > 0.3; }, 100000));
            QVERIFY(row->progress() < 0.7);
            w.app->screenshot(QStringLiteral("progress"));
        }
        QVERIFY(w.message(PictureInstall::errorMessage));
        ImportServer_Screen::transferTimeoutMs = ServerLoader::defaultTimeoutMs;
        w.app->advance(600);
        w.app->screenshot(QStringLiteral("install failed"));
        QCOMPARE(AppVars::backgroundurl, before);
        QCOMPARE(AppVars::background_array_own, ownBefore);
        QCOMPARE(TestEnv::stored().backgroundurl, before);
        // Left out for the write failure, where a plain file stands in the place of the folder.
        if (how >= 0) QVERIFY2(ownFiles().isEmpty(), qPrintable(ownFiles().join(' ')));
        QCOMPARE(c.reports, 0);
        QVERIFY(w.analytics->events.isEmpty());
        QCOMPARE(row->progress(), 0.0);
        QVERIFY(!AppHarness::isShown(row->insert_btn));
        // The browser goes on.
        w.app->click(dialog<Alert_OK>()->ok_btn);
        w.app->advance(600);
        QCOMPARE(Main::ms()->active_Screen, Screen::ImportServer_Screen);
    }

    void aListingThatIsNotXmlKeepsTheRows()
    {
        HostileCatalogue c;
        c.files = {{QStringLiteral("pic.jpg"), HostileCatalogue::Serve::Good}};
        // One name that climbs out of the folder, one with a backslash and one of 300 letters.
        // They are listed beside "broken", which must still get its row.
        c.folders = {QStringLiteral("broken"), QStringLiteral("../up"), QStringLiteral("a\\b"),
                     QString(300, QLatin1Char('x'))};
        World w(c.url());
        // Names that are not one plain name never show.
        QCOMPARE(w.folderNames(), QStringList{QStringLiteral("broken")});
        const MyList *before = w.s()->list;
        const QList<Inlay_Folder *> rows = w.s()->folderRows;
        w.app->click(w.folder(QStringLiteral("broken"))->myfoldersp);
        // A fixed wait, because the expected outcome is that nothing changes and there is no event
        // to wait for.
        w.app->advance(1500);
        QCOMPARE(w.app->statusText(), QStringLiteral("./broken/"));
        QCOMPARE(w.s()->list, before);
        // The same row objects, not new ones with equal names: the failed answer must not rebuild
        // the list.
        QCOMPARE(w.s()->folderRows, rows);
        QVERIFY(!dialog<Alert_OK>());
        QCOMPARE(Main::ms()->active_Screen, Screen::ImportServer_Screen);
    }

    void theNewestListingCounts()
    {
        HostileCatalogue c;
        c.files = {{QStringLiteral("fast.jpg"), HostileCatalogue::Serve::Good},
                   {QStringLiteral("late.jpg"), HostileCatalogue::Serve::Good}};
        c.folders = {QStringLiteral("slow"), QStringLiteral("fast")};
        World w(c.url());
        // The path moves to ./slow/ with the click, although no rows have come for it. The click
        // on the root's "fast" row then leads to ./slow/fast/, not ./fast/.
        w.app->click(w.folder(QStringLiteral("slow"))->myfoldersp);
        QVERIFY(w.app->runUntil([&] { return !c.held.isEmpty(); }));
        // The rows are still the root's while the answer is on its way.
        const MyList *before = w.s()->list;
        w.app->click(w.folder(QStringLiteral("fast"))->myfoldersp);
        QVERIFY(w.relisted(before));
        QCOMPARE(w.app->statusText(), QStringLiteral("./slow/fast/"));
        QCOMPARE(w.fileNames(), QStringList{QStringLiteral("fast.jpg")});
        const MyList *shown = w.s()->list;
        // The older request is answered last. Its late.jpg must not replace the rows, which the
        // unchanged list pointer shows.
        c.release();
        w.app->advance(1500);
        QCOMPARE(w.s()->list, shown);
        QCOMPARE(w.fileNames(), QStringList{QStringLiteral("fast.jpg")});
    }

    void aListingThatFailsSaysNoAccessAndLeads_data()
    {
        QTest::addColumn<bool>("vanished");
        QTest::newRow("no server") << false;
        QTest::newRow("folder gone (404)") << true;
    }
    void aListingThatFailsSaysNoAccessAndLeads()
    {
        QFETCH(bool, vanished);
        Tree t;
        // Without a server no list ever comes, so the World must not wait for one. The other case
        // needs the root's rows first, to have a folder to click.
        World w(vanished ? t.server.url() : QStringLiteral("http://127.0.0.1:9/corvallo/pics"),
                vanished ? World::Open::Listed : World::Open::NoWait);
        if (vanished) {
            // Removed on the server after the root was listed, so the row for it is still there
            // and the request for it fails.
            QVERIFY(QDir(t.root.filePath("zoo")).removeRecursively());
            w.app->click(w.folder(QStringLiteral("zoo"))->myfoldersp);
        }
        QVERIFY(w.message(QStringLiteral("no access to folder")));
        w.app->advance(600);
        w.app->screenshot(QStringLiteral("no access"));
        w.app->click(dialog<Alert_OK>()->ok_btn);
        QVERIFY(w.app->runUntil([] { return Main::ms()->current<Display_Screen>() != nullptr; }));
        QCOMPARE(Main::ms()->active_Screen, Screen::Display_Screen);
    }

    void backKeyLeavesAndDropsADownload()
    {
        HostileCatalogue c;
        c.files = {{QStringLiteral("slow.jpg"), HostileCatalogue::Serve::Stall}};
        World w(c.url());
        const QString before = AppVars::backgroundurl;
        Inlay_File *row = w.file(QStringLiteral("slow.jpg"));
        w.app->click(row->insert_btn);
        // Makes sure that the download has begun, as otherwise the back key would have nothing to
        // drop.
        QVERIFY(w.app->runUntil([row] { return row->progress() > 0; }));
        w.app->backKey();
        QVERIFY(w.app->runUntil([] { return Main::ms()->current<Display_Screen>() != nullptr; }));
        QCOMPARE(Main::ms()->active_Screen, Screen::Display_Screen);
        w.app->advance(1000);
        QCOMPARE(AppVars::backgroundurl, before);
        QVERIFY(ownFiles().isEmpty());
        // Dropping a download by leaving is not a failure, so no message may follow the user to
        // the next screen.
        QVERIFY(!dialog<Alert_OK>());
    }

    // A folder that lists thousands of pictures: the rows near the window
    // exist and nothing more, only the pictures in the window are fetched, a
    // few at a time, and a folder past the cap shows its first names and says so.
    void aHugeFolderBuildsOnlyWhatTheWindowShows_data()
    {
        QTest::addColumn<int>("names");
        QTest::newRow("3,000 names") << 3000;
        QTest::newRow("140,000 names, 3.8 MB") << 140000;
    }
    void aHugeFolderBuildsOnlyWhatTheWindowShows()
    {
        QFETCH(int, names);
        HostileCatalogue c;
        c.generated = names;
        World w(c.url());
        // The cap counts entries and not rows: 3,000 and 140,000 names each end up as the same
        // number of entries.
        const qsizetype shown = std::min<qsizetype>(names, ImportServer_Screen::maxNamesPerFolder);
        QCOMPARE(w.s()->entryCount(), shown);
        const auto bounded = [&w] {
            // The window and the rows kept beyond it, above and below.
            const double reach = ImportServer_Screen::listWindow + 2 * NearRows::keepMargin;
            // The rows that fit into the stretch, plus two for the rows cut by its upper and lower
            // edge. The bound does not depend on how many names the folder lists.
            return w.s()->fileRows.size() <= qsizetype(reach / Inlay_File::rowHeight) + 2;
        };
        QVERIFY2(bounded(), qPrintable(QString::number(w.s()->fileRows.size())));
        // Three rows reach into the window of 560.
        QCOMPARE(c.pictureRequests, 3);
        QVERIFY(w.s()->fileRows.first()->pic->isLoaded());
        // The last row built lies beyond the window: the row exists, but its picture has not been
        // asked for.
        QVERIFY(!w.s()->fileRows.last()->previewStarted());
        if (names > ImportServer_Screen::maxNamesPerFolder) {
            QVERIFY(w.s()->alert_Cut);
            QCOMPARE(w.s()->alert_Cut->message,
                     QStringLiteral("This folder lists %1 names; only the first 1,000 are shown.")
                         .arg(QLocale().toString(names)));
        } else {
            QVERIFY(!w.s()->alert_Cut);
        }
        w.app->screenshot(QStringLiteral("huge_folder"));
        // The message lies over the list and has to be closed before the drags can reach the rows.
        if (w.s()->alert_Cut) {
            w.app->click(w.s()->alert_Cut->ok_btn);
            w.app->advance(600);
        }
        // Drags down the list: each frame builds what reaches the window, the
        // rows left behind go, and the previews asked for stay few.
        for (int i = 0; i < 6; ++i) {
            // Each drag moves 600 - 150 = 450 upwards, so six come to 2,700. The check for more
            // than 2,000 after the loop leaves some slack.
            w.app->drag({240, 600}, {240, 150}, 100);
            w.app->advance(3000);
            QVERIFY2(bounded(), qPrintable(QString::number(w.s()->fileRows.size())));
            QVERIFY(w.s()->previewsRunning() <= ImportServer_Screen::maxPreviewDownloads);
            QVERIFY(w.s()->previewsWaiting() <= ImportServer_Screen::maxPreviewDownloads +
                                                    ImportServer_Screen::maxQueuedPreviews);
        }
        QVERIFY(w.s()->list->mc->y() < -2000);
        w.waitForPreviews();
        // Only rows that came into the window were fetched, each once, not the
        // thousands listed.
        const double passed = -w.s()->list->mc->y() + ImportServer_Screen::listWindow;
        QVERIFY2(c.pictureRequests <= int(passed / Inlay_File::rowHeight) + 1,
                 qPrintable(QString::number(c.pictureRequests)));
        w.app->screenshot(QStringLiteral("huge_folder_scrolled"));
    }

    void ownBackgroundsNeverReplaceOneAnother()
    {
        TestEnv env;
        // One fixed moment for all the writes. The file name is made from the time, so they all
        // want the same one.
        const QDateTime t(QDate(2026, 12, 24), QTime(15, 0, 0));
        const OwnBackground::Written first = OwnBackground::write("first", t);
        QVERIFY2(first.ok(), qPrintable(first.error));
        QCOMPARE(QFileInfo(first.path).fileName(), OwnBackground::ownPictureName(t));
        QCOMPARE(modeOf(first.path), 0600);
        // Many writers in the same second: every one gets a file of its own.
        QList<QThread *> threads;
        QMutex m;
        QStringList paths;
        for (int i = 0; i < 8; ++i) {
            // The number is captured by value, since the loop variable changes while the threads
            // run. The list, the mutex and the time are captured by reference, which holds because
            // every thread is waited for below.
            threads.append(QThread::create([&, i] {
                // Written before the lock is taken, so the writers really meet on the disk. The
                // mutex guards only the list of paths.
                const auto w = OwnBackground::write(QByteArray::number(i), t);
                QMutexLocker lock(&m);
                paths.append(w.path);
            }));
            threads.last()->start();
        }
        for (QThread *th : threads) {
            // A QThread must not be deleted while it runs. After the last wait the paths can be
            // read without the lock.
            th->wait();
            delete th;
        }
        QCOMPARE(QSet<QString>(paths.begin(), paths.end()).size(), 8);
        // A failed write would have added an empty path, which the count of different names alone
        // could hide.
        QVERIFY(!paths.contains(QString()));
        QFile f(first.path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("first"));
        // The first file and the eight from the threads. The first still holds its own bytes, so
        // none of the later writers touched it.
        QCOMPARE(ownFiles().size(), 9);
    }
};

QTEST_MAIN(tst_PictureCatalogue)
#include "tst_picture_catalogue_net.moc"
