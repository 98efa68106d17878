// Drawing in bands gives the pixels of one undivided operation: a picture
// and a translucent fill, antialiased, at the stage's scale and at a window's
// smaller fractional one, with and without a clip already set.

#include "display/Bands.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include <functional>

class tst_Bands : public QObject {
    Q_OBJECT
private slots:
    void samePixelsAsOneOperation_data();
    void samePixelsAsOneOperation();
};

namespace {
// The gradient changes from row to row and the slanting lines cross it every 7 pixels, so a band
// drawn slightly out of place changes pixels.
QImage picture()
{
    QImage img(480, 800, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 480, 800);
    g.setColorAt(0, QColor(30, 80, 170));
    g.setColorAt(1, QColor(230, 140, 20));
    p.fillRect(img.rect(), g);
    p.setPen(Qt::white);
    for (int y = 0; y < 800; y += 7)
        p.drawLine(0, y, 480, 800 - y);
    return img;
}

// The clip is set before the transform, so it is in image pixels whatever the scale; a null
// rectangle means no clip.
QImage paint(const QTransform &t, const QRect &clip, const std::function<void(QPainter *)> &draw)
{
    QImage img(480, 800, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (!clip.isNull()) p.setClipRect(clip);
    p.setTransform(t);
    draw(&p);
    return img;
}
} // namespace

void tst_Bands::samePixelsAsOneOperation_data()
{
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<QRect>("clip");
    QTest::newRow("stage") << QTransform() << QRect();
    QTest::newRow("stage, list window") << QTransform() << QRect(10, 125, 460, 540);
    QTest::newRow("smaller window") << QTransform::fromScale(400.0 / 480, 700.0 / 800) << QRect();
    QTest::newRow("smaller window, clipped")
        << QTransform::fromScale(400.0 / 480, 700.0 / 800) << QRect(7, 101, 389, 473);
}

void tst_Bands::samePixelsAsOneOperation()
{
    QFETCH(QTransform, transform);
    QFETCH(QRect, clip);
    // Has to come before the lambda below, whose name hides the function picture() from there on.
    const QPixmap pm = QPixmap::fromImage(picture());
    // The fractional edges leave partly covered pixels at the border, where antialiasing would
    // show a difference first.
    const QRectF box(0.25, 0.5, 480, 799.5);
    const auto picture = [&](QPainter *p) { p->drawPixmap(box, pm, QRectF(pm.rect())); };
    // Translucent, so that overlapping bands show: one pass of black at 0.4 leaves 60 % of the
    // background, a second on the same row only 36 %.
    const auto fill = [&](QPainter *p) {
        p->setOpacity(0.4);
        p->fillRect(QRectF(0, 0.5, 480, 799.25), Qt::black);
    };
    for (const auto &draw :
         {std::function<void(QPainter *)>(picture), std::function<void(QPainter *)>(fill)}) {
        const QImage once = paint(transform, clip, draw);
        // Bands::paint() gets the box in device coordinates, after the transform, while the
        // callback still draws the whole shape in its own coordinates.
        const QImage banded = paint(transform, clip, [&](QPainter *p) {
            Bands::paint(p, p->worldTransform().mapRect(box), [&] { draw(p); });
        });
        QCOMPARE(banded, once);
        QVERIFY(once != paint(transform, clip, [](QPainter *) {})); // something was drawn
    }
}

QTEST_MAIN(tst_Bands)
#include "tst_bands.moc"
