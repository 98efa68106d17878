// The walk the README offers for a first try: the shipped NMEA track, replayed
// by the real QtPositioning NMEA source at its own pace, leads from "waiting for
// GPS" through falling accuracies to the address on the home screen.

#include "AppHarness.h"
#include "GeocodingServer.h"

#include "Screens/MainScreen_handler.h"
#include "Screens/Position_Screen.h"
#include "eigeneKlasse/AppVars.h"
#include "myListinlays/Inlay_Positions_neu.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTest>

namespace {
const QString kTrack = QStringLiteral(PINVALE_SHARE_DIR "/demo-walk.nmea");
const QString kAddress = QStringLiteral("Marienplatz 1, 80331 München, Germany");
} // namespace

class tst_DemoTrack : public QObject {
    Q_OBJECT

    // The replay follows the sentences' own time stamps, so the app clock is
    // advanced at the pace of real time while the condition is awaited.
    static bool awaitPaced(AppHarness &app, const std::function<bool()> &cond, int realMs)
    {
        QDeadlineTimer deadline(realMs);
        while (!cond()) {
            if (deadline.hasExpired()) return false;
            QTest::qWait(16);
            app.advance(16);
        }
        return true;
    }

private slots:
    void shippedTrackReachesTheHomeScreen()
    {
        QVERIFY(QFileInfo(kTrack).isFile());
        TestEnv env;
        GeocodingServer geo;
        geo.setPlaces({{kAddress, 48.1374, 11.5755}});
        env.set("GEOCODING_URL", geo.url().toUtf8());
        env.set("POSITION_SOURCE", "nmea:" + kTrack.toUtf8());
        env.set("OS_NAME", "Debian GNU/Linux 12 (bookworm)");
        QVERIFY(TestEnv::storeStartedBefore(1));
        AppHarness app(env);
        app.start();

        // The first fixes are too poor; the status line shows them falling.
        QStringList seen;
        QVERIFY(awaitPaced(
            app,
            [&] {
                const QString s = app.statusText();
                if (seen.isEmpty() || seen.constLast() != s) seen.append(s);
                return app.ms()->current<Position_Screen>() != nullptr;
            },
            30000));
        QVERIFY2(seen.contains(QStringLiteral("accuracy: 80 meter")), qPrintable(seen.join(" | ")));
        QCOMPARE(geo.requests().size(), 1);
        QVERIFY(qAbs(AppVars::letztlat - 48.1374) < 0.001);
        QVERIFY(qAbs(AppVars::letztlon - 11.5755) < 0.001);

        app.advance(600);
        QCOMPARE(app.ms()->current<Position_Screen>()->row->adressetext,
                 QStringLiteral("Marienplatz 1\n 80331 München\n Germany"));
        app.screenshot(QStringLiteral("demo_track_home"));
    }
};

QTEST_MAIN(tst_DemoTrack)
#include "tst_demotrack_net.moc"
