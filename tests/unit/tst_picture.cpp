// Picture: asset paths, SVG icons, raster files with EXIF orientation,
// decoding at the shown size, fallback pictures.

#include "Items/Assets.h"
#include "display/Picture.h"
#include "support/HostileFiles.h"
#include "support/ManualClock.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {

// The picture drawn at natural size on a white canvas of its own size.
QImage drawn(Picture &p)
{
    // The canvas takes the natural size rounded to whole pixels. An empty size would give a null
    // image, on which nothing can be painted.
    QImage img(p.naturalSize().toSize(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Without the fill, transparent parts of a picture would
    // show leftover memory and two drawings could not be compared.
    img.fill(Qt::white);
    QPainter painter(&img);
    // The item is painted directly, without a scene or view, so there is no style option or widget
    // to pass.
    p.paint(&painter, nullptr, nullptr);
    return img;
}

// Mean absolute difference per channel, 0..255.
double difference(const QImage &a, const QImage &b)
{
    // Different sizes count as the largest possible difference. This also keeps the reads from b
    // below inside its bounds.
    if (a.size() != b.size()) return 255;
    // One pixel can add 3 x 255 = 765, so a 32-bit sum could overflow from about 2.8 million
    // pixels on.
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    // Two pixels with a single channel 30 apart give 30 / (3 x 2) = 5. Two empty images give 0/0,
    // a NaN, which fails a "less than" check instead of passing it.
    return double(sum) / (3.0 * a.width() * a.height());
}

QString shared(const QString &rel)
{
    // Without a shared data folder the result is a null string, so tests call
    // SKIP_WITHOUT_SHARED_TESTDATA before they build a path here.
    const QString root = TestEnv::sharedTestData();
    return root.isEmpty() ? QString() : root + QLatin1Char('/') + rel;
}

} // namespace

// Drives Picture from the outside. Each test makes its own pictures, so no state passes between
// tests. A slot ending in _data fills the table for the slot of the same name, which QTest then
// runs once per row.
class tst_Picture : public QObject {
    Q_OBJECT
private slots:
    void assetPathMapsAppAssets_data();
    void assetPathMapsAppAssets();
    void everyAssetLoads();
    void exifOrientationIsApplied_data();
    void exifOrientationIsApplied();
    void largeJpegDecodesSmall();
    void brokenSourceShowsFallback_data();
    void brokenSourceShowsFallback();
    void boxModes();
    void outsideFilesAreReadSafely_data();
    void outsideFilesAreReadSafely();
};

void tst_Picture::assetPathMapsAppAssets_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("built-in background") << "assets/bg/0.jpg"
                                         << ":/assets/bg/0.jpg";
    QTest::newRow("icon") << "assets/icons/OK.svg"
                          << ":/assets/icons/OK.svg";
    // A path that already names the resource must not get a second prefix.
    QTest::newRow("resource") << ":/assets/bg/1.jpg"
                              << ":/assets/bg/1.jpg";
    QTest::newRow("own file") << "/home/u/Pinvale/bg_1.jpg"
                              << "/home/u/Pinvale/bg_1.jpg";
    // "myassets/" contains "assets/" but does not start with it, so a match anywhere in the path
    // would wrongly turn this file into a resource.
    QTest::newRow("relative, not an asset") << "myassets/x.jpg"
                                            << "myassets/x.jpg";
}

void tst_Picture::assetPathMapsAppAssets()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(Picture::assetPath(path), expected);
}

void tst_Picture::everyAssetLoads()
{
    TestEnv env;
    for (const QString &a : Assets::all()) {
        // A fresh Picture for each asset, so a failed load cannot be hidden by the size of the one
        // before.
        Picture p;
        QVERIFY2(p.load(a), qPrintable(a));
        QVERIFY2(!p.naturalSize().isEmpty(), qPrintable(a));
    }
    // The built-in backgrounds are numbered 0 to 4. They must measure 480 x 800, the box that
    // other tests here stretch them to.
    for (int i = 0; i < 5; ++i) {
        Picture p;
        QVERIFY(p.load(QStringLiteral("assets/bg/%1.jpg").arg(i)));
        QCOMPARE(p.naturalSize(), QSizeF(480, 800));
    }
}

void tst_Picture::exifOrientationIsApplied_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSizeF>("shownSize");
    // EXIF defines orientations 1 to 8; 0 is not among them and must still give an upright
    // picture. Values 5 to 8 swap width and height, so the one expected size checks that swap too.
    for (int n = 0; n <= 8; ++n)
        QTest::addRow("landscape %d", n)
            << QStringLiteral("images/exif-orientation/landscape-4-3_%1.jpg").arg(n)
            << QSizeF(320, 240);
}

