// Frames of a real window while the saved list is thrown by mouse: 10,000
// (and 100,000) positions on an X server (Xvfb under tools/bench.sh), a real
// press, six moves and a release given to the window by the X server
// (xdotool), so that the list's own kinetic ticker runs the throw and the
// event loop paints and flushes each frame as in the app. The figure is the
// CPU time of the whole process (every thread) from the press to one second
// after the release, divided by the frames the viewport painted in that time.
// Skipped when the program does not run on an X display or xdotool is missing.
//
// The anchor, in the same run and in alternating rounds: the bare Qt program
// bench/anchor_throw.cpp (a QGraphicsView holding the same rows as scene
// items, scrolled by QScroller), in a process of its own beside the app's
// window, thrown by the same X events and measured the same way.

#include "BenchApp.h"
#include "Main.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/SavedPositions_Screen.h"
#include "ThrowMeter.h"
#include "app/Settings.h"
#include "display/Stage.h"
#include "display/Tween.h"
#include "eigeneKlasse/AppVars.h"
#include "myListinlays/Inlay_Positions_neu.h"
#include "myListinlays/MyList.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

namespace {
// Whether the throw can be given: an X display, and xdotool to give it.
bool canThrow(benchmark::State &state)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("no X display (run under Xvfb: tools/bench.sh does)");
        return false;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        state.SkipWithError("needs xdotool (tools/install-deps.sh installs it)");
        return false;
    }
    return true;
}

// The date line of a row, as the saved list writes it.
QString dateLine(const PositionVO &r)
{
    return r.datum + QStringLiteral("     ") + r.zeit;
}

// The app in its window at (0, 0) on the saved list with `n` positions.
struct SavedList {
    QTemporaryDir home;
    Stage stage;
    MyList *list = nullptr;
    std::unique_ptr<ThrowMeter> meter;

    explicit SavedList(int n)
    {
        benchEnvironment(home);
        benchStartedBefore(); // no privacy notice over the list
        stage.resize(480, 800);
        stage.move(0, 0);
        stage.setRoot(new Main);
        stage.show();
        // The positions as the store's read leaves them.
        AppVars::awaitPositions();
        QList<PositionVO> all;
        all.reserve(n);
        for (int i = 0; i < n; ++i)
            all.append(benchPosition(i));
        AppVars::stateForTests().positionarr = std::move(all);
        Main::ms()->switchTo(Screen::SavedPositions_Screen);
        list = Main::ms()->current<SavedPositions_Screen>()->list;
        meter = std::make_unique<ThrowMeter>(stage.viewport(), [this] { return list->mc->y(); });
    }
    ~SavedList() { Main::ms()->switchTo(Screen::Position_Screen); }

    // Back at the top of the list, at rest, and ready to measure a throw.
    bool rest()
    {
        Tween::killTweensOf(list->mc);
        list->mc->setY(0);
        const bool still = settlePaints([this] { return meter->paints(); });
        meter->arm();
        return still;
    }

    // One throw of the list by mouse, measured.
    std::optional<ThrowFigures> throwOnce()
    {
        QEventLoop loop;
        meter->onDone = [&loop] { loop.quit(); };
        QTimer::singleShot(15000, &loop, &QEventLoop::quit);
        startThrowByMouse(stage.winId());
        loop.exec();
        meter->onDone = nullptr;
        if (!meter->done()) return std::nullopt;
        return meter->figures();
    }
};

// The bare Qt program with the same rows, in a process of its own while it lives.
struct AnchorThrow {
    QTemporaryDir dir;
    QProcess process;
    quint64 window = 0;

