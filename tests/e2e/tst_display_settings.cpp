// The display settings, end to end through the view: reached from the
// settings' design entry; the darkening slider, reset, the picture strip
// with its own and built-in pictures, select and delete, the fallback of a
// vanished background, the network check before more pictures, back.

#include "AppHarness.h"

#include "Items/Alerts/Alert_OK.h"
#include "Items/Alerts/Alert_Yes.h"
#include "Main.h"
#include "MyGraphics/MyDarken.h"
#include "MyGraphics/MyLargeButton.h"
#include "MyGraphics/MyMediumButton.h"
#include "MyGraphics/MySmallButton.h"
#include "MyGraphics/Navibutton_Neu.h"
#include "Screens/Display_Screen.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Overlays/Darken_Screen.h"
#include "Screens/Overlays/List_Element_Galerie.h"
#include "Screens/Overlays/Listholder_Galerie.h"
#include "Screens/Position_Screen.h"
#include "Screens/Settings_Screen.h"
#include "display/Picture.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/PictureLoader.h"
#include "files/OwnFiles.h"
#include "myFields/MyTextfield.h"
#include "myItems/Notipic.h"
#include "myItems/SettingsGreen_btn.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QUrl>

namespace {
// An own background picture of the app: a real JPEG in its background folder.
QString ownPicture(const QString &name, QRgb colour)
{
    // The folder has to exist before the save below, because QImage::save does not create missing
    // directories.
    OwnFiles::makePrivateFolder(OwnFiles::backgroundFolder());
    const QString path = OwnFiles::backgroundFolder() + QLatin1Char('/') + name;
    // 480 x 800 is the screen's own shape, so these pictures are stretched to the screen rather
    // than cut.
    QImage img(480, 800, QImage::Format_RGB32);
    img.fill(colour);
    // A failure ends the whole run through qFatal: this helper returns a string, so the QVERIFY
    // macros, which return nothing, cannot be used in it.
    if (!img.save(path, "JPEG", 70)) qFatal("cannot write %s", qPrintable(path));
    // The app's lists hold pictures as file URLs, so tests that need the file itself turn the
    // entry back with OwnFiles::localPath.
    return QUrl::fromLocalFile(path).toString();
}

// Finds an open dialog by its type among the direct children of Main::ms() and gives the first
// match. Null means no such dialog is open, and tests use that result as well to show that no
// question was asked.
template <typename T> T *dialog()
{
    for (DisplayObject *c : Main::ms()->displayChildren())
        if (auto *a = qobject_cast<T *>(c)) return a;
    return nullptr;
}

// A start with the given own pictures and background, then the display
// settings opened from the settings' design entry.
struct World {
    // Declared before app, so it exists when the harness is built on it and is still there when
    // the harness is destroyed.
    TestEnv env;
    // Held by pointer so that a test can end the app and start another one on the same
    // environment, which is how a restart is played.
    std::unique_ptr<AppHarness> app;
    // The order matters: pictures are written, their URLs go into the state, the state goes into
    // the store, and the memory is cleared. The app then has to take its settings from the store,
    // as after a real earlier run.
    explicit World(const QStringList &own = {}, const QString &background = {})
    {
        env.set("OS_NAME", "Windows 10");
        env.set("GEOCODING_URL", "http://127.0.0.1:9"); // nothing listens there
        QStringList urls;
        // The order of own is kept, so index 0 here is element 0 of the strip. Each picture gets
        // its own shade: index 0 is (0, 120, 200), index 2 is (80, 120, 120).
        for (int i = 0; i < own.size(); ++i)
            urls.append(ownPicture(own.at(i), qRgb(40 * i, 120, 200 - 40 * i)));
        AppVars::stateForTests().background_array_own = urls;
        // An empty argument leaves the default background in place instead of storing an empty
        // one.
        if (!background.isEmpty()) AppVars::stateForTests().backgroundurl = background;
        if (!TestEnv::storeStartedBefore(1)) qFatal("cannot prepare the store");
        AppVars::resetForTests();
        start();
    }
    // Also called by tests after they have ended the app, to play the next start. It fails through
    // qFatal because the constructor calls it too, where a plain return from a QVERIFY would let
    // the test run on without a display screen.
    void start()
    {
        app = std::make_unique<AppHarness>(env);
        if (!app->startToHome(20000)) qFatal("no home screen");
        app->click(Main::ms()->current<Position_Screen>()->settingsBtn);
        app->advance(600);
        app->advance(600);
        app->click(Main::ms()->current<Settings_Screen>()->designBtn);
        app->advance(600);
        if (!display()) qFatal("no display settings");
        // The screen is already current here; this further time lets its entry finish, since tests
        // read the positions of its controls right after the start.
        app->advance(600);
        app->advance(600);
    }
    ~World() { app.reset(); }
    // Looked up on each call, so it stays right after a restart, when pointers kept from the
    // earlier app no longer hold. It is null while another screen is current, so strip() and
    // openStrip() may only be called in the display settings.
    Display_Screen *display() const { return Main::ms()->current<Display_Screen>(); }
    Listholder_Galerie *strip() const { return display()->galerie; }
    // Expects a closed strip: the same button reads "back" while the strip is open.
    void openStrip()
    {
        app->click(display()->pictureBtn);
        app->advance(600);
        // The strip's pictures are decoded off the UI thread.
        app->runUntil([this] {
            // Waits for the end of decoding, not for success. A picture whose file has vanished
            // ends up neither pending nor loaded, and waiting for isLoaded() would never finish
            // for it.
            for (List_Element_Galerie *e : strip()->elements)
                if (e->pic->isPending()) return false;
            return true;
        });
    }
    // Answers the open question with yes. The time before the lookup lets the dialog appear, so
    // callers can use this straight after the click that raises it.
    void yes()
    {
        app->advance(600);
        Alert_Yes *q = dialog<Alert_Yes>();
        QVERIFY(q);
        app->click(q->yes_btn);
        app->advance(600);
    }
    // True means only that the background is no longer being decoded. The fallback also ends the
    // wait, so callers check shownSource() or showsFallback() afterwards.
    bool backgroundLoaded()
    {
        return app->runUntil([] { return !Main::ms()->pictureLoader->picture()->isPending(); });
    }
};
} // namespace

