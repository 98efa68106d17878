// Reading a picture whose path came from outside: only regular files are
// opened, the header decides the format and is checked against the pixel cap
// before any decoding, and the asynchronous read decodes away from the UI
// thread and answers on it.

#include "pictures/PictureFile.h"
#include "support/HostileFiles.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QUrl>

// Calls PictureFile without a Picture around it: probe and read answer at once with a Result,
// readAsync answers through a callback tied to a context object. The first two tests cover refusal
// and the decoded size, the last two cover threads and the life of the asker.
class tst_PictureFile : public QObject {
    Q_OBJECT
private slots:
    void refusesWhatIsNoPicture_data();
    void refusesWhatIsNoPicture();
    void decodesAtTheNeededSize_data();
    void decodesAtTheNeededSize();
    void decodesOffTheUiThread();
    void answersNobodyWhenTheAskerIsGone();
};

void tst_PictureFile::refusesWhatIsNoPicture_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("device") << "device";
    QTest::newRow("missing file") << "missing";
    QTest::newRow("text named .jpg") << "text";
    QTest::newRow("empty file") << "empty";
    // 900 million pixels still fit a signed 32-bit count, but would need 3.6 GB at 4 bytes each,
    // so the cap itself must refuse them.
    QTest::newRow("PNG claiming 30000 x 30000") << "png-30000";
    // 3.6 billion pixels exceed a signed 32-bit int: the product would wrap to -694967296 and slip
    // under a cap computed in int.
    QTest::newRow("PNG claiming 60000 x 60000") << "png-60000";
    // Here a single side exceeds the signed range, although the height is 1.
    QTest::newRow("PNG claiming 4e9 x 1") << "png-wide";
    // The largest size the 16-bit fields of a JPEG can hold. In 32 bits the product would wrap to
    // -131071.
    QTest::newRow("JPEG claiming 65535 x 65535") << "jpeg-65535";
    // Zero pixels pass any upper limit, so an empty size needs a check of its own.
    QTest::newRow("JPEG claiming 0 x 0") << "jpeg-0";
    QTest::newRow("truncated JPEG") << "truncated";
    QTest::newRow("a web address") << "http";
}

void tst_PictureFile::refusesWhatIsNoPicture()
{
    QFETCH(QString, kind);
    TestEnv env;
    QString path = env.home() + QStringLiteral("/picture.jpg");
    // "missing" has no branch below: the path is simply never created.
    if (kind == "fifo") {
        QVERIFY(HostileFiles::makeFifo(path));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "device") {
        path = QStringLiteral("/dev/zero");
    } else if (kind == "text") {
        QVERIFY(HostileFiles::write(path, "not a picture at all"));
    } else if (kind == "empty") {
        QVERIFY(HostileFiles::write(path, {}));
    } else if (kind == "png-30000") {
        QVERIFY(HostileFiles::write(path, HostileFiles::pngClaiming(30000, 30000)));
    } else if (kind == "png-60000") {
        QVERIFY(HostileFiles::write(path, HostileFiles::pngClaiming(60000, 60000)));
    } else if (kind == "png-wide") {
        QVERIFY(HostileFiles::write(path, HostileFiles::pngClaiming(4000000000u, 1)));
    } else if (kind == "jpeg-65535") {
        QVERIFY(HostileFiles::write(path, HostileFiles::jpegClaiming(65535, 65535)));
    } else if (kind == "jpeg-0") {
        QVERIFY(HostileFiles::write(path, HostileFiles::jpegClaiming(0, 0)));
    } else if (kind == "truncated") {
        // The first 300 bytes of a real JPEG, so the file starts correctly and then ends early.
        QVERIFY(HostileFiles::write(path, HostileFiles::jpeg(400, 300).left(300)));
    } else if (kind == "http") {
        path = QStringLiteral("http://127.0.0.1:9/picture.jpg");
    }
    // The timer covers both probe and read, so neither may block or start a huge decode.
    QElapsedTimer t;
    t.start();
    const PictureFile::Result probed = PictureFile::probe(path);
    const PictureFile::Result r = PictureFile::read(path, QSize(480, 800));
    QVERIFY2(!r.ok(), qPrintable(kind));
    // A refusal has to carry a reason, not just fail.
    QVERIFY(!r.error.isEmpty());
    QVERIFY(!probed.ok());
    // Refused at the header: no decoding was attempted (a crafted header
    // once cost seconds per read). A generous bound, not a benchmark.
    QVERIFY2(t.elapsed() < 2000, qPrintable(QString::number(t.elapsed())));
}

