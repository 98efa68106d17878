// A broad place search: reading a forward answer of about 1 MB (some 800
// matches) and filling the result list with them, as the place search does
// when the answer arrives. The list builds only the rows near its window.

#include "BenchAnswer.h"
#include "BenchApp.h"

#include "Main.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Places_Screen.h"
#include "display/Stage.h"
#include "eigeneKlasse/AppVars.h"
#include "geocoding/GooglePlaces.h"

#include <QApplication>
#include <QDateTime>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The whole app offscreen, on the place search.
struct App : BenchApp {
    Places_Screen *screen = nullptr;
    App()
    {
        Main::ms()->switchTo(Screen::Places_Screen);
        screen = Main::ms()->places_Screen;
    }
};

App &app()
{
    return benchApp<App>();
}

const QByteArray &answer()
{
    static const QByteArray body = benchGeocodingAnswer(1000 * 1000);
    return body;
}

void BM_ParseForward1MB(benchmark::State &state)
{
    const QByteArray &body = answer();
    for (auto _ : state) {
        const PlaceAnswer a = GooglePlaces::parse(body);
        benchmark::DoNotOptimize(a.matches.size());
        if (!a.ok) state.SkipWithError("answer not read");
    }
    state.counters["bytes"] = double(body.size());
    state.counters["matches"] = double(GooglePlaces::parse(body).matches.size());
}
BENCHMARK(BM_ParseForward1MB)->Unit(benchmark::kMillisecond);

void BM_FillResultList(benchmark::State &state)
{
    App &a = app();
    const PlaceAnswer parsed = GooglePlaces::parse(answer());
    for (auto _ : state) {
        a.screen->posarr = Places_Screen::recordsOf(parsed, QDateTime::currentDateTime());
        a.screen->fillList();
        benchmark::DoNotOptimize(a.screen->rows().size());
        state.PauseTiming();
        QCoreApplication::processEvents(); // the list it replaced goes
        state.ResumeTiming();
    }
    state.counters["rows_built"] = double(a.screen->rows().size());
}
BENCHMARK(BM_FillResultList)->Unit(benchmark::kMillisecond);

// Both together, as the answer's arrival costs them.
void BM_ParseAndFill1MB(benchmark::State &state)
{
    App &a = app();
    const QByteArray &body = answer();
    for (auto _ : state) {
        const PlaceAnswer parsed = GooglePlaces::parse(body);
        a.screen->posarr = Places_Screen::recordsOf(parsed, QDateTime::currentDateTime());
        a.screen->fillList();
        benchmark::DoNotOptimize(a.screen->rows().size());
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ParseAndFill1MB)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runAppBenchmarks<App>(argc, argv);
}