// Each test builds its own World and works it through clicks, drags and keys. Results are read at
// three levels: the view's objects, the values in AppVars, and what TestEnv::stored() finds in the
// store. A setting that has to last is checked at the third level or by a restart.
class tst_DisplaySettings : public QObject {
    Q_OBJECT

private slots:
    void opensFromTheDesignEntryWithItsControls()
    {
        World w;
        Display_Screen *d = w.display();
        QCOMPARE(Main::ms()->active_Screen, Screen::Display_Screen);
        QCOMPARE(w.app->statusText(), QStringLiteral("design"));
        QCOMPARE(d->resetBtn->pos(), QPointF(0, 120));
        QCOMPARE(d->pictureBtn->pos(), QPointF(240, 120));
        QCOMPARE(d->pictureBtn->text(), QStringLiteral("picture"));
        QCOMPARE(d->backBtn->pos(), QPointF(0, 680));
        QCOMPARE(d->sliderText->text(), QStringLiteral("40 %"));
        // The two strip buttons wait outside the 480 wide screen, one beyond each side, and slide
        // to x 240 and x 0 when the strip opens.
        QVERIFY(!AppHarness::isShown(d->deviceBtn) || d->deviceBtn->x() >= 480);
        QVERIFY(d->morePicsBtn->x() <= -240);
        QVERIFY(d->galerie->y() < 0); // built above, out of sight
        QCOMPARE(Main::ms()->noti->x(), 20.0);
        QVERIFY(Main::ms()->noti->isVisible());
        w.app->screenshot(QStringLiteral("entered"));
        w.openStrip();
        QCOMPARE(d->galerie->pos(), QPointF(10, 180));
        QCOMPARE(d->pictureBtn->text(), QStringLiteral("back"));
        QCOMPARE(d->deviceBtn->x(), 240.0);
        QCOMPARE(d->morePicsBtn->x(), 0.0);
        w.app->screenshot(QStringLiteral("strip"));
    }

