// The photo screen end to end through the view: a picture from the desktop
// trial's TEST_PICTURE or from the camera and gallery doubles, placed and
// captioned, stored as a JPEG of 480 × 800 or 800 × 480 and attached to the
// current or a stored position; cancel, the back key, broken pictures and a
// photo that cannot be written.

#include "AppHarness.h"
#include "GeocodingServer.h"
#include "HostileFiles.h"
#include "TestPosition.h"

#include "Items/Alerts/Alert_OK.h"
#include "Items/Fotopic.h"
#include "Items/MyAdresse.h"
#include "Items/Myshrinkingtext.h"
#include "Items/PictureHolder.h"
#include "Main.h"
#include "Screens/Camera_Screen.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Overlays/Status_Screen.h"
#include "Screens/Position_Screen.h"
#include "Screens/SavedPositions_Screen.h"
#include "Sprache/Lang.h"
#include "display/Picture.h"
#include "display/Stage.h"
#include "eigeneKlasse/AppVars.h"
#include "files/OwnFiles.h"
#include "myItems/MyAbort.h"
#include "myItems/MyOk.h"
#include "myItems/MyPhotorotation.h"
#include "myItems/MyStatusbar.h"
#include "myItems/MySunrotation.h"
#include "myItems/Savebtn.h"
#include "myListinlays/Inlay_Positions_neu.h"
#include "pictures/ExifOrientation.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>
#include <functional>

namespace {

PositionVO record(int i, const QString &adresse = {}, const QString &photo = {})
{
    // The address as one text, the same in both forms.
    const QString a = adresse.isEmpty() ? QStringLiteral("Street %1\nTown").arg(i) : adresse;
    return TestPosition()
        .named(QStringLiteral("Name %1").arg(i))
        .address(a)
        .shownAs(a)
        .at(50 + i / 100.0, 8 - i / 100.0)
        .accuracy(12)
        .taken(QStringLiteral("06.07.2015"), QStringLiteral("14:11:0%1").arg(i % 10))
        .photo(photo);
}

// A landscape picture, its left half blue and its right half green, so that
// where each half lands shows how the picture was turned.
QString twoColourPicture(const QString &path, QSize size = {1200, 900})
{
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(0, 0, size.width() / 2, size.height(), QColor(0, 0, 255));
    p.fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(),
               QColor(0, 200, 0));
    p.end();
    img.save(path, "JPEG", 92);
    return path;
}

// The mean colour of a region of a picture.
QColor meanOf(const QImage &img, const QRect &r)
{
    double red = 0, green = 0, blue = 0;
    int n = 0;
    const QRect area = r & img.rect();
    for (int y = area.top(); y <= area.bottom(); y += 2)
        for (int x = area.left(); x <= area.right(); x += 2) {
            const QRgb c = img.pixel(x, y);
            red += qRed(c);
            green += qGreen(c);
            blue += qBlue(c);
            ++n;
        }
    if (n == 0) return {};
    return QColor(int(red / n), int(green / n), int(blue / n));
}

// The share of a region's pixels that are nearly white (the caption's letters).
double whiteShare(const QImage &img, const QRect &r)
{
    int white = 0, n = 0;
    const QRect area = r & img.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x, ++n) {
            const QRgb c = img.pixel(x, y);
            if (qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200) ++white;
        }
    return n ? double(white) / n : 0;
}

const QString kPlace = QStringLiteral("Street 7\nTown");

struct World {
    TestEnv env;
    GeocodingServer geo;
    std::unique_ptr<AppHarness> app;

    // A start with `records` in the store, on the home screen. The desktop
    // trial (`web`) takes its pictures from TEST_PICTURE; otherwise the app
    // runs as on a phone, with the camera and gallery doubles.
    World(const QList<PositionVO> &records, const QString &testPicture, bool web = true)
        : World([records](const TestEnv &) { return records; }, testPicture, web)
    {
    }
    // `records` made once this world's folders exist (for photos inside them).
    World(const std::function<QList<PositionVO>(const TestEnv &)> &records,
          const QString &testPicture, bool web = true)
    {
        env.set("GEOCODING_URL", geo.url().toUtf8());
        env.set("OS_NAME", "Windows 10");
        if (!testPicture.isEmpty()) env.set("TEST_PICTURE", testPicture.toUtf8());
        if (!TestEnv::storeStartedBefore(1, records(env))) qFatal("cannot prepare the store");
        app = std::make_unique<AppHarness>(env);
        app->startToHome();
        if (!web) AppVars::stateForTests().mode = AppMode::Mobile;
    }
    ~World() { app.reset(); }

    Camera_Screen *camera() const { return Main::ms()->current<Camera_Screen>(); }
    SavedPositions_Screen *list() const { return Main::ms()->current<SavedPositions_Screen>(); }

