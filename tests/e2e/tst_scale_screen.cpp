// The picture editor, end to end through the view: opened by "device" of the
// display settings with the desktop trial's test picture; confirm without a
// gesture saves the picture fitted, enlarged 1.8 and cut, on black; cancel
// changes nothing; the picture picked after leaving the editor survives the
// editor's late clean-up; the own picture's name.

#include "AppHarness.h"

#include "Items/Alerts/Alert_OK.h"
#include "Items/PictureHolder.h"
#include "Main.h"
#include "MyGraphics/MyMediumButton.h"
#include "Screens/Display_Screen.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Position_Screen.h"
#include "Screens/Scale_Screen.h"
#include "Screens/Settings_Screen.h"
#include "display/Picture.h"
#include "display/Stage.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/Bildholer.h"
#include "files/OwnFiles.h"
#include "myItems/MyAbort.h"
#include "myItems/MyOk.h"
#include "myItems/MyPhotorotation.h"
#include "myItems/MyStatusbarDevice.h"
#include "myItems/SettingsGreen_btn.h"
#include "pictures/OwnBackground.h"
#include "tasks/Tasks.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QUrl>

#include <memory>
#include <semaphore>

namespace {
struct World {
    TestEnv env;
    QTemporaryDir dir;
    std::unique_ptr<AppHarness> app;
    // `own` own pictures in the strip already (files that need not exist);
    // with `toEditor` the display settings' device button opens the editor.
    explicit World(int own = 0, bool toEditor = true)
    {
        // 400 × 200, red on the left half, green on the right.
        QImage img(400, 200, QImage::Format_RGB32);
        img.fill(Qt::red);
        for (int y = 0; y < 200; ++y)
            for (int x = 200; x < 400; ++x)
                img.setPixel(x, y, qRgb(0, 255, 0));
        const QString pic = dir.path() + QStringLiteral("/pick.jpg");
        if (!img.save(pic, "JPEG", 95)) qFatal("no test picture");
        env.set("OS_NAME", "Windows 10");
        env.set("GEOCODING_URL", "http://127.0.0.1:9");
        env.set("TEST_PICTURE", pic.toUtf8());
        for (int i = 0; i < own; ++i)
            AppVars::stateForTests().background_array_own.append(
                QUrl::fromLocalFile(dir.path() + QStringLiteral("/IMG_old_%1.jpg").arg(i))
                    .toString());
        if (!TestEnv::storeStartedBefore(1)) qFatal("cannot prepare the store");
        app = std::make_unique<AppHarness>(env);
        if (!app->startToHome(20000)) qFatal("no home screen");
        app->click(Main::ms()->current<Position_Screen>()->settingsBtn);
        app->advance(1200);
        app->click(Main::ms()->current<Settings_Screen>()->designBtn);
        app->advance(1800);
        app->click(Main::ms()->current<Display_Screen>()->pictureBtn);
        app->advance(600);
        if (!toEditor) return;
        app->click(Main::ms()->current<Display_Screen>()->deviceBtn);
        if (!app->runUntil([] { return Main::ms()->current<Scale_Screen>() != nullptr; }))
            qFatal("no editor");
        if (!app->runUntil([] { return !Main::ms()->current<Scale_Screen>()->isLoading(); }))
            qFatal("picture not loaded");
        app->advance(600);
    }
};
// Keeps every thread of a pool busy until released, as long jobs would.
// The threads share the semaphore, so it outlives the last of them.
struct Held {
    std::shared_ptr<std::counting_semaphore<>> go = std::make_shared<std::counting_semaphore<>>(0);
    int threads;
    explicit Held(QThreadPool &pool) : threads(pool.maxThreadCount())
    {
        for (int i = 0; i < threads; ++i)
            pool.start([go = go] { go->acquire(); });
    }
    ~Held() { release(); }
    void release() { go->release(std::exchange(threads, 0)); }
};
// The open message dialog's text, or empty.
QString message()
{
    for (DisplayObject *c : Main::ms()->displayChildren())
        if (auto *a = qobject_cast<Alert_OK *>(c)) return a->message;
    return {};
}
} // namespace

