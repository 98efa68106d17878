// The picture fetcher: the bytes of the picked or taken picture land
// unchanged in the temporary picture, a cancel leaves nothing, what is no
// picture file is refused at once, a missing camera hands over to the
// gallery, and the desktop trial takes the picture of TEST_PICTURE.

#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/Bildholer.h"
#include "platform/UiFacilities.h"
#include "support/HostileFiles.h"
#include "support/TestEnv.h"
#include "tasks/Tasks.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

namespace {
// An unreadable file and an empty one both give an empty array. Two equal results prove equal
// content only when one side is known to hold bytes.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// The tests build a TestEnv, whose fakes.media stands in for the system's picker: a test calls
// holeBild() or holeKamerabild(), reads the request from the fake's list and plays the user's
// answer with pick(), cancel() or failToStart(). The mode is set before tempPath() is asked or a
// fetcher is made, because it decides the folder of the temporary picture: appData() for Mobile,
// documents() for Web.
class tst_Bildholer : public QObject {
    Q_OBJECT
private slots:
    void galleryPictureArrivesUnchanged_data();
    void galleryPictureArrivesUnchanged();
    void cameraOrGallery();
    void cancelLeavesNothing();
    void refusesWhatIsNoPictureFile_data();
    void refusesWhatIsNoPictureFile();
    void pickerThatCannotStartSaysNothing();
    void desktopTrialTakesTheTestPicture();
    void deleteTempRemovesOnlyTheTemporaryPicture();
    void desktopGalleryCancelled();
};

// The rows are paths below the shared test data. Turning a picture upright or encoding it again
// would change its bytes, so the rows with an EXIF orientation fail if the fetcher does more than
// copy.
void tst_Bildholer::galleryPictureArrivesUnchanged_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("EXIF 6 portrait") << "images/exif-orientation/portrait-3-4_6.jpg";
    QTest::newRow("EXIF 3") << "images/exif-orientation/landscape-4-3_3.jpg";
    QTest::newRow("truncated (still copied; decoding judges it)")
        << "images/malformed/truncated-landscape-4-3_1.jpg";
}

void tst_Bildholer::galleryPictureArrivesUnchanged()
{
    QFETCH(QString, file);
    const QString data = TestEnv::sharedTestData();
    SKIP_WITHOUT_SHARED_TESTDATA();
    TestEnv env;
    AppVars::stateForTests().mode = AppMode::Mobile;
    Bildholer holer;
    QSignalSpy loaded(&holer, &Bildholer::Bild_geladen);
    holer.holeBild();
    // The request goes out inside holeBild() itself, so it is read without waiting. Comparing the
    // whole list also rules out a second request.
    QCOMPARE(env.fakes.media->requests, QStringList{QStringLiteral("gallery")});
    QVERIFY(holer.isBusy());
    env.fakes.media->pick(data + QLatin1Char('/') + file);
    // QSignalSpy::wait() counts only signals that come after it was called. Bild_geladen must
    // therefore arrive through the event loop and not from within pick().
    QVERIFY(loaded.wait(5000));
    QVERIFY(!holer.isBusy());
    const QString temp = env.appData() + QStringLiteral("/IMG_temp.jpg");
    QCOMPARE(Bildholer::tempPath(), temp);
    // The global holds the file URL as text, not the plain path that tempPath() returns.
    QCOMPARE(AppVars::img_temp_url, QUrl::fromLocalFile(temp).toString());
    QCOMPARE(bytesOf(temp), bytesOf(data + QLatin1Char('/') + file));
    // Only the read bits of group and others are kept by the mask, and both must be clear: 0600
    // passes, 0644 fails.
    QCOMPARE(QFile::permissions(temp) & (QFile::ReadGroup | QFile::ReadOther),
             QFile::Permissions());

    // A second picture replaces the first one whole.
    holer.holeBild();
    const QString other = env.home() + QStringLiteral("/other.jpg");
    QVERIFY(HostileFiles::write(other, HostileFiles::jpeg(40, 30)));
    env.fakes.media->pick(other);
    QVERIFY(loaded.wait(5000));
    // Writing over the old file without cutting it would leave the tail of a longer first picture,
    // and this comparison would then fail.
    QCOMPARE(bytesOf(temp), bytesOf(other));
}