void tst_Picture::exifOrientationIsApplied()
{
    QFETCH(QString, file);
    QFETCH(QSizeF, shownSize);
    TestEnv env;
    SKIP_WITHOUT_SHARED_TESTDATA();
    // Orientation 1 means "stored upright", which makes this file the reference for the others.
    Picture upright(shared(QStringLiteral("images/exif-orientation/landscape-4-3_1.jpg")));
    Picture p(shared(file));
    QVERIFY(p.isLoaded());
    QCOMPARE(p.naturalSize(), shownSize);
    // Turned upright, every file shows the same picture (only the digit in the
    // corner differs: about 1 of 255); left as stored, the mirrored or rotated
    // ones differ by 8 to 11.
    const double d = difference(drawn(p), drawn(upright));
    QVERIFY2(d < 4, qPrintable(QString::number(d)));
}

void tst_Picture::largeJpegDecodesSmall()
{
    TestEnv env;
    // A camera-sized JPEG of our own.
    QImage big(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&big);
    QLinearGradient g(0, 0, 4000, 3000);
    g.setColorAt(0, Qt::darkBlue);
    g.setColorAt(1, Qt::yellow);
    painter.fillRect(big.rect(), g);
    // The painter is still in scope, so it has to be ended before the image is saved.
    painter.end();
    const QString file = env.documents() + QStringLiteral("/big.jpg");
    QVERIFY(big.save(file, "JPEG", 85));

    Picture p;
    // The box is set before loading, so that load already knows how small the decoded picture may
    // be.
    p.setSize(50, 50, Picture::Scale::Stretch);
    QVERIFY(p.load(file));
    // The natural size stays that of the stored file, however small the decoded copy is. Stretch
    // ignores the proportions, so 4:3 fills the square box.
    QCOMPARE(p.naturalSize(), QSizeF(4000, 3000));
    QCOMPARE(p.pictureRect(), QRectF(0, 0, 50, 50));
    // The limit is a tenth of each side. Merely reducing to an eighth would give 500 x 375 and
    // fail.
    QVERIFY2(
        p.decodedSize().width() <= 400 && p.decodedSize().height() <= 300,
        qPrintable(
            QStringLiteral("%1x%2").arg(p.decodedSize().width()).arg(p.decodedSize().height())));
    // The lower bound: fewer than 50 rows would have to be enlarged to fill the box.
    QVERIFY(p.decodedSize().height() >= 50);
}

void tst_Picture::brokenSourceShowsFallback_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("needsShared");
    QTest::newRow("missing file") << "/nonexistent/picture.jpg" << false;
    QTest::newRow("missing asset") << "assets/bg/9.jpg" << false;
    // TEXTFILE is a marker, not a path. The test replaces it, because the folder for the file is
    // known only once TestEnv exists.
    QTest::newRow("not a picture") << "TEXTFILE" << false;
    // Without the start-of-scan marker a JPEG has no image data to decode, even if its header can
    // be read.
    QTest::newRow("JPEG without SOS") << "images/malformed/missing-sos.jpg" << true;
}

void tst_Picture::brokenSourceShowsFallback()
{
    QFETCH(QString, source);
    QFETCH(bool, needsShared);
    TestEnv env;
    if (source == QLatin1String("TEXTFILE")) {
        source = env.documents() + QStringLiteral("/notes.jpg");
        // f closes at the end of this block, so the text is on disk before load reads it.
        QFile f(source);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("this is not a picture\n");
    } else if (needsShared) {
        SKIP_WITHOUT_SHARED_TESTDATA();
        source = shared(source);
    }
    Picture p;
    p.setFallback(QStringLiteral("assets/bg/0.jpg"));
    p.setSize(480, 800, Picture::Scale::Stretch);
    // The return value speaks of the requested source, isLoaded of whether there is anything to
    // draw. With a fallback the first is false and the second true.
    QVERIFY(!p.load(source));
    QVERIFY(p.isLoaded());
    QVERIFY(p.showsFallback());
    // The fallback is reported under the path that was set, not under its resource path.
    QCOMPARE(p.shownSource(), QStringLiteral("assets/bg/0.jpg"));
    QCOMPARE(p.pictureRect(), QRectF(0, 0, 480, 800));

    // The same source without a fallback leaves nothing to draw and an empty rectangle.
    Picture none;
    QVERIFY(!none.load(source));
    QVERIFY(!none.isLoaded());
    QVERIFY(none.pictureRect().isEmpty());
}