class tst_ScaleScreen : public QObject {
    Q_OBJECT

private slots:
    void confirmWithoutAGestureSavesTheFittedPictureEnlarged()
    {
        World w;
        Scale_Screen *s = w.app->ms()->current<Scale_Screen>();
        QCOMPARE(w.app->statusText(), QStringLiteral("scaling"));
        QCOMPARE(s->column->pos(), QPointF(50, 270));
        w.app->screenshot(QStringLiteral("editor"));
        w.app->click(s->column->ok);
        // A cancel after confirm does nothing.
        s->on_Cancel_Click();
        QVERIFY(w.app->runUntil([] { return Main::ms()->current<Display_Screen>() != nullptr; }));
        QCOMPARE(AppVars::background_array_own.size(), 1);
        const QString url = AppVars::background_array_own.first();
        QCOMPARE(AppVars::backgroundurl, url);
        const QString path = OwnFiles::localPath(url);
        QVERIFY(QFileInfo(path).fileName().startsWith(QLatin1String("IMG")));
        QImage saved(path);
        QCOMPARE(saved.size(), QSize(480, 800));
        // Fitted: 480 × 240 about (240, 400); × 1.8: 864 × 432, rows 184 to 616.
        const auto near = [](QRgb a, QRgb b) {
            return qAbs(qRed(a) - qRed(b)) < 40 && qAbs(qGreen(a) - qGreen(b)) < 40 &&
                   qAbs(qBlue(a) - qBlue(b)) < 40;
        };
        QVERIFY(near(saved.pixel(240, 100), qRgb(0, 0, 0)));
        QVERIFY(near(saved.pixel(240, 700), qRgb(0, 0, 0)));
        QVERIFY(near(saved.pixel(100, 400), qRgb(255, 0, 0)));
        QVERIFY(near(saved.pixel(400, 400), qRgb(0, 255, 0)));
        QVERIFY(near(saved.pixel(100, 200), qRgb(255, 0, 0)));
        QVERIFY(near(saved.pixel(100, 170), qRgb(0, 0, 0)));
        QVERIFY(w.app->runUntil([] { return !QFile::exists(Bildholer::tempPath()); }));
    }

    // A tap anywhere, on the picture too, slides the column in; a drag moves
    // the picture and leaves the column where it is; a double click is two
    // taps and zooms nothing. The middle button turns the picture by 90°.
    void tapShowsTheColumnDragMovesThePicture()
    {
        World w;
        Scale_Screen *s = w.app->ms()->current<Scale_Screen>();
        PictureHolder *h = s->holder;
        QVERIFY(h && h->isLoaded());
        w.app->advance(4200);
        QCOMPARE(s->column->x(), Scale_Screen::columnHiddenX);
        const QPointF before = h->pos();
        w.app->drag(QPointF(240, 450), QPointF(180, 500), 200);
        QCOMPARE(h->pos(), before + QPointF(-60, 50));
        w.app->advance(1100);
        QCOMPARE(s->column->x(), Scale_Screen::columnHiddenX);
        w.app->click(QPointF(240, 450));
        w.app->advance(1100);
        QCOMPARE(s->column->x(), Scale_Screen::columnX);
        w.app->advance(3100);
        QCOMPARE(s->column->x(), Scale_Screen::columnHiddenX);
        // Through the window system, as a real double click arrives: press,
        // release, and a second press that Qt makes a double click.
        QWidget *vp = w.app->stage->viewport();
        QTest::mouseDClick(vp->window()->windowHandle(), Qt::LeftButton, {},
                           vp->mapTo(vp->window(), w.app->stage->toViewport(QPointF(240, 450))));
        w.app->advance(1100);
        QCOMPARE(s->column->x(), Scale_Screen::columnX);
        QCOMPARE(h->scale(), 1.0);
        QCOMPARE(h->pos(), before + QPointF(-60, 50));
        // Off the picture, on the black, a tap counts the same.
        w.app->advance(3100);
        w.app->click(QPointF(240, 760));
        w.app->advance(1100);
        QCOMPARE(s->column->x(), Scale_Screen::columnX);
        w.app->click(s->column->photo);
        QCOMPARE(h->rotation(), 90.0);
        w.app->screenshot(QStringLiteral("moved_and_turned"));
    }

