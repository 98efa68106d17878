// The tint of highlights and pulses: drawn by the controls themselves, it
// looks like Qt's colorize effect at every strength, it repaints only the
// tinted control, and a dialog's pulse still pulses on the screen.

#include "Items/Alerts/Alert_OK.h"
#include "MyGraphics/MyDarken.h"
#include "MyGraphics/MyMediumButton.h"
#include "MyGraphics/Navibutton_Neu.h"
#include "Screens/MainScreen_handler.h"
#include "display/Picture.h"
#include "display/Stage.h"
#include "display/Tween.h"
#include "eigeneKlasse/AppVars.h"
#include "myFields/MyTextfield.h"
#include "support/ManualClock.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QGraphicsColorizeEffect>
#include <QTest>

namespace {

struct World {
    Stage stage;
    DisplayObject *root = new DisplayObject;
    World()
    {
        stage.setRoot(root);
        stage.resize(480, 800);
        stage.show();
    }
    QImage shot() { return stage.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

struct Difference {
    int largest = 0; ///< largest difference of one colour channel
    int pixels = 0;  ///< pixels that differ by more than 2 in a channel
};

Difference compare(const QImage &a, const QImage &b)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int m = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            d.largest = std::max(d.largest, m);
            if (m > 2) ++d.pixels;
        }
    return d;
}

} // namespace

class tst_Tint : public QObject {
    Q_OBJECT
private slots:
    void looksLikeTheColorizeEffect_data();
    void looksLikeTheColorizeEffect();
    void textButtonBandKeepsItsAlpha();
    void otherObjectsGetTheEffect();
    void dialogPulseShowsOnScreen();
    void pulseStepsTwentyFiveTimesASecond();
};

void tst_Tint::looksLikeTheColorizeEffect_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<double>("strength");
    const QColor pulse(0xFFFF00), hover(AppVars::yellow);
    for (const char *control : {"dialog button", "half-size dialog button", "text button"}) {
        for (double s : {0.05, 0.25, 0.5}) {
            const QByteArray name = QByteArray(control) + " pulse " + QByteArray::number(s);
            QTest::newRow(name.constData()) << QString::fromLatin1(control) << pulse << s;
        }
        const QByteArray name = QByteArray(control) + " hover 0.7";
        QTest::newRow(name.constData()) << QString::fromLatin1(control) << hover << 0.7;
    }
}

