// The Wi-Fi exchange as the importing user waits for it: from the tap on
// "wifi import" to the first frame that shows the merged list, of 1,000 and
// 10,000 positions (one of this phone's, the rest received); beside it, in the same run, the
// dialog's own slide (the part of the wait the app's animation fixes) and a bare Qt anchor (the
// same bytes over a loopback TCP connection, read with QJsonDocument). The message's writing and
// reading alone show how each part grows.
//
// The importer is the whole app in a shown (offscreen) window on its saved
// list, on the wall clock, tapped through its view. The exporting phone is a
// process of its own (this program started again with --exporter): a member
// of the group that, like the app's "wifi export", writes its list and posts
// it to each neighbour that joins. Both speak over real sockets on "lo", in a
// network of their own where the machine allows it.

#include "BenchApp.h"
#include "support/NetSandbox.h"

#include "Items/Alerts/Alert_Policy.h"
#include "Items/Alerts/Alert_Transfer.h"
#include "Main.h"
#include "MyGraphics/MyLargeButton.h"
#include "MyGraphics/MyMediumButton.h"
#include "MyGraphics/Navibutton_Neu.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/SavedPositions_Screen.h"
#include "display/Stage.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/PeerConnection_neu.h"
#include "exchange/PeerMessage.h"
#include "platform/PeerWire.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QProcess>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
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

// Runs the event loop until `cond` holds, sleeping between events as the
// app's own loop does: a loop that spins would take the core the app needs.
template <typename Cond> bool waitFor(Cond cond, int ms)
{
    QElapsedTimer t;
    t.start();
    QTimer wake;
    wake.start(1);
    while (!cond()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void waitMs(int ms)
{
    waitFor([] { return false; }, ms);
}

/**
 * The exporting phone: joins the group on PEER_INTERFACE and, on each
 * neighbour joined, writes its list of `n` positions and posts it to that
 * neighbour. It also serves the bare anchor: every connection to the port it
 * prints gets the same bytes, framed, and is closed.
 */
int runExporter(int n)
{
    static int argc = 1;
    static char name[] = "exporter";
    static char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const SendPosition list = message(n);
    auto group = platform::createPeerGroup(PeerConnection_neu::groupOptions());
    QTcpServer bare;
    if (!bare.listen(QHostAddress::LocalHost, 0)) return 2;
    const QByteArray framed = platform::peerwire::frame(PeerMessage::encode(list));
    QObject::connect(&bare, &QTcpServer::newConnection, &bare, [&] {
        while (QTcpSocket *s = bare.nextPendingConnection()) {
            s->write(framed);
            QObject::connect(s, &QTcpSocket::bytesWritten, s, [s] {
                if (s->bytesToWrite() == 0) s->disconnectFromHost();
            });
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    });
    QObject::connect(group.get(), &platform::PeerGroup::status, group.get(),
                     [&](Status kind, const QString &code, const QByteArray &,
                         const platform::PeerGroup::Neighbour &who) {
                         if (kind == Status::ConnectionReady) group->join();
                         if (kind == Status::GroupJoined) {
                             std::printf("ready %d\n", int(bare.serverPort()));
                             std::fflush(stdout);
                         }
                         if (kind == Status::Failed) std::fprintf(stderr, "%s\n", qPrintable(code));
                         // A first post: the list is written for it, as the
                         // app does when the first neighbour joins.
                         if (kind == Status::NeighbourJoined)
                             group->postTo(who.member, PeerMessage::encode(list));
                     });
    group->open();
    // It ends with its input, that is with the benchmark.
    auto *in = new QSocketNotifier(0, QSocketNotifier::Read, &app);
    QObject::connect(in, &QSocketNotifier::activated, &app, [] { QCoreApplication::quit(); });
    return QCoreApplication::exec();
}

/** The exporting phone in a process of its own, while it lives. */
struct Exporter {
    QProcess process;
    quint16 barePort = 0;
    explicit Exporter(int n)
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--exporter"), QString::number(n)});
        QByteArray said;
        waitFor(
            [&] {
                said += process.readAllStandardOutput();
                return said.contains('\n') || process.state() == QProcess::NotRunning;
            },
            10000);
        if (said.startsWith("ready ")) barePort = quint16(said.mid(6).trimmed().toUInt());
    }
    ~Exporter()
    {
        process.closeWriteChannel();
        if (!process.waitForFinished(3000)) process.kill();
        process.waitForFinished(1000);
    }
    bool ok() const { return barePort != 0; }
};

/** Notes when the viewport has been painted since armed. */
class Frames : public QObject {
public:
    explicit Frames(QWidget *viewport) { viewport->installEventFilter(this); }
    std::function<bool()> armed;
    bool painted = false;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && armed && armed()) painted = true;
        return false;
    }
};

