// What a frame costs on the paint path: the whole app offscreen, a message
// dialog on the screen, its OK button pulsing. Each iteration moves the pulse
// one step and lets the event loop repaint and flush what changed, as the
// app's own loop does on every frame.

#include "BenchApp.h"

#include "Items/Alerts/Alert_OK.h"
#include "Main.h"
#include "MyGraphics/Navibutton_Neu.h"
#include "Screens/MainScreen_handler.h"
#include "display/Picture.h"
#include "display/Stage.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

struct App : BenchApp {
    App()
    {
        stage.show();
        QCoreApplication::processEvents();
    }
};

void BM_PulseFrame(benchmark::State &state)
{
    App app;
    auto *a = new Alert_OK;
    a->message = QStringLiteral("Please check GPS");
    Main::ms()->addChild(a);
    a->setY(0);
    QCoreApplication::processEvents();
    Picture *bg = a->ok_btn->bg;
    int step = 0;
    for (auto _ : state) {
        bg->setTintStrength(0.02 * (1 + step++ % 25));
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_PulseFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