    // Two fingers on the picture: spread apart they zoom, turned they turn it.
    void twoFingersPinchAndTwist()
    {
        World w;
        PictureHolder *h = w.app->ms()->current<Scale_Screen>()->holder;
        auto *device = QTest::createTouchDevice();
        QWidget *vp = w.app->stage->viewport();
        const auto pt = [&](double x, double y) { return w.app->stage->toViewport(QPointF(x, y)); };
        QTest::touchEvent(vp, device).press(0, pt(200, 450)).press(1, pt(280, 450));
        QTest::touchEvent(vp, device).move(0, pt(160, 450)).move(1, pt(320, 450));
        QVERIFY2(qAbs(h->scale() - 2.0) < 0.05, qPrintable(QString::number(h->scale())));
        QTest::touchEvent(vp, device).move(0, pt(240, 370)).move(1, pt(240, 530));
        QVERIFY2(qAbs(h->rotation() - 90) < 1, qPrintable(QString::number(h->rotation())));
        QTest::touchEvent(vp, device).release(0, pt(240, 370)).release(1, pt(240, 530));
        w.app->screenshot(QStringLiteral("pinched"));
        // The saved picture is what the screen shows: turned a quarter, the
        // red left half of the picture is on top.
        w.app->click(w.app->ms()->current<Scale_Screen>()->column->ok);
        QVERIFY(w.app->runUntil([] { return Main::ms()->current<Display_Screen>() != nullptr; }));
        const QImage saved(OwnFiles::localPath(AppVars::background_array_own.first()));
        QVERIFY(qRed(saved.pixel(240, 250)) > 200 && qGreen(saved.pixel(240, 250)) < 60);
        QVERIFY(qGreen(saved.pixel(240, 550)) > 200 && qRed(saved.pixel(240, 550)) < 60);
    }

    // The column comes back whole after a tap, and a button pressed while it
    // is still sliding in answers: the column holds still under the finger.
    void theColumnComesBackWholeAndItsButtonsAnswer()
    {
        {
            World w;
            Scale_Screen *s = w.app->ms()->current<Scale_Screen>();
            w.app->advance(4200);
            QCOMPARE(s->column->x(), Scale_Screen::columnHiddenX);
            w.app->click(QPointF(240, 760));
            w.app->advance(450);
            // Half in: the confirm button's right part shows at the left edge.
            const QRectF ok = s->column->ok->mapRectToScene(s->column->ok->hitArea());
            QVERIFY2(ok.left() < 0 && ok.right() > 20, qPrintable(QString::number(ok.left())));
            w.app->screenshot(QStringLiteral("sliding_in"));
            QWidget *vp = w.app->stage->viewport();
            // Pressed at the screen's edge, on the part of the button that shows,
            // and held a moment: the button must still be under the finger.
            const QPoint at = w.app->stage->toViewport(QPointF(3, ok.center().y()));
            QTest::mousePress(vp, Qt::LeftButton, {}, at);
            w.app->advance(800);
            QTest::mouseRelease(vp, Qt::LeftButton, {}, at);
            QVERIFY(s->balloon);
            QVERIFY(
                w.app->runUntil([] { return Main::ms()->current<Display_Screen>() != nullptr; }));
            QCOMPARE(AppVars::background_array_own.size(), 1);
        }
        World w;
        Scale_Screen *s = w.app->ms()->current<Scale_Screen>();
        w.app->advance(4200);
        // Taps in quick succession, each one restarting the slide.
        for (int i = 0; i < 4; ++i) {
            w.app->click(QPointF(240, 760));
            w.app->advance(150);
        }
        w.app->advance(1100);
        QCOMPARE(s->column->x(), Scale_Screen::columnX);
        const QRectF whole = s->column->mapRectToScene(s->column->childrenBoundingRect());
        QVERIFY2(whole.left() >= 0, qPrintable(QString::number(whole.left())));
        w.app->screenshot(QStringLiteral("back_whole"));
    }

    void cancelChangesNothing()
    {
        World w;
        const QString before = AppVars::backgroundurl;
        w.app->click(w.app->ms()->current<Scale_Screen>()->column->abort);
        QVERIFY(w.app->runUntil([] { return Main::ms()->current<Display_Screen>() != nullptr; }));
        QCOMPARE(AppVars::backgroundurl, before);
        QVERIFY(AppVars::background_array_own.isEmpty());
    }

