// One app per data folder, with the real program: a second start on the same
// data folder hands over to the running app and ends, so no second window
// writes its list over the first one's; two data folders run side by side;
// the local socket lies where only the user can reach it, is gone after
// SIGTERM, and a socket of another user (or one in the old place in /tmp)
// is never talked to.

#include "AppHarness.h"

#include "files/PositionFiles.h"
#include "platform/LinkChannel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Serves as group id as well as user id when a child process gives up root.
constexpr uid_t kNobody = 65534;

// Replaces what the file held. True means that all bytes were taken, and the file is closed on
// return, so another process can read it at once.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

/** A GPX file of one named position. */
QString gpxFile(const QString &folder, const QString &name, double lat, double lon)
{
    // Runs one record through the app's own GPX writer, so the import gets what an export would
    // produce. The name is also the file name, and an empty path tells that writing failed.
    Speicher s;
    s.positionsarray = {PositionFiles::makeRecord(lat, lon, name, {}, {}, {})};
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".gpx");
    return writeFile(path, PositionFiles::write(PositionFiles::Format::Gpx, s)) ? path : QString();
}

/** The real program with a home of its own, started before with `startcounter` 1. */
struct Program {
    // Every Program has a data folder of its own through this, and with it a socket name of its
    // own, even if two share a runtime folder.
    QTemporaryDir home;
    // Handed to a process when it starts, so a change made here later reaches only processes
    // started after it. The path helpers below read it too and follow such a change immediately.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QProcess window;

    explicit Program(const QString &runtimeDir)
    {
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("PINVALE_POSITION_SOURCE"), QStringLiteral("none"));
        // Removed and not just left alone, since the copied environment may carry the runtime
        // folder of the session the tests run in.
        if (runtimeDir.isEmpty())
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        else
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    }
    ~Program()
    {
        // A test that fails half-way leaves its window running. It has to be gone before the
        // temporary home is deleted, or it could still write there.
        if (window.state() != QProcess::NotRunning) {
            window.kill();
            window.waitForFinished();
        }
    }
    QString dataFolder() const
    {
        return env.value(QStringLiteral("XDG_DATA_HOME")) + QStringLiteral("/Pinvale");
    }
    QString storeFile() const { return dataFolder() + QStringLiteral("/kestmoor.json"); }
    // Repeats the program's own naming, so both must change together, or startWindow() finds
    // nobody to ping. The first 16 hex digits of the SHA-256 of the data folder's path follow
    // "link-". With the runtime folder /run/user/1000 the socket lies in /run/user/1000/Pinvale,
    // and without one it lies in the data folder.
    QString socketName() const
    {
        const QByteArray hash =
            QCryptographicHash::hash(dataFolder().toUtf8(), QCryptographicHash::Sha256)
                .toHex()
                .left(16);
        const QString runtime = env.value(QStringLiteral("XDG_RUNTIME_DIR"));
        const QString folder =
            runtime.isEmpty() ? dataFolder() : runtime + QStringLiteral("/Pinvale");
        return folder + QStringLiteral("/link-") + QString::fromLatin1(hash);
    }
    /** Gives the program the store of `env`, as written by TestEnv::storeStartedBefore. */
    bool takeStore(const TestEnv &t)
    {
        // QFile::copy does not overwrite, so this works once per Program and has to come before
        // its first start, which may create a store.
        return QDir().mkpath(dataFolder()) && QFile::copy(t.storeFile(), storeFile());
    }
    /** Starts the window and waits until it takes messages. */
    bool startWindow()
    {
        window.setProcessEnvironment(env);
        window.start(QStringLiteral(PINVALE_APP_BINARY), {});
        if (!window.waitForStarted()) return false;
        // A started process does not listen yet. A second start can hand over only once the socket
        // answers, so the ping is repeated for up to 30 seconds.
        return QTest::qWaitFor([&] { return answersPing(); }, 30000);
    }
    // Asks for a real answer because a socket file alone may be left over from a process that has
    // ended.
    bool answersPing() const
    {
        QLocalSocket s;
        s.connectToServer(socketName());
        if (!s.waitForConnected(500)) return false;
        s.write("ping\n");
        return s.waitForReadyRead(2000) && s.readLine() == "pong\n";
    }
    // Runs the program once more beside the window, in the same environment, and waits for its
    // end. Output is trimmed so that callers can compare its beginning.
    int run(const QStringList &args, QString *out = nullptr, QString *err = nullptr) const
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(PINVALE_APP_BINARY), args);
        // A start that opens a window of its own instead of handing over does not end by itself.
        // It is killed after 60 seconds and reported as -1, as is a program that could not be
        // started.
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            return -1;
        }
        if (out) *out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        if (err) *err = QString::fromUtf8(p.readAllStandardError()).trimmed();
        return p.exitCode();
    }
    /** Ends the window as the system does, and returns the names in its store. */
    QStringList endAndReadStore(const TestEnv &t)
    {
        ::kill(pid_t(window.processId()), SIGTERM);
        // The text stands in for the names, so the failed comparison in the test shows what went
        // wrong.
        if (!window.waitForFinished(20000)) return {QStringLiteral("window did not end")};
        QFile f(storeFile());
        // TestEnv::stored() reads the test's own store file, so the program's store is copied over
        // it first. With two programs each call replaces what the one before put there.
        if (!f.open(QIODevice::ReadOnly) || !writeFile(t.storeFile(), f.readAll())) return {};
        QStringList names;
        for (const PositionVO &r : TestEnv::stored().positionsarray)
            names.append(r.myname_text);
        return names;
    }
};

