// The stored positions list with many rows: refilling it, and drawing one
// frame while it is thrown through 10,000 rows.

#include "BenchApp.h"

#include "Main.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/SavedPositions_Screen.h"
#include "display/Stage.h"
#include "eigeneKlasse/AppVars.h"
#include "myListinlays/MyList.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
// The whole app offscreen, on the saved list.
struct App : BenchApp {
    SavedPositions_Screen *screen = nullptr;
    App()
    {
        AppVars::positionarr = {benchPosition(0)};
        Main::ms()->switchTo(Screen::SavedPositions_Screen);
        screen = Main::ms()->savedPositions_Screen;
        screen->list->setY(125); // where its slide-in ends
    }
};

App &app()
{
    return benchApp<App>();
}

void BM_FillList(benchmark::State &state)
{
    App &a = app();
    QList<PositionVO> list;
    for (int i = 0; i < state.range(0); ++i)
        list.append(benchPosition(i));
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
        list.append(benchPosition(i));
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
    return runAppBenchmarks<App>(argc, argv);
}
