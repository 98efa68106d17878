// The command line's file operations run as a user runs them, on the real
// program and its own data folder: a backup restores the store byte for byte
// and keeps the one it replaces, an import of the same file twice takes its
// positions once and says how many it left out, and a file of tracks only is
// named on the error output and ends with exit code 1.

#include "HardNames.h"
#include "TestEnv.h"

#include "eigeneKlasse/MySO.h"
#include "files/PositionFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace {

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A short write counts as failure too. The file is closed when `f` goes out of scope, so the bytes
// are there for the program once this returns.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The real program with its data folder in the test's home.
struct Program {
    // Starts from the inherited environment, so whatever the program needs to load stays set; the
    // constructor then replaces the folders and the display platform.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Output of the latest finished run(), with the blanks and line breaks at both ends cut off,
    // so tests can compare whole texts.
    QString out, err;
    explicit Program(const TestEnv &t)
    {
        env.insert(QStringLiteral("HOME"), t.home());
        env.insert(QStringLiteral("XDG_DATA_HOME"), t.home() + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), t.home() + QStringLiteral("/run"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The runtime folder is the user's alone, as the session gives it.
        QDir().mkpath(t.home() + QStringLiteral("/run"));
        QFile::setPermissions(t.home() + QStringLiteral("/run"), QFileDevice::ReadOwner |
                                                                     QFileDevice::WriteOwner |
                                                                     QFileDevice::ExeOwner);
    }
    // Built from the same variable the child process receives, so the tests and the program mean
    // the same file.
    QString storeFile() const
    {
        return env.value(QStringLiteral("XDG_DATA_HOME")) +
               QStringLiteral("/Pinvale/kestmoor.json");
    }
    // Blocks until the program ends, for 60 s at most. A program that does not start or finish in
    // time gives -1, which no test expects, and leaves `out` and `err` as they were.
    int run(const QStringList &args)
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(PINVALE_APP_BINARY), args);
        if (!p.waitForFinished(60000)) return -1;
        out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        err = QString::fromUtf8(p.readAllStandardError()).trimmed();
        return p.exitCode();
    }
    // Gives the program `store` as its own.
    bool storeIs(const Speicher &store) const
    {
        // MySO writes the store at the test process's own path; the finished file is then copied
        // to where the program looks for it.
        MySO so(QStringLiteral("kestmoor"));
        if (!so.speichern(store)) return false;
        QDir().mkpath(QFileInfo(storeFile()).path());
        // QFile::copy does not overwrite an existing file, so the old store has to go first.
        QFile::remove(storeFile());
        return QFile::copy(so.path(), storeFile());
    }
    // The program's store, read as the app reads it.
    Speicher stored() const
    {
        // The way back of storeIs(): the program's file replaces the test process's own store,
        // which TestEnv::stored() then reads. That own store is lost, so a test must not keep
        // anything there.
        MySO so(QStringLiteral("kestmoor"));
        QDir().mkpath(QFileInfo(so.path()).path());
        QFile::remove(so.path());
        QFile::copy(storeFile(), so.path());
        return TestEnv::stored();
    }
};

// A store with its settings filled in beside the 200 hard records, so a restore that brings back
// the positions alone is noticed. The blank in front of "1.jpg" has to survive as well.
Speicher hardStore()
{
    Speicher s;
    s.startcounter = 9;
    s.current_Language = QStringLiteral("de");
    s.notification_intervall = QStringLiteral("never");
    s.can_show_rec = false;
    s.darken = 0.25;
    s.backgroundurl = QStringLiteral("assets/bg/3.jpg");
    s.background_array_own = {QStringLiteral("/home/u/.local/share/Pinvale/own/ 1.jpg")};
    s.positionsarray = HardNames::records();
    return s;
}

} // namespace