void tst_Bildholer::cameraOrGallery()
{
    TestEnv env;
    AppVars::stateForTests().mode = AppMode::Mobile;
    Bildholer holer;
    QSignalSpy notice(&holer, &Bildholer::hinweis);
    holer.holeKamerabild();
    QCOMPARE(env.fakes.media->requests, QStringList{QStringLiteral("camera")});
    QCOMPARE(notice.count(), 0);
    // Ends the camera request. An open request blocks the next one, as cancelLeavesNothing() shows
    // for the gallery.
    env.fakes.media->cancel();

    // Without a camera the gallery stands in, and the user is told.
    env.fakes.media->camera = false;
    holer.holeKamerabild();
    // The list still holds the earlier "camera", so only its last entry tells what the second call
    // asked for.
    QCOMPARE(env.fakes.media->requests.last(), QStringLiteral("gallery"));
    QCOMPARE(notice.count(), 1);
    QVERIFY(notice.first().first().toString().contains(QLatin1String("camera")));
}

void tst_Bildholer::cancelLeavesNothing()
{
    TestEnv env;
    AppVars::stateForTests().mode = AppMode::Mobile;
    Bildholer holer;
    QSignalSpy loaded(&holer, &Bildholer::Bild_geladen);
    QSignalSpy cancelled(&holer, &Bildholer::abgebrochen);
    holer.holeBild();
    // A request while one is open is not a second request.
    holer.holeBild();
    QCOMPARE(env.fakes.media->requests.size(), 1);
    env.fakes.media->cancel();
    // Read without waiting: abgebrochen is emitted while cancel() runs.
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(!holer.isBusy());
    // The fetcher no longer listens: a late answer of the picker is nobody's.
    env.fakes.media->pick(env.home());
    // A copy started by the late answer would get time to finish here; without this the zero below
    // could simply be read too early.
    Tasks::waitForIdle();
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(!QFile::exists(Bildholer::tempPath()));
}

void tst_Bildholer::refusesWhatIsNoPictureFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << "fifo";
    QTest::newRow("folder") << "folder";
    // Needs no preparation in the test: the path is handed over without a file ever being made
    // there.
    QTest::newRow("missing") << "missing";
    QTest::newRow("not a file URL") << "http";
}

void tst_Bildholer::refusesWhatIsNoPictureFile()
{
    QFETCH(QString, kind);
    TestEnv env;
    AppVars::stateForTests().mode = AppMode::Mobile;
    // The name ends in .jpg for every kind, the web address included, so the refusal cannot come
    // from the file name.
    QString path = env.home() + QStringLiteral("/picked.jpg");
    if (kind == QLatin1String("fifo")) QVERIFY(HostileFiles::makeFifo(path));
    if (kind == QLatin1String("folder")) QVERIFY(QDir().mkpath(path));
    if (kind == QLatin1String("http")) path = QStringLiteral("http://example.org/a.jpg");
    Bildholer holer;
    QSignalSpy failed(&holer, &Bildholer::Bildfehler);
    QSignalSpy loaded(&holer, &Bildholer::Bild_geladen);
    holer.holeBild();
    env.fakes.media->pick(path);
    // At once: a pipe nobody writes to must not hold the fetcher.
    QVERIFY(failed.wait(2000));
    QCOMPARE(loaded.count(), 0);
    QVERIFY(!holer.isBusy());
    QVERIFY(!QFile::exists(Bildholer::tempPath()));
}

void tst_Bildholer::pickerThatCannotStartSaysNothing()
{
    TestEnv env;
    AppVars::stateForTests().mode = AppMode::Mobile;
    Bildholer holer;
    QSignalSpy loaded(&holer, &Bildholer::Bild_geladen);
    QSignalSpy cancelled(&holer, &Bildholer::abgebrochen);
    QSignalSpy failed(&holer, &Bildholer::Bildfehler);
    holer.holeBild();
    env.fakes.media->failToStart();
    Tasks::waitForIdle();
    // Counts are never negative, so a sum of zero means that none of the three signals came.
    QCOMPARE(loaded.count() + cancelled.count() + failed.count(), 0);
    QVERIFY(!holer.isBusy());
}

