// The Wi-Fi exchange on the loopback interface: from "neighbour joined" on
// the importing phone to its merged list, with 1,000 and 10,000 positions;
// and the message's writing and reading alone, to show how each part grows.
//
// The importer is the whole app offscreen on its saved list ("wifi import");
// the exporter is a second member of the group in the same process, posting
// as the app does. Both speak over real sockets on "lo" (PEER_INTERFACE).

#include "BenchApp.h"

#include "Main.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Overlays/Status_Screen.h"
#include "Screens/SavedPositions_Screen.h"
#include "display/Stage.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/PeerConnection_neu.h"
#include "eigeneKlasse/PeerMessage.h"
#include "myListinlays/MyList.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
using Status = platform::PeerGroup::Status;

PositionVO record(int i)
{
    PositionVO r = benchPosition(i);
    r.url = QStringLiteral("/storage/emulated/0/Documents/Pinvale/Pinvale_06_07_2015_14_11_05.jpg");
    return r;
}

SendPosition message(int n)
{
    SendPosition m;
    for (int i = 0; i < n; ++i)
        m.positions.append(record(i));
    return m;
}

// The whole app offscreen, on the saved list.
struct App : BenchApp {
    SavedPositions_Screen *screen = nullptr;
    App() : BenchApp({{"PEER_INTERFACE", "lo"}})
    {
        AppVars::positionarr = {record(0)};
        Main::ms()->switchTo(Screen::SavedPositions_Screen);
        screen = Main::ms()->savedPositions_Screen;
        screen->list->setY(125);
    }
};

template <typename Cond> bool waitFor(Cond cond, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

App &app()
{
    return benchApp<App>();
}

void BM_ImportFromNeighbourJoined(benchmark::State &state)
{
    App &a = app();
    const int n = int(state.range(0));
    const QByteArray bytes = PeerMessage::encode(message(n));

    // The exporting phone: it posts its list whenever a neighbour joins.
    auto exporter = platform::createPeerGroup(PeerConnection_neu::groupOptions());
    QElapsedTimer clock;
    clock.start();
    qint64 posted = -1;
    QObject::connect(exporter.get(), &platform::PeerGroup::status, exporter.get(),
                     [&](Status kind, const QString &, const QByteArray &) {
                         if (kind == Status::ConnectionReady) exporter->join();
                         if (kind == Status::NeighbourJoined) {
                             posted = clock.nsecsElapsed();
                             exporter->post(bytes);
                         }
                     });
    exporter->open();

    qint64 joined = -1;
    qint64 merged = -1;
    const QString countLine = QStringLiteral(" - ") + QString::number(n);
    PeerConnection_neu *peer = PeerConnection_neu::getInstance();
    auto c1 =
        QObject::connect(peer, &PeerConnection_neu::on_message,
                         [&](const QString &, Status kind, const platform::PeerGroup::Neighbour &) {
                             if (kind == Status::NeighbourJoined && joined < 0)
                                 joined = clock.nsecsElapsed();
                         });
    auto c2 =
        QObject::connect(Main::ms()->status_Screen, &Status_Screen::changed, [&](const QString &t) {
            if (t.endsWith(countLine) && merged < 0) merged = clock.nsecsElapsed();
        });
    double fromPost = 0;
    for (auto _ : state) {
        AppVars::positionarr.clear();
        a.screen->fillList();
        joined = merged = posted = -1;
        a.screen->import_wifi();
        if (!waitFor([&] { return merged >= 0; }, 10000)) {
            state.SkipWithError("no list arrived");
            break;
        }
        state.SetIterationTime(double(merged - joined) / 1e9);
        fromPost += double(merged - posted) / 1e6;
        benchmark::DoNotOptimize(AppVars::positionarr.size());
    }
    // The exporter often hears the new importer first; its message then
    // waits for the importer to hear its next announcement.
    state.counters["from_post_ms"] = fromPost / double(state.iterations());
    state.counters["bytes"] = double(bytes.size());
    QObject::disconnect(c1);
    QObject::disconnect(c2);
    peer->disconnect();
}
BENCHMARK(BM_ImportFromNeighbourJoined)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void BM_Encode(benchmark::State &state)
{
    const SendPosition m = message(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(PeerMessage::encode(m));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Encode)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_Decode(benchmark::State &state)
{
    const QByteArray bytes = PeerMessage::encode(message(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(PeerMessage::decode(bytes));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Decode)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
} // namespace

int main(int argc, char **argv)
{
    return runAppBenchmarks<App>(argc, argv);
}
