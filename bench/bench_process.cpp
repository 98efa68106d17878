// Figures a user waits for, measured on whole processes: the store read in a
// fresh process, the time from exec to the first frame (empty store, 10,000
// and 100,000 positions, beside a bare Qt view), the CPU and the peak memory
// a screen with one pulsing button takes while it waits (beside the same bare
// view), the memory a position takes, and an import of a file of 100,000
// positions from the command line. They run
// on the platform this program runs on: under Xvfb (QT_QPA_PLATFORM=xcb, as
// tools/bench.sh starts it) the frames go to a real X server.

#include "VO/PositionVO.h"
#include "eigeneKlasse/AppVars.h"
#include "files/PositionExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

namespace {

PositionVO sample(int i)
{
    PositionVO r;
    r.adresse_unformated =
        QStringLiteral("%1 Main Street, D02 X285 Sampletown, Co. Dublin, Ireland").arg(i);
    r.adresse = PositionFormat::displayAddress(r.adresse_unformated);
    r.letztlat = 53.3385 + i * 1.37e-5;
    r.letztlon = -6.2376 - i * 2.11e-5;
    r.breitengrad = PositionFormat::latitudeText(r.letztlat);
    r.laengengrad = PositionFormat::longitudeText(r.letztlon);
    r.genauigkeit = QStringLiteral("accuracy: %1 meter").arg(5 + i % 40);
    r.datum = QStringLiteral("06.07.2016");
    r.zeit = QStringLiteral("14:%1:05").arg(i % 60, 2, 10, QLatin1Char('0'));
    if (i % 3 == 0) r.myname_text = QStringLiteral("Parking %1").arg(i);
    return r;
}

// Homes of the child processes: with 10,000 positions, with 100,000, and
// with none; all of a device that has started before (no privacy notice, no
// tour). Beside them a CSV file of 100,000 other positions to import.
struct Homes {
    QTemporaryDir full, huge, empty, files;
    QString csv;
    Homes()
    {
        for (QTemporaryDir *d : {&full, &huge, &empty})
            QDir().mkpath(d->path() + QStringLiteral("/data/Pinvale"));
        for (auto [dir, count] : {std::pair{&full, 10000}, std::pair{&huge, 100000}}) {
            qputenv("XDG_DATA_HOME", (dir->path() + QStringLiteral("/data")).toUtf8());
            AppVars::resetForTests();
            AppVars::stateForTests().current_Language = QStringLiteral("en");
            AppVars::stateForTests().startcounter = 5;
            for (int i = 0; i < count; ++i)
                AppVars::stateForTests().positionarr.append(sample(i));
            AppVars::speicherSO();
            AppVars::flushStore();
            // The next store is another file: this one is written whole first.
            AppVars::resetForTests();
        }
        QList<PositionVO> others;
        others.reserve(100000);
        for (int i = 0; i < 100000; ++i) {
            PositionVO r = sample(i + 200000);
            r.myname_text = QStringLiteral("Import %1").arg(i);
            others.append(r);
        }
        csv = files.path() + QStringLiteral("/positions.csv");
        QFile c(csv);
        c.open(QIODevice::WriteOnly);
        c.write(PositionExport::csvContent(others));
        QFile f(empty.path() + QStringLiteral("/data/Pinvale/kestmoor.json"));
        f.open(QIODevice::WriteOnly);
        f.write(R"({"speichern":{"startcounter":5,"current_Language":"en"}})");
    }
    const QString &home(int64_t positions) const
    {
        static QString paths[3];
        paths[0] = empty.path();
        paths[1] = full.path();
        paths[2] = huge.path();
        return paths[positions == 0 ? 0 : positions <= 10000 ? 1 : 2];
    }
};
Homes &homes()
{
    static Homes h;
    return h;
}

std::string positionsLabel(int64_t n)
{
    return n ? std::to_string(n) + " positions" : "empty store";
}

// A line of /proc/PID/status in megabytes ("VmHWM", "VmRSS"), or -1.
double statusMb(qint64 pid, const char *key)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key) && line.size() > qsizetype(qstrlen(key)) &&
            line.at(qstrlen(key)) == ':')
            return line.mid(qsizetype(qstrlen(key)) + 1).trimmed().split(' ').first().toDouble() /
                   1024;
    return -1;
}

QProcessEnvironment childEnv(const QString &home, bool webMode)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"),
               QStringLiteral("*.debug=false;pinvale.stage.info=true"));
    env.insert(QStringLiteral("PINVALE_POSITION_SOURCE"), QStringLiteral("none"));
    env.insert(QStringLiteral("PINVALE_GEOCODING_URL"), QStringLiteral("http://127.0.0.1:9"));
    env.insert(QStringLiteral("PINVALE_OS_NAME"),
               webMode ? QStringLiteral("Windows 10") : QStringLiteral("Linux"));
    return env;
}

