// The kinetic list, driven through the view with the manual clock: drags,
// flicks and their throws, the rest range, owner-set offsets, stopping a
// throw, and taps that must still reach a row's icon.

#include "MyGraphics/MyDarken.h"
#include "display/Stage.h"
#include "myFields/MyTextfield.h"
#include "myItems/Deletebtn.h"
#include "myListinlays/MyList.h"
#include "support/ManualClock.h"
#include "support/TestEnv.h"

#include <QSignalSpy>
#include <QTest>

namespace {

constexpr double kListY = 120;
constexpr double kRowH = 100;

// A row like the app's: a faint band, a label and an icon that takes presses.
struct Row {
    DisplayObject *row;
    Deletebtn *icon;
};

Row makeRow(int i)
{
    auto *row = new DisplayObject;
    auto *band = new MyDarken;
    band->setSize(460, kRowH);
    band->setAlpha(0.2);
    row->addChild(band);
    auto *label = new MyTextfield;
    label->setSize(380, 40);
    label->setAlign(Qt::AlignLeft);
    label->setText(QStringLiteral("row %1").arg(i));
    row->addChild(label);
    auto *icon = new Deletebtn;
    icon->setPos(400, 10);
    row->addChild(icon);
    row->setY(i * kRowH);
    return {row, icon};
}

struct World {
    Stage stage;
    DisplayObject *root = new DisplayObject;
    MyList *list = new MyList(540);
    QList<Row> rows;
    ManualClock &clock;

    World(ManualClock &c, int rowCount) : clock(c)
    {
        root->setHitArea(QRectF(0, 0, 480, 800)); // the screen behind the list
        stage.setRoot(root);
        stage.resize(480, 800);
        stage.show();
        list->setY(kListY);
        root->addChild(list);
        for (int i = 0; i < rowCount; ++i) {
            rows.append(makeRow(i));
            list->mc->addChild(rows.last().row);
        }
    }
    double y() const { return list->mc->y(); }
    QPoint at(QPointF p) const { return stage.toViewport(p); }
    void press(QPointF p) { QTest::mousePress(stage.viewport(), Qt::LeftButton, {}, at(p)); }
    void moveTo(QPointF p) { QTest::mouseMove(stage.viewport(), at(p)); }
    void release(QPointF p) { QTest::mouseRelease(stage.viewport(), Qt::LeftButton, {}, at(p)); }

    /** Drags from `from` by `dy` in `frames` equal steps, one frame (16 ms) apart. */
    QPointF drag(QPointF from, double dy, int frames)
    {
        press(from);
        QPointF p = from;
        for (int i = 1; i <= frames; ++i) {
            clock.advance(16);
            p = from + QPointF(0, dy * i / frames);
            moveTo(p);
        }
        return p;
    }
    /** Advances until the throw has ended; returns the milliseconds it took. */
    int settle(int limitMs = 20000)
    {
        int t = 0;
        while (list->isThrowing() && t < limitMs) {
            clock.advance(50);
            t += 50;
        }
        return t;
    }
};

} // namespace

class tst_MyList : public QObject {
    Q_OBJECT
private slots:
    void structure();
    void shortListSpringsBack_data();
    void shortListSpringsBack();
    void dragFollowsPointerWithinLimits();
    void releaseVelocityDrivesTheThrow();
    void quickFlickEndsInRangeWithinTenSeconds();
    void gentleReleaseMovesAQuarterSecond();
    void ownerOffsetStaysUntilTouched();
    void pressStopsThrow();
    void tapReachesRowIcon_data();
    void tapReachesRowIcon();
    void tapThatCatchesAFastThrowOnlyStopsIt();
    void rowsOutsideTheWindowTakeNoPresses();
    void farRowsOfALongListTakeTaps();
};

void tst_MyList::structure()
{
    TestEnv env;
    MyList rows;
    QCOMPARE(rows.windowHeight(), 540);
    QCOMPARE(rows.listholder->x(), 10.0);
    QCOMPARE(rows.listholder->hitArea(), QRectF(0, 0, 460, 540));
    QVERIFY(rows.listholder->flags() & QGraphicsItem::ItemClipsChildrenToShape);
    QCOMPARE(rows.mc->parentItem(), rows.listholder);
    MyList overlays(560);
    QCOMPARE(overlays.listholder->hitArea(), QRectF(0, 0, 460, 560));
}

void tst_MyList::shortListSpringsBack_data()
{
    QTest::addColumn<double>("dy");
    QTest::addColumn<int>("frames");
    QTest::newRow("slow pull up") << -150.0 << 30;
    QTest::newRow("flick up") << -200.0 << 3;
    QTest::newRow("pull down") << 150.0 << 10;
    QTest::newRow("flick down") << 200.0 << 2;
}

