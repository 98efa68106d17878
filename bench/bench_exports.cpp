// How long the export texts take to build: the CSV of a long saved list is
// made on the UI thread before the write starts, so it must stay well below
// a frame even for 10,000 positions.

#include "Sprache/Lang.h"
#include "eigeneKlasse/AppVars.h"
#include "files/PositionExport.h"

#include <QCoreApplication>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

PositionVO sample(int i)
{
    PositionVO r;
    const double lat = 53.3385 + i * 1e-5;
    const double lon = -6.2376 - i * 1e-5;
    r.adresse_unformated = QStringLiteral("Main Street %1, D02 X285 Sampletown, Ireland").arg(i);
    r.adresse = QStringLiteral("Main Street %1\n D02 X285 Sampletown\n Ireland").arg(i);
    r.letztlat = lat;
    r.letztlon = lon;
    r.breitengrad = QStringLiteral("lat: ") + QString::number(lat, 'f', 4);
    r.laengengrad = QStringLiteral("lon: ") + QString::number(lon, 'f', 4);
    r.genauigkeit = QStringLiteral("accuracy: 12 meter");
    r.datum = QStringLiteral("06.07.2015");
    r.zeit = QStringLiteral("14:11:05");
    r.myname_text = i % 3 ? QStringLiteral("Parking %1").arg(i) : QStringLiteral("null");
    return r;
}

QList<PositionVO> sampleList(int n)
{
    QList<PositionVO> list;
    list.reserve(n);
    for (int i = 0; i < n; ++i)
        list.append(sample(i));
    return list;
}

// The export fills the default name into records without one, so each round
// gets a fresh copy of the list (not timed); otherwise only the first round
// would do that work.
void BM_CsvContent(benchmark::State &state)
{
    const QList<PositionVO> original = sampleList(int(state.range(0)));
    QList<PositionVO> list;
    qsizetype bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        list = original; // the previous round's copy goes here, untimed
        list.detach();
        state.ResumeTiming();
        const QByteArray csv = PositionExport::csvContent(list);
        bytes = csv.size();
        benchmark::DoNotOptimize(csv.constData());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
    state.counters["file_bytes"] = double(bytes);
}
BENCHMARK(BM_CsvContent)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_VcardContent(benchmark::State &state)
{
    PositionVO r = sample(7);
    for (auto _ : state) {
        const QByteArray vcf = PositionExport::vcardContent(r);
        benchmark::DoNotOptimize(vcf.constData());
    }
}
BENCHMARK(BM_VcardContent)->Unit(benchmark::kMicrosecond);

void BM_RowShareText(benchmark::State &state)
{
    const PositionVO r = sample(7);
    for (auto _ : state) {
        const QString text = PositionExport::rowShareText(r);
        benchmark::DoNotOptimize(text.constData());
    }
}
BENCHMARK(BM_RowShareText)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Lang::select_lang(Lang::indexOfCode(QStringLiteral("en")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