// Starts `program`, waits for its first frame; returns milliseconds, or -1.
double startToFirstFrame(QProcess &p, const QString &program, const QProcessEnvironment &env)
{
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setReadChannel(QProcess::StandardError);
    QElapsedTimer t;
    t.start();
    p.start(program, {});
    QByteArray err;
    while (t.elapsed() < 20000) {
        if (!p.waitForReadyRead(20000)) break;
        err += p.readAllStandardError();
        if (err.contains("first frame shown")) return t.nsecsElapsed() / 1e6;
    }
    return -1;
}

void stop(QProcess &p)
{
    p.kill();
    p.waitForFinished(5000);
}

void firstFrame(benchmark::State &state, const QString &program, const QString &home, bool web)
{
    for (auto _ : state) {
        QProcess p;
        const double ms = startToFirstFrame(p, program, childEnv(home, web));
        stop(p);
        if (ms < 0) {
            state.SkipWithError("no first frame within 20 s");
            return;
        }
        state.SetIterationTime(ms / 1000);
    }
}

void BM_StartToFirstFrame(benchmark::State &state)
{
    firstFrame(state, QStringLiteral(PINVALE_APP_BINARY), homes().home(state.range(0)), true);
    state.SetLabel(positionsLabel(state.range(0)));
}
BENCHMARK(BM_StartToFirstFrame)
    ->Arg(0)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(8)
    ->Unit(benchmark::kMillisecond);

// From exec to the moment the home screen takes a tap, as a user finds it:
// from the first frame on, a real X click on the home screen's settings icon
// every 30 ms (xdotool, as a hand would, into whatever screen is there) until
// the app says that its settings icon took one (the list icon is not shown
// with an empty store). In between lie the first screen's
// slide-in and slide-out and the home screen's slide-in (0.5 s each), during
// which the icon is still on its way; the address lookup fails at once.
double execToTap(const QString &home)
{
    QProcess p;
    QProcessEnvironment env = childEnv(home, true);
    env.insert(QStringLiteral("QT_LOGGING_RULES"),
               QStringLiteral("*.debug=false;pinvale.stage.info=true;pinvale.home.taps.info=true"));
    p.setProcessEnvironment(env);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setReadChannel(QProcess::StandardError);
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral(PINVALE_APP_BINARY), {});
    QByteArray err;
    QString window;
    double taken = -1;
    while (t.elapsed() < 20000 && taken < 0) {
        p.waitForReadyRead(window.isEmpty() ? 50 : 1);
        err += p.readAllStandardError();
        if (err.contains("home screen took a tap")) {
            taken = t.nsecsElapsed() / 1e6;
            break;
        }
        if (!err.contains("first frame shown")) continue;
        if (window.isEmpty()) {
            QProcess search;
            search.start(QStringLiteral("xdotool"),
                         {QStringLiteral("search"), QStringLiteral("--pid"),
                          QString::number(p.processId()), QStringLiteral("--name"),
                          QStringLiteral("Pinvale")});
            search.waitForFinished(2000);
            window = QString::fromLatin1(search.readAllStandardOutput()).split('\n').first();
            if (window.isEmpty()) continue;
        }
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                           QStringLiteral("60"), QStringLiteral("680"), QStringLiteral("click"),
                           QStringLiteral("1")});
        QThread::msleep(30);
    }
    stop(p);
    return taken;
}

void BM_ExecToHomeTakesATap(benchmark::State &state)
{
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("xcb") ||
        QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        state.SkipWithError("needs an X server and xdotool");
        return;
    }
    for (auto _ : state) {
        const double ms = execToTap(homes().home(state.range(0)));
        if (ms < 0) {
            state.SkipWithError("the home screen took no tap within 20 s");
            return;
        }
        state.SetIterationTime(ms / 1000);
    }
    state.SetLabel(positionsLabel(state.range(0)));
}
BENCHMARK(BM_ExecToHomeTakesATap)
    ->Arg(0)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond);

void BM_BareQtViewFirstFrame(benchmark::State &state)
{
    firstFrame(state, QStringLiteral(PINVALE_ANCHOR_BINARY), homes().empty.path(), true);
}
BENCHMARK(BM_BareQtViewFirstFrame)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

