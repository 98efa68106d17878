// The saved list as the user opens it: from the tap on the list icon of the
// home screen to the first frame that shows the list fully drawn (its
// slide-in over, the rows in its window built and painted, the frame handed
// to the window system), with 10, 10,000 and 100,000 positions. The event
// loop runs and draws all the way, as in the app: the home screen slides out
// (500 ms), the list is filled and slides in (500 ms); whatever the app frees
// or builds on the way lies inside the time. On an X server under
// tools/bench.sh. The counter `beyond_slides_ms` is what the app adds to
// those two slides.
//
// The anchor, in the same run: a bare Qt QGraphicsView that, on a tap, frees
// the rows it shows and fills its scene with the same number of text rows,
// timed to the frame that shows them.

#include "BareList.h"
#include "ShownApp.h"

#include "Main.h"
#include "MyGraphics/MyMediumButton.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Position_Screen.h"
#include "Screens/SavedPositions_Screen.h"
#include "eigeneKlasse/AppVars.h"
#include "myItems/Savebtn.h"
#include "myListinlays/MyList.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {
// Where the list's slide-in ends, and the two slides between the tap and
// the list at rest: the home screen's way out and the list's way in.
constexpr double kListY = 125;
constexpr double kSlidesMs = 500 + 500;

struct App : ShownApp {
    App()
    {
        // The first screen leads to the home screen by itself; then the
        // screen manager is in a user's state.
        runUntil([] { return Main::ms()->active_Screen == Screen::Position_Screen; }, 10000);
        runFor(700);
    }
};

App &app()
{
    return benchApp<App>();
}

// The home screen, at rest, with `n` positions stored.
bool home(int n)
{
    if (AppVars::positionarr.size() != n) {
        QList<PositionVO> all;
        all.reserve(n);
        for (int i = 0; i < n; ++i)
            all.append(benchPosition(i));
        AppVars::stateForTests().positionarr = std::move(all);
    }
    MainScreen_handler *ms = Main::ms();
    if (SavedPositions_Screen *s = ms->current<SavedPositions_Screen>()) {
        app().tap(s->backBtn);
    } else if (!ms->current<Position_Screen>() ||
               !ms->current<Position_Screen>()->savedBtn->isVisible()) {
        // A home screen built with no positions has no list icon.
        ms->switchTo(Screen::Position_Screen);
    }
    if (!runUntil([ms] { return ms->active_Screen == Screen::Position_Screen; }, 5000))
        return false;
    runFor(700); // its slide-in, and a little rest
    Position_Screen *home = ms->current<Position_Screen>();
    return home && home->savedBtn->isVisible();
}

void BM_TapListIconToListDrawn(benchmark::State &state)
{
    App &a = app();
    const int n = int(state.range(0));
    double firstFrame = 0;
    for (auto _ : state) {
        if (!home(n)) {
            state.SkipWithError("no home screen with its list icon");
            return;
        }
        QElapsedTimer clock;
        qint64 listSeen = -1;
        const auto drawn = [&] {
            SavedPositions_Screen *s = Main::ms()->current<SavedPositions_Screen>();
            if (!s || !s->list) return false;
            if (listSeen < 0) listSeen = clock.nsecsElapsed();
            return std::abs(s->list->y() - kListY) < 0.01 && !s->rows().isEmpty();
        };
        clock.start();
        a.tap(Main::ms()->current<Position_Screen>()->savedBtn);
        if (!a.frames.until(drawn, 10000)) {
            state.SkipWithError("the list was not drawn within 10 s");
            return;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        firstFrame += double(listSeen) / 1e6;
    }
    const double iterations = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    // The first frame of the list screen: the home screen has slid out.
    state.counters["first_list_frame_ms"] = firstFrame / iterations;
    state.counters["slides_ms"] = kSlidesMs;
    state.counters["positions"] = n;
    state.SetLabel(std::to_string(n) + " positions");
}
BENCHMARK(BM_TapListIconToListDrawn)
    ->Arg(10)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// The anchor: a bare QGraphicsView filling the same number of text rows (the
// saved list's five lines each) on a tap, freeing the ones it showed.
void BM_BareQtViewFillToFrame(benchmark::State &state)
{
    app(); // the app's window stays, at rest, as in the app's figure
    const int n = int(state.range(0));
    QStringList rows;
    rows.reserve(n);
    for (int i = 0; i < n; ++i) {
        const PositionVO r = benchPosition(i);
        rows.append(QStringList{r.datum + QStringLiteral("     ") + r.zeit, r.myname_text,
                                r.adresse, r.breitengrad + QStringLiteral("  ") + r.laengengrad,
                                r.genauigkeit}
                        .join(QLatin1Char('\n')));
    }
    BareList view;
    FrameWait frames(view.viewport());
    view.show();
    runFor(300);
    bool filled = false;
    view.onTap = [&] {
        view.fill(rows);
        filled = true;
    };
    for (auto _ : state) {
        filled = false;
        QElapsedTimer clock;
        clock.start();
        view.tap();
        if (!frames.until([&] { return filled; }, 10000)) {
            state.SkipWithError("the bare view drew no frame within 10 s");
            return;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.SetLabel(std::to_string(n) + " text rows");
}
BENCHMARK(BM_BareQtViewFillToFrame)
    ->Arg(10)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    return runAppBenchmarks<App>(argc, argv);
}
