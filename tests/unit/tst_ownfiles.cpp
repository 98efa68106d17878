// The one rule for deleting a file a record names: only the app's own picture
// files in the photo and background folders go, whatever else the path names
// or however it is spelled; and the folders and files the app makes are
// private to the user.

#include "eigeneKlasse/AppVars.h"
#include "files/OwnFiles.h"
#include "support/HostileFiles.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// Checks which paths OwnFiles agrees to delete and which modes it gives to what it makes, on real
// files below the test environment's folders. Each deletion row sets up its own layout, asks for
// permission, tries the deletion and then looks at the disk, where the store and a bystander photo
// have to be unharmed. The folder rows change the process umask around the calls and afterwards
// read the modes back through the helper here.
mode_t modeOf(const QString &path)
{
    struct stat st {};
    // lstat describes the entry itself, not what a link points to. A failure yields 0, which
    // equals neither expected mode, so a missing file fails the comparison.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    // The mask keeps the setuid, setgid and sticky bits beside the nine permission bits, so a
    // stray one fails the test too.
    return st.st_mode & 07777;
}

} // namespace

class tst_OwnFiles : public QObject {
    Q_OBJECT
private slots:
    void deletesOnlyOwnPictures_data();
    void deletesOnlyOwnPictures();
    void foldersArePrivate_data();
    void foldersArePrivate();
};

// Each row: how the test lays out the folders and which path the record
// carries; whether that path's target may go. The store and every other file
// the row makes must survive unless the row says "deleted".
void tst_OwnFiles::deletesOnlyOwnPictures_data()
{
    // Each kind has to match a branch in the test slot; an unmatched one would leave both path and
    // target empty.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("deleted");

    QTest::newRow("a photo of ours") << "photo" << true;
    QTest::newRow("a photo of ours as a file URL") << "photo-url" << true;
    QTest::newRow("an own background picture") << "background" << true;
    QTest::newRow("the store") << "store" << false;
    QTest::newRow("the store as a file URL") << "store-url" << false;
    QTest::newRow("the store through ..") << "store-dotdot" << false;
    QTest::newRow("the store through a link named .jpg") << "store-link" << false;
    QTest::newRow("a kept-aside store named .jpg in the private folder") << "private-jpg" << false;
    QTest::newRow("a picture reached through a linked folder") << "linked-folder" << false;
    QTest::newRow("a picture in a subfolder of the photo folder") << "nested" << false;
    QTest::newRow("a picture elsewhere in the documents") << "documents" << false;
    QTest::newRow("an export in the photo folder") << "export" << false;
    QTest::newRow("a text named .jpg in the photo folder") << "not-a-picture" << false;
    QTest::newRow("a named pipe named .jpg") << "fifo" << false;
    QTest::newRow("a folder named .jpg") << "folder" << false;
    QTest::newRow("a web address") << "http" << false;
    QTest::newRow("the photo folder itself") << "photo-folder" << false;
}