void tst_Bildholer::desktopTrialTakesTheTestPicture()
{
    TestEnv env;
    AppVars::stateForTests().mode = AppMode::Web;
    const QString temp = env.documents() + QStringLiteral("/IMG_temp.jpg");
    QCOMPARE(Bildholer::tempPath(), temp);
    {
        // The default: a built-in background.
        Bildholer holer;
        QSignalSpy loaded(&holer, &Bildholer::Bild_geladen);
        holer.holeKamerabild();
        QVERIFY(loaded.wait(5000));
        // Not even the camera call reaches the picker in this mode.
        QVERIFY(env.fakes.media->requests.isEmpty());
        QCOMPARE(bytesOf(temp), bytesOf(QStringLiteral(":/assets/bg/0.jpg")));
        // Guards the comparison above, which two unreadable files would pass as well.
        QVERIFY(!bytesOf(temp).isEmpty());
    }
    {
        const QString mine = env.home() + QStringLiteral("/mine.jpg");
        QVERIFY(HostileFiles::write(mine, HostileFiles::jpeg(64, 48)));
        // Set before the second fetcher is made, so the test does not depend on whether the
        // variable is read on construction or on request.
        env.set("TEST_PICTURE", mine.toUtf8());
        Bildholer holer;
        QSignalSpy loaded(&holer, &Bildholer::Bild_geladen);
        holer.holeBild();
        QVERIFY(loaded.wait(5000));
        QCOMPARE(bytesOf(temp), bytesOf(mine));
    }
}

void tst_Bildholer::deleteTempRemovesOnlyTheTemporaryPicture()
{
    TestEnv env;
    AppVars::stateForTests().mode = AppMode::Mobile;
    const QString temp = Bildholer::tempPath();
    // The neighbour's name begins with the whole name of the temporary picture, so a deletion by
    // prefix or by a pattern such as IMG_temp.jpg* would take it too.
    const QString neighbour = env.appData() + QStringLiteral("/IMG_temp.jpg.keep");
    QVERIFY(HostileFiles::write(temp, HostileFiles::jpeg(8, 8)));
    QVERIFY(HostileFiles::write(neighbour, "keep"));
    Bildholer::deleteTemp();
    // Tried repeatedly, because the file may go only after deleteTemp() has returned.
    QTRY_VERIFY(!QFile::exists(temp));
    QVERIFY(QFile::exists(neighbour));
    Bildholer::deleteTemp(); // nothing there: nothing happens
    Tasks::waitForIdle();
    QVERIFY(QFile::exists(neighbour));
}

void tst_Bildholer::desktopGalleryCancelled()
{
    // The desktop's own picker: a file dialog that a cancel closes as cancelled().
    TestEnv env;
    auto picker = platform::createMediaPicker();
    QSignalSpy cancelled(picker.get(), &platform::MediaPicker::cancelled);
    QSignalSpy picked(picker.get(), &platform::MediaPicker::picked);
    picker->browseImage();
    QFileDialog *dialog = nullptr;
    // The macro runs the lambda again and again until it finds a visible file dialog; null counts
    // as not yet. The found pointer stays in `dialog` for the steps below.
    QTRY_VERIFY((dialog = [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QFileDialog *>(w); d && d->isVisible()) return d;
        // The cast gives both returns the same type, which a lambda without a declared return type
        // requires.
        return static_cast<QFileDialog *>(nullptr);
    }()));
    QVERIFY(dialog->nameFilters().join(QLatin1Char(' ')).contains(QLatin1String("*.jpg")));
    dialog->reject();
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(picked.count(), 0);
}

QTEST_MAIN(tst_Bildholer)
#include "tst_bildholer.moc"