    explicit AnchorThrow(int n)
    {
        const QString path = dir.filePath(QStringLiteral("rows.txt"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return;
        QByteArray rows = AppVars::s3.toUtf8() + '\n';
        for (int i = 0; i < n; ++i) {
            const PositionVO r = benchPosition(i);
            const double height =
                Inlay_Positions_neu::measure(dateLine(r), r.myname_text, r.adresse, r.genauigkeit);
            QString address = r.adresse;
            address.replace(QLatin1Char('\n'), QLatin1String("\\n"));
            const QStringList fields = {QString::number(height),
                                        dateLine(r),
                                        r.myname_text,
                                        address,
                                        r.breitengrad + QStringLiteral("  ") + r.laengengrad,
                                        r.genauigkeit};
            rows += fields.join(QLatin1Char('\t')).toUtf8() + '\n';
        }
        f.write(rows);
        f.close();
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(PINVALE_ANCHOR_THROW_BINARY), {path});
        const QByteArray ready = readLine(30000);
        if (ready.startsWith("ready ")) window = ready.mid(6).toULongLong();
    }
    ~AnchorThrow()
    {
        process.closeWriteChannel();
        if (!process.waitForFinished(3000)) process.kill();
        process.waitForFinished(1000);
    }

    // Waits (this process idle) for the program's next line.
    QByteArray readLine(int ms)
    {
        QElapsedTimer t;
        t.start();
        while (!process.canReadLine() && t.elapsed() < ms)
            if (!process.waitForReadyRead(int(std::max<qint64>(1, ms - t.elapsed())))) break;
        return process.canReadLine() ? process.readLine().trimmed() : QByteArray();
    }

    // One throw of its list by mouse, as it measured it.
    std::optional<ThrowFigures> throwOnce()
    {
        startThrowByMouse(window);
        const QList<QByteArray> said = readLine(15000).split(' ');
        if (readLine(15000) != "ready" || said.size() != 5 || said.at(0) != "throw")
            return std::nullopt;
        ThrowFigures f;
        f.cpuMs = said.at(1).toDouble();
        f.wallMs = said.at(2).toDouble();
        f.frames = said.at(3).toInt();
        f.travel = said.at(4).toDouble();
        return f;
    }
};

void add(ThrowFigures &sum, const ThrowFigures &f)
{
    sum.cpuMs += f.cpuMs;
    sum.wallMs += f.wallMs;
    sum.frames += f.frames;
    sum.travel += f.travel;
}

// The counters of `rounds` throws summed in `sum`, named with `prefix`.
void report(benchmark::State &state, const std::string &prefix, const ThrowFigures &sum, int rounds)
{
    if (rounds == 0 || sum.frames == 0) return;
    state.counters[prefix + "cpu_ms_per_frame"] = sum.cpuMs / sum.frames;
    state.counters[prefix + "frames_per_throw"] = double(sum.frames) / rounds;
    state.counters[prefix + "frames_per_s"] = sum.frames / (sum.wallMs / 1000);
    state.counters[prefix + "travel_px"] = sum.travel / rounds;
}

// The time of each iteration is the app's process CPU per frame of one throw.
void BM_WindowFrameWhileThrown(benchmark::State &state)
{
    if (!canThrow(state)) return;
    const int n = int(state.range(0));
    SavedList app(n);
    if (!app.rest()) {
        state.SkipWithError("the window never came to rest");
        return;
    }
    // The anchor holds every row as scene items: beyond 10,000 it measures
    // the building of a million items, not a frame.
    std::unique_ptr<AnchorThrow> anchor;
    if (n <= 10000) {
        anchor = std::make_unique<AnchorThrow>(n);
        if (!anchor->window) {
            state.SkipWithError("the bare Qt program did not start");
            return;
        }
    }
    ThrowFigures ours, bare;
    int rounds = 0;
    for (auto _ : state) {
        const std::optional<ThrowFigures> f = app.throwOnce();
        if (!f || f->frames == 0) {
            state.SkipWithError("the list was not thrown");
            return;
        }
        state.SetIterationTime(f->cpuMs / f->frames / 1000);
        add(ours, *f);
        if (!app.rest()) {
            state.SkipWithError("the window never came to rest");
            return;
        }
        if (anchor) {
            const std::optional<ThrowFigures> g = anchor->throwOnce();
            if (!g || g->frames == 0) {
                state.SkipWithError("the bare Qt program's list was not thrown");
                return;
            }
            add(bare, *g);
        }
        ++rounds;
    }
    report(state, "", ours, rounds);
    report(state, "anchor_", bare, anchor ? rounds : 0);
    if (anchor && bare.frames && ours.frames)
        state.counters["app_per_anchor"] = (ours.cpuMs / ours.frames) / (bare.cpuMs / bare.frames);
    state.SetLabel(std::to_string(n) + " rows, CPU ms per frame, throw by mouse");
}
BENCHMARK(BM_WindowFrameWhileThrown)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(6)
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
