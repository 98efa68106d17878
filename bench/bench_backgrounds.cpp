// Background pictures: what the user waits for.
//
// - Opening the picture strip with 50 own pictures of 480 × 800 (JPEGs of
//   quality 70, as the editor writes them), until every thumbnail is decoded
//   and the strip has been painted. Anchors in the same run: the same 50
//   files decoded in full, and decoded at 120 × 200, one after another on
//   one thread, with a bare QImageReader.
// - Loading a background from disk to the cached layer: loadIMG() until the
//   picture is shown and the layer's bitmap cache is painted. Anchor: a bare
//   QImageReader decode of the same file.
// - Opening a message dialog over the current background, until it is
//   painted in place, with the heap it holds while open (counter
//   heap_MB_held). Anchor: the same dialog over another picture than the
//   current background, which it has to decode.

#include "Items/Alerts/Alert_OK.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Overlays/List_Element_Galerie.h"
#include "Screens/Overlays/Listholder_Galerie.h"
#include "display/Picture.h"
#include "display/Stage.h"
#include "display/Tween.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/PictureLoader.h"
#include "pictures/PictureFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <functional>

namespace {

constexpr int kOwnPictures = 50;

QTemporaryDir *g_dir = nullptr;
QStringList g_own; // the 50 own pictures, as file paths

// A photo-like picture: gradients with fine noise, so that the JPEG has a
// real picture's size and the decoder real work.
void writeJpeg(const QString &path, int seed)
{
    QImage img(480, 800, QImage::Format_RGB32);
    QRandomGenerator rng{quint32(seed)};
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int n = int(rng.bounded(20));
            line[x] = qRgb((x * 255 / 480 + seed * 7 + n) & 0xFF, (y * 255 / 800 + n) & 0xFF,
                           ((x + y) * 255 / 1280 + seed * 13 + n) & 0xFF);
        }
    }
    img.save(path, "JPEG", 70);
}

/** Runs the event loop until `done` holds (waiting for events in between), at most 10 s. */
bool spinUntil(const std::function<bool()> &done)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > 10000) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

struct World {
    Stage stage;
    MainScreen_handler *ms = new MainScreen_handler;
    World()
    {
        stage.setRoot(ms);
        stage.resize(480, 800);
        stage.show();
        QCoreApplication::processEvents();
    }
    /** Paints the window now, as a frame does. */
    void frame() { stage.viewport()->repaint(); }
};