    /** The home screen's photo icon, then the slide-out. */
    void photoFromHome()
    {
        app->click(Main::ms()->current<Position_Screen>()->fotopic);
        app->advance(600);
    }
    /** Waits until the picture is shown and the column is at its shown place. */
    bool pictureShown()
    {
        return app->runUntil(
            [this] { return camera() && camera()->phase() == Camera_Screen::Phase::Editing; });
    }
    /** Confirm, the splash's drop, and the switch to the list. */
    bool confirm()
    {
        app->click(camera()->statusbar->share);
        return app->runUntil([] {
            return Main::ms()->active_Screen == Screen::SavedPositions_Screen &&
                   Main::ms()->current<SavedPositions_Screen>();
        });
    }
    /** The open message dialog's text, or empty. */
    QString message() const
    {
        for (DisplayObject *c : Main::ms()->displayChildren())
            if (auto *a = qobject_cast<Alert_OK *>(c)) return a->message;
        return {};
    }
    QString tempFile() const { return Bildholer_tempPath(); }
    static QString Bildholer_tempPath();
};

QString World::Bildholer_tempPath()
{
    return AppVars::mode == AppMode::Web
               ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                     QStringLiteral("/IMG_temp.jpg")
               : OwnFiles::privateFolder() + QStringLiteral("/IMG_temp.jpg");
}

QImage storedPhoto(int index = 0)
{
    const QString url = AppVars::positionarr.value(index).url;
    return QImage(QUrl(url).toLocalFile());
}

} // namespace

class tst_CameraScreen : public QObject {
    Q_OBJECT

private slots:
    void portraitPhotoCarriesTheCaptionAtTheBottom();
    void landscapeCaptionGivesALyingPhoto();
    void turningOnlyThePictureStaysPortrait();
    void exifOrientationsComeOutUpright_data();
    void exifOrientationsComeOutUpright();
    void currentPositionReplacesTheSamePlace();
    void storedRowGetsOnlyItsPhoto();
    void noAddressCaptionShowsTheCoordinates();
    void cancelReturnsWhereTheUserCameFrom_data();
    void cancelReturnsWhereTheUserCameFrom();
    void brokenPictureSaysPictureError_data();
    void brokenPictureSaysPictureError();
    void photoThatCannotBeWrittenAttachesNothing();
    void confirmThenCancelStoresOnce();
    void leavingWhileTheSplashDropsStoresNothing();
    void columnHidesWhenIdleAndComesBackOnATap();
    void accelerometerTurnsTheCaptionOnce();
    void wheelZoomsAndTurns();
    void twoFingersPinchAndTwist();
};

void tst_CameraScreen::portraitPhotoCarriesTheCaptionAtTheBottom()
{
    TestEnv probe;
    const QString pic = twoColourPicture(probe.home() + QStringLiteral("/two.jpg"));
    World w({record(1)}, pic);
    w.photoFromHome();
    QCOMPARE(Main::ms()->active_Screen, Screen::Camera_Screen);
    QVERIFY(w.pictureShown());
    // The overlays of the manager are hidden; the starting values are set.
    QVERIFY(!Main::ms()->status_Screen->isVisible());
    QCOMPARE(AppVars::img_rotation, 90);
    QCOMPARE(AppVars::img_scale, 1.8);
    QCOMPARE(w.camera()->statusbar->x(), Camera_Screen::columnShownX);
    QCOMPARE(w.camera()->caption->shownText(), AppVars::adresse);
    QVERIFY(QFile::exists(w.tempFile()));
    w.app->screenshot(QStringLiteral("editing"));

    QVERIFY(w.confirm());
    const QImage photo = storedPhoto();
    QCOMPARE(photo.size(), QSize(480, 800));
    // Turned a quarter clockwise, the blue left half is on top, the green below.
    const QColor top = meanOf(photo, QRect(100, 150, 280, 150));
    const QColor lower = meanOf(photo, QRect(100, 450, 280, 150));
    QVERIFY2(top.blue() > 180 && top.green() < 60, qPrintable(top.name()));
    QVERIFY2(lower.green() > 140 && lower.blue() < 60, qPrintable(lower.name()));
    // The bottom band: darkened green with white letters.
    const QRect bandArea(0, 800 - 60, 480, 60);
    const QColor band = meanOf(photo, bandArea);
    QVERIFY2(band.green() < lower.green() - 15, qPrintable(band.name()));
    QVERIFY2(whiteShare(photo, bandArea) > 0.005,
             qPrintable(QString::number(whiteShare(photo, bandArea))));
    QVERIFY(whiteShare(photo, QRect(0, 300, 480, 300)) < 0.001);
    photo.save(QStringLiteral(PINVALE_SCREENSHOT_DIR) +
               QStringLiteral("/tst_camera_screen_portrait_photo.png"));

    // Attached to the current position, first in the list, with its thumbnail.
    QCOMPARE(AppVars::positionarr.size(), 2);
    QVERIFY(AppVars::positionarr.at(0).url.startsWith(QLatin1String("file:")));
    QVERIFY(QUrl(AppVars::positionarr.at(0).url)
                .toLocalFile()
                .startsWith(OwnFiles::photoFolder() + QLatin1Char('/')));
    QCOMPARE(TestEnv::stored().positionsarray.at(0).url, AppVars::positionarr.at(0).url);
    w.app->advance(600);
    QVERIFY(w.list()->rows().at(0)->fotopic->showsPhoto());
    QTRY_VERIFY(!QFile::exists(w.tempFile()));
    // Leaving put the starting values and the overlays back.
    QCOMPARE(AppVars::img_rotation, 0);
    QCOMPARE(AppVars::img_scale, 1.0);
    QCOMPARE(AppVars::img_x, 0);
    QCOMPARE(AppVars::img_y, 0);
    QVERIFY(Main::ms()->status_Screen->isVisible());
    w.app->screenshot(QStringLiteral("list"));
}