// The same control over the same background, once under a colorize effect and
// once with its own tint: inside, the pictures agree to two channel steps; only
// the anti-aliased rim differs, which the effect masks by its alpha once more
// while it tints (so the rim thins while tinted and thickens again at 0).
void tst_Tint::looksLikeTheColorizeEffect()
{
    QFETCH(QString, control);
    QFETCH(QColor, color);
    QFETCH(double, strength);
    TestEnv env;
    ManualClock clock;
    World w;
    auto *background = new Picture;
    background->setSize(480, 800, Picture::Scale::Stretch);
    QVERIFY(background->load(QStringLiteral("assets/bg/2.jpg")));
    w.root->addChild(background);

    DisplayObject *tinted = nullptr;
    if (control == QLatin1String("text button")) {
        auto *b = new MyMediumButton;
        b->setPos(120.3, 400.6);
        w.root->addChild(b);
        // The effect draws an item's own alpha into the picture it tints and
        // then once more over it (and squares it by its mask), so a band at
        // alpha 0.3 all but vanishes under it; compared at alpha 1 here, the
        // band's alpha has a case of its own.
        b->bg->setAlpha(1);
        tinted = b->bg;
    } else {
        auto *b = new Navibutton_Neu;
        b->setPos(240.4, 650.2);
        b->setScale(control == QLatin1String("dialog button") ? 1.0 : 0.5);
        w.root->addChild(b);
        tinted = b->bg;
    }
    const QImage plain = w.shot();

    auto *effect = new QGraphicsColorizeEffect;
    effect->setColor(color);
    effect->setStrength(strength);
    tinted->setGraphicsEffect(effect);
    const QImage byEffect = w.shot();
    tinted->setGraphicsEffect(nullptr);

    tinted->setTintColor(color);
    tinted->setTintStrength(strength);
    const QImage byTint = w.shot();

    const Difference tint = compare(plain, byTint);
    QVERIFY2(tint.pixels > 500, "the tint shows");
    // Both looks side by side, for a reader to compare.
    const QString dir = QStringLiteral(PINVALE_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    const QString tag =
        QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    byEffect.save(dir + QStringLiteral("/tint_%1_effect.png").arg(tag));
    byTint.save(dir + QStringLiteral("/tint_%1_own.png").arg(tag));

    const QRect rect = w.stage.mapFromScene(tinted->sceneBoundingRect()).boundingRect();
    const int rim = 2 * (rect.width() + rect.height());
    const Difference d = compare(byEffect, byTint);
    QVERIFY2(d.pixels <= rim * 3 / 2,
             qPrintable(QStringLiteral("%1 pixels differ (rim %2)").arg(d.pixels).arg(rim)));
    const QRect inside =
        rect.adjusted(rect.width() / 8, rect.height() / 4, -rect.width() / 8, -rect.height() / 4);
    const Difference in = compare(byEffect.copy(inside), byTint.copy(inside));
    QVERIFY2(in.largest <= 2, qPrintable(QString::number(in.largest)));

    tinted->setTintStrength(0);
    QCOMPARE(compare(plain, w.shot()).largest, 0);
}

// A text button's band, black at alpha 0.3, tinted by s shows the tinted
// black (s of the colour) at alpha 0.3 over what lies below: here the black of
// the stage, so half a tint of 0xFFFF00 gives 0.3 × 127 in red and green.
void tst_Tint::textButtonBandKeepsItsAlpha()
{
    TestEnv env;
    ManualClock clock;
    World w;
    auto *b = new MyMediumButton;
    b->setPos(120, 400);
    b->mt->setVisible(false);
    w.root->addChild(b);
    const QPoint c = w.stage.mapFromScene(QPointF(240, 425));
    QCOMPARE(w.shot().pixel(c), qRgb(0, 0, 0));
    b->bg->setTintColor(QColor(0xFFFF00));
    b->bg->setTintStrength(0.5);
    const QRgb shown = w.shot().pixel(c);
    QVERIFY2(std::abs(qRed(shown) - 38) <= 2 && std::abs(qGreen(shown) - 38) <= 2 &&
                 qBlue(shown) == 0,
             qPrintable(QString::number(shown, 16)));
}

// A control that does not draw a tint itself is tinted by a colorize effect.
void tst_Tint::otherObjectsGetTheEffect()
{
    TestEnv env;
    MyTextfield t;
    t.setTintColor(QColor(0xFFFF00));
    t.setTintStrength(0.5);
    auto *e = qobject_cast<QGraphicsColorizeEffect *>(t.graphicsEffect());
    QVERIFY(e);
    QCOMPARE(e->color(), QColor(0xFFFF00));
    QCOMPARE(e->strength(), 0.5);

    Picture p;
    p.setTintColor(QColor(0xFFFF00));
    p.setTintStrength(0.5);
    QVERIFY(!p.graphicsEffect());
}

// The OK button of a message dialog, grabbed at the low and the high point of
// its pulse: the button turns yellow and back, the rest of the screen stays.
void tst_Tint::dialogPulseShowsOnScreen()
{
    TestEnv env;
    ManualClock clock;
    Stage stage;
    auto *ms = new MainScreen_handler;
    stage.setRoot(ms);
    stage.resize(480, 800);
    stage.show();
    auto *a = new Alert_OK;
    a->message = QStringLiteral("pulse");
    ms->addChild(a);
    clock.advance(1600); // slide-in done, one round of the pulse
    const QImage low = stage.grab().toImage().convertToFormat(QImage::Format_RGB32);
    clock.advance(800);
    const QImage high = stage.grab().toImage().convertToFormat(QImage::Format_RGB32);
    clock.advance(800);
    const QImage lowAgain = stage.grab().toImage().convertToFormat(QImage::Format_RGB32);

    QCOMPARE(compare(low, lowAgain).pixels, 0);
    const QRect button = stage.mapFromScene(a->ok_btn->bg->sceneBoundingRect())
                             .boundingRect()
                             .adjusted(-1, -1, 1, 1);
    int yellower = 0;
    for (int y = 0; y < low.height(); ++y)
        for (int x = 0; x < low.width(); ++x) {
            const QRgb l = low.pixel(x, y), h = high.pixel(x, y);
            if (l == h) continue;
            QVERIFY2(button.contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            if (qRed(h) + qGreen(h) - 2 * qBlue(h) > qRed(l) + qGreen(l) - 2 * qBlue(l)) ++yellower;
        }
    QVERIFY2(yellower > button.width() * button.height() / 4,
             qPrintable(QString::number(yellower)));
}

// A pulse changes its tint 25 times a second, reaches its full amount and 0
// exactly, and runs on for as long as it is not stopped.
void tst_Tint::pulseStepsTwentyFiveTimesASecond()
{
    TestEnv env;
    ManualClock clock;
    World w;
    auto *p = new Picture(QStringLiteral("assets/bg/0.jpg"));
    w.root->addChild(p);
    Tween::pulse(p, QColor(0xFFFF00), 0.5, 800);
    QCOMPARE(p->tintColor(), QColor(0xFFFF00));
    for (int round = 0; round < 3; ++round) {
        int changes = 0;
        double last = p->tintStrength(), lo = 1, hi = 0;
        for (int t = 0; t < 1600; t += 8) {
            clock.advance(8, 8);
            if (p->tintStrength() != last) ++changes;
            last = p->tintStrength();
            lo = std::min(lo, last);
            hi = std::max(hi, last);
        }
        QVERIFY2(changes >= 36 && changes <= 40, qPrintable(QString::number(changes)));
        QCOMPARE(lo, 0.0);
        QCOMPARE(hi, 0.5);
    }
}

QTEST_MAIN(tst_Tint)
#include "tst_tint.moc"
