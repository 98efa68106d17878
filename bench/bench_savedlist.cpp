// The stored positions list with many rows: refilling it, and drawing one
// frame while it is thrown through 10,000 rows.

#include "Main.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/SavedPositions_Screen.h"
#include "display/Stage.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/Settings.h"
#include "myListinlays/MyList.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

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

// The whole app offscreen, on the saved list.
struct App {
    QTemporaryDir home;
    Stage stage;
    SavedPositions_Screen *screen = nullptr;
    App()
    {
        qputenv("HOME", home.path().toUtf8());
        qputenv("PINVALE_POSITION_SOURCE", "none");
        qputenv("PINVALE_OS_NAME", "Windows 10");
        qputenv("PINVALE_GEOCODING_URL", "http://127.0.0.1:9");
        QStandardPaths::setTestModeEnabled(true);
        Settings::reload();
        stage.resize(480, 800);
        stage.setRoot(new Main);
        AppVars::positionarr = {record(0)};
        Main::ms()->switchTo(Screen::SavedPositions_Screen);
        screen = Main::ms()->savedPositions_Screen;
        screen->list->setY(125); // where its slide-in ends
    }
};

// Made on first use, gone before the application object is.
std::unique_ptr<App> g_app;

App &app()
{
    if (!g_app) g_app = std::make_unique<App>();
    return *g_app;
}

void BM_FillList(benchmark::State &state)
{
    App &a = app();
    QList<PositionVO> list;
    for (int i = 0; i < state.range(0); ++i)
        list.append(record(i));
    AppVars::positionarr = list;
    for (auto _ : state) {
        a.screen->fillList();
        benchmark::DoNotOptimize(a.screen->rows().size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FillList)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_FrameWhileThrown(benchmark::State &state)
{
    App &a = app();
    QList<PositionVO> list;
    for (int i = 0; i < 10000; ++i)
        list.append(record(i));
    AppVars::positionarr = list;
    a.screen->fillList();
    MyList *l = a.screen->list;
    QImage frame(480, 800, QImage::Format_ARGB32_Premultiplied);
    const double bottom = l->restMin();
    double y = 0;
    for (auto _ : state) {
        // A fast throw moves the content by up to a few hundred units per frame.
        y -= 230;
        if (y < bottom) y = 0;
        l->mc->setY(y);
        QCoreApplication::processEvents();
        QPainter p(&frame);
        a.stage.render(&p, QRectF(0, 0, 480, 800), QRect(0, 0, 480, 800));
    }
}
BENCHMARK(BM_FrameWhileThrown)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pinvale"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_app.reset();
    return 0;
}
