// The photo path: a 12 MP camera JPEG in the temporary picture to the stored
// 480 × 800 JPEG of quality 70 — the check and the reduced decode the photo
// screen does, the drawing of picture and caption into the canvas, the
// encoding and the writing of the new file. Anchor, measured in the same run:
// ImageMagick's convert with the size hint (and without it), as a process of
// its own, the way one would call it. Peak memory of one pass above the idle
// process is reported as a counter.

#include "Items/MyAdresse.h"
#include "Items/PictureHolder.h"
#include "MyGraphics/MyDarken.h"
#include "Screens/Camera_Screen.h"
#include "pictures/PhotoFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

QTemporaryDir *g_dir = nullptr;
QString g_input;

// A camera-like picture: smooth gradients with fine noise, so that the JPEG
// has a camera's size (a few MB) and the decoder real work.
QString makeCameraJpeg(const QString &path)
{
    QImage img(4000, 3000, QImage::Format_RGB32);
    QRandomGenerator rng(42);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int n = int(rng.bounded(24));
            line[x] = qRgb((x * 255 / 4000 + n) & 0xFF, (y * 255 / 3000 + n) & 0xFF,
                           ((x + y) * 255 / 7000 + n) & 0xFF);
        }
    }
    img.save(path, "JPEG", 92);
    return path;
}

// The photo screen's path from the temporary picture to the written photo.
QString photoPath(const QString &input, const QString &folder)
{
    const double startScale = 1.8;
    const PictureFile::Result decoded = PictureHolder::decode(input, startScale, 1.0);
    if (!decoded.ok()) return {};
    QGraphicsScene scene(0, 0, 480, 800);
    auto *backdrop = new MyDarken;
    backdrop->setAlpha(1);
    scene.addItem(backdrop);
    auto *holder = new PictureHolder;
    holder->setPos(240, 400);
    holder->setPicture(decoded, {90, startScale, {}});
    scene.addItem(holder);
    auto *caption = new MyAdresse;
    caption->adressetext = QStringLiteral("8 Merrion Square N\nDublin 2\nD02 XK12\nIreland");
    scene.addItem(caption);
    caption->sethochformat();
    const QImage canvas = Camera_Screen::renderPhoto(scene, false);
    return PhotoFile::write(PhotoFile::encode(canvas), folder, QStringLiteral("bench.jpg"));
}

void BM_PhotoPath(benchmark::State &state)
{
    const QString folder = g_dir->filePath(QStringLiteral("photos"));
    for (auto _ : state) {
        const QString out = photoPath(g_input, folder);
        if (out.isEmpty()) {
            state.SkipWithError("the photo path failed");
            return;
        }
        state.PauseTiming();
        QFile::remove(out);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PhotoPath)->Unit(benchmark::kMillisecond)->UseRealTime();

void runConvert(benchmark::State &state, bool sizeHint)
{
    const QString out = g_dir->filePath(QStringLiteral("convert.jpg"));
    QStringList args;
    if (sizeHint) args << QStringLiteral("-define") << QStringLiteral("jpeg:size=960x1600");
    args << g_input << QStringLiteral("-resize") << QStringLiteral("480x800")
         << QStringLiteral("-quality") << QStringLiteral("70") << out;
    for (auto _ : state) {
        // ImageMagick itself, not a wrapper that may stand in front of it on the PATH.
        const int rc = QProcess::execute(QStringLiteral("/usr/bin/convert"), args);
        if (rc != 0) {
            state.SkipWithError("ImageMagick's convert is not installed (tools/install-deps.sh)");
            return;
        }
    }
}

void BM_ImageMagickWithSizeHint(benchmark::State &state)
{
    runConvert(state, true);
}
BENCHMARK(BM_ImageMagickWithSizeHint)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ImageMagickWithoutSizeHint(benchmark::State &state)
{
    runConvert(state, false);
}
BENCHMARK(BM_ImageMagickWithoutSizeHint)->Unit(benchmark::kMillisecond)->UseRealTime();

long statusKb(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
    return -1;
}

// One pass, with the process's peak resident memory reset first (Linux:
// "5" to clear_refs), so the counter is the pass's peak above the idle
// process, in MB.
void BM_PhotoPathPeakMemory(benchmark::State &state)
{
    const QString folder = g_dir->filePath(QStringLiteral("photos-peak"));
    for (auto _ : state) {
        state.PauseTiming();
        {
            std::ofstream clear("/proc/self/clear_refs");
            clear << "5";
        }
        const long idle = statusKb("VmRSS");
        state.ResumeTiming();
        const QString out = photoPath(g_input, folder);
        state.PauseTiming();
        const long peak = statusKb("VmHWM");
        state.counters["peak_MB_above_idle"] = double(peak - idle) / 1024.0;
        state.counters["idle_MB"] = double(idle) / 1024.0;
        QFile::remove(out);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PhotoPathPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pinvale"));
    QTemporaryDir dir;
    g_dir = &dir;
    g_input = makeCameraJpeg(dir.filePath(QStringLiteral("IMG_temp.jpg")));
    std::printf("input: 4000 x 3000 JPEG of %lld bytes\n", QFile(g_input).size());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
