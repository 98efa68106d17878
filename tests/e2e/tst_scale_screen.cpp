// The picture editor, end to end through the view: opened by "device" of the
// display settings with the desktop trial's test picture; confirm without a
// gesture saves the picture fitted, enlarged 1.8 and cut, on black; cancel
// changes nothing; the own picture's name.

#include "AppHarness.h"

#include "Items/Alerts/Alert_OK.h"
#include "Main.h"
#include "MyGraphics/MyMediumButton.h"
#include "Screens/Display_Screen.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Position_Screen.h"
#include "Screens/Scale_Screen.h"
#include "Screens/Settings_Screen.h"
#include "display/Picture.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/Bildholer.h"
#include "eigeneKlasse/OwnBackground.h"
#include "eigeneKlasse/OwnFiles.h"
#include "myItems/MyAbort.h"
#include "myItems/MyOk.h"
#include "myItems/MyStatusbarDevice.h"
#include "myItems/SettingsGreen_btn.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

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
            AppVars::background_array_own.append(
                QUrl::fromLocalFile(dir.path() + QStringLiteral("/IMG_old_%1.jpg").arg(i))
                    .toString());
        if (!TestEnv::storeStartedBefore(1)) qFatal("cannot prepare the store");
        app = std::make_unique<AppHarness>(env);
        if (!app->startToHome(20000)) qFatal("no home screen");
        app->click(Main::ms()->position_Screen->settingsBtn);
        app->advance(1200);
        app->click(Main::ms()->settings_Screen->designBtn);
        app->advance(1800);
        app->click(Main::ms()->display_Screen->pictureBtn);
        app->advance(600);
        if (!toEditor) return;
        app->click(Main::ms()->display_Screen->deviceBtn);
        if (!app->runUntil([] { return !Main::ms()->scale_Screen.isNull(); })) qFatal("no editor");
        if (!app->runUntil([] { return !Main::ms()->scale_Screen->pic->isPending(); }))
            qFatal("picture not loaded");
        app->advance(600);
    }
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
        Scale_Screen *s = w.app->ms()->scale_Screen;
        QCOMPARE(w.app->statusText(), QStringLiteral("scaling"));
        QCOMPARE(s->column->pos(), QPointF(50, 270));
        w.app->screenshot(QStringLiteral("editor"));
        w.app->click(s->column->ok);
        // A cancel after confirm does nothing.
        s->on_Cancel_Click();
        QVERIFY(w.app->runUntil([] { return !Main::ms()->display_Screen.isNull(); }));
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

    void cancelChangesNothing()
    {
        World w;
        const QString before = AppVars::backgroundurl;
        w.app->click(w.app->ms()->scale_Screen->column->abort);
        QVERIFY(w.app->runUntil([] { return !Main::ms()->display_Screen.isNull(); }));
        QCOMPARE(AppVars::backgroundurl, before);
        QVERIFY(AppVars::background_array_own.isEmpty());
    }

    // The strip keeps at most 1000 own pictures. The 1001st is refused with
    // a message, at the device button already, or at confirm when the strip
    // filled up while the picture was being placed; the oldest one stays.
    void theOneThousandAndFirstOwnPictureIsRefused()
    {
        {
            World w(1000, false);
            QCOMPARE(AppVars::background_array_own.size(), 1000);
            w.app->click(Main::ms()->display_Screen->deviceBtn);
            w.app->advance(1200);
            QVERIFY(!Main::ms()->scale_Screen);
            QCOMPARE(message(), OwnBackground::fullText());
            QVERIFY(message().contains(QLatin1String("1000")));
            w.app->screenshot(QStringLiteral("strip_full"));
        }
        {
            World w(999);
            const QString oldest = AppVars::background_array_own.last();
            // A picture of the catalogue takes the last place meanwhile.
            AppVars::background_array_own.prepend(QStringLiteral("file:///nowhere/IMG_new.jpg"));
            AppVars::speicherSO();
            const QString before = AppVars::backgroundurl;
            w.app->click(Main::ms()->scale_Screen->column->ok);
            QVERIFY(w.app->runUntil([] { return !Main::ms()->display_Screen.isNull(); }));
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
