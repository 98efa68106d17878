// The arithmetic of the picture gestures: drag, pinch, twist, the quarter
// turn, and the mouse wheel standing in for pinch and twist.

#include "display/Gestures.h"

#include <QTest>

#include <cmath>
#include <limits>

// Checks the pure functions of Gestures without any window or input event: points, lines and wheel
// deltas go in, and the returned position, scale or angle is compared with a worked value. Qt Test
// runs each private slot as a test and, where a slot of the same name ending in _data exists,
// calls that first and repeats the test for each of its rows. Every test starts from its own
// numbers, so none depends on another having run.
class tst_Gestures : public QObject {
    Q_OBJECT
private slots:
    void dragKeepsTheGrabOffset();
    void pinch_data();
    void pinch();
    void twistAndQuarterTurn_data();
    void twistAndQuarterTurn();
    void twoFingers_data();
    void twoFingers();
    void wheel_data();
    void wheel();
    void wheelTurnedBackUndoesTheZoom();
};

void tst_Gestures::dragKeepsTheGrabOffset()
{
    const QPointF holder(240, 400);
    const QPointF press(300, 350);
    // The offset is press minus holder, here (60, -50), and dragging subtracts it from the pointer
    // again.
    const QPointF offset = Gestures::grabOffset(press, holder);
    // Wherever the pointer goes, the point of the picture under it stays under it.
    for (const QPointF pointer : {QPointF(300, 350), QPointF(10, 790), QPointF(-50, -20)}) {
        const QPointF pos = Gestures::dragPosition(pointer, offset);
        QCOMPARE(pos + offset, pointer);
    }
    // The loop would pass with any offset, since it cancels out; this fixed result pins its value
    // and sign: 360 - 60 = 300 and 450 + 50 = 500.
    QCOMPARE(Gestures::dragPosition(QPointF(360, 450), offset), QPointF(300, 500));
}

void tst_Gestures::pinch_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("expected");
    QTest::newRow("spread") << 1.8 << 1.5 << 2.7;
    QTest::newRow("squeeze") << 1.8 << 0.5 << 0.9;
    QTest::newRow("still") << 1.8 << 1.0 << 1.8;
    QTest::newRow("zero factor ignored") << 1.8 << 0.0 << 1.8;
    QTest::newRow("negative factor ignored") << 1.8 << -2.0 << 1.8;
    QTest::newRow("NaN ignored") << 1.8 << std::numeric_limits<double>::quiet_NaN() << 1.8;
    QTest::newRow("infinity ignored") << 1.8 << std::numeric_limits<double>::infinity() << 1.8;
    // The plain products, 0.001 here and 300 in the next row, lie beyond the limits, so the limit
    // itself is expected.
    QTest::newRow("no smaller than the least") << 0.1 << 0.01 << Gestures::minScale;
    QTest::newRow("no larger than the most") << 30.0 << 10.0 << Gestures::maxScale;
}

void tst_Gestures::pinch()
{
    QFETCH(double, scale);
    QFETCH(double, factor);
    QFETCH(double, expected);
    // A NaN result fails too, because every comparison with NaN is false.
    QVERIFY(std::abs(Gestures::pinchScale(scale, factor) - expected) < 1e-9);
}

void tst_Gestures::twistAndQuarterTurn_data()
{
    QTest::addColumn<double>("rotation");
    QTest::addColumn<double>("twist");
    QTest::addColumn<double>("expected");
    QTest::newRow("a little clockwise") << 90.0 << 12.5 << 102.5;
    // 90 - 100 gives -10, which is brought back into the circle as 350.
    QTest::newRow("a little counter-clockwise") << 90.0 << -100.0 << 350.0;
    QTest::newRow("past a full turn") << 350.0 << 20.0 << 10.0;
    QTest::newRow("several turns") << 0.0 << 725.0 << 5.0;
    QTest::newRow("NaN leaves it") << 90.0 << std::numeric_limits<double>::quiet_NaN() << 90.0;
}