void tst_CameraScreen::landscapeCaptionGivesALyingPhoto()
{
    TestEnv probe;
    const QString pic = twoColourPicture(probe.home() + QStringLiteral("/two.jpg"));
    World w(QList<PositionVO>{}, pic);
    w.photoFromHome();
    QVERIFY(w.pictureShown());
    w.app->click(w.camera()->statusbar->sun);
    QCOMPARE(w.camera()->sun_rotation, 90);
    QVERIFY(w.camera()->caption->isQuerformat());
    QVERIFY(!w.camera()->caption->shownText().contains(QLatin1Char('\n')));
    w.app->screenshot(QStringLiteral("landscape_caption"));
    // A second tap goes back to portrait, a third to landscape again.
    w.app->click(w.camera()->statusbar->sun);
    QCOMPARE(w.camera()->sun_rotation, 0);
    QVERIFY(!w.camera()->caption->isQuerformat());
    w.app->click(w.camera()->statusbar->sun);
    QVERIFY(w.camera()->caption->isQuerformat());
    const double thickness = w.camera()->caption->bandThickness();

    // The stored photo is shown a moment, turned back to where it was
    // composed, before the list comes; it is in the store already.
    w.app->click(w.camera()->statusbar->share);
    QVERIFY(w.app->runUntil([&] { return w.camera() && w.camera()->composed; }));
    QCOMPARE(Main::ms()->active_Screen, Screen::Camera_Screen);
    QVERIFY(AppHarness::isShown(w.camera()->composed));
    QVERIFY(!AppHarness::isShown(w.camera()->holder));
    QCOMPARE(w.camera()->composed->rotation(), 90.0);
    QCOMPARE(QUrl::fromLocalFile(w.camera()->composed->shownSource()).toString(),
             AppVars::positionarr.value(0).url);
    QCOMPARE(TestEnv::stored().positionsarray.value(0).url, AppVars::positionarr.value(0).url);
    w.app->advance(300);
    w.app->screenshot(QStringLiteral("composed"));
    QVERIFY(w.app->runUntil([] {
        return Main::ms()->active_Screen == Screen::SavedPositions_Screen &&
               Main::ms()->current<SavedPositions_Screen>();
    }));
    const QImage photo = storedPhoto();
    QCOMPARE(photo.size(), QSize(800, 480));
    photo.save(QStringLiteral(PINVALE_SCREENSHOT_DIR) +
               QStringLiteral("/tst_camera_screen_landscape_photo.png"));
    // The screen's top (blue) is the photo's left, its bottom (green) the right;
    // the caption band runs along the bottom edge.
    const QColor left = meanOf(photo, QRect(100, 100, 150, 200));
    const QColor right = meanOf(photo, QRect(550, 100, 150, 200));
    QVERIFY2(left.blue() > 180, qPrintable(left.name()));
    QVERIFY2(right.green() > 140, qPrintable(right.name()));
    const int t = int(thickness);
    const QRect bandArea(0, 480 - t + 2, 800, t - 4);
    const QColor bandLeft = meanOf(photo, QRect(0, 480 - t + 2, 380, t - 4));
    QVERIFY2(bandLeft.blue() < left.blue() - 15, qPrintable(bandLeft.name()));
    QVERIFY(whiteShare(photo, bandArea) > 0.02);
    QVERIFY(whiteShare(photo, QRect(0, 0, 800, 300)) < 0.001);
}

void tst_CameraScreen::turningOnlyThePictureStaysPortrait()
{
    TestEnv probe;
    const QString pic = twoColourPicture(probe.home() + QStringLiteral("/two.jpg"));
    World w(QList<PositionVO>{}, pic);
    w.photoFromHome();
    QVERIFY(w.pictureShown());
    w.app->click(w.camera()->statusbar->photo);
    QCOMPARE(w.camera()->holder->rotation(), 90.0);
    QCOMPARE(AppVars::img_rotation, 90); // the starting value stays
    QVERIFY(w.confirm());
    const QImage photo = storedPhoto();
    QCOMPARE(photo.size(), QSize(480, 800));
    // Half a turn in all: the blue left half now lies on the right.
    const QColor left = meanOf(photo, QRect(20, 300, 150, 200));
    const QColor right = meanOf(photo, QRect(310, 300, 150, 200));
    QVERIFY2(left.green() > 140 && right.blue() > 180,
             qPrintable(left.name() + QLatin1Char(' ') + right.name()));
}