void tst_PictureFile::decodesAtTheNeededSize_data()
{
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<QSize>("cover");
    QTest::addColumn<QSize>("decoded");
    // The picture must cover the box, so the larger of 50/4000 and 50/3000 decides. That is 1/60,
    // and 4000/60 = 66.7 rounds to 67, with a height of 50.
    QTest::newRow("camera picture for a thumbnail")
        << QSize(4000, 3000) << QSize(50, 50) << QSize(67, 50);
    // A default QSize is invalid and stands for "no size asked".
    QTest::newRow("full size when no size is asked")
        << QSize(640, 480) << QSize() << QSize(640, 480);
    // Covering 480 x 800 would take a factor of 10 (800/80), so the stored size is kept instead.
    QTest::newRow("never larger than stored")
        << QSize(100, 80) << QSize(480, 800) << QSize(100, 80);
}

void tst_PictureFile::decodesAtTheNeededSize()
{
    QFETCH(QSize, stored);
    QFETCH(QSize, cover);
    QFETCH(QSize, decoded);
    TestEnv env;
    // The double extension must not matter: the content is a JPEG.
    const QString path = env.home() + QStringLiteral("/camera.png.jpg");
    QVERIFY(HostileFiles::write(path, HostileFiles::jpeg(stored.width(), stored.height())));
    // The path is passed as a file URL here, while other tests pass a plain path; read has to
    // accept both.
    const PictureFile::Result r = PictureFile::read(QUrl::fromLocalFile(path).toString(), cover);
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(r.fullSize, stored);
    QCOMPARE(r.image.size(), decoded);
}

void tst_PictureFile::decodesOffTheUiThread()
{
    TestEnv env;
    const QString path = env.home() + QStringLiteral("/big.jpg");
    QVERIFY(HostileFiles::write(path, HostileFiles::jpeg(3000, 2000)));
    // The callback belongs to this object, which lives in the test's thread and must outlive the
    // answers awaited below.
    QObject context;
    bool answered = false;
    QThread *answeredOn = nullptr;
    QSize size;
    // The lambda writes to locals by reference, so the test waits for the answer before it looks
    // at them.
    PictureFile::readAsync(path, QSize(480, 800), &context, [&](const PictureFile::Result &r) {
        answered = true;
        answeredOn = QThread::currentThread();
        size = r.fullSize;
    });
    // The call returns before the picture is decoded; the answer comes
    // through the event loop, on the asking object's thread.
    QVERIFY(!answered);
    // Waiting runs the event loop, without which the answer could not be delivered.
    QTRY_VERIFY(answered);
    QCOMPARE(answeredOn, QThread::currentThread());
    QCOMPARE(size, QSize(3000, 2000));

    // A named pipe, which once froze the app for good, answers with an error.
    const QString fifo = env.home() + QStringLiteral("/pipe.jpg");
    QVERIFY(HostileFiles::makeFifo(fifo));
    QString error;
    // Reset before the second call, or the wait below would succeed at once on the first answer.
    answered = false;
    PictureFile::readAsync(fifo, QSize(50, 50), &context, [&](const PictureFile::Result &r) {
        answered = true;
        error = r.error;
    });
    QTRY_VERIFY(answered);
    QVERIFY(!error.isEmpty());
}

void tst_PictureFile::answersNobodyWhenTheAskerIsGone()
{
    TestEnv env;
    const QString path = env.home() + QStringLiteral("/a.jpg");
    QVERIFY(HostileFiles::write(path, HostileFiles::jpeg(800, 600)));
    // Declared outside the block, because the callback would write to it after the context is
    // gone.
    bool answered = false;
    {
        // Destroyed at the end of the block, possibly while the file is still being read.
        QObject context;
        PictureFile::readAsync(path, {}, &context,
                               [&](const PictureFile::Result &) { answered = true; });
    }
    // Without this wait the check below could pass merely because the reading had not finished
    // yet.
    PictureFile::waitForAll();
    // The reading has ended; its answer, had it been sent, is delivered now.
    QCoreApplication::processEvents();
    QVERIFY(!answered);
}

// The guiless main creates a QCoreApplication: an event loop for the answers, but no screen.
QTEST_GUILESS_MAIN(tst_PictureFile)
#include "tst_picturefile.moc"