void tst_Gestures::twistAndQuarterTurn()
{
    QFETCH(double, rotation);
    QFETCH(double, twist);
    QFETCH(double, expected);
    QVERIFY(std::abs(Gestures::twistRotation(rotation, twist) - expected) < 1e-9);
    // The quarter turn is a twist of exactly 90°, four of them a full turn.
    QVERIFY(std::abs(Gestures::quarterTurn(rotation) - Gestures::twistRotation(rotation, 90)) <
            1e-9);
    double r = rotation;
    for (int i = 0; i < 4; ++i)
        r = Gestures::quarterTurn(r);
    // Compared with a twist of zero rather than with the rotation itself, so that both sides have
    // gone through the same wrapping: 350 runs 80, 170, 260, 350.
    QVERIFY(std::abs(r - Gestures::twistRotation(rotation, 0)) < 1e-9);
}

void tst_Gestures::twoFingers_data()
{
    QTest::addColumn<QLineF>("before");
    QTest::addColumn<QLineF>("now");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("degrees");
    const QLineF h(100, 400, 300, 400);
    // The factor is the ratio of the finger distances, 300 / 200.
    QTest::newRow("spread apart") << h << QLineF(50, 400, 350, 400) << 1.5 << 0.0;
    QTest::newRow("moved together") << h << QLineF(150, 400, 250, 400) << 0.5 << 0.0;
    QTest::newRow("turned clockwise (y runs down)")
        << h << QLineF(200, 300, 200, 500) << 1.0 << 90.0;
    QTest::newRow("turned counter-clockwise") << h << QLineF(200, 500, 200, 300) << 1.0 << -90.0;
    // The line's angle goes from about 179.43° to -179.43°; the plain difference would be about
    // -358.85°, but the short way round, about 1.15°, is expected.
    QTest::newRow("clockwise across the half turn")
        << QLineF(0, 0, -100, 1) << QLineF(0, 0, -100, -1) << 1.0
        << (2 * std::atan2(1, 100) * 180 / M_PI);
    // A starting distance of zero has no ratio and no direction, so the neutral factor 1 and twist
    // 0 are expected.
    QTest::newRow("fingers on one point")
        << QLineF(10, 10, 10, 10) << QLineF(0, 0, 50, 50) << 1.0 << 0.0;
}

void tst_Gestures::twoFingers()
{
    QFETCH(QLineF, before);
    QFETCH(QLineF, now);
    QFETCH(double, factor);
    QFETCH(double, degrees);
    QVERIFY2(std::abs(Gestures::pinchFactor(before, now) - factor) < 1e-6,
             qPrintable(QString::number(Gestures::pinchFactor(before, now))));
    QVERIFY2(std::abs(Gestures::twistDegrees(before, now) - degrees) < 1e-6,
             qPrintable(QString::number(Gestures::twistDegrees(before, now))));
}

void tst_Gestures::wheel_data()
{
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("twist");
    QTest::newRow("one notch up") << QPoint(0, 120) << 1.1 << -15.0;
    QTest::newRow("one notch down") << QPoint(0, -120) << 1 / 1.1 << 15.0;
    // Zoom is a power of the notches, 1.1 to the 0.5, while twist is proportional to them, so two
    // half notches equal a whole one in both.
    QTest::newRow("half a notch (touchpad)") << QPoint(0, 60) << std::sqrt(1.1) << -7.5;
    // With no vertical part, the horizontal delta counts with the same sign as a vertical one.
    QTest::newRow("turned as horizontal (Shift)") << QPoint(-120, 0) << 1 / 1.1 << 15.0;
    QTest::newRow("no turn") << QPoint(0, 0) << 1.0 << 0.0;
}

void tst_Gestures::wheel()
{
    QFETCH(QPoint, delta);
    QFETCH(double, zoom);
    QFETCH(double, twist);
    QVERIFY(std::abs(Gestures::wheelZoomFactor(delta) - zoom) < 1e-9);
    QVERIFY(std::abs(Gestures::wheelTwistDegrees(delta) - twist) < 1e-9);
}

void tst_Gestures::wheelTurnedBackUndoesTheZoom()
{
    // Seven notches up reach about 3.51, which must stay within the scale limits: a clamped step
    // could not be undone by the same number of notches down.
    double s = 1.8;
    for (int i = 0; i < 7; ++i)
        s = Gestures::pinchScale(s, Gestures::wheelZoomFactor({0, 120}));
    for (int i = 0; i < 7; ++i)
        s = Gestures::pinchScale(s, Gestures::wheelZoomFactor({0, -120}));
    QVERIFY(std::abs(s - 1.8) < 1e-9);
}

// No application object is created, so tests added here cannot rely on an event loop.
QTEST_APPLESS_MAIN(tst_Gestures)
#include "tst_gestures.moc"
