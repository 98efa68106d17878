// The kinetic list with many rows: what one drag frame costs (a pointer move
// through the view plus drawing the stage), and what a press costs (it
// measures the content once). Rows are like the app's position rows: a band,
// two labels and four icons.

#include "MyGraphics/MyDarken.h"
#include "display/Stage.h"
#include "myFields/MyTextfield.h"
#include "myItems/Deletebtn.h"
#include "myItems/Mapsbtn.h"
#include "myItems/Sharebtn.h"
#include "myItems/Vcardbtn.h"
#include "myListinlays/MyList.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

constexpr double kRowH = 160;

DisplayObject *makeRow(int i)
{
    auto *row = new DisplayObject;
    auto *band = new MyDarken;
    band->setSize(460, kRowH);
    band->setAlpha(0.2);
    row->addChild(band);
    auto *date = new MyTextfield;
    date->setFontsize(15);
    date->setSize(460, 20);
    date->setText(QStringLiteral("23.12.2026 - 12:%1:00").arg(i % 60));
    row->addChild(date);
    auto *addr = new MyTextfield;
    addr->setSize(460, 60);
    addr->setY(25);
    addr->setWordWrap(true);
    addr->setText(QStringLiteral("Hauptstraße %1, 10115 Berlin").arg(i));
    row->addChild(addr);
    DisplayObject *icons[] = {new Mapsbtn, new Deletebtn, new Sharebtn, new Vcardbtn};
    for (int k = 0; k < 4; ++k) {
        icons[k]->setPos(20 + k * 120, kRowH - 55);
        row->addChild(icons[k]);
    }
    row->setY(i * kRowH);
    return row;
}

struct ListStage {
    Stage stage;
    DisplayObject *root = new DisplayObject;
    MyList *list = new MyList(540);
    QImage frame{480, 800, QImage::Format_ARGB32_Premultiplied};

    explicit ListStage(int rows)
    {
        stage.setRoot(root);
        stage.resize(480, 800);
        list->setY(120);
        root->addChild(list);
        for (int i = 0; i < rows; ++i)
            list->mc->addChild(makeRow(i));
        QCoreApplication::processEvents(); // as the app's event loop would
        draw();                            // the first drawing builds the caches
    }
    void send(QEvent::Type type, QPointF p, Qt::MouseButtons buttons)
    {
        const QPointF v = stage.toViewport(p);
        QMouseEvent e(type, v, stage.viewport()->mapToGlobal(v), Qt::LeftButton, buttons, {});
        QCoreApplication::sendEvent(stage.viewport(), &e);
    }
    void draw()
    {
        QPainter p(&frame);
        stage.render(&p);
    }
};

void BM_DragFrame(benchmark::State &state)
{
    ListStage s(int(state.range(0)));
    s.send(QEvent::MouseButtonPress, QPointF(200, 600), Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        // Up and down by 40 units, so the content stays inside the rows.
        const double y = 600 - 40 * (step++ % 2);
        s.send(QEvent::MouseMove, QPointF(200, y), Qt::LeftButton);
        s.draw();
    }
    s.send(QEvent::MouseButtonRelease, QPointF(200, 600), Qt::NoButton);
    state.SetLabel(std::to_string(state.range(0)) + " rows");
}
BENCHMARK(BM_DragFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The two halves of a drag frame on their own.
void BM_DragMoveOnly(benchmark::State &state)
{
    ListStage s(int(state.range(0)));
    s.send(QEvent::MouseButtonPress, QPointF(200, 600), Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        s.send(QEvent::MouseMove, QPointF(200, 600 - 40 * (step++ % 2)), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    s.send(QEvent::MouseButtonRelease, QPointF(200, 600), Qt::NoButton);
}
BENCHMARK(BM_DragMoveOnly)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_DrawStill(benchmark::State &state)
{
    ListStage s(int(state.range(0)));
    for (auto _ : state)
        s.draw();
}
BENCHMARK(BM_DrawStill)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_PressAndRelease(benchmark::State &state)
{
    ListStage s(int(state.range(0)));
    for (auto _ : state) {
        s.send(QEvent::MouseButtonPress, QPointF(200, 300), Qt::LeftButton);
        s.send(QEvent::MouseButtonRelease, QPointF(200, 300), Qt::NoButton);
    }
    state.SetLabel(std::to_string(state.range(0)) + " rows");
}
BENCHMARK(BM_PressAndRelease)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
