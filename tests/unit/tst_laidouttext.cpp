// A text laid out once paints exactly the pixels of QPainter::drawText with
// the same rectangle and flags: wrapped, centred or left aligned, cut off at
// the rectangle's bottom, with line breaks, in several scripts, at the stage's
// own scale and at a window's smaller one.

#include "eigeneKlasse/AppVars.h"
#include "myFields/LaidOutText.h"
#include "support/TestEnv.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <functional>

// Renders each text twice into off-screen images, once through QPainter::drawText as the reference
// and once through LaidOutText, and demands that no pixel differs. Both renderings go through
// paint(), so canvas, hints, pen, transform and direction are equal and a difference can only come
// from the text drawing itself. The data-driven test varies text, size, rectangle, flags and
// scale; the other test varies flags and painter direction. A LaidOutText is built once and then
// drawn by several painters, so the tests also show that drawing leaves it usable.
class tst_LaidOutText : public QObject {
    Q_OBJECT
private slots:
    void samePixelsAsDrawText_data();
    void samePixelsAsDrawText();
    void otherFlagsAndDirectionsFallBack();

private:
    TestEnv m_env;
};

namespace {
// The size is set in pixels, not points, so the glyphs do not depend on the resolution of the
// device painted on.
QFont appFont(int size)
{
    QFont f(AppVars::s3);
    f.setPixelSize(size);
    return f;
}

// A painter set up as the stage's: antialiased text and shapes, left to right.
QImage paint(const QTransform &t, const std::function<void(QPainter *)> &draw,
             Qt::LayoutDirection direction = Qt::LeftToRight)
{
    QImage img(500, 420, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents. Without this fill two images could differ in pixels no
    // text ever touched.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                     QPainter::SmoothPixmapTransform);
    p.setLayoutDirection(direction);
    p.setTransform(t);
    p.setPen(QColor(AppVars::white));
    draw(&p);
    return img;
}

// Counts pixels instead of stopping at the first difference, so a failed comparison shows how far
// apart the images are. The loops run over the size of a; b must be at least as large, which holds
// because both come from paint().
int differingPixels(const QImage &a, const QImage &b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}
} // namespace

void tst_LaidOutText::samePixelsAsDrawText_data()
{
    // Names and types here must match the QFETCH lines of the test, and each row below must stream
    // its values in this column order.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("size");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<int>("flags");
    QTest::addColumn<double>("scale");

    // Neither flag set names a vertical alignment, so the text starts at the top of its rectangle.
    const int centred = Qt::AlignHCenter | Qt::TextWordWrap;
    const int left = Qt::AlignLeft | Qt::TextWordWrap;
    const QString address = QStringLiteral("0 Harbour Road\nDun Laoghaire\nCo. Dublin\nIreland");
    const QString longLine = QStringLiteral(
        "Avenue Wolfgang Amadeus Mozart, Friedrichstraße 123a, Æblevej, Façade fjord office");
    // The half unit in y puts the lines between whole pixels, so the rounding of the baseline has
    // to match as well.
    const QRectF row(10, 57.5, 460, 200);
    // The ten texts run at both scales, which makes twenty rows; the suffix keeps their names
    // distinct.
    for (double scale : {1.0, 0.8125}) {
        const QByteArray at = scale == 1.0 ? " (stage)" : " (smaller window)";
        QTest::newRow("address lines" + at) << address << 30 << row << centred << scale;
        QTest::newRow("wrapped line" + at) << longLine << 30 << row << centred << scale;
        QTest::newRow("left aligned" + at) << longLine << 30 << row << left << scale;
        // Five spaces stand between date and time, and their width has to survive the layout.
        QTest::newRow("date line" + at) << QStringLiteral("06.07.2015     14:11:05") << 15
                                        << QRectF(10, 5, 460, 20) << centred << scale;
        // The long line twice over needs more height than the 70 units given, so the lines that
        // are left out must be the same ones drawText leaves out.
        QTest::newRow("cut at the bottom" + at) << longLine + QStringLiteral(" ") + longLine << 30
                                                << QRectF(10, 3.25, 460, 70) << centred << scale;
        // Word wrap finds no place to break inside this word, so its line is wider than the 300
        // units of the box and the overhang has to match.
        QTest::newRow("a word wider than the box" + at)
            << QStringLiteral("Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch") << 30
            << QRectF(40, 20, 300, 150) << centred << scale;
        // The flags ask for neither expanded tabs nor a single line, so drawText's default
        // treatment of tab, return and newline is what must be matched.
        QTest::newRow("returns and tabs" + at)
            << QStringLiteral("Car park\tlevel 3\r\nexit\tB") << 30 << row << centred << scale;
        // A right-to-left text under a left-to-right painter, with digits that run left to right
        // inside it.
        QTest::newRow("Arabic" + at)
            << QStringLiteral("شارع الملك فهد، حي العليا، الرياض ١٢٢١٤، المملكة العربية السعودية")
            << 30 << row << centred << scale;
        QTest::newRow("Devanagari" + at)
            << QStringLiteral("महात्मा गांधी मार्ग, कनॉट प्लेस, नई दिल्ली ११०००१, भारत") << 30 << row
            << centred << scale;
        // These scripts allow line breaks between characters, not just at spaces.
        QTest::newRow("CJK" + at)
            << QStringLiteral("東京都千代田区丸の内一丁目九番一号 東京駅 八重洲中央口 서울특별시")
            << 30 << row << centred << scale;
    }
}

void tst_LaidOutText::samePixelsAsDrawText()
{
    QFETCH(QString, text);
    QFETCH(int, size);
    QFETCH(QRectF, rect);
    QFETCH(int, flags);
    QFETCH(double, scale);
    const QFont font = appFont(size);
    // The translation acts on a point before the scaling, and the vertical scale is a little
    // larger than the horizontal one. At scale 1.0 the corner (10, 57.5) of the usual rectangle
    // lands at x = 13.5 and y = 57.75 * 1.0625 = 61.359375, off the pixel grid.
    const QTransform t = QTransform::fromScale(scale, scale * 1.0625).translate(3.5, 0.25);

    const QImage expected = paint(t, [&](QPainter *p) {
        p->setFont(font);
        p->drawText(rect, flags, text);
    });
    const LaidOutText laidOut(text, font, rect, flags);
    // Painted twice: the layout is kept, not used up.
    for (int round = 0; round < 2; ++round) {
        // No font is set on this painter, so draw() has to bring the one given to the constructor.
        const QImage got = paint(t, [&](QPainter *p) { laidOut.draw(p); });
        QCOMPARE(differingPixels(got, expected), 0);
    }
    // Two blank images would also compare as equal, so the reference must differ from an empty
    // canvas.
    QVERIFY(differingPixels(expected, paint(t, [](QPainter *) {})) > 0); // something was drawn
}

void tst_LaidOutText::otherFlagsAndDirectionsFallBack()
{
    // Flags it does not lay out itself are drawn by drawText; a painter of
    // another direction (right to left, or "auto" as an image's painter has)
    // gets the text laid out again for it. Still the same pixels.
    const QFont font = appFont(30);
    const QString text = QStringLiteral("Harbour Road, Dun Laoghaire, Co. Dublin, Ireland");
    const QString arabic = QStringLiteral("شارع الملك فهد، حي العليا، الرياض، Riyadh 12214");
    const QRectF r(10, 10, 300, 300);
    // Right aligned, centred in both directions, and centred without word wrap, where the text
    // stays on one line although the rectangle is 300 wide.
    for (int flags :
         {int(Qt::AlignRight | Qt::TextWordWrap),
          int(Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap), int(Qt::AlignHCenter)}) {
        const QImage expected = paint({}, [&](QPainter *p) {
            p->setFont(font);
            p->drawText(r, flags, text);
        });
        const LaidOutText laidOut(text, font, r, flags);
        QCOMPARE(differingPixels(paint({}, [&](QPainter *p) { laidOut.draw(p); }), expected), 0);
    }
    const int flags = Qt::AlignHCenter | Qt::TextWordWrap;
    for (const QString &t : {text, arabic}) {
        // One object serves all three directions in turn. Left to right comes last, so a layout
        // made for an earlier direction must not stick.
        const LaidOutText laidOut(t, font, r, flags);
        for (Qt::LayoutDirection d : {Qt::RightToLeft, Qt::LayoutDirectionAuto, Qt::LeftToRight}) {
            const QImage expected = paint(
                {},
                [&](QPainter *p) {
                    p->setFont(font);
                    p->drawText(r, flags, t);
                },
                d);
            QCOMPARE(differingPixels(paint(
                                         {}, [&](QPainter *p) { laidOut.draw(p); }, d),
                                     expected),
                     0);
        }
    }
}

// The generated main() creates the application object before the test object, so fonts are
// available when m_env and the tests need them. The moc file is included below because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_LaidOutText)
#include "tst_laidouttext.moc"