// The photo screen turns only a camera's raw landscape frame (no EXIF
// orientation) by a quarter; a picture whose EXIF says which way up it is
// shows upright, and so does a picture stored upright without EXIF. What the
// screen shows is what the stored photo holds.
void tst_CameraScreen::exifOrientationsComeOutUpright_data()
{
    QTest::addColumn<QString>("file"); // of the shared EXIF set, or "made:<w>x<h>"
    QTest::addColumn<double>("turn");
    for (int n = 0; n <= 8; ++n)
        QTest::addRow("EXIF %d", n) << QStringLiteral("landscape-4-3_%1.jpg").arg(n) << 0.0;
    QTest::newRow("portrait, EXIF 6") << QStringLiteral("portrait-3-4_6.jpg") << 0.0;
    QTest::newRow("raw landscape frame, no EXIF") << QStringLiteral("made:1200x900") << 90.0;
    QTest::newRow("upright portrait, no EXIF") << QStringLiteral("made:900x1200") << 0.0;
}

void tst_CameraScreen::exifOrientationsComeOutUpright()
{
    QFETCH(QString, file);
    QFETCH(double, turn);
    TestEnv probe;
    if (file.startsWith(QLatin1String("made:"))) {
        const QStringList wh = file.mid(5).split(QLatin1Char('x'));
        file = twoColourPicture(probe.home() + QStringLiteral("/made.jpg"),
                                QSize(wh.at(0).toInt(), wh.at(1).toInt()));
        QCOMPARE(ExifOrientation::ofFile(file), -1);
    } else {
        const QString data = TestEnv::sharedTestData();
        SKIP_WITHOUT_SHARED_TESTDATA();
        file = data + QStringLiteral("/images/exif-orientation/") + file;
        QVERIFY(ExifOrientation::ofFile(file) >= 0);
    }
    // The reference: the picture as it is meant to be seen, decoded upright.
    QImageReader reader(file);
    reader.setAutoTransform(true);
    const QImage upright = reader.read();
    QVERIFY(!upright.isNull());

    World w(QList<PositionVO>{}, file);
    w.photoFromHome();
    QVERIFY(w.pictureShown());
    QCOMPARE(w.camera()->holder->startRotation(), turn);
    QCOMPARE(AppVars::img_rotation, 90);
    w.app->screenshot(QStringLiteral("shown"));
    QVERIFY(w.confirm());
    const QImage photo = storedPhoto();
    QCOMPARE(photo.size(), QSize(480, 800));

    // The same picture placed by hand as the screen places it: fitted into
    // 480 × 800, turned by `turn`, scaled 1.8 about the centre.
    QImage ref(480, 800, QImage::Format_RGB32);
    ref.fill(Qt::black);
    QPainter p(&ref);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(240, 400);
    p.rotate(turn);
    p.scale(1.8, 1.8);
    QRectF fitted(QPointF(), QSizeF(upright.size()).scaled(QSizeF(480, 800), Qt::KeepAspectRatio));
    fitted.moveCenter(QPointF(0, 0));
    p.drawImage(fitted, upright);
    p.end();
    // Above the caption, quarter by quarter.
    for (int qy = 0; qy < 2; ++qy)
        for (int qx = 0; qx < 2; ++qx) {
            const QRect r(20 + qx * 220, 100 + qy * 270, 220, 270);
            const QColor a = meanOf(photo, r), b = meanOf(ref, r);
            QVERIFY2(qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) +
                             qAbs(a.blue() - b.blue()) <
                         40,
                     qPrintable(a.name() + QStringLiteral(" vs ") + b.name()));
        }
}

void tst_CameraScreen::currentPositionReplacesTheSamePlace()
{
    TestEnv probe;
    const QString pic = twoColourPicture(probe.home() + QStringLiteral("/two.jpg"));
    // Three earlier entries of the place the loopback service reports, two
    // with photos: one of the app's own, one elsewhere (received from
    // another phone, say), which must stay.
    const QString place =
        PositionFormat::displayAddress(GeocodingServer::defaultPlaces().first().formattedAddress);
    const QString foreign = probe.home() + QStringLiteral("/foreign.jpg");
    QVERIFY(HostileFiles::write(foreign, HostileFiles::jpeg(48, 80)));
    QString own;
    World w(
        [&](const TestEnv &env) {
            const QString photos = env.documents() + QStringLiteral("/Pinvale");
            QDir().mkpath(photos);
            own = photos + QStringLiteral("/01_01_2020__10_00_00.jpg");
            HostileFiles::write(own, HostileFiles::jpeg(48, 80));
            return QList<PositionVO>{record(1, place, QUrl::fromLocalFile(own).toString()),
                                     record(2), record(3, place, foreign), record(4, place)};
        },
        pic);
    QVERIFY(QFile::exists(own));
    QCOMPARE(AppVars::positionarr.size(), 4);
    w.photoFromHome();
    QVERIFY(w.pictureShown());
    QVERIFY(w.confirm());
    QCOMPARE(AppVars::positionarr.size(), 2);
    QCOMPARE(AppVars::positionarr.at(0).adresse, place);
    QCOMPARE(AppVars::positionarr.at(0).myname_text, QStringLiteral("VCard"));
    QCOMPARE(AppVars::positionarr.at(1).adresse, record(2).adresse);
    QCOMPARE(TestEnv::stored().positionsarray.size(), 2);
    QTRY_VERIFY(!QFile::exists(own));
    QVERIFY(QFile::exists(foreign));
}

