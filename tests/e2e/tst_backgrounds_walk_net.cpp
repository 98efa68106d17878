// The whole backgrounds road as a user walks it, through the view, with the
// catalogue server serving the wallpapers installed on this machine: darken,
// select a built-in picture, install one from the catalogue, place an own
// picture with the editor, delete it again, restart and find it all kept.
// Run under Xvfb with QT_QPA_PLATFORM=xcb it does the same in a real window.

#include "AppHarness.h"

#include "CatalogueServer.h"
#include "Items/Alerts/Alert_Yes.h"
#include "Main.h"
#include "MyGraphics/MyLargeButton.h"
#include "MyGraphics/MyMediumButton.h"
#include "MyGraphics/MySmallButton.h"
#include "MyGraphics/Navibutton_Neu.h"
#include "Screens/Display_Screen.h"
#include "Screens/ImportServer_Screen.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Overlays/Darken_Screen.h"
#include "Screens/Overlays/List_Element_Galerie.h"
#include "Screens/Overlays/Listholder_Galerie.h"
#include "Screens/Position_Screen.h"
#include "Screens/Scale_Screen.h"
#include "Screens/Settings_Screen.h"
#include "display/Picture.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/PictureLoader.h"
#include "files/OwnFiles.h"
#include "myItems/MyOk.h"
#include "myItems/MyStatusbarDevice.h"
#include "myItems/SettingsGreen_btn.h"
#include "myListinlays/Inlay_File.h"
#include "myListinlays/MyList.h"
#include "pictures/PictureFile.h"
#include "tasks/Tasks.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {
// Served by the catalogue server and also read straight from disk, so that an installed picture
// can be compared with its source.
const QString kWallpapers = QStringLiteral("/usr/share/backgrounds");

// Searches the main object's direct children for the first one of type T and gives null if there
// is none. It is looked up afresh on each call, so no pointer to a closed dialog is kept.
template <typename T> T *dialog()
{
    for (DisplayObject *c : Main::ms()->displayChildren())
        if (auto *a = qobject_cast<T *>(c)) return a;
    return nullptr;
}

} // namespace

class tst_BackgroundsWalk : public QObject {
    Q_OBJECT

    TestEnv *m_env = nullptr;
    // Built anew by each start(). The restart resets it first, so two harnesses never live at
    // once.
    std::unique_ptr<AppHarness> app;
    // Counts on across the restart, so the screenshots sort in the order of the walk: "01 display
    // settings", "02 built-in selected", and so on.
    int m_shot = 0;