// CPU seconds (user and system) of a process so far.
double cpuSeconds(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray s = f.readAll();
    const QList<QByteArray> fields = s.mid(s.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13) return -1;
    return (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

// The share of one core a process takes over 10 s, once 3 s have passed
// after its first frame.
void idleCpu(benchmark::State &state, const QString &program)
{
    for (auto _ : state) {
        QProcess p;
        if (startToFirstFrame(p, program, childEnv(homes().empty.path(), false)) < 0) {
            stop(p);
            state.SkipWithError("no first frame within 20 s");
            return;
        }
        auto wait = [&](int ms) {
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < ms) {
                p.waitForReadyRead(ms - int(t.elapsed()));
                p.readAllStandardError();
            }
        };
        wait(3000);
        const double before = cpuSeconds(p.processId());
        wait(10000);
        const double after = cpuSeconds(p.processId());
        // The peak of the resident memory from the start to here, and what
        // stays resident while it waits.
        const double peak = statusMb(p.processId(), "VmHWM");
        const double resident = statusMb(p.processId(), "VmRSS");
        stop(p);
        state.SetIterationTime(10);
        state.counters["cpu_percent"] = 100 * (after - before) / 10;
        state.counters["VmHWM_MB"] = peak;
        state.counters["VmRSS_MB"] = resident;
    }
}

void BM_IdleCpuPulsingDialog(benchmark::State &state)
{
    idleCpu(state, QStringLiteral(PINVALE_APP_BINARY));
    state.SetLabel("first screen, GPS missing: message dialog with its pulsing OK");
}
BENCHMARK(BM_IdleCpuPulsingDialog)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void BM_IdleCpuBareQtView(benchmark::State &state)
{
    idleCpu(state, QStringLiteral(PINVALE_ANCHOR_BINARY));
}
BENCHMARK(BM_IdleCpuBareQtView)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// The memory positions take: the app started on a store of that many, 5 s
// after its first frame (the positions are read and the home screen has
// come in), its peak resident memory and what stays resident. The table
// divides the growth over the empty store's by the count.
void BM_MemoryWithPositions(benchmark::State &state)
{
    for (auto _ : state) {
        QProcess p;
        if (startToFirstFrame(p, QStringLiteral(PINVALE_APP_BINARY),
                              childEnv(homes().home(state.range(0)), true)) < 0) {
            stop(p);
            state.SkipWithError("no first frame within 20 s");
            return;
        }
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5000) {
            p.waitForReadyRead(5000 - int(t.elapsed()));
            p.readAllStandardError();
        }
        state.counters["VmHWM_MB"] = statusMb(p.processId(), "VmHWM");
        state.counters["VmRSS_MB"] = statusMb(p.processId(), "VmRSS");
        stop(p);
        state.SetIterationTime(5);
    }
    state.SetLabel(positionsLabel(state.range(0)));
}
BENCHMARK(BM_MemoryWithPositions)
    ->Arg(0)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// An import of a CSV file of 100,000 positions from the command line into a
// store of 10,000, the app not running: from exec to the end of the
// process, which has written the store.
void BM_ImportFileCommand(benchmark::State &state)
{
    Homes &h = homes();
    for (auto _ : state) {
        // Each round imports into the same store of 10,000 as it was.
        state.PauseTiming();
        QTemporaryDir home;
        QDir().mkpath(home.path() + QStringLiteral("/data/Pinvale"));
        QFile::copy(h.full.path() + QStringLiteral("/data/Pinvale/kestmoor.json"),
                    home.path() + QStringLiteral("/data/Pinvale/kestmoor.json"));
        QProcess p;
        p.setProcessEnvironment(childEnv(home.path(), true));
        p.setStandardOutputFile(QProcess::nullDevice());
        p.setStandardErrorFile(QProcess::nullDevice());
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        p.start(QStringLiteral(PINVALE_APP_BINARY), {QStringLiteral("--import"), h.csv});
        const bool ended = p.waitForFinished(60000);
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        if (!ended || p.exitCode() != 0) {
            stop(p);
            state.SkipWithError("the import did not end well within 60 s");
            return;
        }
    }
    state.SetLabel("100000 positions from CSV into a store of 10000");
}
BENCHMARK(BM_ImportFileCommand)->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);

// The store read at start-up in a fresh process: this program started again
// with --cold-read, which reads the 10,000 positions once and prints the
// time it took.
int coldRead()
{
    QElapsedTimer t;
    t.start();
    AppVars::holeSO();
    const double ms = t.nsecsElapsed() / 1e6;
    std::printf("%f %lld\n", ms, static_cast<long long>(AppVars::positionarr.size()));
    return 0;
}

void BM_holeSO_ColdProcess(benchmark::State &state)
{
    const QString home = homes().full.path();
    for (auto _ : state) {
        QProcess p;
        p.setProcessEnvironment(childEnv(home, true));
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--cold-read")});
        p.waitForFinished(30000);
        const QList<QByteArray> out = p.readAllStandardOutput().trimmed().split(' ');
        if (out.size() != 2 || out[1].toInt() != 10000) {
            state.SkipWithError("the fresh process did not read the 10,000 positions");
            return;
        }
        state.SetIterationTime(out[0].toDouble() / 1000);
    }
    state.SetLabel("10000 positions");
}
BENCHMARK(BM_holeSO_ColdProcess)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const bool cold = argc > 1 && QByteArray(argv[1]) == "--cold-read";
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Pinvale"));
    if (cold) return coldRead();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
