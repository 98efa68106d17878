// The stored photo's name, its JPEG encoding, a name that is taken, a folder
// that cannot take it; and the check that tells a JPEG cut short.

#include "eigeneKlasse/ServerAbfrage.h"
#include "pictures/JpegCheck.h"
#include "pictures/PhotoFile.h"
#include "support/HostileFiles.h"
#include "support/TestEnv.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTest>
#include <QtEndian>

namespace {
// A file that cannot be opened gives empty bytes, so comparing with non-empty content fails for a
// missing file too.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// `jpeg` with the size fields of its frame header rewritten.
QByteArray claimingSize(QByteArray jpeg, quint16 width, quint16 height)
{
    // The last byte written is at i + 8, which the loop condition keeps inside the data.
    for (int i = 0; i + 8 < jpeg.size(); ++i) {
        const quint8 a = quint8(jpeg[i]), m = quint8(jpeg[i + 1]);
        // C0 starts a baseline frame and C2 a progressive one. After the marker come two bytes of
        // length and one of precision, so the height is at i + 5 and the width at i + 7. Only the
        // first match is rewritten; without one the copy is returned unchanged.
        if (a == 0xFF && (m == 0xC0 || m == 0xC2)) {
            qToBigEndian(height, jpeg.data() + i + 5);
            qToBigEndian(width, jpeg.data() + i + 7);
            break;
        }
    }
    return jpeg;
}

// A real JPEG of one grey, as small as the encoder makes it.
QByteArray plainJpeg(int width, int height, int quality, bool progressive)
{
    QImage img(width, height, QImage::Format_RGB32);
    // Mid grey is the zero level of JPEG samples, so every block of the flat picture compresses to
    // next to nothing.
    img.fill(QColor(128, 128, 128));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    // Progressive output has a C2 frame and several scans, which takes JpegCheck along another
    // path than a baseline file.
    writer.setProgressiveScanWrite(progressive);
    writer.write(img);
    return buffer.data();
}
} // namespace

class tst_PhotoFile : public QObject {
    Q_OBJECT
private slots:
    void nameFromTheMomentOfStoring();
    void encodesAsJpegOfTheSize();
    void aTakenNameGetsASuffix();
    void aFolderThatCannotBeMadeSaysWhy();
    void tellsAJpegCutShort_data();
    void tellsAJpegCutShort();
    void aPictureThatEndsEarlyIsNoBackground();
    void sharedJpegs_data();
    void sharedJpegs();
};

// The name is day, month, year, then hour, minute, second, each padded with zeros: 5 March 2016,
// 14:07:09 gives 05_03_2016__14_07_09.jpg.
void tst_PhotoFile::nameFromTheMomentOfStoring()
{
    const QDateTime when(QDate(2016, 3, 5), QTime(14, 7, 9));
    QCOMPARE(PhotoFile::baseName(when), QStringLiteral("05_03_2016__14_07_09.jpg"));
    QCOMPARE(PhotoFile::baseName(QDateTime(QDate(2025, 12, 31), QTime(0, 0, 0))),
             QStringLiteral("31_12_2025__00_00_00.jpg"));
}

void tst_PhotoFile::encodesAsJpegOfTheSize()
{
    QImage canvas(480, 800, QImage::Format_RGB32);
    canvas.fill(QColor(200, 40, 40));
    const QByteArray jpeg = PhotoFile::encode(canvas);
    QVERIFY(jpeg.startsWith("\xFF\xD8\xFF"));
    QVERIFY(JpegCheck::isComplete(jpeg));
    const QImage back = QImage::fromData(jpeg, "JPEG");
    QCOMPARE(back.size(), QSize(480, 800));
    // JPEG is lossy, so the red of 200 may come back slightly off; less than 8 is accepted.
    QVERIFY(qAbs(qRed(back.pixel(240, 400)) - 200) < 8);
}