void tst_CameraScreen::storedRowGetsOnlyItsPhoto()
{
    TestEnv probe;
    const QString pic = twoColourPicture(probe.home() + QStringLiteral("/two.jpg"));
    World w({record(1), record(2), record(3)}, pic);
    w.app->click(Main::ms()->current<Position_Screen>()->savedBtn);
    w.app->advance(1200);
    QVERIFY(w.list());
    w.app->click(w.list()->rows().at(1)->fotopic);
    w.app->advance(600);
    QCOMPARE(Main::ms()->active_Screen, Screen::Camera_Screen);
    QVERIFY(AppVars::comes_from_search);
    QCOMPARE(AppVars::foto_index, 1);
    QVERIFY(w.pictureShown());
    QCOMPARE(w.camera()->caption->shownText(), record(2).adresse);
    QVERIFY(w.confirm());
    QCOMPARE(AppVars::positionarr.size(), 3);
    const PositionVO &r = AppVars::positionarr.at(1);
    QCOMPARE(r.myname_text, record(2).myname_text);
    QCOMPARE(r.datum, record(2).datum);
    QCOMPARE(r.zeit, record(2).zeit);
    QVERIFY(!r.url.isEmpty());
    QVERIFY(AppVars::positionarr.at(0).url.isEmpty());
    QVERIFY(AppVars::positionarr.at(2).url.isEmpty());
    QCOMPARE(TestEnv::stored().positionsarray.at(1).url, r.url);
    w.app->advance(600);
    QVERIFY(w.list()->rows().at(1)->fotopic->showsPhoto());
    QVERIFY(!w.list()->rows().at(0)->fotopic->showsPhoto());
}

void tst_CameraScreen::noAddressCaptionShowsTheCoordinates()
{
    TestEnv probe;
    const QString pic = twoColourPicture(probe.home() + QStringLiteral("/two.jpg"));
    PositionVO lost = record(3, QStringLiteral("no local query possible."));
    lost.letztlat = 53.33849;
    lost.letztlon = -6.2;
    World w({lost}, pic);
    QCOMPARE(Lang::no_local_query, QStringLiteral("no local query possible."));
    w.app->click(Main::ms()->current<Position_Screen>()->savedBtn);
    w.app->advance(1200);
    w.app->click(w.list()->rows().at(0)->fotopic);
    w.app->advance(600);
    QVERIFY(w.pictureShown());
    QCOMPARE(w.camera()->caption->shownText(), QStringLiteral("lat: 53.3385   lon: -6.2000"));
    // The current position without an address reads the same way.
    AppVars::stateForTests().comes_from_search = false;
    AppVars::stateForTests().adresse = Lang::no_local_query;
    AppVars::stateForTests().letztlat = 1.23456;
    AppVars::stateForTests().letztlon = 100;
    QCOMPARE(Camera_Screen::captionText(), QStringLiteral("lat: 1.2346   lon: 100.0000"));
}

void tst_CameraScreen::cancelReturnsWhereTheUserCameFrom_data()
{
    QTest::addColumn<bool>("fromList");
    QTest::addColumn<QString>("how");
    QTest::newRow("camera cancelled") << false << "picker";
    QTest::newRow("gallery cancelled") << true << "picker";
    QTest::newRow("cancel button, from home") << false << "button";
    QTest::newRow("cancel button, from the list") << true << "button";
    QTest::newRow("back key, from home") << false << "back";
    QTest::newRow("back key while waiting") << true << "back-waiting";
}