/** A runtime folder as the session gives it: the user's alone. */
struct RuntimeDir {
    QTemporaryDir dir;
    RuntimeDir()
    {
        // Only the owner's bits are set and none for group or others. The test with another user's
        // socket uses a folder open to all as the opposite case.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
    }
    QString path() const { return dir.path(); }
};

/**
 * A process of another user (nobody) that listens on `socketPath` and answers
 * every connection as a running app would. Writes one byte into its pipe for
 * each connection it took. Needs root to become another user.
 */
struct Squatter {
    pid_t pid = -1;
    // The child writes into the second end and the test reads from the first.
    int knocks[2] = {-1, -1};

    // Forks the listener and returns true only once it takes connections, so the caller needs no
    // waiting of its own.
    bool start(const QString &socketPath)
    {
        // Encoded before the fork because the child must not allocate memory.
        const QByteArray path = QFile::encodeName(socketPath);
        if (::pipe(knocks) != 0) return false;
        // A second pipe, used once: the child reports through it that its socket is listening.
        int ready[2];
        if (::pipe(ready) != 0) return false;
        pid = ::fork();
        if (pid == 0) {
            // Only system calls from here on: this is a copy of a threaded process.
            ::close(ready[0]);
            // The group goes first, since after giving up root the process may no longer change
            // it.
            if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
            const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            // Copies one byte less than the field holds at most, so the zeroed address keeps its
            // closing NUL.
            std::memcpy(addr.sun_path, path.constData(),
                        std::min<size_t>(size_t(path.size()), sizeof addr.sun_path - 1));
            ::unlink(path.constData());
            if (::bind(s, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 ||
                ::listen(s, 8) != 0)
                ::_exit(4);
            ::chmod(path.constData(), 0777);
            // Sent only after bind, listen and chmod, so a client that connects after start() has
            // returned finds an open socket.
            [[maybe_unused]] ssize_t w = ::write(ready[1], "r", 1);
            // Runs until the destructor kills the process.
            for (;;) {
                const int c = ::accept(s, nullptr, nullptr);
                if (c < 0) continue;
                // Counted before the answer goes out, so a client that has its answer is already
                // in the pipe.
                w = ::write(knocks[1], "k", 1);
                // Holds an import's answer as well as a ping's. A program that listened to it
                // would report 3 positions where the tests import one. The size leaves out the
                // closing NUL.
                const char answer[] = "3 positions taken, 0 skipped\npong\n";
                w = ::write(c, answer, sizeof answer - 1);
                ::close(c);
            }
        }
        ::close(ready[1]);
        ::close(knocks[1]);
        char b = 0;
        // The test has closed its own writing end above, so if the child exits early the read
        // returns 0 at once instead of blocking, and start() reports false.
        const bool ok = ::read(ready[0], &b, 1) == 1;
        ::close(ready[0]);
        ::fcntl(knocks[0], F_SETFL, O_NONBLOCK);
        return ok;
    }
    // Empties the pipe while counting, so each call gives the connections since the call before.
    // The reading end does not block: once nothing is left, read returns -1 and the loop ends.
    int knocksSoFar() const
    {
        int n = 0;
        char buf[64];
        ssize_t got;
        while ((got = ::read(knocks[0], buf, sizeof buf)) > 0)
            n += int(got);
        return n;
    }
    ~Squatter()
    {
        // The check matters beyond tidiness: kill with the initial -1 would signal every process
        // this user may reach, which for root is nearly all of them. waitpid then clears away the
        // ended child.
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        if (knocks[0] >= 0) ::close(knocks[0]);
    }
};

/** A virtual X display of the test's own (Xvfb picks a free number). */
struct XDisplay {
    QProcess xvfb;
    QString name;
    // With "-displayfd 1" the server writes the number it chose and a line break to its output, so
    // "7" becomes the name ":7". False means that no number came, and the caller skips its test.
    bool start()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) return false;
        QByteArray announced;
        // Up to three tries, since a server may end without announcing a number. The line break
        // marks the number as complete.
        for (int attempt = 0; attempt < 3 && !announced.contains('\n'); ++attempt) {
            announced.clear();
            xvfb.start(QStringLiteral("Xvfb"),
                       {"-displayfd", "1", "-screen", "0", "1100x900x24", "-nolisten", "tcp"});
            if (!xvfb.waitForStarted()) return false;
            [[maybe_unused]] const bool ended = QTest::qWaitFor(
                [&] {
                    // The number may arrive in pieces, so the output is collected. A server that
                    // has ended stops the wait early instead of using up the 20 seconds.
                    announced += xvfb.readAllStandardOutput();
                    return announced.contains('\n') || xvfb.state() == QProcess::NotRunning;
                },
                20000);
            if (!announced.contains('\n')) {
                // QProcess cannot start again while its old process runs, so that one is ended
                // before the next try.
                xvfb.kill();
                xvfb.waitForFinished();
            }
        }
        bool numbered = false;
        const int n = announced.trimmed().toInt(&numbered);
        name = QStringLiteral(":%1").arg(n);
        return numbered;
    }
    // The exit code is not looked at: a failed call shows up as empty or unexpected output.
    QByteArray xdotool(const QStringList &args) const
    {
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("DISPLAY"), name);
        p.setProcessEnvironment(e);
        p.start(QStringLiteral("xdotool"), args);
        p.waitForFinished(10000);
        return p.readAllStandardOutput().trimmed();
    }
    // Polls because the window appears some time after the process starts. Takes the first id if
    // the process has several visible windows, and returns an empty one after 15 seconds.
    QByteArray windowOf(const QProcess &p) const
    {
        QByteArray id;
        [[maybe_unused]] const bool found = QTest::qWaitFor(
            [&] {
                id = xdotool({"search", "--onlyvisible", "--pid", QString::number(p.processId())})
                         .split('\n')
                         .value(0);
                return !id.isEmpty();
            },
            15000);
        return id;
    }
    ~XDisplay()
    {
        xvfb.terminate();
        xvfb.waitForFinished(5000);
    }
};

} // namespace