    void stripHoldsOwnPicturesFirstWithDelete_data()
    {
        QTest::addColumn<int>("own");
        QTest::newRow("none") << 0;
        QTest::newRow("three") << 3;
    }
    // With three own pictures the strip has eight elements: 0 to 2 are the own ones, 3 is
    // assets/bg/0.jpg and 7 is assets/bg/4.jpg.
    void stripHoldsOwnPicturesFirstWithDelete()
    {
        QFETCH(int, own);
        QStringList names;
        for (int i = 0; i < own; ++i)
            names.append(QStringLiteral("IMG20260%1.jpg").arg(own - i)); // newest first
        World w(names);
        w.openStrip();
        const QList<List_Element_Galerie *> els = w.strip()->elements;
        QCOMPARE(els.size(), 5 + own);
        for (int i = 0; i < els.size(); ++i) {
            // Elements stand 130 apart: a picture 120 wide and a gap of 10. The last of eight
            // therefore starts at 910.
            QCOMPARE(els.at(i)->x(), 130.0 * i);
            QCOMPARE(els.at(i)->loeschbar, i < own);
            // Built-in pictures have no Delete button at all, so delete_btn may only be used on
            // elements of own pictures.
            QCOMPARE(els.at(i)->delete_btn != nullptr, i < own);
            QVERIFY(els.at(i)->pic->isLoaded());
        }
        for (int i = 0; i < own; ++i)
            QVERIFY(els.at(i)->img_url.endsWith(names.at(i)));
        QCOMPARE(els.at(own)->img_url, QStringLiteral("assets/bg/0.jpg"));
        QCOMPARE(els.last()->img_url, QStringLiteral("assets/bg/4.jpg"));
        w.app->screenshot(QStringLiteral("strip"));
    }

    // A drag anywhere on the strip moves the row: on a picture, in the gap
    // between two, on a Delete or a Select button. A drag that starts on a
    // button does not press it; a tap on Select still selects.
    void stripScrollsWhereverItIsDragged_data()
    {
        QTest::addColumn<QPointF>("from"); // strip coordinates
        QTest::newRow("on a picture") << QPointF(60, 150);
        // The first picture ends at 120 and the second begins at 130, so 125 hits neither.
        QTest::newRow("between two pictures") << QPointF(125, 150);
        QTest::newRow("on a Delete button") << QPointF(60, 35);
        QTest::newRow("on a Select button") << QPointF(60, 240);
    }
    void stripScrollsWhereverItIsDragged()
    {
        QFETCH(QPointF, from);
        // Own pictures are needed here because only they carry the Delete button that one of the
        // rows starts its drag on.
        World w({QStringLiteral("IMG2026011.jpg"), QStringLiteral("IMG2026010.jpg")});
        w.openStrip();
        QCOMPARE(w.strip()->elements.size(), 7);
        const QString before = AppVars::backgroundurl;
        // The table's points are in strip coordinates while drag() takes scene coordinates.
        const QPointF start = w.strip()->mapToScene(from);
        w.app->drag(start, start - QPointF(200, 0), 400);
        // The pointer travels 200 to the left; the limit of 150 leaves room for the row moving
        // somewhat less than the pointer.
        QVERIFY2(w.strip()->mc->x() < -150, qPrintable(QString::number(w.strip()->mc->x())));
        w.app->advance(11000);
        const double rest = w.strip()->mc->x();
        // The row is 900 wide: the seventh element starts at 130 * 6 = 780 and is 120 wide. The
        // row must neither spring back to its start nor rest beyond the limit for that width.
        QVERIFY2(rest < -150 && rest >= Listholder_Galerie::restMin(130 * 6 + 120),
                 qPrintable(QString::number(rest)));
        // A pressed Select would have changed the background and closed the strip, a pressed
        // Delete would have raised the question. None of these may follow from a drag.
        QCOMPARE(AppVars::backgroundurl, before);
        QVERIFY(!dialog<Alert_Yes>());
        QCOMPARE(w.display()->pictureBtn->text(), QStringLiteral("back"));
        w.app->screenshot(QStringLiteral("scrolled"));
        // A tap on a Select button still selects.
        w.app->click(w.strip()->elements.at(4)->select_btn);
        // Two own pictures come first, so element 4 is built-in number 4 - 2 = 2. It starts at 520
        // in the row, and only the scrolling before brought it onto the screen.
        QCOMPARE(AppVars::backgroundurl, QStringLiteral("assets/bg/2.jpg"));
    }