void tst_CameraScreen::cancelReturnsWhereTheUserCameFrom()
{
    QFETCH(bool, fromList);
    QFETCH(QString, how);
    TestEnv probe;
    const QString pic = twoColourPicture(probe.home() + QStringLiteral("/two.jpg"));
    World w({record(1), record(2)}, {}, false);
    if (fromList) {
        w.app->click(Main::ms()->current<Position_Screen>()->savedBtn);
        w.app->advance(1200);
        w.app->click(w.list()->rows().at(0)->fotopic);
    } else {
        w.app->click(Main::ms()->current<Position_Screen>()->fotopic);
    }
    w.app->advance(600);
    QCOMPARE(Main::ms()->active_Screen, Screen::Camera_Screen);
    QCOMPARE(w.env.fakes.media->requests,
             QStringList{fromList ? QStringLiteral("gallery") : QStringLiteral("camera")});
    if (how == QLatin1String("picker")) {
        w.env.fakes.media->cancel();
    } else if (how == QLatin1String("back-waiting")) {
        w.app->backKey();
    } else {
        w.env.fakes.media->pick(pic);
        QVERIFY(w.pictureShown());
        QVERIFY(QFile::exists(w.tempFile()));
        if (how == QLatin1String("back"))
            w.app->backKey();
        else
            w.app->click(w.camera()->statusbar->abort);
    }
    const Screen back = fromList ? Screen::SavedPositions_Screen : Screen::Position_Screen;
    QVERIFY(w.app->runUntil([&] { return Main::ms()->active_Screen == back; }));
    QTRY_VERIFY(!QFile::exists(w.tempFile()));
    QCOMPARE(AppVars::positionarr.size(), 2);
    QVERIFY(AppVars::positionarr.at(0).url.isEmpty());
    QCOMPARE(AppVars::img_rotation, 0);
    QCOMPARE(AppVars::img_scale, 1.0);
    QVERIFY(Main::ms()->status_Screen->isVisible());
    QVERIFY(QDir(OwnFiles::photoFolder()).entryList(QDir::Files).isEmpty());
}

void tst_CameraScreen::brokenPictureSaysPictureError_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("truncated JPEG") << "truncated";
    QTest::newRow("JPEG without a scan") << "missing-sos";
    QTest::newRow("text named .jpg") << "text";
    QTest::newRow("PNG claiming 60000 x 60000") << "bomb";
    QTest::newRow("JPEG claiming 65000 x 65000") << "jpeg-bomb";
    QTest::newRow("folder") << "folder";
    QTest::newRow("named pipe") << "fifo";
}

void tst_CameraScreen::brokenPictureSaysPictureError()
{
    QFETCH(QString, kind);
    TestEnv probe;
    QString file = probe.home() + QStringLiteral("/broken.jpg");
    const QString data = TestEnv::sharedTestData();
    if (kind == QLatin1String("truncated") || kind == QLatin1String("missing-sos")) {
        SKIP_WITHOUT_SHARED_TESTDATA();
        file = data + (kind == QLatin1String("truncated")
                           ? QStringLiteral("/images/malformed/truncated-landscape-4-3_1.jpg")
                           : QStringLiteral("/images/malformed/missing-sos.jpg"));
    } else if (kind == QLatin1String("text")) {
        QVERIFY(HostileFiles::write(file, "this is no picture at all\n"));
    } else if (kind == QLatin1String("bomb")) {
        QVERIFY(HostileFiles::write(file, HostileFiles::pngClaiming(60000, 60000)));
    } else if (kind == QLatin1String("jpeg-bomb")) {
        QVERIFY(HostileFiles::write(file, HostileFiles::jpegClaiming(65000, 65000)));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(file));
    } else {
        QVERIFY(HostileFiles::makeFifo(file));
    }
    World w({record(1)}, {}, false);
    w.app->click(Main::ms()->current<Position_Screen>()->fotopic);
    w.app->advance(600);
    w.env.fakes.media->pick(file);
    QVERIFY(w.app->runUntil([&] { return !w.message().isEmpty(); }, 5000));
    QCOMPARE(w.message(), QStringLiteral("Picture error"));
    QCOMPARE(Main::ms()->active_Screen, Screen::Camera_Screen);
    QVERIFY(!w.camera()->holder);
    w.app->advance(600);
    w.app->screenshot(QStringLiteral("picture_error"));
    // Confirm stores nothing without a picture; the back key leaves.
    w.app->click(QPointF(240, 780)); // a tap on the screen shows the column
    w.app->advance(1100);
    w.app->click(w.camera()->statusbar->share);
    w.app->advance(600);
    QCOMPARE(Main::ms()->active_Screen, Screen::Camera_Screen);
    w.app->backKey();
    QVERIFY(w.app->runUntil([] { return Main::ms()->active_Screen == Screen::Position_Screen; }));
    QCOMPARE(AppVars::positionarr.size(), 1);
    QCOMPARE(TestEnv::stored().positionsarray.size(), 1);
}

void tst_CameraScreen::photoThatCannotBeWrittenAttachesNothing()
{
    TestEnv probe;
    const QString pic = twoColourPicture(probe.home() + QStringLiteral("/two.jpg"));
    World w({record(1)}, pic);
    // A file where the photo folder should be: no photo can go there.
    w.env.documents();
    const QString folder = OwnFiles::photoFolder();
    QDir(folder).removeRecursively();
    QVERIFY(HostileFiles::write(folder, "in the way"));
    w.photoFromHome();
    QVERIFY(w.pictureShown());
    w.app->click(w.camera()->statusbar->share);
    QVERIFY(w.app->runUntil([&] { return !w.message().isEmpty(); }));
    QVERIFY2(w.message().startsWith(QLatin1String("The file could not be written: ")),
             qPrintable(w.message()));
    QVERIFY(w.message().size() > QStringLiteral("The file could not be written: ").size());
    QCOMPARE(Main::ms()->active_Screen, Screen::Camera_Screen);
    QCOMPARE(AppVars::positionarr.size(), 1);
    QVERIFY(AppVars::positionarr.at(0).url.isEmpty());
    QCOMPARE(TestEnv::stored().positionsarray.size(), 1);
    QTRY_VERIFY(!QFile::exists(w.tempFile()));
    w.app->advance(600);
    w.app->screenshot(QStringLiteral("not_written"));
    // The picture is still there: with room again, confirm stores it.
    QFile::remove(folder);
    w.app->click(Main::ms()->displayChildren().last()); // nothing special: any tap
    Main::ms()->entferneWindows();
    w.app->advance(1100);
    QVERIFY(w.confirm());
    QCOMPARE(AppVars::positionarr.size(), 2);
    QCOMPARE(storedPhoto().size(), QSize(480, 800));
}