void tst_MyList::shortListSpringsBack()
{
    QFETCH(double, dy);
    QFETCH(int, frames);
    TestEnv env;
    ManualClock clock;
    World w(clock, 3); // 300 high in a 540 window
    QCOMPARE(w.list->restMin(), 0.0);
    const QPointF end = w.drag(QPointF(200, kListY + 250), dy, frames);
    QVERIFY(w.y() <= 0);
    w.release(end);
    const int took = w.settle();
    QVERIFY(took <= 11000);
    QCOMPARE(w.y(), 0.0);
}

void tst_MyList::dragFollowsPointerWithinLimits()
{
    TestEnv env;
    ManualClock clock;
    World w(clock, 10); // H = 1000
    w.press(QPointF(200, 500));
    clock.advance(16);
    w.moveTo(QPointF(200, 420));
    QCOMPARE(w.y(), -80.0);
    w.moveTo(QPointF(260, 380)); // sideways movement is ignored
    QCOMPARE(w.y(), -120.0);
    QCOMPARE(w.list->mc->x(), 0.0);
    w.moveTo(QPointF(200, 600)); // the top never comes below the window's top
    QCOMPARE(w.y(), 0.0);
    w.release(QPointF(200, 600));
    w.settle();

    // Pulled far up, the content may leave the window entirely, but not more.
    w.list->mc->setY(-400);
    w.press(QPointF(200, 650));
    for (int y = 600; y >= 0; y -= 100) {
        clock.advance(16);
        w.moveTo(QPointF(200, y));
    }
    clock.advance(16);
    w.moveTo(QPointF(200, -500));
    QCOMPARE(w.y(), -1000.0);
    w.release(QPointF(200, -500));
    w.settle();
    QCOMPARE(w.y(), w.list->restMin());
    QCOMPARE(w.list->restMin(), -460.0);
}

void tst_MyList::releaseVelocityDrivesTheThrow()
{
    TestEnv env;
    ManualClock clock;
    World w(clock, 400); // 40000 high: the throw ends on its own, far from the limits
    // 20 units per 16 ms frame: 1250 units per second. The finger lifts on
    // the frame after its last move, so the two samples are one move apart.
    const QPointF end = w.drag(QPointF(200, 650), -200, 10);
    clock.advance(16);
    const double atRelease = w.y();
    w.release(end);
    // Velocity 1250 against a resistance of 200 per second²: about 6.25 s and
    // 1250² / (2 · 200) ≈ 3906 units of travel.
    clock.advance(6000);
    QVERIFY(w.list->isThrowing());
    const int rest = w.settle();
    QVERIFY2(rest <= 600, qPrintable(QString::number(rest)));
    const double travel = atRelease - w.y();
    QVERIFY2(std::abs(travel - 3906) < 200, qPrintable(QString::number(travel)));
}

void tst_MyList::quickFlickEndsInRangeWithinTenSeconds()
{
    TestEnv env;
    ManualClock clock;
    World w(clock, 200);                                    // 20000 high
    const QPointF end = w.drag(QPointF(200, 650), -500, 3); // about 10000 units per second
    w.release(end);
    double lowest = w.y();
    int t = 0;
    while (w.list->isThrowing() && t < 20000) {
        clock.advance(50);
        t += 50;
        lowest = std::min(lowest, w.y());
    }
    QVERIFY2(t <= 11000, qPrintable(QString::number(t)));
    QCOMPARE(w.y(), w.list->restMin());
    QCOMPARE(w.list->restMin(), -(20000.0 - 540));
    QVERIFY(lowest >= w.list->restMin() - 20000); // an overshoot comes back
}

void tst_MyList::gentleReleaseMovesAQuarterSecond()
{
    TestEnv env;
    ManualClock clock;
    World w(clock, 20);
    // A large window: one pixel is half a unit, so the finger can creep.
    w.stage.resize(960, 1600);
    w.list->mc->setY(-500);
    // Half a unit per frame: about 31 units per second, which would die out
    // by itself in 0.16 s.
    const QPointF from(200, 500);
    w.press(from);
    for (int i = 1; i <= 20; ++i) {
        clock.advance(16);
        w.moveTo(from - QPointF(0, i * 0.5));
    }
    clock.advance(16);
    const double atRelease = w.y();
    QCOMPARE(atRelease, -510.0);
    w.release(from - QPointF(0, 10));
    clock.advance(200);
    QVERIFY(w.list->isThrowing());
    QVERIFY(w.y() < atRelease);
    clock.advance(70);
    QVERIFY(!w.list->isThrowing());
    QVERIFY(w.y() < atRelease);
    QVERIFY(atRelease - w.y() < 10);
}

void tst_MyList::ownerOffsetStaysUntilTouched()
{
    TestEnv env;
    ManualClock clock;
    World w(clock, 20);      // rest range -1460 … 0
    w.list->mc->setY(-1800); // the language picker scrolls its current row to the top
    clock.advance(3000);
    QCOMPARE(w.y(), -1800.0);
    w.press(QPointF(200, 400));
    clock.advance(500);
    QCOMPARE(w.y(), -1800.0); // held, not moved: still there
    w.release(QPointF(200, 400));
    w.settle();
    QCOMPARE(w.y(), -1460.0);
}