void BM_StripOpen50Own(benchmark::State &state)
{
    World w;
    AppVars::stateForTests().background_array_own = g_own;
    AppVars::stateForTests().background_array.clear();
    for (int i = 0; i < 5; ++i)
        AppVars::stateForTests().background_array.append(QStringLiteral("assets/bg/%1.jpg").arg(i));
    QSize thumb;
    for (auto _ : state) {
        auto *strip = new Listholder_Galerie;
        strip->setPos(10, 180);
        w.ms->addChild(strip);
        strip->activate();
        const bool ok = spinUntil([strip] {
            for (const List_Element_Galerie *e : std::as_const(strip->elements))
                if (e->pic->isPending()) return false;
            return true;
        });
        w.frame();
        state.PauseTiming();
        if (!ok || strip->elements.size() != kOwnPictures + 5 ||
            !strip->elements.constFirst()->pic->isLoaded()) {
            state.SkipWithError("the strip did not load its pictures");
            return;
        }
        thumb = strip->elements.constFirst()->pic->decodedSize();
        w.ms->discardChild(strip);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.SetLabel(QStringLiteral("thumbnails decoded at %1 x %2")
                       .arg(thumb.width())
                       .arg(thumb.height())
                       .toStdString());
}
BENCHMARK(BM_StripOpen50Own)->Unit(benchmark::kMillisecond)->UseRealTime();

void decodeAll(benchmark::State &state, QSize scaled)
{
    for (auto _ : state) {
        for (const QString &f : std::as_const(g_own)) {
            QImageReader reader(f);
            if (scaled.isValid()) reader.setScaledSize(scaled);
            QImage img = reader.read();
            if (img.isNull()) {
                state.SkipWithError("cannot decode the fixture");
                return;
            }
            benchmark::DoNotOptimize(img);
        }
    }
}

void BM_StripAnchorFullDecode50(benchmark::State &state)
{
    decodeAll(state, QSize());
}
BENCHMARK(BM_StripAnchorFullDecode50)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StripAnchorScaledDecode50(benchmark::State &state)
{
    decodeAll(state, QSize(120, 200));
}
BENCHMARK(BM_StripAnchorScaledDecode50)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BackgroundToCachedLayer(benchmark::State &state)
{
    World w;
    AppVars::stateForTests().backgroundurl = g_own.constFirst();
    for (auto _ : state) {
        bool loaded = false;
        auto c = QObject::connect(w.ms->pictureLoader, &PictureLoader::on_Bild_geladen,
                                  [&loaded] { loaded = true; });
        w.ms->pictureLoader->loadIMG();
        const bool ok = spinUntil([&loaded] { return loaded; });
        w.frame(); // fills the layer's bitmap cache
        state.PauseTiming();
        QObject::disconnect(c);
        Picture *pic = w.ms->pictureLoader->picture();
        if (!ok || !pic->isLoaded() || pic->showsFallback()) {
            state.SkipWithError("the background did not load");
            return;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BackgroundToCachedLayer)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BackgroundAnchorBareDecode(benchmark::State &state)
{
    for (auto _ : state) {
        QImageReader reader(g_own.constFirst());
        QImage img = reader.read();
        if (img.isNull()) {
            state.SkipWithError("cannot decode the fixture");
            return;
        }
        benchmark::DoNotOptimize(img);
    }
}
BENCHMARK(BM_BackgroundAnchorBareDecode)->Unit(benchmark::kMillisecond)->UseRealTime();

// Bytes in use on the heap: the main arena plus every block mapped on its own
// (with the threshold fixed in main(), each picture buffer is one).
size_t heapBytes()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// One dialog at a time over the loaded background `AppVars::backgroundurl`;
// `over` is the picture the dialog shows (empty: the current background).
void openDialog(benchmark::State &state, const QString &over)
{
    World w;
    AppVars::stateForTests().backgroundurl = g_own.constFirst();
    bool loaded = false;
    QObject::connect(w.ms->pictureLoader, &PictureLoader::on_Bild_geladen,
                     [&loaded] { loaded = true; });
    w.ms->pictureLoader->loadIMG();
    if (!spinUntil([&loaded] { return loaded; })) {
        state.SkipWithError("the background did not load");
        return;
    }
    w.frame();
    double held = 0;
    int rounds = 0;
    for (auto _ : state) {
        const size_t before = heapBytes();
        auto *a = new Alert_OK;
        if (!over.isEmpty()) a->background_url = over;
        a->message = QStringLiteral("Please check your internet connection");
        w.ms->addChild(a);
        // In place at once: the slide-in is not what is measured.
        Tween::killTweensOf(a);
        a->setY(0);
        const bool ok = spinUntil([a] { return !a->backgroundPicture()->isPending(); });
        w.frame();
        state.PauseTiming();
        held += double(heapBytes()) - double(before);
        ++rounds;
        if (!ok || !a->backgroundPicture()->isLoaded()) {
            state.SkipWithError("the dialog's background did not load");
            return;
        }
        w.ms->discardChild(a);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w.frame();
        state.ResumeTiming();
    }
    state.counters["heap_MB_held"] = held / rounds / (1024.0 * 1024.0);
}

void BM_DialogOverCurrentBackground(benchmark::State &state)
{
    openDialog(state, QString());
}
BENCHMARK(BM_DialogOverCurrentBackground)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DialogAnchorOverOtherPicture(benchmark::State &state)
{
    openDialog(state, g_own.at(1));
}
BENCHMARK(BM_DialogAnchorOverOtherPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // Every large block straight from the system, on any thread, so that the
    // heap figure sees each picture buffer (glibc otherwise raises the
    // threshold after the first free and serves later ones from a thread's
    // arena, which the figure does not count).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pinvale"));
    QTemporaryDir dir;
    g_dir = &dir;
    for (int i = 0; i < kOwnPictures; ++i) {
        const QString path = dir.filePath(QStringLiteral("IMG_bench_%1.jpg").arg(i));
        writeJpeg(path, i);
        g_own.append(path);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PictureFile::waitForAll();
    return 0;
}