void tst_CameraScreen::confirmThenCancelStoresOnce()
{
    TestEnv probe;
    const QString pic = twoColourPicture(probe.home() + QStringLiteral("/two.jpg"));
    World w(QList<PositionVO>{}, pic);
    w.photoFromHome();
    QVERIFY(w.pictureShown());
    w.app->click(w.camera()->statusbar->share);
    // The band and the splash are up; cancel and the back key are not taken now.
    QVERIFY(AppHarness::isShown(w.camera()->band));
    w.app->screenshot(QStringLiteral("storing"));
    w.camera()->on_Cancel_Click();
    w.app->backKey();
    w.app->click(w.camera()->statusbar->share);
    QVERIFY(
        w.app->runUntil([] { return Main::ms()->active_Screen == Screen::SavedPositions_Screen; }));
    w.app->advance(1200);
    QCOMPARE(Main::ms()->active_Screen, Screen::SavedPositions_Screen);
    QCOMPARE(AppVars::positionarr.size(), 1);
    QCOMPARE(QDir(OwnFiles::photoFolder()).entryList(QDir::Files).size(), 1);
}

// Another screen can take over while the splash drops (a geo: link arriving
// switches to the home screen): the photo is then not made at all.
void tst_CameraScreen::leavingWhileTheSplashDropsStoresNothing()
{
    TestEnv probe;
    const QString pic = twoColourPicture(probe.home() + QStringLiteral("/two.jpg"));
    World w(QList<PositionVO>{}, pic);
    w.photoFromHome();
    QVERIFY(w.pictureShown());
    w.app->click(w.camera()->statusbar->share);
    QVERIFY(AppHarness::isShown(w.camera()->band));
    Main::ms()->switchTo(Screen::Position_Screen);
    w.app->advance(3000);
    QCOMPARE(Main::ms()->active_Screen, Screen::Position_Screen);
    QVERIFY(AppVars::positionarr.isEmpty());
    QCOMPARE(QDir(OwnFiles::photoFolder()).entryList(QDir::Files).size(), 0);
}

void tst_CameraScreen::columnHidesWhenIdleAndComesBackOnATap()
{
    TestEnv probe;
    const QString pic = twoColourPicture(probe.home() + QStringLiteral("/two.jpg"));
    World w(QList<PositionVO>{}, pic);
    w.photoFromHome();
    QVERIFY(w.pictureShown());
    MyStatusbar *column = w.camera()->statusbar;
    w.app->advance(2900);
    QCOMPARE(column->x(), Camera_Screen::columnShownX);
    w.app->advance(1200);
    QCOMPARE(column->x(), Camera_Screen::columnHiddenX);
    // A tap on the picture, which covers the whole screen at scale 1.8,
    // shows the column like a tap on the caption; a drag only moves the picture.
    const QPointF before = w.camera()->holder->pos();
    w.app->drag(QPointF(240, 300), QPointF(300, 260), 200);
    w.app->advance(1100);
    QCOMPARE(column->x(), Camera_Screen::columnHiddenX);
    QCOMPARE(w.camera()->holder->pos(), before + QPointF(60, -40));
    w.app->click(QPointF(240, 200));
    w.app->advance(1100);
    QCOMPARE(column->x(), Camera_Screen::columnShownX);
    w.app->advance(3100);
    QCOMPARE(column->x(), Camera_Screen::columnHiddenX);
    w.app->click(QPointF(240, 780));
    w.app->advance(1100);
    QCOMPARE(column->x(), Camera_Screen::columnShownX);
    // The rotate buttons count as taps: the idle time starts again.
    w.app->advance(2000);
    w.app->click(column->sun);
    w.app->advance(2000);
    QCOMPARE(column->x(), Camera_Screen::columnShownX);
    w.app->advance(2200);
    QCOMPARE(column->x(), Camera_Screen::columnHiddenX);
}