void tst_PhotoFile::aTakenNameGetsASuffix()
{
    TestEnv env;
    const QString folder = env.documents() + QStringLiteral("/Pinvale");
    // The two pictures differ in size and colour, so their bytes differ and an overwritten first
    // photo would be noticed.
    QImage a(480, 800, QImage::Format_RGB32), b(800, 480, QImage::Format_RGB32);
    a.fill(Qt::red);
    b.fill(Qt::blue);
    const QByteArray first = PhotoFile::encode(a), second = PhotoFile::encode(b);
    const QString name = QStringLiteral("05_03_2016__14_07_09.jpg");
    QString error;
    const QString p1 = PhotoFile::write(first, folder, name, &error);
    QCOMPARE(p1, folder + QLatin1Char('/') + name);
    const QString p2 = PhotoFile::write(second, folder, name, &error);
    QCOMPARE(p2, folder + QStringLiteral("/05_03_2016__14_07_09-1.jpg"));
    // The number goes before the extension and counts on until a name is free: the plain name,
    // then -1, then -2.
    const QString p3 = PhotoFile::write(second, folder, name, &error);
    QCOMPARE(p3, folder + QStringLiteral("/05_03_2016__14_07_09-2.jpg"));
    // The earlier photo is whole.
    QCOMPARE(bytesOf(p1), first);
    QCOMPARE(bytesOf(p2), second);
    // The mask keeps only the read bits of group and others; both must be off, as photos are
    // private to their owner.
    QCOMPARE(QFile::permissions(p1) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    // A link in the name's place is not written through.
    const QString target = env.home() + QStringLiteral("/target.jpg");
    // The target exists and has content, so a write that followed the link would replace "keep".
    // The link counts as a taken name, which gives the new photo the suffix -1.
    QVERIFY(HostileFiles::write(target, "keep"));
    QVERIFY(QFile::link(target, folder + QStringLiteral("/01_01_2020__00_00_00.jpg")));
    const QString p4 = PhotoFile::write(first, folder, QStringLiteral("01_01_2020__00_00_00.jpg"));
    QCOMPARE(p4, folder + QStringLiteral("/01_01_2020__00_00_00-1.jpg"));
    QCOMPARE(bytesOf(target), QByteArray("keep"));
}

void tst_PhotoFile::aFolderThatCannotBeMadeSaysWhy()
{
    TestEnv env;
    const QString folder = env.documents() + QStringLiteral("/Pinvale");
    // A plain file already bears the folder's name, so the folder cannot be created. The write
    // must return an empty path, fill in the error and leave that file as it was.
    QVERIFY(HostileFiles::write(folder, "a file in the folder's place"));
    QImage a(480, 800, QImage::Format_RGB32);
    a.fill(Qt::red);
    QString error;
    QVERIFY(
        PhotoFile::write(PhotoFile::encode(a), folder, QStringLiteral("x.jpg"), &error).isEmpty());
    QVERIFY(!error.isEmpty());
    QCOMPARE(PhotoFile::writeFailedText(error),
             QStringLiteral("The file could not be written: ") + error);
    QCOMPARE(bytesOf(folder), QByteArray("a file in the folder's place"));
    // Nothing to write is a failure too, never an empty photo.
    QVERIFY(PhotoFile::write({}, env.documents(), QStringLiteral("y.jpg"), &error).isEmpty());
    QVERIFY(!QFile::exists(env.documents() + QStringLiteral("/y.jpg")));
}

void tst_PhotoFile::tellsAJpegCutShort_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("complete");
    const QByteArray whole = HostileFiles::jpeg(64, 48);
    QTest::newRow("whole") << whole << true;
    QTest::newRow("with bytes after the end (a camera's appendix)")
        << whole + QByteArray(5000, 'x') << true;
    QTest::newRow("cut in the scan") << whole.left(whole.size() - 20) << false;
    // The end marker is FF D9; without the last byte a lone FF remains, which does not count as an
    // end.
    QTest::newRow("without its last byte") << whole.chopped(1) << false;
    QTest::newRow("cut in the header") << whole.left(30) << false;
    QTest::newRow("only the start marker") << QByteArray("\xFF\xD8", 2) << false;
    QTest::newRow("not a JPEG") << QByteArray("GIF89a....") << false;
    QTest::newRow("empty") << QByteArray() << false;
    // The length field says 65535, but the data stops right behind it.
    QTest::newRow("segment length past the end")
        << QByteArray("\xFF\xD8\xFF\xE0\xFF\xFF", 6) << false;
    // A segment's length includes its own two bytes, so 1 is impossible, and the end marker that
    // follows must not rescue the file. The byte count is passed because the NUL would otherwise
    // end the text.
    QTest::newRow("segment length below two")
        << QByteArray("\xFF\xD8\xFF\xE0\x00\x01\xFF\xD9", 8) << false;
    // A whole small file whose frame header claims 7000 x 7000: it reaches its
    // end marker, but its scan holds a bit for a few of the 765,625 blocks.
    QTest::newRow("a small file claiming 7000 x 7000") << claimingSize(whole, 7000, 7000) << false;
    // 64 x 48 is 48 blocks of 8 x 8, and 64 x 112 is 112. This modest excess still passes, since
    // the check rejects only sizes the scan could not possibly hold.
    QTest::newRow("a small file claiming a little more")
        << claimingSize(whole, 64, 64 + 48) << true;
    // Real pictures that compress as far as a JPEG can stay whole.
    QTest::newRow("a plain grey 2000 x 2000 at quality 1")
        << plainJpeg(2000, 2000, 1, false) << true;
    QTest::newRow("a plain grey 2000 x 2000, progressive")
        << plainJpeg(2000, 2000, 1, true) << true;
    // Four times each side. The scan codes 63 x 63 = 3969 blocks, the header claims 62,500, and a
    // flat picture has no spare bytes to cover the difference.
    QTest::newRow("a plain picture claiming 16 times its size")
        << claimingSize(plainJpeg(500, 500, 1, false), 2000, 2000) << false;
}

