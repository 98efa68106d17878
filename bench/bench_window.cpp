// Frames of a real window: the saved list with 10,000 positions thrown
// through on an X server (Xvfb under tools/bench.sh), each frame painted and
// flushed to the window system by the event loop as the app's frames are. The
// CPU figure counts every thread of the process (the raster engine's helpers
// included). Skipped when the program does not run on an X display.
//
// Each run first lets the window come to rest (the screen's slide-in and
// every other start-up animation over), so that a frame is the list's own
// frame and nothing else. The counter `painted_px` is the area the window
// repainted per frame (the list's window is 460 × 540 = 248,400).
//
// Anchors in the same run: the same frame painted into a QImage (no window
// system, no flush), and a bare Qt QGraphicsView of the same size scrolling a
// comparable scene (a picture, a darkening, clipped rows of text and icons).

#include "BenchApp.h"
#include "Main.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/SavedPositions_Screen.h"
#include "app/Settings.h"
#include "display/Stage.h"
#include "eigeneKlasse/AppVars.h"
#include "myListinlays/MyList.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

bool onX()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Counts the viewport's paint events and the area they cover.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *viewport) { viewport->installEventFilter(this); }
    qint64 paints = 0;
    qint64 pixels = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect &r : static_cast<QPaintEvent *>(event)->region())
                pixels += qint64(r.width()) * r.height();
        }
        return false;
    }
};

// Lets the window paint until it has painted nothing for 300 ms (at most 10 s).
bool settle(const PaintCounter &counter)
{
    QElapsedTimer total, still;
    total.start();
    still.start();
    qint64 seen = counter.paints;
    while (total.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (counter.paints != seen) {
            seen = counter.paints;
            still.restart();
        } else if (still.elapsed() >= 300) {
            return true;
        }
    }
    return false;
}

// The app on the saved list with 10,000 positions, at rest.
struct SavedList {
    QTemporaryDir home;
    Stage stage;
    MyList *list = nullptr;
    std::unique_ptr<PaintCounter> counter;

    SavedList()
    {
        qputenv("HOME", home.path().toUtf8());
        qputenv("PINVALE_POSITION_SOURCE", "none");
        qputenv("PINVALE_OS_NAME", "Windows 10");
        qputenv("PINVALE_GEOCODING_URL", "http://127.0.0.1:9");
        QStandardPaths::setTestModeEnabled(true);
        Settings::reload();
        // A device that has started before: no privacy notice over the list.
        AppVars::resetForTests();
        AppVars::startcounter = 5;
        AppVars::current_Language = QStringLiteral("en");
        for (int i = 0; i < 10000; ++i)
            AppVars::positionarr.append(benchPosition(i));
        AppVars::speicherSO();
        AppVars::flushStore();
        AppVars::resetForTests();
        stage.resize(480, 800);
        stage.setRoot(new Main);
        stage.setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
        stage.setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
        stage.show();
        counter = std::make_unique<PaintCounter>(stage.viewport());
        Main::ms()->switchTo(Screen::SavedPositions_Screen);
        list = Main::ms()->savedPositions_Screen->list;
    }
    ~SavedList() { Main::ms()->switchTo(Screen::Position_Screen); }
};

// `step` design units a frame: 23 is a throw of about 1,400 units a second at
// 60 frames a second, 230 the first frames of a hard flick.
void BM_WindowFrameWhileThrown(benchmark::State &state)
{
    if (!onX()) {
        state.SkipWithError("no X display (run under Xvfb: tools/bench.sh does)");
        return;
    }
    SavedList app;
    const bool rest = settle(*app.counter);
    if (!rest) {
        state.SkipWithError("the window never came to rest");
        return;
    }
    MyList *l = app.list;
    const double bottom = l->restMin();
    const double step = double(state.range(0));
    const qint64 paints = app.counter->paints, pixels = app.counter->pixels;
    double y = 0;
    for (auto _ : state) {
        y -= step;
        if (y < bottom) y = 0;
        l->mc->setY(y);
        QCoreApplication::processEvents(); // paints and flushes what changed
    }
    const double frames = double(std::max<qint64>(1, app.counter->paints - paints));
    state.counters["painted_px"] = double(app.counter->pixels - pixels) / frames;
    state.counters["frames_per_iteration"] =
        double(app.counter->paints - paints) / double(state.iterations());
    state.SetLabel(std::to_string(state.range(0)) + " units a frame");
}
BENCHMARK(BM_WindowFrameWhileThrown)
    ->Arg(23)
    ->Arg(230)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// Anchor: the same frame (the list's window) painted into an image of the
