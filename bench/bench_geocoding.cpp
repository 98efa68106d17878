// Reading geocoding answers: a typical one-result answer, and a 1 MB answer
// with many results (a broad forward search), which the reader must pass
// through in one streaming pass.

#include "eigeneKlasse/GeocodingAnswer.h"

#include <benchmark/benchmark.h>

#include <QString>

namespace {

QString result(int i)
{
    return QStringLiteral(
               " <result>\n  <type>street_address</type>\n"
               "  <formatted_address>%1 Grafton Street, Dublin 2, D02 V%2, "
               "Ireland</formatted_address>\n"
               "  <address_component>\n   <long_name>%1</long_name>\n   "
               "<short_name>%1</short_name>\n"
               "   <type>street_number</type>\n  </address_component>\n"
               "  <address_component>\n   <long_name>Grafton Street</long_name>\n"
               "   <short_name>Grafton St</short_name>\n   <type>route</type>\n"
               "  </address_component>\n"
               "  <address_component>\n   <long_name>Dublin</long_name>\n"
               "   <short_name>Dublin</short_name>\n   <type>locality</type>\n"
               "   <type>political</type>\n  </address_component>\n"
               "  <address_component>\n   <long_name>Ireland</long_name>\n"
               "   <short_name>IE</short_name>\n   <type>country</type>\n"
               "   <type>political</type>\n  </address_component>\n"
               "  <geometry>\n   <location>\n    <lat>53.3%2</lat>\n    <lng>-6.26%2</lng>\n"
               "   </location>\n   <location_type>ROOFTOP</location_type>\n   <viewport>\n"
               "    <southwest>\n     <lat>53.3%2</lat>\n     <lng>-6.26%2</lng>\n    "
               "</southwest>\n"
               "    <northeast>\n     <lat>53.4%2</lat>\n     <lng>-6.25%2</lng>\n    "
               "</northeast>\n"
               "   </viewport>\n  </geometry>\n  <place_id>ChIJ%1bench%2</place_id>\n </result>\n")
        .arg(i + 1)
        .arg(i % 1000, 3, 10, QLatin1Char('0'));
}

QByteArray answer(qsizetype minBytes)
{
    QString doc = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GeocodeResponse>\n"
                                 " <status>OK</status>\n");
    for (int i = 0; doc.size() < minBytes || i == 0; ++i)
        doc += result(i);
    doc += QStringLiteral("</GeocodeResponse>\n");
    return doc.toUtf8();
}

void parseAnswer(benchmark::State &state, qsizetype size)
{
    const QByteArray body = answer(size);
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