    // Cancelling the editor deletes the temporary picture. With every worker
    // busy, that deletion may come long after the user has picked the next
    // picture; it must still never delete that one, which the editor shows.
    void thePictureOfTheNextPickSurvivesTheCancel()
    {
        World w;
        // Qt paints through its shared pool, which is held here: nothing is
        // drawn meanwhile.
        w.app->stage->setUpdatesEnabled(false);
        auto files = std::make_unique<Held>(Tasks::pool(Tasks::Queue::Files));
        auto shared = std::make_unique<Held>(*QThreadPool::globalInstance());
        w.app->click(w.app->ms()->current<Scale_Screen>()->column->abort);
        QVERIFY(w.app->runUntil([] { return Main::ms()->current<Display_Screen>() != nullptr; }));
        w.app->advance(600);
        w.app->click(Main::ms()->current<Display_Screen>()->pictureBtn);
        w.app->advance(600);
        w.app->click(Main::ms()->current<Display_Screen>()->deviceBtn);
        w.app->advance(600);
        // The file jobs run in turn; the new picture reaches the editor.
        files->release();
        QVERIFY(w.app->runUntil([] { return Main::ms()->current<Scale_Screen>() != nullptr; }));
        QVERIFY(w.app->runUntil([] { return !Main::ms()->current<Scale_Screen>()->isLoading(); }));
        QVERIFY(Main::ms()->current<Scale_Screen>()->holder->isLoaded());
        // Then whatever waited in the shared pool runs too.
        shared.reset();
        QThreadPool::globalInstance()->waitForDone();
        Tasks::waitForIdle();
        w.app->stage->setUpdatesEnabled(true);
        QVERIFY(QFile::exists(Bildholer::tempPath()));
        QCOMPARE(OwnFiles::localPath(AppVars::img_temp_url), Bildholer::tempPath());
    }

    // The strip keeps at most 1000 own pictures. The 1001st is refused with
    // a message, at the device button already, or at confirm when the strip
    // filled up while the picture was being placed; the oldest one stays.
    void theOneThousandAndFirstOwnPictureIsRefused()
    {
        {
            World w(1000, false);
            QCOMPARE(AppVars::background_array_own.size(), 1000);
            w.app->click(Main::ms()->current<Display_Screen>()->deviceBtn);
            w.app->advance(1200);
            QVERIFY(!Main::ms()->current<Scale_Screen>());
            QCOMPARE(message(), OwnBackground::fullText());
            QVERIFY(message().contains(QLatin1String("1000")));
            w.app->screenshot(QStringLiteral("strip_full"));
        }
        {
            World w(999);
            const QString oldest = AppVars::background_array_own.last();
            // A picture of the catalogue takes the last place meanwhile.
            AppVars::stateForTests().background_array_own.prepend(
                QStringLiteral("file:///nowhere/IMG_new.jpg"));
            AppVars::speicherSO();
            const QString before = AppVars::backgroundurl;
            w.app->click(Main::ms()->current<Scale_Screen>()->column->ok);
            QVERIFY(
                w.app->runUntil([] { return Main::ms()->current<Display_Screen>() != nullptr; }));
            QCOMPARE(message(), OwnBackground::fullText());
            QCOMPARE(AppVars::background_array_own.size(), 1000);
            QCOMPARE(AppVars::background_array_own.last(), oldest);
            QCOMPARE(AppVars::backgroundurl, before);
            const Speicher stored = TestEnv::stored();
            QCOMPARE(stored.background_array_own.size(), 1000);
            QCOMPARE(stored.background_array_own.last(), oldest);
            QVERIFY(QDir(OwnFiles::backgroundFolder()).entryList(QDir::Files).isEmpty());
        }
    }

    void ownPictureNameAndAFreeOne()
    {
        const QDateTime t(QDate(2016, 3, 5), QTime(14, 7, 9));
        QCOMPARE(OwnBackground::ownPictureName(t), QStringLiteral("IMG2016261479.jpg"));
        TestEnv env;
        const QString folder = OwnFiles::backgroundFolder();
        QCOMPARE(OwnBackground::write("first", t).path,
                 folder + QStringLiteral("/IMG2016261479.jpg"));
        QCOMPARE(OwnBackground::write("second", t).path,
                 folder + QStringLiteral("/IMG2016261479_2.jpg"));
    }
};

QTEST_MAIN(tst_ScaleScreen)
#include "tst_scale_screen.moc"