// The same oversized claim must also stop a picture from being accepted by ServerAbfrage, and the
// caller must be told why.
void tst_PhotoFile::aPictureThatEndsEarlyIsNoBackground()
{
    const QByteArray whole = HostileFiles::jpeg(64, 48);
    QVERIFY(ServerAbfrage::decodesAsPicture(whole));
    QString why;
    QVERIFY(!ServerAbfrage::decodesAsPicture(claimingSize(whole, 7000, 7000), &why));
    QVERIFY(!why.isEmpty());
}

void tst_PhotoFile::tellsAJpegCutShort()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, complete);
    QCOMPARE(JpegCheck::isComplete(bytes), complete);
}

// Paths are relative to the images folder of the shared test data. The two rotated photos are
// whole; the third is cut short.
void tst_PhotoFile::sharedJpegs_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("complete");
    QTest::newRow("EXIF 6") << "exif-orientation/portrait-3-4_6.jpg" << true;
    QTest::newRow("EXIF 8") << "exif-orientation/landscape-4-3_8.jpg" << true;
    QTest::newRow("truncated") << "malformed/truncated-landscape-4-3_1.jpg" << false;
}

void tst_PhotoFile::sharedJpegs()
{
    QFETCH(QString, file);
    QFETCH(bool, complete);
    const QString data = TestEnv::sharedTestData();
    SKIP_WITHOUT_SHARED_TESTDATA();
    const QString path = data + QStringLiteral("/images/") + file;
    // The same file is judged twice, from bytes in memory and by its path, and both ways must
    // agree.
    QCOMPARE(JpegCheck::isComplete(bytesOf(path)), complete);
    QString why;
    QCOMPARE(JpegCheck::fileIsComplete(path, &why), complete);
    // The reason is empty exactly when the file is complete.
    QCOMPARE(why.isEmpty(), complete);
}

// QImage and the JPEG reader and writer work without a QGuiApplication, so these tests need no
// display either.
QTEST_GUILESS_MAIN(tst_PhotoFile)
#include "tst_photofile.moc"
