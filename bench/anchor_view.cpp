// The anchor of the start-up and idle figures: a bare Qt view of the app's
// window size, nothing in its scene. It reports its first frame the way the
// app does (one line on stderr) and then idles until it is ended.

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTimer>

#include <cstdio>

namespace {
class View : public QGraphicsView {
public:
    using QGraphicsView::QGraphicsView;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QGraphicsView::paintEvent(event);
        if (m_shown) return;
        m_shown = true;
        QTimer::singleShot(0, this, [] {
            std::fprintf(stderr, "first frame shown\n");
            std::fflush(stderr);
        });
    }

private:
    bool m_shown = false;
};
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QGraphicsScene scene(0, 0, 480, 800);
    View view(&scene);
    view.setFrameShape(QFrame::NoFrame);
    view.setBackgroundBrush(Qt::black);
    view.resize(480, 800);
    view.show();
    return app.exec();
}