// The whole app in a window of 480 × 800, on its saved list.
struct App : BenchApp {
    std::unique_ptr<Frames> frames;
    App() : BenchApp({{"PEER_INTERFACE", "lo"}})
    {
        stage.show();
        frames = std::make_unique<Frames>(stage.viewport());
        // A first start: the user answers the privacy notice first.
        waitMs(600);
        for (QGraphicsItem *item : stage.root()->childItems())
            if (auto *notice = dynamic_cast<Alert_Policy *>(item)) tap(notice->ok_btn);
        waitMs(900);
        AppVars::stateForTests().positionarr = {record(0)};
        Main::ms()->switchTo(Screen::SavedPositions_Screen);
        waitMs(1500); // the list slides in
    }
    SavedPositions_Screen *screen() const { return Main::ms()->current<SavedPositions_Screen>(); }
    /** A tap with the mouse through the view on `item`, as a user's. */
    void tap(const DisplayObject *item)
    {
        const QPointF v = stage.toViewport(item->mapToScene(item->hitArea().center()));
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, v, stage.viewport()->mapToGlobal(v), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
            QCoreApplication::sendEvent(stage.viewport(), &e);
        }
    }
};

App &app()
{
    return benchApp<App>();
}

void BM_TapWifiImportToMergedListDrawn(benchmark::State &state)
{
    App &a = app();
    // The merged list holds n positions: this phone's one and n - 1 received.
    const int n = int(state.range(0));
    Exporter exporter(n - 1);
    if (!exporter.ok()) {
        state.SkipWithError("the exporting phone did not start");
        return;
    }
    PeerConnection_neu *peer = PeerConnection_neu::getInstance();
    QElapsedTimer clock;
    qint64 slideEnded = -1;
    auto c =
        QObject::connect(peer, &PeerConnection_neu::on_message, [&](const QString &, Status kind) {
            // import_wifi() runs when the dialog has slid out.
            if (kind == Status::ConnectionReady && slideEnded < 0)
                slideEnded = clock.nsecsElapsed();
        });
    a.frames->armed = [n] { return AppVars::positionarr.size() == n; };
    double slide = 0;
    double afterSlide = 0;
    for (auto _ : state) {
        peer->disconnect();
        AppVars::stateForTests().positionarr = {record(0)};
        a.screen()->fillList();
        a.tap(a.screen()->transferBtn);
        waitMs(900); // the dialog slides in and takes taps
        Alert_Transfer *dialog = a.screen()->alert_transfer;
        if (!dialog) {
            state.SkipWithError("no transfer dialog");
            break;
        }
        a.frames->painted = false;
        slideEnded = -1;

        clock.start();
        a.tap(dialog->import_btn);
        if (!waitFor([&] { return a.frames->painted; }, 10000)) {
            state.SkipWithError("no merged list drawn");
            break;
        }
        const qint64 drawn = clock.nsecsElapsed();
        state.SetIterationTime(double(drawn) / 1e9);
        slide += double(slideEnded) / 1e6;
        afterSlide += double(drawn - slideEnded) / 1e6;
    }
    QObject::disconnect(c);
    a.frames->armed = nullptr;
    peer->disconnect();
    const double iterations = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    // The dialog's slide, from the tap to the moment it calls the import;
    // the rest is the exchange, the merge and the frame.
    state.counters["slide_ms"] = slide / iterations;
    state.counters["after_slide_ms"] = afterSlide / iterations;
    state.counters["positions"] = n;
}
BENCHMARK(BM_TapWifiImportToMergedListDrawn)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// The anchor: the same bytes from the same process over a loopback TCP
// connection, read whole and parsed with QJsonDocument into QStrings.
void BM_BareLoopbackTransferAndParse(benchmark::State &state)
{
    app();
    const int n = int(state.range(0));
    Exporter exporter(n);
    if (!exporter.ok()) {
        state.SkipWithError("the exporting phone did not start");
        return;
    }
    for (auto _ : state) {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, exporter.barePort);
        QByteArray bytes;
        while (s.state() != QAbstractSocket::UnconnectedState || s.bytesAvailable()) {
            s.waitForReadyRead(1000);
            bytes += s.readAll();
            if (s.state() == QAbstractSocket::UnconnectedState && !s.bytesAvailable()) break;
        }
        const QJsonArray list = QJsonDocument::fromJson(bytes.mid(4))
                                    .object()
                                    .value(QLatin1String("positions"))
                                    .toArray();
        qsizetype chars = 0;
        for (const QJsonValue &v : list) {
            const QJsonObject o = v.toObject();
            for (auto it = o.begin(); it != o.end(); ++it)
                chars += it.value().toString().size();
        }
        if (list.size() != n) {
            state.SkipWithError("the bare transfer lost positions");
            break;
        }
        benchmark::DoNotOptimize(chars);
    }
}
BENCHMARK(BM_BareLoopbackTransferAndParse)
    ->Arg(1000)
    ->Arg(10000)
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
    if (argc >= 3 && qstrcmp(argv[1], "--exporter") == 0) return runExporter(atoi(argv[2]));
    // A network of our own: no other copy of the app on this machine joins in.
    // The exporter started later is in it too.
    if (!NetSandbox::enter())
        std::fprintf(stderr, "no network of our own here: the exchange runs on the machine's lo\n");
    return runAppBenchmarks<App>(argc, argv);
}
