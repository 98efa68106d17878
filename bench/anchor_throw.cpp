// The anchor of the thrown list's frame: a bare Qt program that shows the
// same rows as the app's saved list the way a Qt developer would without the
// app's own list — every row as plain scene items (its five lines of text,
// six icons and a dividing line) in a QGraphicsView of the list's window,
// 460 × 540 at (10, 125) over a picture darkened by 40 %, scrolled by
// QScroller with the left mouse button.
//
// Started by bench_window with a file of the rows (first line the font
// family, then per row its height and its five texts, tab-separated; "\n"
// inside the address stands for a line break). It places its window at
// (480, 0), beside the app's, prints "ready <X window id>" and measures each
// throw it is given (bench/ThrowMeter.h), printing "throw <cpu ms> <wall ms>
// <frames> <travel px>" and "ready" again once back at the top and at rest.
// It ends with its input.

#include "ThrowMeter.h"

#include <QApplication>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollBar>
#include <QScroller>
#include <QSocketNotifier>

#include <cstdio>

namespace {

// The window behind the list: a full-window picture and its darkening.
class Backdrop : public QWidget {
public:
    Backdrop()
    {
        QImage picture(480, 800, QImage::Format_RGB32);
        QPainter p(&picture);
        QLinearGradient g(0, 0, 480, 800);
        g.setColorAt(0, QColor(40, 90, 160));
        g.setColorAt(1, QColor(200, 120, 40));
        p.fillRect(picture.rect(), g);
        m_picture = QPixmap::fromImage(picture);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawPixmap(0, 0, m_picture);
        p.fillRect(rect(), QColor(0, 0, 0, 102));
    }

private:
    QPixmap m_picture;
};

void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) return 2;
    const QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.isEmpty()) return 2;

    QFont small(QString::fromUtf8(lines.first())), large = small;
    small.setPixelSize(15);
    large.setPixelSize(30);
    QPixmap icon(50, 50);
    icon.fill(Qt::transparent);
    {
        QPainter p(&icon);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::white);
        p.drawEllipse(icon.rect().adjusted(2, 2, -2, -2));
    }

    QGraphicsScene scene;
    double top = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> f = lines.at(i).split('\t');
        if (f.size() != 6) continue;
        const double height = f.at(0).toDouble();
        double y = top + 5;
        for (int k = 1; k <= 5; ++k) {
            QString text = QString::fromUtf8(f.at(k));
            text.replace(QLatin1String("\\n"), QLatin1String("\n"));
            if (text.isEmpty()) continue;
            const bool big = k == 2 || k == 3;
            auto *t = scene.addSimpleText(text, big ? large : small);
            t->setBrush(Qt::white);
            t->setPos(k == 2 ? 120 : 10, y);
            y += t->boundingRect().height() + (k == 2 ? 5 : 0);
        }
        // The row's six icons: two beside the name, four along the bottom.
        scene.addPixmap(icon)->setPos(5, top + 30);
        scene.addPixmap(icon)->setPos(405, top + 30);
        for (int k = 0; k < 3; ++k)
            scene.addPixmap(icon)->setPos(5 + k * 65, top + height - 55);
        scene.addPixmap(icon)->setPos(405, top + height - 55);
        scene.addRect(0, top + height - 1, 460, 1, Qt::NoPen, Qt::white);
        top += height;
    }
    scene.setSceneRect(0, 0, 460, std::max(top, 540.0));

    Backdrop window;
    window.setWindowTitle(QStringLiteral("bare QGraphicsView + QScroller"));
    window.resize(480, 800);
    window.move(480, 0);
    auto *view = new QGraphicsView(&scene, &window);
    view->setGeometry(10, 125, 460, 540);
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view->setBackgroundBrush(Qt::NoBrush);
    view->viewport()->setAutoFillBackground(false);
    view->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
    QScroller::grabGesture(view->viewport(), QScroller::LeftMouseButtonGesture);
    window.show();

    QScrollBar *bar = view->verticalScrollBar();
    ThrowMeter meter(view->viewport(), [bar] { return double(bar->value()); });
    // The scroller takes the mouse events before the viewport sees them: its
    // states tell the press and the release.
    QScroller *scroller = QScroller::scroller(view->viewport());
    QObject::connect(scroller, &QScroller::stateChanged, &meter, [&](QScroller::State state) {
        if (state == QScroller::Pressed) meter.pressed();
        if (state == QScroller::Scrolling || state == QScroller::Inactive) meter.released();
    });
    auto rest = [&] {
        scroller->stop();
        bar->setValue(0);
        settlePaints([&] { return meter.paints(); });
        meter.arm();
    };
    meter.onDone = [&] {
        const ThrowFigures &f = meter.figures();
        std::printf("throw %f %f %d %f\n", f.cpuMs, f.wallMs, f.frames, f.travel);
        std::fflush(stdout);
        QTimer::singleShot(0, &app, [&] {
            rest();
            say("ready");
        });
    };
    QTimer::singleShot(0, &app, [&] {
        rest();
        std::printf("ready %llu\n", static_cast<unsigned long long>(window.winId()));
        std::fflush(stdout);
    });
    QSocketNotifier in(0, QSocketNotifier::Read);
    QObject::connect(&in, &QSocketNotifier::activated, &app, [] { QCoreApplication::quit(); });
    return QApplication::exec();
}
