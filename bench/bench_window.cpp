// Frames of a real window: the saved list with 10,000 positions thrown
// through on an X server (Xvfb under tools/bench.sh), each frame painted and
// flushed to the window system by the event loop as the app's frames are. The
// CPU figure counts every thread of the process (the raster engine's helpers
// included). Skipped when the program does not run on an X display.

#include "Main.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/SavedPositions_Screen.h"
#include "display/Stage.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/Settings.h"
#include "myListinlays/MyList.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

PositionVO record(int i)
{
    PositionVO r;
    r.adresse_unformated =
        QStringLiteral("%1 Harbour Road, Dun Laoghaire, Co. Dublin, Ireland").arg(i);
    r.adresse = PositionFormat::displayAddress(r.adresse_unformated);
    r.letztlat = 53.29 + i * 1e-5;
    r.letztlon = -6.13 - i * 1e-5;
    r.breitengrad = PositionFormat::latitudeText(r.letztlat);
    r.laengengrad = PositionFormat::longitudeText(r.letztlon);
    r.genauigkeit = QStringLiteral("accuracy: 12 meter");
    r.datum = QStringLiteral("06.07.2015");
    r.zeit = QStringLiteral("14:11:05");
    r.myname_text =
        i % 3 ? QStringLiteral("VCard") : QStringLiteral("Car park level %1").arg(i % 7);
    return r;
}

// `step` design units a frame: 23 is a throw of about 1,400 units a second at
// 60 frames a second, 230 the first frames of a hard flick.
void BM_WindowFrameWhileThrown(benchmark::State &state)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("no X display (run under Xvfb: tools/bench.sh does)");
        return;
    }
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("PINVALE_POSITION_SOURCE", "none");
    qputenv("PINVALE_OS_NAME", "Windows 10");
    qputenv("PINVALE_GEOCODING_URL", "http://127.0.0.1:9");
    QStandardPaths::setTestModeEnabled(true);
    Settings::reload();
    Stage stage;
    stage.resize(480, 800);
    stage.setRoot(new Main);
    stage.show();
    QList<PositionVO> list;
    for (int i = 0; i < 10000; ++i)
        list.append(record(i));
    AppVars::positionarr = list;
    Main::ms()->switchTo(Screen::SavedPositions_Screen);
    SavedPositions_Screen *screen = Main::ms()->savedPositions_Screen;
    screen->list->setY(125);
    QCoreApplication::processEvents();
    MyList *l = screen->list;
    const double bottom = l->restMin();
    const double step = double(state.range(0));
    double y = 0;
    for (auto _ : state) {
        y -= step;
        if (y < bottom) y = 0;
        l->mc->setY(y);
        QCoreApplication::processEvents(); // paints and flushes what changed
    }
    state.SetLabel(std::to_string(state.range(0)) + " units a frame");
    Main::ms()->switchTo(Screen::Position_Screen);
}
BENCHMARK(BM_WindowFrameWhileThrown)
    ->Arg(23)
    ->Arg(230)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pinvale"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