// window's pixel format, without the window system.
void BM_WindowFrameIntoImage(benchmark::State &state)
{
    if (!onX()) {
        state.SkipWithError("no X display (run under Xvfb: tools/bench.sh does)");
        return;
    }
    SavedList app;
    if (!settle(*app.counter)) {
        state.SkipWithError("the window never came to rest");
        return;
    }
    MyList *l = app.list;
    const QRect window =
        app.stage.mapFromScene(l->mapRectToScene(l->listholder->boundingRect())).boundingRect();
    QImage frame(window.size(), QImage::Format_RGB32);
    const double bottom = l->restMin();
    const double step = double(state.range(0));
    double y = 0;
    for (auto _ : state) {
        y -= step;
        if (y < bottom) y = 0;
        l->mc->setY(y);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QPainter p(&frame);
        app.stage.render(&p, QRectF(frame.rect()), window);
    }
    state.SetLabel(std::to_string(state.range(0)) + " units a frame");
}
BENCHMARK(BM_WindowFrameIntoImage)
    ->Arg(23)
    ->Arg(230)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// Anchor: a bare Qt view of the same size scrolling a comparable scene — a
// full-window picture, a black layer at 40 %, and a 460 × 540 clipped window
// of rows, each with five lines of text and four icons.
void BM_BareQtViewFrameWhileThrown(benchmark::State &state)
{
    if (!onX()) {
        state.SkipWithError("no X display (run under Xvfb: tools/bench.sh does)");
        return;
    }
    QGraphicsScene scene(0, 0, 480, 800);
    QImage picture(480, 800, QImage::Format_RGB32);
    {
        QPainter p(&picture);
        QLinearGradient g(0, 0, 480, 800);
        g.setColorAt(0, QColor(40, 90, 160));
        g.setColorAt(1, QColor(200, 120, 40));
        p.fillRect(picture.rect(), g);
    }
    scene.addPixmap(QPixmap::fromImage(picture));
    QGraphicsRectItem *dark = scene.addRect(0, 0, 480, 800, Qt::NoPen, Qt::black);
    dark->setOpacity(0.4);
    auto *window = scene.addRect(0, 0, 460, 540, Qt::NoPen, Qt::NoBrush);
    window->setPos(10, 125);
    window->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    auto *content = new QGraphicsRectItem(0, 0, 0, 0, window);
    content->setPen(Qt::NoPen);
    QPixmap icon(50, 50);
    icon.fill(Qt::transparent);
    {
        QPainter p(&icon);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::white);
        p.drawEllipse(icon.rect().adjusted(2, 2, -2, -2));
    }
    QFont small, large;
    small.setPixelSize(15);
    large.setPixelSize(30);
    const double rowHeight = 300;
    const int rows = 60; // the content scrolls through them and starts over
    for (int i = 0; i < rows; ++i) {
        const PositionVO r = benchPosition(i);
        const double top = i * rowHeight;
        const QString lines[] = {r.datum + QStringLiteral("     ") + r.zeit, r.myname_text,
                                 r.adresse, r.breitengrad + QStringLiteral("  ") + r.laengengrad,
                                 r.genauigkeit};
        double y = top + 5;
        for (int k = 0; k < 5; ++k) {
            auto *t = new QGraphicsSimpleTextItem(lines[k], content);
            t->setFont(k == 1 || k == 2 ? large : small);
            t->setBrush(Qt::white);
            t->setPos(10, y);
            y += k == 1 || k == 2 ? 40 : 20;
        }
        for (int k = 0; k < 4; ++k) {
            auto *pi = new QGraphicsPixmapItem(icon, content);
            pi->setPos(10 + k * 65, top + rowHeight - 55);
        }
        auto *line = new QGraphicsRectItem(0, top + rowHeight - 1, 460, 1, content);
        line->setPen(Qt::NoPen);
        line->setBrush(Qt::white);
    }
    QGraphicsView view(&scene);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setBackgroundBrush(Qt::black);
    view.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                        QPainter::SmoothPixmapTransform);
    view.resize(480, 800);
    view.show();
    PaintCounter counter(view.viewport());
    if (!settle(counter)) {
        state.SkipWithError("the window never came to rest");
        return;
    }
    const double bottom = -(rows * rowHeight - 540);
    const double step = double(state.range(0));
    double y = 0;
    for (auto _ : state) {
        y -= step;
        if (y < bottom) y = 0;
        content->setY(y);
        QCoreApplication::processEvents();
    }
    state.SetLabel(std::to_string(state.range(0)) + " units a frame");
}
BENCHMARK(BM_BareQtViewFrameWhileThrown)
    ->Arg(23)
    ->Arg(230)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pinvale"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