void tst_MyList::pressStopsThrow()
{
    TestEnv env;
    ManualClock clock;
    World w(clock, 200);
    const QPointF end = w.drag(QPointF(200, 650), -300, 4);
    w.release(end);
    clock.advance(300);
    QVERIFY(w.list->isThrowing());
    w.press(QPointF(200, 400));
    QVERIFY(!w.list->isThrowing());
    const double held = w.y();
    clock.advance(1000);
    QCOMPARE(w.y(), held);
    w.release(QPointF(200, 400));
    w.settle();
    QVERIFY(std::abs(w.y() - held) < 1);
}

void tst_MyList::tapReachesRowIcon_data()
{
    QTest::addColumn<double>("jitter");
    QTest::addColumn<bool>("reaches");
    QTest::newRow("still tap") << 0.0 << true;
    QTest::newRow("shaky tap") << 4.0 << true;
    QTest::newRow("drag from the icon") << 60.0 << false;
    QTest::newRow("drag back to the icon") << -60.0 << false;
}

void tst_MyList::tapReachesRowIcon()
{
    QFETCH(double, jitter);
    QFETCH(bool, reaches);
    TestEnv env;
    ManualClock clock;
    World w(clock, 30);
    w.list->mc->setY(-300);
    const Row &r = w.rows.at(5); // at 500 - 300 = 200 in the window
    QSignalSpy clicks(r.icon, &DisplayObject::clicked);
    const QPointF icon = r.icon->mapToScene(r.icon->hitArea().center());
    QCOMPARE(icon, QPointF(10 + 400 + 25, kListY + 200 + 10 + 25));

    w.press(icon);
    clock.advance(16);
    if (jitter != 0) {
        w.moveTo(icon + QPointF(0, jitter));
        clock.advance(16);
        if (jitter < 0) // the pointer comes back over the icon before release
            w.moveTo(icon);
        clock.advance(16);
    }
    w.release(jitter < 0 ? icon : icon + QPointF(0, jitter));
    QCOMPARE(clicks.count(), reaches ? 1 : 0);
    w.settle();
    if (!reaches) {
        QVERIFY(w.y() != -300.0);
    } else {
        QVERIFY(std::abs(w.y() - -300) <= std::abs(jitter) + 1);
    }
}

void tst_MyList::tapThatCatchesAFastThrowOnlyStopsIt()
{
    TestEnv env;
    ManualClock clock;
    World w(clock, 200);
    int clicked = 0;
    for (const Row &r : std::as_const(w.rows))
        connect(r.icon, &DisplayObject::clicked, this, [&clicked] { ++clicked; });
    const QPointF p(435, kListY + 235); // over an icon whenever the list rests on a row edge

    const QPointF end = w.drag(QPointF(200, 650), -400, 4);
    w.release(end);
    clock.advance(200);
    QVERIFY(w.list->isThrowing());
    QTest::mouseClick(w.stage.viewport(), Qt::LeftButton, {}, w.at(p));
    QCOMPARE(clicked, 0);
    w.settle(2000);

    // At rest, the same tap opens the row under it.
    w.list->mc->setY(-1000);
    QTest::mouseClick(w.stage.viewport(), Qt::LeftButton, {}, w.at(p));
    QCOMPARE(clicked, 1);
}

void tst_MyList::rowsOutsideTheWindowTakeNoPresses()
{
    TestEnv env;
    ManualClock clock;
    World w(clock, 10);
    const Row &below = w.rows.at(6); // 600 … 700 in the content: below the 540 window
    QSignalSpy clicks(below.icon, &DisplayObject::clicked);
    const QPointF icon = below.icon->mapToScene(below.icon->hitArea().center());
    QVERIFY(icon.y() > kListY + 540);
    QTest::mouseClick(w.stage.viewport(), Qt::LeftButton, {}, w.at(icon));
    QCOMPARE(clicks.count(), 0);
}

void tst_MyList::farRowsOfALongListTakeTaps()
{
    TestEnv env;
    ManualClock clock;
    World w(clock, 2000);
    QCOMPARE(w.list->restMin(), -(2000 * kRowH - 540));

    // Far down by a flick: the rows there are in view and take taps.
    const QPointF end = w.drag(QPointF(200, 650), -500, 3);
    w.release(end);
    w.settle();
    QCOMPARE(w.y(), w.list->restMin());
    const Row &last = w.rows.last();
    QSignalSpy clicks(last.icon, &DisplayObject::clicked);
    QTest::mouseClick(w.stage.viewport(), Qt::LeftButton, {},
                      w.at(last.icon->mapToScene(last.icon->hitArea().center())));
    QCOMPARE(clicks.count(), 1);
}

QTEST_MAIN(tst_MyList)
#include "tst_mylist.moc"