class tst_SingleInstance : public QObject {
    Q_OBJECT

private slots:
    // The same sequence runs for both places in which the socket can lie.
    void aSecondStartHandsOverAndKeepsEveryPosition_data()
    {
        QTest::addColumn<bool>("runtimeFolder");
        QTest::newRow("in the session's runtime folder") << true;
        QTest::newRow("without one: in the data folder") << false;
    }
    void aSecondStartHandsOverAndKeepsEveryPosition()
    {
        QFETCH(bool, runtimeFolder);
        TestEnv env;
        RuntimeDir runtime;
        Program app(runtimeFolder ? runtime.path() : QString());
        QVERIFY(TestEnv::storeStartedBefore(
            1, {PositionFiles::makeRecord(1, 2, QStringLiteral("Home"), {}, {}, {})}));
        QVERIFY(app.takeStore(env));
        QVERIFY(app.startWindow());
        QVERIFY(QFileInfo(app.socketName()).exists());
        // Masks the folder's rights down to read and enter for group and others, and expects none
        // of them to be left.
        QCOMPARE(QFileInfo(QFileInfo(app.socketName()).path()).permissions() &
                     (QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup |
                      QFileDevice::ExeGroup),
                 QFileDevice::Permissions());

        // A plain second start: the running window comes forward, this one ends.
        QString out, err;
        QCOMPARE(app.run({}, &out, &err), 0);
        QVERIFY2(out.contains(QStringLiteral("already open for ")), qPrintable(out + err));
        QVERIFY2(out.contains(QStringLiteral("brought to the front")), qPrintable(out));

        // Positions stored in the running app meanwhile, with second starts between.
        QCOMPARE(app.run({QStringLiteral("--import"),
                          gpxFile(app.home.path(), QStringLiteral("Sydney"), -33.86, 151.21)},
                         &out),
                 0);
        QVERIFY2(out.startsWith(QStringLiteral("1 position taken")), qPrintable(out));
        // A start that ran as an app of its own here would hold its own copy of the list and could
        // write it over the positions taken so far.
        QCOMPARE(app.run({}), 0);
        QCOMPARE(app.run({QStringLiteral("geo:53.35,-6.26")}, &out), 0);
        QVERIFY2(out.contains(QStringLiteral("shown: geo:53.35,-6.26")), qPrintable(out));
        QCOMPARE(app.run({QStringLiteral("--import"),
                          gpxFile(app.home.path(), QStringLiteral("Dublin"), 53.35, -6.26)},
                         &out),
                 0);
        QVERIFY(app.window.state() == QProcess::Running);

        // Newest first, as the imports put their position at the head of the list. The geo link
        // was only shown, so it adds no name.
        QCOMPARE(app.endAndReadStore(env),
                 (QStringList{QStringLiteral("Dublin"), QStringLiteral("Sydney"),
                              QStringLiteral("Home")}));
        // Ended by the system, the app leaves no socket behind.
        QVERIFY(!QFileInfo::exists(app.socketName()));

        // The next start is the app again, not a hand-over to nobody.
        QVERIFY(app.startWindow());
    }