    Display_Screen *display() const { return Main::ms()->current<Display_Screen>(); }
    void shot(const QString &what)
    {
        app->screenshot(QStringLiteral("%1 %2").arg(++m_shot, 2, 10, QLatin1Char('0')).arg(what));
    }
    // Goes from launch through the home screen and the settings to the display settings. Both the
    // first run and the restart use it; m_env must be set and the store prepared before the first
    // call.
    void start()
    {
        app = std::make_unique<AppHarness>(*m_env);
        app->start();
        QVERIFY(
            app->runUntil([] { return Main::ms()->current<Position_Screen>() != nullptr; }, 20000));
        app->advance(600);
        app->click(Main::ms()->current<Position_Screen>()->settingsBtn);
        app->advance(1200);
        app->click(Main::ms()->current<Settings_Screen>()->designBtn);
        app->advance(1800);
        QVERIFY(display());
    }
    // Leaves the strip open whether or not it was open before, as the button is clicked only when
    // it is closed. Then it waits for the thumbnails; one pending element keeps the wait going, an
    // empty strip ends it.
    void openStrip()
    {
        if (!display()->stripOpen()) app->click(display()->pictureBtn);
        app->advance(600);
        app->runUntil([this] {
            for (List_Element_Galerie *e : display()->galerie->elements)
                if (e->pic->isPending()) return false;
            return true;
        });
    }
    void backToDisplay()
    {
        // Another screen may still be in front, hence the null test first. The reset button at x =
        // 0 is the sign that the display screen's controls are in place.
        QVERIFY(app->runUntil([this] { return display() && display()->resetBtn->x() == 0; }));
        app->advance(600);
    }

private slots:
    void darkenSelectInstallPlaceDeleteRestart()
    {
        QStringList wallpapers =
            QDir(kWallpapers).entryList({QStringLiteral("*.jpg")}, QDir::Files);
        // Without a wallpaper there is no row to install, so the test is skipped rather than
        // failed.
        if (wallpapers.isEmpty()) QSKIP("no wallpapers in /usr/share/backgrounds");
        CatalogueServer server(kWallpapers);
        QVERIFY(server.listen());
        TestEnv env;
        m_env = &env;
        QTemporaryDir pick;
        QImage photo(640, 480, QImage::Format_RGB32);
        photo.fill(qRgb(230, 120, 20));
        const QString picked = pick.filePath(QStringLiteral("pick.jpg"));
        QVERIFY(photo.save(picked, "JPEG", 90));
        env.set("OS_NAME", "Windows 10");
        env.set("GEOCODING_URL", "http://127.0.0.1:9");
        env.set("SERVERPIC_FOLDER", server.url().toUtf8());
        env.set("TEST_PICTURE", picked.toUtf8());
        // The store has to be ready before start() launches the app on it.
        QVERIFY(TestEnv::storeStartedBefore(1));
        start();
        shot(QStringLiteral("display settings"));

        // Darken to 50 %.
        const double y = Display_Screen::sliderY + 25;
        // A drag of 65 to the left, from 300 to 235, must end at exactly 0.5.
        app->drag({300, y}, {235, y}, 200);
        QCOMPARE(AppVars::darken, 0.5);

        // Select the third built-in picture.
        openStrip();
        // No own pictures exist yet, so the built-in ones begin at index 0 and the third is 2.jpg.
        List_Element_Galerie *builtIn = display()->galerie->elements.at(2);
        QCOMPARE(builtIn->img_url, QStringLiteral("assets/bg/2.jpg"));
        app->click(builtIn->select_btn);
        app->advance(600);
        QCOMPARE(AppVars::backgroundurl, QStringLiteral("assets/bg/2.jpg"));
        shot(QStringLiteral("built-in selected"));

        // Install the first wallpaper from the catalogue.
        openStrip();
        app->click(display()->morePicsBtn);
        // The screen, its list and the list's final place come one after another; clicking a row
        // needs all three.
        QVERIFY(app->runUntil([] {
            ImportServer_Screen *s = Main::ms()->current<ImportServer_Screen>();
            return s && s->list && s->list->y() == ImportServer_Screen::listY;
        }));
        ImportServer_Screen *browser = Main::ms()->current<ImportServer_Screen>();
        QCOMPARE(browser->fileRows.size(), wallpapers.size());
        Inlay_File *row = browser->fileRows.first();
        // No longer pending means only that the preview's loading has ended, so success is checked
        // separately on the next line.
        QVERIFY(app->runUntil([row] { return !row->previewPending(); }, 30000));
        QVERIFY(row->pic->isLoaded());
        shot(QStringLiteral("catalogue"));
        // Taken from the row instead of wallpapers.first(), so the test doesn't rely on the server
        // listing files in the same order. fileName() also decodes escapes: "a%20b.jpg" becomes "a
        // b.jpg", the name on disk.
        const QString name = QUrl(row->img_url).fileName();
        app->click(row->insert_btn);
        // The count is 0 until the server has a report for this file. The long limit leaves time
        // for a large wallpaper.
        QVERIFY(app->runUntil([&] { return server.reports().value(name) == 1; }, 60000));
        const QString installed = AppVars::backgroundurl;
        QVERIFY(installed.startsWith(QLatin1String("file:")));
        {
            // The installed file must match the original byte for byte; a picture decoded and
            // saved again would fail here.
            QFile got(OwnFiles::localPath(installed)), original(kWallpapers + '/' + name);
            QVERIFY(got.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
            QCOMPARE(got.readAll(), original.readAll());
        }
        shot(QStringLiteral("installed"));
        app->click(browser->back);
        backToDisplay();

        // Place a picture of one's own with the editor.
        openStrip();
        app->click(display()->deviceBtn);
        QVERIFY(app->runUntil([] { return Main::ms()->current<Scale_Screen>() != nullptr; }));
        // The editor comes to the front before its picture has loaded, so confirming waits for
        // both.
        QVERIFY(app->runUntil([] { return !Main::ms()->current<Scale_Screen>()->isLoading(); }));
        app->advance(600);
        shot(QStringLiteral("editor"));
        app->click(Main::ms()->current<Scale_Screen>()->column->ok);
        backToDisplay();
        // New pictures go to the front of the list: the placed one is at 0 and the installed one
        // has moved to 1.
        QCOMPARE(AppVars::background_array_own.size(), 2);
        const QString placed = AppVars::background_array_own.first();
        QCOMPARE(AppVars::backgroundurl, placed);
        QCOMPARE(AppVars::background_array_own.at(1), installed);

        // Delete it again: the current one goes, so the first built-in picture takes its place.
        openStrip();
        QCOMPARE(display()->galerie->elements.first()->img_url, placed);
        app->click(display()->galerie->elements.first()->delete_btn);
        app->advance(600);
        // The delete button only asks; the entry and its file go after the yes.
        QVERIFY(dialog<Alert_Yes>());
        shot(QStringLiteral("delete question"));
        app->click(dialog<Alert_Yes>()->yes_btn);
        QVERIFY(app->runUntil([] { return AppVars::background_array_own.size() == 1; }));
        QVERIFY(!QFile::exists(OwnFiles::localPath(placed)));
        QCOMPARE(AppVars::backgroundurl, QStringLiteral("assets/bg/0.jpg"));
        app->advance(600);
        shot(QStringLiteral("deleted"));
        app->click(display()->backBtn);
        QVERIFY(app->runUntil([] { return Main::ms()->current<Position_Screen>() != nullptr; }));
        app->advance(600);

        // Restart: the darkening, the background and the installed picture are kept.
        app.reset();
        // Background work of the first run has to end before the static state is cleared, or it
        // could still touch that state.
        Tasks::waitForIdle();
        // Both runs share one process, so statics outlive the harness. Without this reset the
        // checks below could pass on leftover values instead of stored ones.
        AppVars::resetForTests();
        // Reads the store itself before the second start, which tells a value never saved from one
        // saved but not loaded.
        QCOMPARE(TestEnv::stored().darken, 0.5);
        start();
        QCOMPARE(AppVars::darken, 0.5);
        QCOMPARE(Main::ms()->darken_Screen->alpha(), 0.5);
        QCOMPARE(AppVars::backgroundurl, QStringLiteral("assets/bg/0.jpg"));
        QCOMPARE(AppVars::background_array_own, QStringList{installed});
        openStrip();
        // Own pictures stand before the built-in ones, so the installed picture is first again,
        // with a delete button.
        List_Element_Galerie *first = display()->galerie->elements.first();
        QCOMPARE(first->img_url, installed);
        QVERIFY(first->delete_btn);
        QVERIFY(first->pic->isLoaded());
        shot(QStringLiteral("after restart"));
        app.reset();
        // Picture work is waited for while the test's folders still exist; they go when this
        // function returns.
        PictureFile::waitForAll();
    }
};

QTEST_MAIN(tst_BackgroundsWalk)
#include "tst_backgrounds_walk_net.moc"
