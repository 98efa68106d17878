// Small pieces of the shell: the tick source, the push payload rule, the
// stage's exact stretch, drawing quality and keep-awake.

#include "AppHarness.h"

#include "Main.h"
#include "app/Settings.h"
#include "display/Stage.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/MyPush.h"
#include "eigeneKlasse/Ticker.h"

#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

// Exercises separate parts of the shell, one slot each: the singleton ticker on a hand-driven
// clock, the link taken from a push payload, the stage's mapping to window pixels, and the whole
// app under two OS names. The ticker lives on after its slot, so that slot resets it at the start
// and the end. The last slot sets the OS name before it builds each harness, because the name
// decides the mode the app starts in.
class tst_Shell : public QObject {
    Q_OBJECT

private slots:
    void tickerIsASingletonThatTicksOnlyWhenStartedAndListened()
    {
        TestEnv env;
        ManualClock clock;
        Ticker *t = Ticker::getInstance();
        QCOMPARE(Ticker::getInstance(), t);
        try {
            // The instance already exists here, so the constructor itself has to refuse. QFAIL
            // returns from the slot if it does not.
            Ticker second;
            QFAIL("a second ticker was made");
        } catch (const std::logic_error &e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral(
                         "Achtung: Singletons können nur über getInstance() erstellt werden !"));
        }
        t->resetForTests();
        {
            // The spy is the listener that keeps the ticker going. It dies at the closing brace,
            // and the isRunning() check after the block depends on that.
            QSignalSpy ticks(t, &Ticker::tick);
            clock.advance(100);
            QCOMPARE(ticks.size(), 0); // not started
            t->start();
            clock.advance(160);
            // Nine ticks over an advance of 160 means one at least every 17.8 on average; a lower
            // bound leaves room for rounding.
            QVERIFY(ticks.size() >= 9);
            QVERIFY(t->isRunning());
        }
        // With nobody listening any more, the frame source stops.
        clock.advance(50);
        QVERIFY(!t->isRunning());
        t->resetForTests();
    }

    void pushPayloadOpensOnlyTheLinkItCarries_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("link");
        QTest::newRow("link")
            << "{\"extras\":{\"custom\":\"{\\\"u\\\":\\\"https://example.org/news\\\"}\"}}"
            << "https://example.org/news";
        QTest::newRow("custom without u") << "{\"extras\":{\"custom\":\"{\\\"a\\\":1}\"}}"
                                          << "";
        QTest::newRow("custom not JSON") << "{\"extras\":{\"custom\":\"u=1\"}}"
                                         << "";
        QTest::newRow("custom an object") << "{\"extras\":{\"custom\":{\"u\":\"x\"}}}"
                                          << "";
        QTest::newRow("no extras") << "{\"alert\":\"hi\"}"
                                   << "";
        QTest::newRow("not JSON") << "garbage"
                                  << "";
        // The number 5 is not turned into the text "5"; the link stays empty.
        QTest::newRow("u not text") << "{\"extras\":{\"custom\":\"{\\\"u\\\":5}\"}}"
                                    << "";
    }
    void pushPayloadOpensOnlyTheLinkItCarries()
    {
        QFETCH(QString, payload);
        QFETCH(QString, link);
        QCOMPARE(MyPush::linkOfPayload(payload), link);
    }

    void stageStretchesTheDesignAreaExactly()
    {
        Stage stage;
        stage.resize(1080, 1920);
        stage.show();
        QCoreApplication::processEvents();
        QCOMPARE(stage.toViewport({0, 0}), QPoint(0, 0));
        QCOMPARE(stage.toViewport({480, 800}), QPoint(1080, 1920));
        stage.resize(400, 800); // aspect ratio not kept
        QCoreApplication::processEvents();
        QCOMPARE(stage.toViewport({480, 800}), QPoint(400, 800));
        // Each axis has its own factor: 400/480 across and 800/800 down, so 240 becomes 200 while
        // 400 stays 400.
        QCOMPARE(stage.toViewport({240, 400}), QPoint(200, 400));
    }

    void deactivationLowersTheDrawingQualityAndKeepAwakeHolds()
    {
        TestEnv env;
        env.set("OS_NAME", "Windows 10");
        {
            // The block destroys this harness before the OS name changes and the second app is
            // built.
            AppHarness app(env);
            app.start();
            QVERIFY(env.fakes.device->keepAwake);
            app.root->on_native_Deactivate();
            QVERIFY(!app.stage->renderHints().testFlag(QPainter::Antialiasing));
            app.root->on_native_Activate();
            QVERIFY(app.stage->renderHints().testFlag(QPainter::Antialiasing));
            QCOMPARE(AppVars::mode, AppVars::Mode::Web);
        }
        env.set("OS_NAME", "Windows 11");
        {
            AppHarness app(env);
            app.start();
            QCOMPARE(AppVars::mode, AppVars::Mode::Mobile); // exactly "Windows 10" only
        }
    }
};

QTEST_MAIN(tst_Shell)
#include "tst_shell.moc"
