// Reading geocoding answers: a typical one-result answer, and a 1 MB answer
// with many results (a broad forward search), which the reader must pass
// through in one streaming pass.

#include "BenchAnswer.h"

#include "geocoding/GeocodingAnswer.h"

#include <benchmark/benchmark.h>

namespace {

void parseAnswer(benchmark::State &state, qsizetype size)
{
    const QByteArray body = benchGeocodingAnswer(size);
    for (auto _ : state) {
        GeocodingAnswer a = GeocodingAnswer::parse(body);
        benchmark::DoNotOptimize(a);
        if (!a.found) state.SkipWithError("answer not read");
    }
    state.SetBytesProcessed(state.iterations() * body.size());
    state.counters["bytes"] = double(body.size());
}

void BM_ParseOneResult(benchmark::State &state)
{
    parseAnswer(state, 1);
}
void BM_Parse1MB(benchmark::State &state)
{
    parseAnswer(state, 1000 * 1000);
}

} // namespace

BENCHMARK(BM_ParseOneResult);
BENCHMARK(BM_Parse1MB)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