    // A background of another shape than the screen's fills it keeping its
    // proportions, centred, cut at the edges; one within a few percent of
    // the screen's shape is stretched to it, as the app's own pictures are.
    // The strip's thumbnail is drawn the same way.
    void backgroundsOfAnotherShapeAreNotSquashed_data()
    {
        QTest::addColumn<QSize>("size");
        // True where the picture is scaled evenly and cut, false where it is stretched to the box.
        QTest::addColumn<bool>("covers");
        QTest::addColumn<QPoint>("probe");  // on the screen
        QTest::addColumn<QRgb>("expected"); // what shows there
        QTest::addColumn<QPoint>("thumbProbe");
        QTest::addColumn<QRgb>("thumbExpected");
        // Wallpaper, traced: filling the height of 800 scales it to about 1422 wide, and about 471
        // are cut on each side. Screen x 120 then shows 591 / 1422, about 42 % of the width, which
        // is green. Squashed into 480 it would show 25 %, which is red.
        const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 255, 0);
        // Bands across: red 0..40 %, green 40..60 %, blue 60..100 % of the width.
        QTest::newRow("wallpaper 1920 x 1080")
            << QSize(1920, 1080) << true << QPoint(120, 400) << green << QPoint(30, 100) << green;
        // Red along the left tenth only: cover cuts a tenth on each side.
        QTest::newRow("portrait photo 3000 x 4000")
            << QSize(3000, 4000) << true << QPoint(10, 400) << green << QPoint(3, 100) << green;
        // The ratio is 0.6125 against the screen's 0.6, about 2 % off. The probe at x 10 shows red
        // whether the picture is stretched or cut by 5 on each side, so here the covers column
        // tells the two apart.
        QTest::newRow("about the screen's shape, 490 x 800")
            << QSize(490, 800) << false << QPoint(10, 400) << red << QPoint(3, 100) << red;
    }
    void backgroundsOfAnotherShapeAreNotSquashed()
    {
        QFETCH(QSize, size);
        QFETCH(bool, covers);
        QFETCH(QPoint, probe);
        QFETCH(QRgb, expected);
        QFETCH(QPoint, thumbProbe);
        QFETCH(QRgb, thumbExpected);
        World w;
        QImage img(size, QImage::Format_RGB32);
        img.fill(qRgb(0, 255, 0));
        QPainter p(&img);
        if (size.width() > size.height()) {
            p.fillRect(0, 0, size.width() * 4 / 10, size.height(), qRgb(255, 0, 0));
            // The width given reaches past the right edge; the painter clips it there, so the blue
            // band runs from 60 % to the end.
            p.fillRect(size.width() * 6 / 10, 0, size.width(), size.height(), qRgb(0, 0, 255));
        } else {
            // For the portrait photo the scale is 800 / 4000 = 0.2, giving a width of 600 with 60
            // cut on each side. That is exactly the red tenth, so x 10 must be green; squashed, it
            // would lie in the red.
            p.fillRect(0, 0, size.width() / 10, size.height(), qRgb(255, 0, 0));
        }
        // The painter has to let go of the image before the image is saved.
        p.end();
        OwnFiles::makePrivateFolder(OwnFiles::backgroundFolder());
        const QString path = OwnFiles::backgroundFolder() + QStringLiteral("/IMG2026111.jpg");
        QVERIFY(img.save(path, "JPEG", 90));
        const QString url = QUrl::fromLocalFile(path).toString();
        AppVars::stateForTests().background_array_own = {url};
        // Rebuilt with the new picture first, then selected as a user does.
        w.strip()->activate();
        w.openStrip();
        w.app->click(w.strip()->elements.at(0)->select_btn);
        QVERIFY(w.backgroundLoaded());
        Picture *bg = Main::ms()->pictureLoader->picture();
        // This rules out the fallback, which would report assets/bg/0.jpg as its source.
        QCOMPARE(bg->shownSource(), url);
        QCOMPARE(bg->covers(), covers);
        // The background as it is drawn on the screen, without the darkening.
        const auto drawn = [](Picture *pic, QSize box) {
            // The item paints in its own coordinates, so the box must be the size it has in the
            // view: 480 x 800 for the background, 120 x 200 for a thumbnail. Any part left
            // unpainted stays black and matches none of the expected colours.
            QImage out(box, QImage::Format_RGB32);
            out.fill(Qt::black);
            QPainter painter(&out);
            pic->paint(&painter, nullptr, nullptr);
            painter.end();
            return out;
        };
        // JPEG and scaling shift the colours a little, so the summed difference of the channels
        // may be up to 89. Pure red and pure green are 510 apart and cannot be confused.
        const auto near = [](QRgb a, QRgb b) {
            return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) +
                       qAbs(qBlue(a) - qBlue(b)) <
                   90;
        };
        const QImage screen = drawn(bg, QSize(480, 800));
        QVERIFY2(near(screen.pixel(probe), expected),
                 qPrintable(QColor(screen.pixel(probe)).name()));
        // The size is part of the name so that the rows of the table do not overwrite each other's
        // picture.
        screen.save(QStringLiteral(PINVALE_SCREENSHOT_DIR) +
                    QStringLiteral("/tst_display_settings_background_%1x%2.png")
                        .arg(size.width())
                        .arg(size.height()));
        // The selection closed the strip; that has to be over before the button is clicked again
        // to open it.
        w.app->advance(600);
        w.openStrip();
        QCOMPARE(w.display()->pictureBtn->text(), QStringLiteral("back"));
        List_Element_Galerie *first = w.strip()->elements.at(0);
        QCOMPARE(first->img_url, url);
        QCOMPARE(first->pic->covers(), covers);
        const QImage thumb = drawn(first->pic, QSize(120, 200));
        QVERIFY2(near(thumb.pixel(thumbProbe), thumbExpected),
                 qPrintable(QColor(thumb.pixel(thumbProbe)).name()));
        w.app->screenshot(QStringLiteral("strip"));
    }

    void sliderFollowsThePointerWithinItsRange()
    {
        World w;
        Display_Screen *d = w.display();
        const double y = Display_Screen::sliderY + 25;
        // The value is (x - 20) / 430, so letting go at 235 gives 215 / 430 = 0.5.
        w.app->drag({300, y}, {235, y}, 200);
        QCOMPARE(d->sliderText->text(), QStringLiteral("50 %"));
        QCOMPARE(AppVars::darken, 0.5);
        QCOMPARE(Main::ms()->darken_Screen->alpha(), 0.5);
        // The bar shows the value through its horizontal scale, which is the transform's m11.
        QCOMPARE(d->sliderBar->transform().m11(), 0.5);
        QVERIFY(!d->move);
        w.app->drag({300, y}, {450, y}, 200);
        QCOMPARE(d->sliderText->text(), QStringLiteral("100 %"));
        QCOMPARE(AppVars::darken, 1.0);
        // Beyond either end the value stays where it was: never 0, never above 1.
        w.app->drag({300, y}, {470, y}, 200);
        QCOMPARE(d->sliderText->text(), QStringLiteral("100 %"));
        w.app->drag({100, y}, {5, y}, 200);
        // The drag begins at 100, worth 80 / 430, and leaves the range on its way to 5. Which
        // position inside the range is seen last depends on the steps of the drag, so only the
        // bounds are checked.
        QVERIFY(AppVars::darken > 0);
        QVERIFY(AppVars::darken <= 80.0 / 430);
        // Puts an exact 0.5 back, the value the storing and the restart below are checked with.
        w.app->drag({300, y}, {235, y}, 200);
        w.app->screenshot(QStringLiteral("half"));

        // Back stores it, and the next start shows it.
        w.app->click(d->backBtn);
        w.app->advance(600);
        QCOMPARE(Main::ms()->active_Screen, Screen::Position_Screen);
        QCOMPARE(TestEnv::stored().darken, 0.5);
        // Both the app and the values in memory have to go, otherwise the 0.5 after the start
        // would not prove that it was read from the store. From here on d points to a destroyed
        // screen, hence w.display() below.
        w.app.reset();
        AppVars::resetForTests();
        w.start();
        QCOMPARE(Main::ms()->darken_Screen->alpha(), 0.5);
        QCOMPARE(w.display()->sliderText->text(), QStringLiteral("50 %"));
    }

    // The track runs from 20 to 450. The left end is excluded and the right end included; outside
    // of it the result is -1, which stands for "no new value". For example 20.43 gives 0.43 / 430
    // = 0.001.
    void sliderValueRule_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("v");
        QTest::newRow("left end") << 20.0 << -1.0;
        QTest::newRow("just right of it") << 20.43 << 0.001;
        QTest::newRow("middle") << 235.0 << 0.5;
        QTest::newRow("right end") << 450.0 << 1.0;
        QTest::newRow("beyond") << 450.5 << -1.0;
    }
    void sliderValueRule()
    {
        QFETCH(double, x);
        QFETCH(double, v);
        QVERIFY(qAbs(Display_Screen::sliderValue(x) - v) < 1e-9);
    }

    void resetGivesTheDefaultsAndStoresThem()
    {
        World w({QStringLiteral("IMG2026111.jpg")});
        Display_Screen *d = w.display();
        w.openStrip();
        w.app->click(w.strip()->elements.at(0)->select_btn);
        w.app->advance(600);
        // Makes sure there is a choice to undo; the reset would otherwise pass on the defaults
        // alone.
        QVERIFY(AppVars::backgroundurl.endsWith(QLatin1String("IMG2026111.jpg")));
        w.app->drag({300, 615}, {450, 615}, 200);
        w.app->click(d->resetBtn);
        QCOMPARE(d->sliderText->text(), QStringLiteral("40 %"));
        QCOMPARE(Main::ms()->darken_Screen->alpha(), 0.4);
        QCOMPARE(AppVars::backgroundurl, QStringLiteral("assets/bg/0.jpg"));
        // Stored by the reset itself: the test has not left the screen, which is the other way to
        // store the value.
        QCOMPARE(TestEnv::stored().darken, 0.4);
        QCOMPARE(TestEnv::stored().backgroundurl, QStringLiteral("assets/bg/0.jpg"));
        QVERIFY(w.backgroundLoaded());
        QCOMPARE(Main::ms()->pictureLoader->picture()->shownSource(),
                 QStringLiteral("assets/bg/0.jpg"));
    }

    void selectMakesThePictureTheBackgroundAndClosesTheStrip()
    {
        World w;
        w.openStrip();
        // Without own pictures the element's index equals the number of the built-in file.
        w.app->click(w.strip()->elements.at(2)->select_btn);
        QCOMPARE(AppVars::backgroundurl, QStringLiteral("assets/bg/2.jpg"));
        QCOMPARE(TestEnv::stored().backgroundurl, QStringLiteral("assets/bg/2.jpg"));
        QVERIFY(w.backgroundLoaded());
        QCOMPARE(Main::ms()->pictureLoader->picture()->shownSource(),
                 QStringLiteral("assets/bg/2.jpg"));
        w.app->advance(600);
        QCOMPARE(w.display()->pictureBtn->text(), QStringLiteral("picture"));
        // Closed, the strip rests at y -300, above the screen.
        QCOMPARE(w.strip()->y(), -300.0);
        w.app->screenshot(QStringLiteral("selected"));
    }

    void deletingTheCurrentOwnPictureFallsBackAndSurvivesARestart()
    {
        World w({QStringLiteral("IMG2026222.jpg"), QStringLiteral("IMG2026111.jpg")});
        const QString current = AppVars::background_array_own.at(0);
        // The picture to be deleted is made the current background, so that deleting it has to
        // change the choice as well as the list.
        AppVars::stateForTests().backgroundurl = current;
        AppVars::speicherSO();
        w.openStrip();
        w.app->click(w.strip()->elements.at(0)->delete_btn);
        w.app->advance(600);
        Alert_Yes *q = dialog<Alert_Yes>();
        QVERIFY(q);
        QCOMPARE(q->background_url, current); // the question stands over the picture
        w.app->screenshot(QStringLiteral("question"));
        w.yes();
        // The removal is awaited rather than expected right after the click. The list shrinking is
        // the sign that the file and the choice can be checked.
        QVERIFY(w.app->runUntil([] { return AppVars::background_array_own.size() == 1; }));
        QVERIFY(!QFile::exists(OwnFiles::localPath(current)));
        QCOMPARE(AppVars::backgroundurl, QStringLiteral("assets/bg/0.jpg"));
        // One own picture is left in front of the five built-in ones, and the rebuilt strip shows
        // it first.
        QCOMPARE(w.strip()->elements.size(), 6);
        QVERIFY(w.strip()->elements.at(0)->img_url.endsWith(QLatin1String("IMG2026111.jpg")));
        QCOMPARE(TestEnv::stored().backgroundurl, QStringLiteral("assets/bg/0.jpg"));
        QCOMPARE(TestEnv::stored().background_array_own.size(), 1);

        w.app.reset();
        AppVars::resetForTests();
        w.start();
        QCOMPARE(AppVars::backgroundurl, QStringLiteral("assets/bg/0.jpg"));
        QCOMPARE(AppVars::background_array_own.size(), 1);
    }

    void noAnswersNoDeletes()
    {
        World w({QStringLiteral("IMG2026111.jpg")});
        const QString own = AppVars::background_array_own.at(0);
        w.openStrip();
        w.app->click(w.strip()->elements.at(0)->delete_btn);
        w.app->advance(600);
        // The question is known to be open here, so the result of dialog() is used without a null
        // check.
        w.app->click(dialog<Alert_Yes>()->no_btn);
        w.app->advance(600);
        w.app->advance(100);
        QVERIFY(QFile::exists(OwnFiles::localPath(own)));
        QCOMPARE(AppVars::background_array_own, QStringList{own});
    }

    void aStoredPictureOutsideTheAppsFoldersIsNeverDeleted()
    {
        // A store that names a file of the user's (an "IMG" file in the documents folder).
        World w0;
        const QString foreign = w0.env.documents() + QStringLiteral("/IMG_holiday.jpg");
        QImage img(48, 80, QImage::Format_RGB32);
        img.fill(Qt::red);
        QVERIFY(img.save(foreign, "JPEG"));
        // The first start only supplied the environment with its documents folder. The app is
        // ended before the store is filled again, so the next start reads the list with the
        // foreign file.
        w0.app.reset();
        AppVars::resetForTests();
        AppVars::stateForTests().background_array_own = {QUrl::fromLocalFile(foreign).toString()};
        QVERIFY(TestEnv::storeStartedBefore(1));
        AppVars::resetForTests();
        w0.start();
        w0.openStrip();
        QCOMPARE(w0.strip()->elements.size(), 6);
        w0.app->click(w0.strip()->elements.at(0)->delete_btn);
        w0.yes();
        // Deleting takes the entry off the list and the element off the strip, while the file
        // itself stays, and no message is shown for it.
        QVERIFY(w0.app->runUntil([] { return AppVars::background_array_own.isEmpty(); }));
        QVERIFY(QFile::exists(foreign));
        QCOMPARE(w0.strip()->elements.size(), 5);
        QVERIFY(!dialog<Alert_OK>());
    }

    void aVanishedBackgroundShowsTheFallback()
    {
        World w({QStringLiteral("IMG2026111.jpg")});
        const QString own = AppVars::background_array_own.at(0);
        AppVars::stateForTests().backgroundurl = own;
        // The choice is stored before the file goes, so the next start finds a background whose
        // file no longer exists.
        AppVars::speicherSO();
        QVERIFY(QFile::remove(OwnFiles::localPath(own)));
        w.app.reset();
        AppVars::resetForTests();
        w.start();
        QVERIFY(w.backgroundLoaded());
        Picture *bg = Main::ms()->pictureLoader->picture();
        QVERIFY(bg->showsFallback());
        QCOMPARE(bg->shownSource(), QStringLiteral("assets/bg/0.jpg"));
        QCOMPARE(AppVars::backgroundurl, own); // the choice itself is kept
        // Its element in the strip stays empty, and it can still be deleted.
        w.openStrip();
        // Unlike the background, a thumbnail does not switch to the fallback picture.
        QVERIFY(!w.strip()->elements.at(0)->pic->isLoaded());
        w.app->click(w.strip()->elements.at(0)->delete_btn);
        w.yes();
        QVERIFY(w.app->runUntil([] { return AppVars::background_array_own.isEmpty(); }));
        // Deleting works although the file is already gone: the entry leaves the list and the
        // choice returns to the default.
        QCOMPARE(AppVars::backgroundurl, QStringLiteral("assets/bg/0.jpg"));
    }

    void morePicturesChecksTheNetworkFirst()
    {
        World w;
        Display_Screen *d = w.display();
        w.openStrip();
        // No network at all: only the message.
        w.env.fakes.network->change(false, platform::Network::Kind::None);
        w.app->click(d->morePicsBtn);
        w.app->advance(600);
        Alert_OK *m = dialog<Alert_OK>();
        QVERIFY(m);
        QCOMPARE(m->message, QStringLiteral("Please check your internet connection"));
        // Being offline ends the request with the message; the Wi-Fi question belongs to an
        // existing mobile connection only.
        QVERIFY(!dialog<Alert_Yes>());
        w.app->screenshot(QStringLiteral("offline"));
        w.app->click(m->ok_btn);
        w.app->advance(600);
        // A mobile connection: the Wi-Fi question; no stays.
        w.env.fakes.network->change(true, platform::Network::Kind::Mobile);
        w.app->click(d->morePicsBtn);
        w.app->advance(600);
        Alert_Yes *q = dialog<Alert_Yes>();
        QVERIFY(q);
        QCOMPARE(q->message, QStringLiteral("Wifi is\nrecommended\n\ngo on?"));
        w.app->screenshot(QStringLiteral("wifi question"));
        w.app->click(q->no_btn);
        w.app->advance(600);
        // Comparing with the pointer from the start shows that the same screen object is still
        // current, not one opened anew.
        QCOMPARE(Main::ms()->current<Display_Screen>(), d);
    }

    void backKeyStoresAndLeadsHome()
    {
        World w;
        w.app->drag({300, 615}, {235, 615}, 200);
        // The back key has to store the value just as the back button does; 0.5 comes from the
        // drag to x 235.
        w.app->backKey();
        w.app->advance(600);
        QCOMPARE(Main::ms()->active_Screen, Screen::Position_Screen);
        QCOMPARE(TestEnv::stored().darken, 0.5);
        QVERIFY(!Main::ms()->noti->isVisible());
    }
};

// The test class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included
// below it, where the class is already known.
QTEST_MAIN(tst_DisplaySettings)
#include "tst_display_settings.moc"