void tst_CameraScreen::accelerometerTurnsTheCaptionOnce()
{
    TestEnv probe;
    const QString pic = twoColourPicture(probe.home() + QStringLiteral("/two.jpg"));
    World w(QList<PositionVO>{}, {}, false);
    w.env.fakes.accelerometer->supported = true;
    w.photoFromHome();
    QVERIFY(w.env.fakes.accelerometer->running);
    // Held sideways: the first reading turns icons and caption.
    w.env.fakes.accelerometer->tilt(0.8);
    QCOMPARE(w.camera()->sun_rotation, 90);
    QVERIFY(w.camera()->caption->isQuerformat());
    QCOMPARE(w.camera()->statusbar->sun->rotation(), 90.0);
    // Later readings turn only the icons.
    w.env.fakes.accelerometer->tilt(0.2);
    QCOMPARE(w.camera()->sun_rotation, 90);
    QCOMPARE(w.camera()->statusbar->sun->rotation(), 0.0);
    // A picture arriving lets the next reading set the caption once more.
    w.env.fakes.media->pick(pic);
    QVERIFY(w.pictureShown());
    w.env.fakes.accelerometer->tilt(0.1);
    QCOMPARE(w.camera()->sun_rotation, 0);
    QVERIFY(!w.camera()->caption->isQuerformat());
    w.app->click(w.camera()->statusbar->abort);
    QVERIFY(w.app->runUntil([] { return Main::ms()->active_Screen == Screen::Position_Screen; }));
    QVERIFY(!w.env.fakes.accelerometer->running);
}

void tst_CameraScreen::wheelZoomsAndTurns()
{
    TestEnv probe;
    const QString pic = twoColourPicture(probe.home() + QStringLiteral("/two.jpg"));
    World w(QList<PositionVO>{}, pic);
    w.photoFromHome();
    QVERIFY(w.pictureShown());
    PictureHolder *h = w.camera()->holder;
    QWidget *vp = w.app->stage->viewport();
    const QPoint at = w.app->stage->toViewport(QPointF(240, 400));
    const auto turn = [&](int delta, Qt::KeyboardModifiers mods) {
        QWheelEvent e(at, vp->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, mods,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(vp, &e);
    };
    turn(120, Qt::NoModifier);
    QVERIFY(qAbs(h->scale() - 1.1) < 1e-6);
    turn(-240, Qt::NoModifier);
    QVERIFY(qAbs(h->scale() - 1 / 1.1) < 1e-6);
    turn(-120, Qt::ShiftModifier);
    QVERIFY(qAbs(h->rotation() - 15) < 1e-6);
    // Dragging moves the holder by as much as the pointer moved.
    const QPointF before = h->pos();
    w.app->drag(QPointF(240, 400), QPointF(300, 350), 160);
    QVERIFY(qAbs(h->pos().x() - before.x() - 60) < 1.5 &&
            qAbs(h->pos().y() - before.y() + 50) < 1.5);
    w.app->screenshot(QStringLiteral("zoomed_turned_moved"));
}

void tst_CameraScreen::twoFingersPinchAndTwist()
{
    TestEnv probe;
    const QString pic = twoColourPicture(probe.home() + QStringLiteral("/two.jpg"));
    World w(QList<PositionVO>{}, pic);
    w.photoFromHome();
    QVERIFY(w.pictureShown());
    PictureHolder *h = w.camera()->holder;
    auto *device = QTest::createTouchDevice();
    QWidget *vp = w.app->stage->viewport();
    const auto pt = [&](double x, double y) { return w.app->stage->toViewport(QPointF(x, y)); };
    QTest::touchEvent(vp, device).press(0, pt(200, 400)).press(1, pt(280, 400));
    QTest::touchEvent(vp, device).move(0, pt(160, 400)).move(1, pt(320, 400));
    QVERIFY2(qAbs(h->scale() - 2.0) < 0.05, qPrintable(QString::number(h->scale())));
    // Turned a quarter clockwise about their middle.
    QTest::touchEvent(vp, device).move(0, pt(240, 320)).move(1, pt(240, 480));
    QVERIFY2(qAbs(h->rotation() - 90) < 1, qPrintable(QString::number(h->rotation())));
    QTest::touchEvent(vp, device).release(0, pt(240, 320)).release(1, pt(240, 480));
    w.app->screenshot(QStringLiteral("pinched"));
    // Two fingers let go make no tap; one finger's tap shows the column, its drag moves.
    MyStatusbar *column = w.camera()->statusbar;
    w.app->advance(4200);
    QCOMPARE(column->x(), Camera_Screen::columnHiddenX);
    const QPointF before = h->pos();
    QTest::touchEvent(vp, device).press(0, pt(240, 400));
    QTest::touchEvent(vp, device).move(0, pt(270, 420));
    QTest::touchEvent(vp, device).move(0, pt(300, 440));
    QTest::touchEvent(vp, device).release(0, pt(300, 440));
    QCOMPARE(h->pos(), before + QPointF(60, 40));
    w.app->advance(1100);
    QCOMPARE(column->x(), Camera_Screen::columnHiddenX);
    QTest::touchEvent(vp, device).press(0, pt(240, 400));
    QTest::touchEvent(vp, device).release(0, pt(240, 400));
    w.app->advance(1100);
    QCOMPARE(column->x(), Camera_Screen::columnShownX);
}

QTEST_MAIN(tst_CameraScreen)
#include "tst_camera_screen.moc"
