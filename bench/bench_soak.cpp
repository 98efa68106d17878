// Soak: the whole app offscreen, on its own deterministic clock, walked
// through every screen 500 times, with the real geocoding and catalogue
// servers of the tests on loopback. It reports the resident memory after
// round 50 and after round 500 and the open file handles at both; memory
// that keeps growing between the two is a leak.

#include "AppHarness.h"
#include "CatalogueServer.h"
#include "GeocodingServer.h"
#include "StreetPositions.h"

#include "Main.h"
#include "Screens/ImportServer_Screen.h"
#include "Screens/MainScreen_handler.h"
#include "eigeneKlasse/AppVars.h"
#include "myListinlays/Inlay_File.h"
#include "myListinlays/MyList.h"
#include "pictures/PictureFile.h"
#include "tasks/Tasks.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

double residentMb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(::sysconf(_SC_PAGESIZE)) / 1048576.0
                             : -1;
}

int openHandles()
{
    return int(QDir(QStringLiteral("/proc/self/fd"))
                   .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                   .size());
}

// One round: every screen, one after the other, each left
// standing long enough for its slide-in to end and its timers to run.
void walk(AppHarness &app)
{
    static const Screen order[] = {
        Screen::SavedPositions_Screen, Screen::Position_Screen,     Screen::Settings_Screen,
        Screen::Display_Screen,        Screen::ImportServer_Screen, Screen::Display_Screen,
        Screen::NewLanguage_Screen,    Screen::Settings_Screen,     Screen::Tutorial_Screen,
        Screen::Places_Screen,         Screen::Scale_Screen,        Screen::Request_Screen,
        Screen::Camera_Screen,         Screen::Position_Screen,
    };
    for (Screen s : order) {
        Main::ms()->switchTo(s);
        app.clock.advance(1200, 50);
    }
}

void BM_SoakEveryScreen(benchmark::State &state)
{
    const int rounds = int(state.range(0));
    for (auto _ : state) {
        GeocodingServer geo;
        QTemporaryDir tree;
        QDir().mkpath(tree.filePath(QStringLiteral("animals")));
        for (const QString &name : {QStringLiteral("a.jpg"), QStringLiteral("animals/cat.jpg")}) {
            QImage img(240, 400, QImage::Format_RGB32);
            img.fill(Qt::darkCyan);
            img.save(tree.filePath(name), "JPEG", 80);
        }
        CatalogueServer catalogue(tree.path());
        catalogue.listen();
        TestEnv env;
        env.set("OS_NAME", "Windows 10");
        env.set("GEOCODING_URL", geo.url().toUtf8());
        env.set("SERVERPIC_FOLDER", catalogue.url().toUtf8());
        TestEnv::storeStartedBefore(1, StreetPositions::records(QStringLiteral("Soak"), 50));
        AppHarness app(env);
        app.start();
        app.advance(1200);
        double mb50 = 0;
        int fd50 = 0;
        for (int round = 1; round <= rounds; ++round) {
            walk(app);
            if (round == std::min(50, rounds)) {
                PictureFile::waitForAll();
                mb50 = residentMb();
                fd50 = openHandles();
            }
        }
        Tasks::waitForIdle();
        const double mbEnd = residentMb();
        state.counters["rss_round50_MB"] = mb50;
        state.counters["rss_end_MB"] = mbEnd;
        state.counters["rss_growth_MB"] = mbEnd - mb50;
        state.counters["fds_round50"] = fd50;
        state.counters["fds_end"] = openHandles();
    }
}
BENCHMARK(BM_SoakEveryScreen)->Arg(500)->Iterations(1)->Unit(benchmark::kSecond);

// The picture catalogue on a folder of 140,000 pictures (a 3.8 MB listing,
// under the 4 MiB cap): the resident memory before the browser opens, once
// the folder is shown, and after six throws down the list.
void BM_HugeCatalogueFolder(benchmark::State &state)
{
    for (auto _ : state) {
        QTemporaryDir tree;
        QImage img(120, 200, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        img.save(tree.filePath(QStringLiteral("p0.jpg")), "JPEG", 80);
        for (int i = 1; i < 140000; ++i)
            QFile::copy(tree.filePath(QStringLiteral("p0.jpg")),
                        tree.filePath(QStringLiteral("p%1.jpg").arg(i)));
        CatalogueServer catalogue(tree.path());
        catalogue.listen();
        TestEnv env;
        env.set("OS_NAME", "Windows 10");
        env.set("GEOCODING_URL", "http://127.0.0.1:9");
        env.set("SERVERPIC_FOLDER", catalogue.url().toUtf8());
        TestEnv::storeStartedBefore(1);
        AppHarness app(env);
        app.start();
        app.advance(1200);
        const double before = residentMb();
        Main::ms()->switchTo(Screen::ImportServer_Screen);
        app.runUntil(
            [] {
                ImportServer_Screen *s = Main::ms()->current<ImportServer_Screen>();
                return s && s->list && s->list->y() == ImportServer_Screen::listY;
            },
            120000);
        app.advance(3000);
        const double listed = residentMb();
        for (int i = 0; i < 6; ++i) {
            app.drag({240, 600}, {240, 150}, 100);
            app.advance(3000);
        }
        PictureFile::waitForAll();
        ImportServer_Screen *s = Main::ms()->current<ImportServer_Screen>();
        state.counters["rss_before_MB"] = before;
        state.counters["rss_listed_MB"] = listed;
        state.counters["rss_after_throws_MB"] = residentMb();
        state.counters["rows_built"] = s ? double(s->fileRows.size()) : -1;
        state.counters["rows_listed"] = s ? double(s->entryCount()) : -1;
    }
}
BENCHMARK(BM_HugeCatalogueFolder)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The app's debug trace of 7,000 screen changes would be most of the work.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "*.debug=false");
    QStandardPaths::setTestModeEnabled(true);
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pinvale"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
