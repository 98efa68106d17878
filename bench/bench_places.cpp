// A broad place search: reading a forward answer of about 1 MB (some 800
// matches) and filling the result list with them, as the place search does
// when the answer arrives. The list builds only the rows near its window.

#include "Main.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Places_Screen.h"
#include "display/Stage.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/GooglePlaces.h"
#include "eigeneKlasse/Settings.h"

#include <QApplication>
#include <QDateTime>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The whole app offscreen, on the place search.
struct App {
    QTemporaryDir home;
    Stage stage;
    Places_Screen *screen = nullptr;
    App()
    {
        qputenv("HOME", home.path().toUtf8());
        qputenv("PINVALE_POSITION_SOURCE", "none");
        qputenv("PINVALE_OS_NAME", "Windows 10");
        qputenv("PINVALE_GEOCODING_URL", "http://127.0.0.1:9");
        QStandardPaths::setTestModeEnabled(true);
        Settings::reload();
        stage.resize(480, 800);
        stage.setRoot(new Main);
        Main::ms()->switchTo(Screen::Places_Screen);
        screen = Main::ms()->places_Screen;
    }
};

std::unique_ptr<App> g_app;

App &app()
{
    if (!g_app) g_app = std::make_unique<App>();
    return *g_app;
}

// An answer as the service writes it, each result with its address
// components, point and viewport (about 1.2 kB each).
QByteArray makeAnswer(qsizetype minBytes)
{
    QString doc = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GeocodeResponse>\n"
                                 " <status>OK</status>\n");
    for (int i = 0; doc.size() < minBytes; ++i) {
        const QString n = QString::number(i % 1000).rightJustified(3, QLatin1Char('0'));
        doc += QStringLiteral(
                   " <result>\n  <type>street_address</type>\n"
                   "  <formatted_address>%1 Grafton Street, Dublin 2, D02 V%2, "
                   "Ireland</formatted_address>\n"
                   "  <address_component>\n   <long_name>%1</long_name>\n"
                   "   <short_name>%1</short_name>\n   <type>street_number</type>\n"
                   "  </address_component>\n"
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
                   "    <southwest>\n     <lat>53.3%2</lat>\n     <lng>-6.26%2</lng>\n"
                   "    </southwest>\n    <northeast>\n     <lat>53.4%2</lat>\n"
                   "     <lng>-6.25%2</lng>\n    </northeast>\n   </viewport>\n  </geometry>\n"
                   "  <place_id>ChIJ%1bench%2</place_id>\n </result>\n")
                   .arg(i + 1)
                   .arg(n);
    }
    doc += QStringLiteral("</GeocodeResponse>\n");
    return doc.toUtf8();
}

const QByteArray &answer()
{
    static const QByteArray body = makeAnswer(1000 * 1000);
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pinvale"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_app.reset();
    return 0;
}
