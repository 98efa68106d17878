// The design area on screens of other shapes and sizes, end to end through
// the view: the default stretch and SCALE_MODE=fit at phone sizes, in a
// landscape window and after a resize. The layout is the same, only scaled;
// taps land on what they are drawn over; in fit mode the margins show the
// background, never black or the screens' content.

#include "AppHarness.h"

#include "Main.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Overlays/Status_Screen.h"
#include "Screens/Position_Screen.h"
#include "Screens/Settings_Screen.h"
#include "display/Stage.h"
#include "myItems/SettingsGreen_btn.h"

#include <QImage>
#include <QTest>

namespace {
struct World {
    TestEnv env;
    std::unique_ptr<AppHarness> app;
    explicit World(const QByteArray &mode, QSize size)
    {
        env.set("OS_NAME", "Windows 10");
        env.set("GEOCODING_URL", "http://127.0.0.1:9"); // nothing listens there
        if (!mode.isEmpty()) env.set("SCALE_MODE", mode);
        if (!TestEnv::storeStartedBefore(1)) qFatal("cannot prepare the store");
        app = std::make_unique<AppHarness>(env);
        app->windowSize = size;
        if (!app->startToHome(20000)) qFatal("no home screen");
    }
    ~World() { app.reset(); }
    QImage grab() const
    {
        return app->stage->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The controls and texts alone: the background picture is cut to the
    // screen's shape in fit mode, and the status line follows the network
    // check, which answers in its own time; both are left out of layout
    // comparisons.
    QImage grabLayout() const
    {
        DisplayObject *bg = Main::ms()->background_holder;
        DisplayObject *status = Main::ms()->status_Screen;
        bg->setVisible(false);
        status->setVisible(false);
        QImage img = grab();
        bg->setVisible(true);
        status->setVisible(true);
        return img;
    }
};

// Mean absolute difference of two pictures of the same size, per channel (0..255).
double meanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qRed(pa[x]) - qRed(pb[x])) + std::abs(qGreen(pa[x]) - qGreen(pb[x])) +
                   std::abs(qBlue(pa[x]) - qBlue(pb[x]));
    }
    return sum / (3.0 * a.width() * a.height());
}

// The part of the viewport where the design area is drawn.
QRect designRect(const Stage &stage)
{
    const QPoint tl = stage.toViewport(QPointF(0, 0));
    const QPoint br = stage.toViewport(QPointF(480, 800));
    return QRect(tl, QSize(br.x() - tl.x(), br.y() - tl.y()));
}

// How many distinct colours a strip of the picture holds (a flat fill has one).
int coloursIn(const QImage &img, const QRect &r)
{
    QSet<QRgb> seen;
    for (int y = r.top(); y <= r.bottom(); y += 3)
        for (int x = r.left(); x <= r.right(); x += 3)
            seen.insert(img.pixel(x, y));
    return int(seen.size());
}
} // namespace

class tst_ScreenSizes : public QObject {
    Q_OBJECT

private slots:
    void theHomeScreenIsTheSameLayoutScaled_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("margins");
        QTest::newRow("stretch 720x1440") << QByteArray() << QSize(720, 1440) << false;
        QTest::newRow("stretch 1080x2340") << QByteArray("stretch") << QSize(1080, 2340) << false;
        QTest::newRow("fit 720x1440") << QByteArray("fit") << QSize(720, 1440) << true;
        QTest::newRow("fit 1080x2340") << QByteArray("fit") << QSize(1080, 2340) << true;
        QTest::newRow("fit landscape 1280x720") << QByteArray("fit") << QSize(1280, 720) << true;
        QTest::newRow("fit 480x800") << QByteArray("fit") << QSize(480, 800) << false;
    }
    void theHomeScreenIsTheSameLayoutScaled()
    {
        QFETCH(QByteArray, mode);
        QFETCH(QSize, size);
        QFETCH(bool, margins);

        QImage reference;
        {
            World plain(QByteArray(), QSize(480, 800));
            reference = plain.grabLayout();
        }
        World w(mode, size);
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
        w.app->screenshot(QStringLiteral("screen_sizes_%1").arg(name));
        const QImage shot = w.grab();
        QCOMPARE(shot.size(), size);

        const QRect design = designRect(*w.app->stage);
        if (mode == "fit") {
            // Uniform scale: the design area keeps its shape and is centred.
            QVERIFY(std::abs(design.width() / 480.0 - design.height() / 800.0) < 0.01);
            QVERIFY(std::abs(design.center().x() - size.width() / 2) <= 1);
            QVERIFY(std::abs(design.center().y() - size.height() / 2) <= 1);
        } else {
            QCOMPARE(design, QRect(QPoint(0, 0), size));
        }
        // The same picture, only scaled (text and edges differ a little).
        const QImage scaled = w.grabLayout().copy(design).scaled(480, 800, Qt::IgnoreAspectRatio,
                                                                 Qt::SmoothTransformation);
        const double diff = meanDifference(scaled, reference);
        QVERIFY2(diff < 6.0, qPrintable(QStringLiteral("mean difference %1").arg(diff)));

        if (margins) {
            // The background continues beside the design area: no flat fill.
            const QRect margin = design.left() > 8 ? QRect(0, 0, design.left() - 1, size.height())
                                                   : QRect(0, 0, size.width(), design.top() - 1);
            QVERIFY2(coloursIn(shot, margin) > 20, "the margin is a flat fill");
        }
    }

    void tapsLandWhereTheyAreDrawn_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<QSize>("size");
        QTest::newRow("stretch 1080x2340") << QByteArray("stretch") << QSize(1080, 2340);
        QTest::newRow("fit 1080x2340") << QByteArray("fit") << QSize(1080, 2340);
        QTest::newRow("fit landscape 1280x720") << QByteArray("fit") << QSize(1280, 720);
    }
    void tapsLandWhereTheyAreDrawn()
    {
        QFETCH(QByteArray, mode);
        QFETCH(QSize, size);
        World w(mode, size);
        // A click at the viewport pixel where the gear is drawn opens the settings.
        const QPointF gear =
            AppHarness::centreOf(Main::ms()->current<Position_Screen>()->settingsBtn);
        const QPoint at = w.app->stage->toViewport(gear);
        QVERIFY(QRect(QPoint(0, 0), size).contains(at));
        QTest::mouseClick(w.app->stage->viewport(), Qt::LeftButton, {}, at);
        w.app->advance(1200);
        QVERIFY(Main::ms()->current<Settings_Screen>() != nullptr);
        QCOMPARE(Main::ms()->active_Screen, Screen::Settings_Screen);
    }

    void aResizedWindowFollows()
    {
        World w("fit", QSize(480, 800));
        w.app->stage->resize(600, 1300);
        QCoreApplication::processEvents();
        w.app->advance(100);
        const QRect design = designRect(*w.app->stage);
        QCOMPARE(design.width(), 600);
        QCOMPARE(design.height(), 1000);
        QCOMPARE(design.top(), 150);
        w.app->screenshot(QStringLiteral("screen_sizes_resized_600x1300"));
        const QImage shot = w.grab();
        QVERIFY2(coloursIn(shot, QRect(0, 0, 600, 148)) > 20, "the top margin is a flat fill");
        // Back to the design shape: no margins left.
        w.app->stage->resize(480, 800);
        QCoreApplication::processEvents();
        QCOMPARE(designRect(*w.app->stage), QRect(0, 0, 480, 800));
        QCOMPARE(w.app->stage->visibleSceneRect(), QRectF(0, 0, 480, 800));
    }
};

QTEST_MAIN(tst_ScreenSizes)
#include "tst_screen_sizes.moc"
