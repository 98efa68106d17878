// The gallery's real file dialog over the app, on a screen of the phone's
// size (480 × 800, as the desktop trial runs under a small X server): the
// dialog fits on the screen it opens on, and its keys are its own. Escape
// closes the dialog and nothing else: the display settings stay, the app
// does not go home.

#include "AppHarness.h"

#include "Main.h"
#include "MyGraphics/MyMediumButton.h"
#include "Screens/Display_Screen.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Position_Screen.h"
#include "Screens/Settings_Screen.h"
#include "display/Stage.h"
#include "eigeneKlasse/AppVars.h"
#include "myItems/SettingsGreen_btn.h"
#include "platform/Platform.h"
#include "platform/UiFacilities.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {
QFileDialog *openFileDialog()
{
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget *w : tops)
        if (auto *d = qobject_cast<QFileDialog *>(w); d && d->isVisible()) return d;
    return nullptr;
}
} // namespace

class tst_NativeDialogs : public QObject {
    Q_OBJECT

private slots:
    void galleryDialogFitsTheScreenAndKeepsItsEscape()
    {
        TestEnv env;
        env.set("OS_NAME", "Windows 10");
        env.set("GEOCODING_URL", "http://127.0.0.1:9");
        if (!TestEnv::storeStartedBefore(1)) QFAIL("cannot prepare the store");
        AppVars::resetForTests();
        // The desktop's own picker, not the double: a real file dialog.
        platform::Platform::setMedia(platform::createMediaPicker());
        AppHarness app(env);
        QVERIFY(app.startToHome(20000));
        // Then as on a device: the gallery is the picker's, not the trial's fixed picture.
        AppVars::stateForTests().mode = AppMode::Mobile;
        app.click(Main::ms()->current<Position_Screen>()->settingsBtn);
        app.advance(1200);
        app.click(Main::ms()->current<Settings_Screen>()->designBtn);
        app.advance(1800);
        Display_Screen *display = Main::ms()->current<Display_Screen>();
        QVERIFY(display);
        app.click(display->pictureBtn);
        app.advance(600);
        app.click(display->deviceBtn);
        app.advance(600);
        QFileDialog *dialog = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (dialog = openFileDialog()) != nullptr; }, 5000));
        QCoreApplication::processEvents();

        const QRect screen = app.stage->window()->screen()->availableGeometry();
        QCOMPARE(screen.size(), QSize(480, 800));
        const QRect frame = dialog->frameGeometry();

        QVERIFY2(screen.contains(frame),
                 qPrintable(QStringLiteral("dialog %1,%2 %3 x %4 on a screen of %5 x %6")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())
                                .arg(screen.width())
                                .arg(screen.height())));
        dialog->grab().save(QStringLiteral(PINVALE_SCREENSHOT_DIR) +
                            QStringLiteral("/tst_native_dialogs_gallery.png"));

        // Escape in the dialog closes it; the screen under it stays.
        QPointer<QFileDialog> guard(dialog);
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([&] { return !guard || !guard->isVisible(); }, 2000));
        app.advance(1200);
        QCOMPARE(Main::ms()->active_Screen, Screen::Display_Screen);
        QVERIFY(Main::ms()->current<Display_Screen>());
        // The back key of the app's window still works afterwards.
        app.backKey();
        QVERIFY(app.runUntil([] { return Main::ms()->active_Screen == Screen::Position_Screen; }));
    }
};

// A screen of the phone's size: the offscreen platform takes its screens
// from a small configuration file.
int main(int argc, char **argv)
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write the screen configuration");
    f.write(R"({"screens": [{"name": "phone", "x": 0, "y": 0, "width": 480, "height": 800,
                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    QApplication a(argc, argv);
    tst_NativeDialogs t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_native_dialogs.moc"