// Each test creates TestEnv before Program, because Program takes its folders from the home of
// that environment.
class tst_FileCommands : public QObject {
    Q_OBJECT

private slots:
    void aRestoreGivesBackTheSameStore()
    {
        TestEnv env;
        Program program(env);
        const Speicher original = hardStore();
        QVERIFY(program.storeIs(original));
        // Taken before the program runs for the first time, so the restored file is measured
        // against what MySO wrote and not against the program's own output.
        const QByteArray originalBytes = readFile(program.storeFile());
        const QString backup = env.home() + QStringLiteral("/backup.json");
        QCOMPARE(program.run({QStringLiteral("--export"), backup}), 0);

        // The user goes on: another position, then other settings.
        Speicher changed = original;
        // This makes 201 positions. The message expected below says 200, so it has to count the
        // backup and not the store being replaced.
        changed.positionsarray.prepend(PositionFiles::makeRecord(
            1, 2, QStringLiteral("later"), {}, QDateTime(QDate(2027, 1, 1), QTime(1, 0)), {}));
        changed.current_Language = QStringLiteral("fr");
        changed.darken = 0.9;
        QVERIFY(program.storeIs(changed));
        // Kept for the comparison with the copy that the restore sets aside.
        const QByteArray changedBytes = readFile(program.storeFile());

        QCOMPARE(program.run({QStringLiteral("--restore"), backup}), 0);
        QVERIFY2(
            program.out.startsWith(QStringLiteral("200 positions and the settings restored from ")),
            qPrintable(program.out + program.err));
        // The bytes show that the file is identical; the next check shows that it also reads back
        // as an equal store.
        QCOMPARE(readFile(program.storeFile()), originalBytes);
        QVERIFY(program.stored() == original);

        // The store it replaced is kept beside it, as it was.
        const QStringList kept = QDir(QFileInfo(program.storeFile()).path())
                                     .entryList({QStringLiteral("kestmoor.json.before-restore-*")});
        // The end of the name differs from run to run, hence the pattern. One restore must leave
        // exactly one copy, and the program has to tell the user its name.
        QCOMPARE(kept.size(), 1);
        QVERIFY(program.out.contains(kept.first()));
        QCOMPARE(readFile(QFileInfo(program.storeFile()).path() + QLatin1Char('/') + kept.first()),
                 changedBytes);
        // The mask keeps the read rights of group and others, and nothing may remain: mode 0600
        // passes, 0644 leaves both bits and fails.
        QCOMPARE(QFile::permissions(QFileInfo(program.storeFile()).path() + QLatin1Char('/') +
                                    kept.first()) &
                     (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
    }

    void aRestoreThatCannotBeDoneChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("says");
        QTest::newRow("no backup") << "places.gpx" << QByteArray("<gpx/>") << "no backup";
        // An empty name means that no file is written; the test then passes the path of a
        // "gone.json" that does not exist.
        QTest::newRow("missing") << "" << QByteArray() << "does not exist";
        QTest::newRow("not json") << "b.json" << QByteArray("{\"speichern\": [") << "not readable";
        // The first entry has both coordinates and the second has none. One bad entry must refuse
        // the whole backup, not just be left out.
        QTest::newRow("damaged entry")
            << "b.json"
            << QByteArray("{\"speichern\": {\"positionsarray\": [{\"letztlat\": 1, \"letztlon\": "
                          "2}, {\"myname_text\": 7}]}}")
            << "damaged";
    }
    void aRestoreThatCannotBeDoneChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, says);
        TestEnv env;
        Program program(env);
        QVERIFY(program.storeIs(hardStore()));
        const QByteArray before = readFile(program.storeFile());
        const QString file = env.home() + QLatin1Char('/') + (name.isEmpty() ? "gone.json" : name);
        if (!name.isEmpty()) QVERIFY(writeFile(file, content));
        // A refusal shows in four ways: exit code 1, the reason on the error output, nothing on
        // the normal output, and a store with unchanged bytes.
        QCOMPARE(program.run({QStringLiteral("--restore"), file}), 1);
        QVERIFY2(program.err.startsWith(QStringLiteral("nothing restored: ")),
                 qPrintable(program.err));
        QVERIFY2(program.err.contains(says), qPrintable(program.err));
        QCOMPARE(program.out, QString());
        QCOMPARE(readFile(program.storeFile()), before);
    }

    void anImportTwiceTakesThePositionsOnce()
    {
        TestEnv env;
        Program program(env);
        const QString backup = env.home() + QStringLiteral("/backup.json");
        Speicher s;
        s.positionsarray = HardNames::records();
        // The file is written by PositionFiles directly, without --export, and the program has no
        // store yet, so the first import also has to create one.
        QVERIFY(writeFile(backup, PositionFiles::write(PositionFiles::Format::Json, s)));

        QCOMPARE(program.run({QStringLiteral("--import"), backup}), 0);
        QCOMPARE(program.out, QStringLiteral("200 positions taken, 0 skipped"));
        // Every text byte for byte: blanks at the ends too.
        QCOMPARE(program.stored().positionsarray, s.positionsarray);
        // The second and the third import must give the same answer. The line about stored
        // positions is missing from the first import's output, where nothing was skipped.
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(program.run({QStringLiteral("--import"), backup}), 0);
            QCOMPARE(program.out, QStringLiteral("0 positions taken, 200 skipped\n200 of them "
                                                 "already stored (same place, time and name)"));
        }
        QCOMPARE(program.stored().positionsarray.size(), 200);
    }

    void aFileOfTracksOnlySaysWhatItHolds()
    {
        TestEnv env;
        Program program(env);
        const QString file = env.home() + QStringLiteral("/hike.gpx");
        // One track with two points and no waypoint, so there is nothing in it that could be taken
        // as a position.
        QVERIFY(writeFile(file,
                          "<?xml version=\"1.0\"?><gpx version=\"1.1\" "
                          "xmlns=\"http://www.topografix.com/GPX/1/1\"><trk><name>Alpspitze"
                          "</name><trkseg><trkpt lat=\"47.4\" lon=\"11.0\"/><trkpt lat=\"47.5\" "
                          "lon=\"11.1\"/></trkseg></trk></gpx>"));
        QCOMPARE(program.run({QStringLiteral("--import"), file}), 1);
        QCOMPARE(program.out, QString());
        // Compared as a list of lines: the note on the track comes first, the totals last, and no
        // further line is allowed.
        QCOMPARE(program.err.split(QLatin1Char('\n')),
                 QStringList({QStringLiteral("track Alpspitze of 2 points not taken (tracks are "
                                             "not positions)"),
                              QStringLiteral("0 positions taken, 0 skipped")}));
        // No store was set up in this test, so an import that takes nothing must not create one
        // either.
        QVERIFY(!QFile::exists(program.storeFile()));
    }
};

// The test shows no window of its own and just starts the program as a process, so an application
// object without a GUI is enough.
QTEST_GUILESS_MAIN(tst_FileCommands)
#include "tst_filecommands.moc"