void tst_OwnFiles::deletesOnlyOwnPictures()
{
    QFETCH(QString, kind);
    QFETCH(bool, deleted);
    TestEnv env;
    AppVars::stateForTests().positionarr.append(PositionVO());
    QVERIFY(TestEnv::storeStartedBefore(3));
    const QString store = env.storeFile();
    const QByteArray storeBytes = [&] {
        QFile f(store);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // Without this, a store that could not be read would give an empty snapshot and weaken the
    // comparison at the end.
    QVERIFY(!storeBytes.isEmpty());
    QVERIFY(OwnFiles::makePrivateFolder(OwnFiles::photoFolder()));
    QVERIFY(OwnFiles::makePrivateFolder(OwnFiles::backgroundFolder()));
    const QString photos = OwnFiles::photoFolder();
    const QString jpeg = photos + QStringLiteral("/05_03_2016__14_07_09.jpg");
    // Written for every row: in the photo rows it is the file to go, in the others a bystander
    // that has to be there at the end.
    QVERIFY(HostileFiles::write(jpeg, HostileFiles::jpeg(48, 80)));

    QString path;   // what the record names
    // The two differ where the record's spelling is not the plain path of the file at stake, as
    // with URLs, links and dot-dot.
    QString target; // the file that must go, or stay
    if (kind == "photo") {
        path = target = jpeg;
    } else if (kind == "photo-url") {
        target = jpeg;
        path = QUrl::fromLocalFile(jpeg).toString();
    } else if (kind == "background") {
        path = target = OwnFiles::backgroundFolder() + QStringLiteral("/IMG2016261479.jpg");
        QVERIFY(HostileFiles::write(target, HostileFiles::jpeg(48, 80)));
    } else if (kind == "store") {
        path = target = store;
    } else if (kind == "store-url") {
        target = store;
        path = QUrl::fromLocalFile(store).toString();
    } else if (kind == "store-dotdot") {
        target = store;
        // The text begins with the background folder, yet it leads to the store in the parent
        // folder. Comparing only the beginning of the path would take it for a file inside.
        path = OwnFiles::backgroundFolder() + QStringLiteral("/../kestmoor.json");
    } else if (kind == "store-link") {
        target = store;
        path = photos + QStringLiteral("/link.jpg");
        QVERIFY(QFile::link(store, path));
    } else if (kind == "private-jpg") {
        // A real JPEG with the right ending, so its folder is what has to rule it out.
        path = target = env.appData() + QStringLiteral("/kestmoor.json.unreadable-1.jpg");
        QVERIFY(HostileFiles::write(target, HostileFiles::jpeg(8, 8)));
    } else if (kind == "linked-folder") {
        const QString elsewhere = env.home() + QStringLiteral("/Pictures");
        QVERIFY(QDir().mkpath(elsewhere));
        target = elsewhere + QStringLiteral("/holiday.jpg");
        QVERIFY(HostileFiles::write(target, HostileFiles::jpeg(8, 8)));
        QVERIFY(QFile::link(elsewhere, photos + QStringLiteral("/Pictures")));
        // Spelled as if below the photo folder, but the file lies in the linked folder outside it.
        path = photos + QStringLiteral("/Pictures/holiday.jpg");
    } else if (kind == "nested") {
        QVERIFY(QDir().mkpath(photos + QStringLiteral("/sub")));
        path = target = photos + QStringLiteral("/sub/a.jpg");
        QVERIFY(HostileFiles::write(target, HostileFiles::jpeg(8, 8)));
    } else if (kind == "documents") {
        path = target = env.documents() + QStringLiteral("/IMG_1234.jpg");
        QVERIFY(HostileFiles::write(target, HostileFiles::jpeg(8, 8)));
    } else if (kind == "export") {
        path = target = photos + QStringLiteral("/Pinvale.csv");
        QVERIFY(HostileFiles::write(target, "\xEF\xBB\xBF"));
    } else if (kind == "not-a-picture") {
        path = target = photos + QStringLiteral("/notes.jpg");
        // Folder and ending are both right here, so the refusal has to come from the content.
        QVERIFY(HostileFiles::write(target, "my notes"));
    } else if (kind == "fifo") {
        path = target = photos + QStringLiteral("/pipe.jpg");
        // Opening a pipe for reading normally blocks until a writer appears, so a check that
        // opened the file before looking at its type could hang here.
        QVERIFY(HostileFiles::makeFifo(target));
    } else if (kind == "folder") {
        path = target = photos + QStringLiteral("/folder.jpg");
        QVERIFY(QDir().mkpath(target));
    } else if (kind == "http") {
        target = jpeg;
        // The part after the host is exactly the local path of the photo. Code that dropped scheme
        // and host would delete that photo, which is why it is the target.
        path = QStringLiteral("http://example.invalid") + jpeg;
    } else if (kind == "photo-folder") {
        path = target = photos;
    }

    QString why;
    // Asked before the deletion, while the file is still there to be judged. A reason is given
    // exactly when the answer is no.
    QCOMPARE(OwnFiles::mayDelete(path, &why), deleted);
    QCOMPARE(why.isEmpty(), deleted);
    QCOMPARE(OwnFiles::deletePicture(path), deleted);
    // exists() follows links and reports a dangling one as absent, so the link test makes a
    // leftover link count as still present.
    QCOMPARE(QFileInfo::exists(target) || QFileInfo(target).isSymLink(), !deleted);
    // The store is whole, and so is the photo unless it was the one to go.
    QFile f(store);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), storeBytes);
    if (target != jpeg) QVERIFY(QFileInfo::exists(jpeg));
}

void tst_OwnFiles::foldersArePrivate_data()
{
    QTest::addColumn<int>("umask");
    // The values are octal. A plain mkdir with mode 0777 would give 0755 under 022, 0777 under 000
    // and 0700 under 077; the expected mode is 0700 in all three rows.
    QTest::newRow("usual umask 022") << 022;
    QTest::newRow("open umask 000") << 0;
    QTest::newRow("strict umask 077") << 077;
}

void tst_OwnFiles::foldersArePrivate()
{
    QFETCH(int, umask);
    TestEnv env;
    // The umask belongs to the whole process. It is put back before the first QVERIFY, because a
    // failing one returns at once and would leave the changed value to later rows. The results are
    // therefore kept in variables until then.
    const mode_t old = ::umask(mode_t(umask));
    const QString deep = env.home() + QStringLiteral("/a/b/c");
    const bool made = OwnFiles::makePrivateFolder(deep);
    const QString file = deep + QStringLiteral("/f.jpg");
    // The file is first created under the row's umask; makePrivate then has to bring it to 0600,
    // and runs only if the write succeeded.
    const bool written = HostileFiles::write(file, "x") && OwnFiles::makePrivate(file);
    ::umask(old);
    QVERIFY(made);
    QVERIFY(written);
    // The parents made on the way have to be private too, not just the deepest folder.
    for (const QString &d : {env.home() + "/a", env.home() + "/a/b", deep})
        QCOMPARE(modeOf(d), mode_t(0700));
    QCOMPARE(modeOf(file), mode_t(0600));
}

QTEST_GUILESS_MAIN(tst_OwnFiles)
#include "tst_ownfiles.moc"