    void theRunningWindowComesToTheFront()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is needed");
        XDisplay x;
        if (!x.start()) QSKIP("Xvfb is needed");
        TestEnv env;
        RuntimeDir runtime;
        Program a(runtime.path()), b(runtime.path());
        QVERIFY(TestEnv::storeStartedBefore(1));
        for (Program *p : {&a, &b}) {
            QVERIFY(p->takeStore(env));
            // The offscreen platform chosen in the constructor creates no X windows, so xdotool
            // would have nothing to find.
            p->env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            p->env.insert(QStringLiteral("DISPLAY"), x.name);
            QVERIFY(p->startWindow());
        }
        const QByteArray wa = x.windowOf(a.window);
        const QByteArray wb = x.windowOf(b.window);
        QVERIFY(!wa.isEmpty() && !wb.isEmpty());
        // The other app has the focus and lies over this one.
        x.xdotool({"windowfocus", "--sync", QString::fromLatin1(wb)});
        // Makes sure the focus really is with the other app. Otherwise the check after the second
        // start could pass without anything having moved.
        QCOMPARE(x.xdotool({"getwindowfocus"}), wb);

        QString out;
        QCOMPARE(a.run({}, &out), 0);
        // Polled, because the focus may change only after the second start has already ended.
        QVERIFY(QTest::qWaitFor([&] { return x.xdotool({"getwindowfocus"}) == wa; }, 10000));
        QVERIFY(
            !x.xdotool({"search", "--onlyvisible", "--pid", QString::number(a.window.processId())})
                 .isEmpty());
    }

    void twoDataFoldersRunSideBySide()
    {
        TestEnv env;
        RuntimeDir runtime; // one session, as two test phones on one desktop share it
        Program a(runtime.path()), b(runtime.path());
        QVERIFY(TestEnv::storeStartedBefore(1));
        QVERIFY(a.takeStore(env));
        QVERIFY(b.takeStore(env));
        QVERIFY(a.startWindow());
        QVERIFY(b.startWindow());
        // The folder is shared, so only the hash of the data folder's path keeps the two sockets
        // apart.
        QVERIFY(a.socketName() != b.socketName());
        QCOMPARE(
            a.run({QStringLiteral("--import"), gpxFile(a.home.path(), QStringLiteral("A"), 1, 1)}),
            0);
        QCOMPARE(
            b.run({QStringLiteral("--import"), gpxFile(b.home.path(), QStringLiteral("B"), 2, 2)}),
            0);
        // Ended and compared one after the other, because both stores pass through the same file
        // of the test environment.
        QCOMPARE(a.endAndReadStore(env), QStringList{QStringLiteral("A")});
        QCOMPARE(b.endAndReadStore(env), QStringList{QStringLiteral("B")});
    }

    void aSocketInTheOldPlaceIsNotTalkedTo()
    {
        TestEnv env;
        // Without a runtime folder the program's own socket belongs in its data folder.
        Program app{QString()};
        QVERIFY(TestEnv::storeStartedBefore(1));
        QVERIFY(app.takeStore(env));
        // Where the socket used to be: a predictable name in the shared /tmp.
        const QByteArray hash =
            QCryptographicHash::hash(app.dataFolder().toUtf8(), QCryptographicHash::Sha256)
                .toHex()
                .left(16);
        QLocalServer squatter;
        // A plain name without a folder is placed by QLocalServer in the temporary folder. For
        // user id 1000 it reads "pinvale-1000-" followed by the 16 digits.
        QVERIFY(squatter.listen(
            QStringLiteral("pinvale-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash))));
        int knocks = 0;
        connect(&squatter, &QLocalServer::newConnection, this, [&] {
            while (QLocalSocket *s = squatter.nextPendingConnection()) {
                ++knocks;
                s->write("3 positions taken, 0 skipped\n");
                s->disconnectFromServer();
            }
        });
        QString out;
        QCOMPARE(app.run({QStringLiteral("--import"),
                          gpxFile(app.home.path(), QStringLiteral("Mine"), 3, 4)},
                         &out),
                 0);
        // The listener would have answered with 3 positions, so "1 position" shows that the
        // program did the import itself.
        QVERIFY2(out.startsWith(QStringLiteral("1 position taken")), qPrintable(out));
        // run() blocks without an event loop, so a connection made meanwhile would still be
        // waiting unseen. This delivers it before the count is checked.
        QCoreApplication::processEvents();
        QCOMPARE(knocks, 0);
    }

    void aSocketOfAnotherUserIsNeverTrusted()
    {
        if (::geteuid() != 0) QSKIP("becoming another user needs root");
        TestEnv env;
        // A runtime folder that others may write to is no place for the
        // socket: another user put one there first.
        QTemporaryDir shared;
        // Open to everyone with the sticky bit, the way /tmp is. A QTemporaryDir starts out as the
        // owner's alone.
        QVERIFY(::chmod(QFile::encodeName(shared.path()).constData(), 01777) == 0);
        Program app(shared.path());
        QVERIFY(TestEnv::storeStartedBefore(1));
        QVERIFY(app.takeStore(env));
        // The umask cuts down the mode given to mkdir, so the chmod after it opens the folder
        // fully. Without that the other user could not create a socket in it.
        QVERIFY(::mkdir(QFile::encodeName(shared.path() + QStringLiteral("/Pinvale")).constData(),
                        0777) == 0);
        ::chmod(QFile::encodeName(shared.path() + QStringLiteral("/Pinvale")).constData(), 0777);
        Squatter squatter;
        // Takes exactly the name the program would work out from its environment, before the
        // program has run.
        QVERIFY(squatter.start(app.socketName()));

        QString out, err;
        QCOMPARE(app.run({QStringLiteral("--import"),
                          gpxFile(app.home.path(), QStringLiteral("Mine"), 3, 4)},
                         &out, &err),
                 0);
        QVERIFY2(out.startsWith(QStringLiteral("1 position taken")), qPrintable(out));
        QCOMPARE(squatter.knocksSoFar(), 0);

        // The window listens in its data folder instead, and a second start finds it there.
        app.env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        // With the variable gone, socketName() gives the place in the data folder. The variable is
        // put back right after, so the program itself still meets the shared folder.
        const QString ownSocket = app.socketName();
        app.env.insert(QStringLiteral("XDG_RUNTIME_DIR"), shared.path());
        app.window.setProcessEnvironment(app.env);
        // startWindow() will not do here: it pings the name in the shared folder, where the other
        // user's process would answer and count a connection.
        app.window.start(QStringLiteral(PINVALE_APP_BINARY), {});
        QVERIFY(app.window.waitForStarted());
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(ownSocket); }, 30000));
        QCOMPARE(app.run({}, &out, &err), 0);
        QVERIFY2(out.contains(QStringLiteral("brought to the front")), qPrintable(out + err));
        // Covers the window's start and the hand-over, since the earlier call has already emptied
        // the pipe.
        QCOMPARE(squatter.knocksSoFar(), 0);
    }

    void bothEndsAskTheKernelWhoIsOnTheOtherSide()
    {
        if (::geteuid() != 0) QSKIP("becoming another user needs root");
        QTemporaryDir shared;
        // The other user has to enter this folder and create a socket in it.
        QVERIFY(::chmod(QFile::encodeName(shared.path()).constData(), 0777) == 0);

        // Another user listens: a client of this user sees who it is.
        const QString theirs = shared.path() + QStringLiteral("/theirs");
        Squatter squatter;
        QVERIFY(squatter.start(theirs));
        QLocalSocket toThem;
        toThem.connectToServer(theirs);
        QVERIFY(toThem.waitForConnected(5000));
        QVERIFY(!platform::peerIsSameUser(toThem.socketDescriptor()));

        // This user listens: a client of another user is seen as such.
        QLocalServer server;
        const QString ours = shared.path() + QStringLiteral("/ours");
        // The chmod that follows is needed because connecting to a local socket takes write
        // permission on its file.
        QVERIFY(server.listen(ours));
        ::chmod(QFile::encodeName(ours).constData(), 0777);
        // The child connects once as the other user and leaves through _exit, so that it does not
        // run the cleanup of the test program it is a copy of.
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
            const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            const QByteArray path = QFile::encodeName(ours);
            std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
            ::_exit(::connect(s, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0 ? 0 : 5);
        }
        QVERIFY(server.waitForNewConnection(5000));
        QLocalSocket *fromThem = server.nextPendingConnection();
        QVERIFY(fromThem);
        QVERIFY(!platform::peerIsSameUser(fromThem->socketDescriptor()));
        int status = 0;
        ::waitpid(child, &status, 0);
        // Tells a real connection from a child that failed on the way: 3 means it could not change
        // its user, 5 that it could not connect.
        QCOMPARE(WEXITSTATUS(status), 0);

        // And this user on both ends is this user.
        QLocalSocket mine;
        mine.connectToServer(ours);
        QVERIFY(mine.waitForConnected(5000));
        QVERIFY(platform::peerIsSameUser(mine.socketDescriptor()));
        QVERIFY(server.waitForNewConnection(5000));
        // The other user's connection was already taken from the queue above, so the next one is
        // the connection just made by this user.
        QVERIFY(platform::peerIsSameUser(server.nextPendingConnection()->socketDescriptor()));
    }
};

QTEST_MAIN(tst_SingleInstance)
#include "tst_single_instance_net.moc"