void tst_Picture::boxModes()
{
    TestEnv env;
    Picture p(Assets::ButtonBg); // 300 × 90
    QCOMPARE(p.pictureRect(), QRectF(0, 0, 300, 90));
    p.setAnchor(Picture::Anchor::Centre);
    // The anchor puts the item's origin at the middle: -300/2 = -150 and -90/2 = -45.
    QCOMPARE(p.pictureRect(), QRectF(-150, -45, 300, 90));
    p.setSize(100, 100, Picture::Scale::Stretch);
    QCOMPARE(p.pictureRect(), QRectF(-50, -50, 100, 100));
    p.setSize(100, 100, Picture::Scale::Fit);
    // Fit takes the smaller of 100/300 and 100/90, so 300 x 90 becomes 100 x 30, centred on the
    // origin.
    QCOMPARE(p.pictureRect(), QRectF(-50, -15, 100, 30));
    p.setAnchor(Picture::Anchor::TopLeft);
    // The box now starts at the origin and the picture is centred inside it: (100 - 30) / 2 = 35
    // from the top.
    QCOMPARE(p.pictureRect(), QRectF(0, 35, 100, 30));
    // Dropping the box keeps the anchor, so the rectangle starts at 0,0 again.
    p.setNaturalSize();
    QCOMPARE(p.pictureRect(), QRectF(0, 0, 300, 90));
}

void tst_Picture::outsideFilesAreReadSafely_data()
{
    QTest::addColumn<QString>("kind");
    // Expected both as the result of load and as the argument of the loaded signal.
    QTest::addColumn<bool>("shown");
    QTest::newRow("a photo") << "jpeg" << true;
    QTest::newRow("named pipe") << "fifo" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("device") << "device" << false;
    QTest::newRow("PNG claiming 60000 x 60000") << "huge" << false;
    QTest::newRow("SVG from outside the app") << "svg" << false;
}

// Both ways of loading a file from outside: at once (load) and off the UI
// thread (loadAsync). Neither blocks on a pipe or decodes a crafted size.
void tst_Picture::outsideFilesAreReadSafely()
{
    QFETCH(QString, kind);
    QFETCH(bool, shown);
    TestEnv env;
    QString file = env.documents() + QStringLiteral("/picture.jpg");
    if (kind == "jpeg") {
        QVERIFY(HostileFiles::write(file, HostileFiles::jpeg(1600, 1200)));
    } else if (kind == "fifo") {
        // Opening a pipe for reading normally waits for a writer, and none ever comes here.
        QVERIFY(HostileFiles::makeFifo(file));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(file));
    } else if (kind == "device") {
        // This device never reaches an end, so reading it to the end would not return.
        file = QStringLiteral("/dev/zero");
    } else if (kind == "huge") {
        // Decoded at 4 bytes a pixel, 60000 x 60000 would need 14.4 GB.
        QVERIFY(HostileFiles::write(file, HostileFiles::pngClaiming(60000, 60000)));
    } else if (kind == "svg") {
        file = env.documents() + QStringLiteral("/picture.svg");
        // The drawing itself is well formed; it is refused because it does not come from the app.
        QVERIFY(HostileFiles::write(file, "<svg xmlns='http://www.w3.org/2000/svg' width='8' "
                                          "height='8'><rect width='8' height='8'/></svg>"));
    }
    const QString fallback = QStringLiteral("assets/bg/0.jpg");

    Picture now;
    now.setFallback(fallback);
    now.setSize(480, 800, Picture::Scale::Stretch);
    QCOMPARE(now.load(file), shown);
    QCOMPARE(now.shownSource(), shown ? file : fallback);

    Picture later;
    later.setFallback(fallback);
    later.setSize(50, 50, Picture::Scale::Stretch);
    // The spy is connected before loading starts, so the signal cannot be missed.
    QSignalSpy loaded(&later, &Picture::loaded);
    later.loadAsync(file);
    // Nothing is read on this thread: the call returns with the decode pending.
    QVERIFY(later.isPending());
    // While the decode is pending the fallback is not shown either; it appears once the answer is
    // in.
    QVERIFY(!later.isLoaded());
    // QTRY_COMPARE keeps the event loop running while it waits, which lets the answer from the
    // other thread arrive.
    QTRY_COMPARE(loaded.count(), 1);
    QCOMPARE(loaded.first().first().toBool(), shown);
    QVERIFY(!later.isPending());
    QCOMPARE(later.shownSource(), shown ? file : fallback);
    if (shown) {
        QCOMPARE(later.naturalSize(), QSizeF(1600, 1200));
        QVERIFY(later.decodedSize().width() < 400); // decoded for the 50 x 50 box
    }
}

// The class with Q_OBJECT is declared in this .cpp, so the .moc file has to be included after it.
QTEST_MAIN(tst_Picture)
#include "tst_picture.moc"
