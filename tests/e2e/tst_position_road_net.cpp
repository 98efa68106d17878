// The app's typical road, end to end: the real window offscreen, positions
// from NMEA sentences through QtPositioning, the address from a loopback
// geocoding server, and every step driven through the view.

#include "AppHarness.h"
#include "GeocodingServer.h"
#include "NmeaFeed.h"
#include "TestPosition.h"

#include "Items/Alerts/Alert_OK.h"
#include "Items/Alerts/Alert_Share.h"
#include "Items/Fotopic.h"
#include "Main.h"
#include "MyGraphics/MyLargeButton.h"
#include "MyGraphics/MyMediumButton.h"
#include "Screens/Camera_Screen.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Position_Screen.h"
#include "Screens/Request_Screen.h"
#include "Screens/SavedPositions_Screen.h"
#include "Sprache/Lang.h"
#include "app/Settings.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/Messages.h"
#include "files/PositionExport.h"
#include "myItems/Refreshbtn.h"
#include "myItems/Savebtn.h"
#include "myItems/Searchbtn.h"
#include "myItems/SettingsGreen_btn.h"
#include "myItems/Sharebtn.h"
#include "myListinlays/Inlay_Positions_neu.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// The geocoding server hands this out as one line. The app breaks it at each comma and keeps the
// blank that follows, so the tests expect "Main Street 1\n Sampletown\n Germany" on screen.
const QString kAddress = QStringLiteral("Main Street 1, Sampletown, Germany");

// A store of a device that has started once before, holding the positions
// now in memory.
void startedBefore()
{
    // The records are taken from AppVars::positionarr at this moment, so a test that wants stored
    // positions fills the array first. A failing QVERIFY leaves only this helper; the calling test
    // runs on with the failure recorded.
    QVERIFY(TestEnv::storeStartedBefore(1, AppVars::positionarr));
}

// Coordinates that NMEA's degrees-and-minutes carry exactly.
constexpr double kLat = 53.5, kLon = -6.25;
} // namespace

// Each slot builds a World of its own, so environment, servers and window start fresh, and one
// test's requests or feed clients never count towards another's.
class tst_PositionRoad : public QObject {
    Q_OBJECT

private:
    // The member order matters: the app is declared last because it works with the environment,
    // the geocoding server and the feed, which have to exist before it and outlive it.
    struct World {
        TestEnv env;
        GeocodingServer geo;
        NmeaFeed feed;
        std::unique_ptr<AppHarness> app;
        World()
        {
            // The loopback addresses are known only once geo and feed exist, and they go into env
            // before the harness is built on it.
            env.set("GEOCODING_URL", geo.url().toUtf8());
            env.set("POSITION_SOURCE", feed.positionSource().toUtf8());
            // Under this name the road starts by waiting for readings from the feed. The provider
            // tests use a Windows name instead, where the last known position is asked for at
            // once.
            env.set("OS_NAME", "Debian GNU/Linux 12 (bookworm)");
            geo.setPlaces({{kAddress, kLat, kLon}});
            app = std::make_unique<AppHarness>(env);
        }
        // Ends the app while its servers and environment are still there. Member order alone would
        // do the same; the explicit reset keeps it so if the members are ever rearranged.
        ~World() { app.reset(); }
        void reading(double hdop)
        {
            // The app shows ten metres for each unit of hdop: 8 becomes 80 meter, 4.5 becomes 45
            // meter and 1 gives a letztacc of 10.0. The current time makes each reading a fresh
            // one.
            feed.push({kLat, kLon, hdop, QDateTime::currentDateTimeUtc()});
        }
        // Null as long as another screen is the current one, which is why tests wait with
        // QTRY_VERIFY(w.home()) before they use the result.
        Position_Screen *home() const { return app->ms()->current<Position_Screen>(); }
    };

    // From start-up to the home screen: readings of 80, 50 and 45 m.
    void toHome(World &w)
    {
        // Writes the positions in memory to the store, so a test's own records have to be in
        // AppVars before toHome is called.
        startedBefore();
        w.app->start();
        QCOMPARE(w.app->statusText(), QStringLiteral("waiting for GPS"));
        QVERIFY(w.feed.waitForClients(1));
        // The background listener's first reading lets the request start.
        w.reading(8);
        QTRY_VERIFY(AppVars::geo_ok);
        w.app->advance(600); // slide-in of the screen, ticks see geo_ok
        // Two clients now: the background listener and the request's own source. Waiting for the
        // second keeps the next reading from being sent before the request listens.
        QVERIFY(w.feed.waitForClients(2));
        w.reading(8);
        QTRY_COMPARE(w.app->statusText(), QStringLiteral("accuracy: 80 meter"));
        w.reading(5);
        QTRY_COMPARE(w.app->statusText(), QStringLiteral("accuracy: 50 meter"));
        // Neither 80 nor 50 meters is accurate enough for a lookup, so the geocoding server has
        // heard nothing yet. The 45 meters below are, which places the limit between 45 and 50.
        QCOMPARE(w.geo.requests().size(), 0);
        w.reading(4.5);
        QVERIFY(w.geo.waitForRequests(1));
        QTRY_COMPARE(w.app->statusText(), QStringLiteral("position found"));
        w.app->advance(600); // slide-out, then the switch
        QTRY_VERIFY(w.home());
    }

private slots:
    void roadFromStartToPositionFound()
    {
        World w;
        toHome(w);
        const auto &q = w.geo.requests().constFirst();
        QCOMPARE(q.path, QStringLiteral("/maps/api/geocode/xml"));
        // The fix as QtPositioning decoded it (degrees and minutes leave the
        // last bit uncertain), in shortest round-trip form.
        QVERIFY(qAbs(AppVars::letztlat - kLat) < 1e-9 && qAbs(AppVars::letztlon - kLon) < 1e-9);
        // The request carries the full digits of the fix, while the row further down shows the
        // same position rounded to four decimals.
        QCOMPARE(q.query.queryItemValue(QStringLiteral("latlng")),
                 PositionFormat::shortestDecimal(AppVars::letztlat) + QLatin1Char(',') +
                     PositionFormat::shortestDecimal(AppVars::letztlon));
        QCOMPARE(q.query.queryItemValue(QStringLiteral("language")), QStringLiteral("en"));
        QCOMPARE(q.query.queryItemValue(QStringLiteral("sensor")), QStringLiteral("false"));
        QCOMPARE(w.app->ms()->active_Screen, Screen::Position_Screen);
        w.app->advance(600);
        QCOMPARE(w.app->statusText(), QStringLiteral("Position"));
        Inlay_Positions_neu *row = w.home()->row;
        // This is the one-line address split at its two commas; the blanks at the start of the
        // second and third line are part of the expected text.
        QCOMPARE(row->adressetext, QStringLiteral("Main Street 1\n Sampletown\n Germany"));
        QCOMPARE(row->mylatlon, QStringLiteral("lat: 53.5000  lon: -6.2500"));
        // The accuracy of the reading that started the lookup, 4.5 times ten, and not of the 80 or
        // 50 meters before it.
        QCOMPARE(row->myacc, QStringLiteral("accuracy: 45 meter"));
        QVERIFY(!w.home()->savedBtn->isVisible()); // nothing stored yet
        w.app->screenshot(QStringLiteral("home"));
    }

    void shareOnMyWay()
    {
        World w;
        toHome(w);
        w.app->advance(600);
        w.app->click(w.home()->row->share_btn);
        // The tap only opens the dialog. Nothing is handed to the share facility until one of its
        // buttons is chosen.
        QVERIFY(w.home()->alshare);
        QVERIFY(AppVars::alertShare_isshown);
        w.app->advance(600);
        w.app->screenshot(QStringLiteral("share_dialog"));
        w.app->click(w.home()->alshare->way_btn);
        // The choice is carried out after the dialog has slid away: no call right after the click,
        // exactly one once 600 ms have passed.
        QCOMPARE(w.env.fakes.share->calls.size(), 0); // not while the dialog is on screen
        w.app->advance(600);
        QCOMPARE(w.env.fakes.share->calls.size(), 1);
        const auto &call = w.env.fakes.share->calls.constFirst();
        QCOMPARE(call.subject, QStringLiteral("I'm on my way"));
        // The text is the chosen sentence, the address as the row shows it, a map link with
        // unrounded coordinates and the closing lines with the download address.
        QCOMPARE(call.text,
                 QStringLiteral("I'm on my way\n\nMy position\nMain Street 1\n Sampletown\n Germany"
                                "\n\nMap:\nhttps://www.google.de/maps?q=") +
                     PositionFormat::shortestDecimal(AppVars::letztlat) + QLatin1Char(',') +
                     PositionFormat::shortestDecimal(AppVars::letztlon) +
                     QStringLiteral("\n\nSERVICE FROM Pinvale Pro\n") + AppVars::downloadUrl());
        QVERIFY(!AppVars::alertShare_isshown);
    }

    void shareOnMyWayWithoutAMailProgramSaysSo()
    {
        World w;
        toHome(w);
        // The fake still records the call but reports failure, so the test can see both that
        // sharing was tried once and that the user is told about it.
        w.env.fakes.share->works = false; // as a desktop without a mail program
        w.app->advance(600);
        w.app->click(w.home()->row->share_btn);
        w.app->advance(600);
        w.app->click(w.home()->alshare->way_btn);
        w.app->advance(600);
        QCOMPARE(w.env.fakes.share->calls.size(), 1);
        QCOMPARE(w.app->statusText(),
                 QStringLiteral("No mail program found — the text is on the clipboard"));
        w.app->screenshot(QStringLiteral("no_mail_program"));
    }

    void theWholeRoadFromTheFirstScreenToSharingAStoredRow()
    {
        World w;
        toHome(w);
        w.app->advance(600);
        w.app->click(w.home()->row->save_btn);
        // The list is the active screen after the first 600 ms; the second 600 ms let it come to
        // rest before a row in it is clicked.
        w.app->advance(600);
        w.app->advance(600);
        SavedPositions_Screen *list = w.app->ms()->current<SavedPositions_Screen>();
        QVERIFY(list);
        QCOMPARE(w.app->statusText(), QStringLiteral("stored position - 1"));
        Inlay_Positions_neu *first = list->rows().constFirst();
        QCOMPARE(first->adressetext, QStringLiteral("Main Street 1\n Sampletown\n Germany"));
        w.app->click(first->share_btn);
        // A stored row shares at once, with no dialog and no time to advance in between, unlike
        // the row on the home screen.
        QCOMPARE(w.env.fakes.share->calls.size(), 1);
        const auto &call = w.env.fakes.share->calls.constFirst();
        QCOMPARE(call.subject, QStringLiteral("Main Street 1\n Sampletown\n Germany"));
        // The link is built from the stored record's coordinates, not from the latest reading in
        // AppVars.
        QCOMPARE(call.text,
                 QStringLiteral("Main Street 1\n Sampletown\n Germany\n\nMap:\n") +
                     PositionExport::mapLink(AppVars::positionarr.constFirst().letztlat,
                                             AppVars::positionarr.constFirst().letztlon) +
                     QStringLiteral("\n\nSERVICE FROM Pinvale Pro\n") + AppVars::downloadUrl());
        w.app->screenshot(QStringLiteral("stored"));
    }

    void backKeyClosesTheShareDialogWithoutSharing()
    {
        World w;
        toHome(w);
        w.app->advance(600);
        w.app->click(w.home()->row->share_btn);
        w.app->advance(600);
        QVERIFY(!w.home()->fotopic->isVisible()); // hidden while the dialog is open
        // With the dialog open, the back key belongs to the dialog. The shown flag and the photo
        // icon change back at once, while the dialog object itself is gone only after its 600 ms
        // slide.
        w.app->backKey();
        QVERIFY(!AppVars::alertShare_isshown);
        QVERIFY(w.home()->fotopic->isVisible());
        w.app->advance(600);
        QVERIFY(!w.home()->alshare);
        QVERIFY(w.env.fakes.share->calls.isEmpty());
        QCOMPARE(Messages::endRequests, 0); // the back key did not end the app
        // With no dialog left, the same key now asks for the end of the app.
        w.app->backKey();
        QCOMPARE(Messages::endRequests, 1);
    }

    void mapsIconUsesTheCoordinatesOfTheMomentOfTheTap()
    {
        World w;
        toHome(w);
        w.app->advance(600);
        const QString shown = w.home()->row->mylatlon;
        // The device moved; the background listener has the newer reading.
        w.feed.push({48.137, 11.575, 1, QDateTime::currentDateTimeUtc()});
        // The tolerance covers the way through NMEA's degrees and minutes; 48.137 degrees travel
        // as 48 degrees and 8.22 minutes.
        QTRY_VERIFY(qAbs(AppVars::letztlat - 48.137) < 1e-6);
        DisplayObject *maps = nullptr;
        // The icon is found by its place in the row: a visible child near the left edge and more
        // than 50 down. If several fit, the last one counts.
        for (DisplayObject *c : w.home()->row->displayChildren())
            if (c->isVisible() && c->x() < 20 && c->y() > 50) maps = c;
        QVERIFY(maps);
        w.app->click(maps);
        QCOMPARE(w.env.fakes.opener->urls.size(), 1);
        // The link follows the newest reading in AppVars, although the row still shows the
        // coordinates of the lookup.
        QCOMPARE(w.env.fakes.opener->urls.constFirst().toString(),
                 PositionExport::mapLink(AppVars::letztlat, AppVars::letztlon));
        QCOMPARE(w.home()->row->mylatlon, shown); // the row keeps the visit's fix
    }

    void photoIconOpensThePhotoScreenWithTheCamera()
    {
        // Every screen the home screen's icons lead to is part of the build
        // now; the photo icon, the last of them, opens the camera for the
        // current position.
        World w;
        toHome(w);
        w.app->advance(600);
        w.app->click(w.home()->fotopic);
        w.app->advance(600);
        QCOMPARE(w.app->ms()->active_Screen, Screen::Camera_Screen);
        QVERIFY(w.app->ms()->current<Camera_Screen>());
        QVERIFY(!AppVars::comes_from_search);
        QVERIFY(AppVars::bild_mit_camera);
        // Comparing the whole list also proves that the camera was asked for just once and nothing
        // else was requested.
        QCOMPARE(w.env.fakes.media->requests, QStringList{QStringLiteral("camera")});
    }

    void noNetworkShowsTheMessageAndGoesHomeAtOnce()
    {
        World w;
        // Has to be set before start, since the network is asked as soon as the first frame is
        // shown.
        w.env.fakes.network->online = false;
        startedBefore();
        w.app->start();
        // The network is asked once the first frame is on the screen.
        QVERIFY(w.app->waitForFirstFrame());
        QCOMPARE(w.app->ms()->active_Screen, Screen::Position_Screen);
        bool message = false;
        // The message hangs on the main screen handler rather than on the home screen, so it is
        // looked for among the handler's children by type and text.
        for (DisplayObject *c : w.app->ms()->displayChildren())
            if (auto *a = qobject_cast<Alert_OK *>(c))
                message = a->message == QStringLiteral("Please check your internet connection");
        QVERIFY(message);
        w.reading(1);
        // The app has the reading once its background listener does.
        QTRY_COMPARE(AppVars::letztacc, 10.0);
        w.app->advance(1000);
        // Ten meters would be accurate enough for a lookup, so the missing request comes from the
        // offline start and not from a poor reading.
        QCOMPARE(w.geo.requests().size(), 0);
        w.app->screenshot(QStringLiteral("no_network"));
    }

    void storingTheSameAddressTwiceKeepsOneRecordWithItsPhotoAndName()
    {
        World w;
        // The coordinates lie well away from the feed's 53.5 and -6.25, so only the equal address
        // can make this the same place.
        const PositionVO earlier = TestPosition()
                                       .named(QStringLiteral("Home"))
                                       .address(kAddress)
                                       .coordinates(53.3, -6.2)
                                       .photo(w.env.appData() + QStringLiteral("/photo.jpg"));
        AppVars::stateForTests().positionarr = {earlier};
        toHome(w);
        w.app->advance(600);
        QVERIFY(w.home()->savedBtn->isVisible());
        w.app->click(w.home()->row->save_btn);
        w.app->advance(600);
        QCOMPARE(w.app->ms()->active_Screen, Screen::SavedPositions_Screen);
        // Saving renews the record instead of adding a second one: the accuracy is the new 45
        // meters, while name and photo are carried over from the earlier record.
        QCOMPARE(AppVars::positionarr.size(), 1);
        const PositionVO &stored = AppVars::positionarr.constFirst();
        QCOMPARE(stored.myname_text, QStringLiteral("Home"));
        QCOMPARE(stored.url, earlier.url);
        QCOMPARE(stored.genauigkeit, QStringLiteral("accuracy: 45 meter"));
        // It reached the store.
        const Speicher s = TestEnv::stored();
        QCOMPARE(s.positionsarray.size(), 1);
        QCOMPARE(s.positionsarray.constFirst().url, earlier.url);
        QCOMPARE(s.positionsarray.constFirst().myname_text, QStringLiteral("Home"));
    }

    void storingWithoutAnyLookupMatchesByCoordinates()
    {
        // "cancel" before any lookup leaves the address empty; records made so
        // before stay unless they are at the same place.
        World w;
        PositionVO here, munich;
        here.adresse = QStringLiteral("");
        // 0.00004 degrees of latitude are about 4.4 meters, near enough to be the same place. Both
        // records and the new position have an empty address, so comparing addresses would fit
        // Munich just as well.
        here.letztlat = kLat + 0.00004;
        here.letztlon = kLon;
        here.myname_text = QStringLiteral("Parking");
        munich.adresse = QStringLiteral("");
        munich.letztlat = 48.1374;
        munich.letztlon = 11.5755;
        AppVars::stateForTests().positionarr = {here, munich};
        startedBefore();
        w.app->start();
        QVERIFY(w.feed.waitForClients(1));
        w.reading(20); // 200 m: never accurate enough
        QTRY_VERIFY(AppVars::geo_ok);
        w.app->advance(600);
        QTRY_VERIFY(w.app->ms()->current<Request_Screen>());
        // Cancelling is the only way on here, as 200 meters never start a lookup.
        w.app->click(w.app->ms()->current<Request_Screen>()->ab_btn);
        QTRY_VERIFY(w.home());
        w.app->advance(600);
        QCOMPARE(w.home()->row->adressetext, QString());
        w.app->click(w.home()->row->save_btn);
        w.app->advance(600);
        QCOMPARE(w.app->ms()->active_Screen, Screen::SavedPositions_Screen);
        // The nearby record was renewed and kept its name, and Munich was neither replaced nor
        // moved.
        QCOMPARE(AppVars::positionarr.size(), 2);
        QCOMPARE(AppVars::positionarr.at(0).myname_text, QStringLiteral("Parking"));
        QCOMPARE(AppVars::positionarr.at(1).letztlat, munich.letztlat);
        w.app->advance(600);
        w.app->screenshot(QStringLiteral("stored_without_address"));
    }

    void aRecordAfterAFailedLookupCarriesNoEarlierOneLineAddress()
    {
        World w;
        toHome(w);
        // The successful first lookup leaves its one-line address in AppVars. The test follows
        // whether it leaks into a record made after the second lookup.
        QCOMPARE(AppVars::adresse_unformated, kAddress);
        // The next lookup finds nothing.
        w.geo.setMode(GeocodingServer::Mode::ZeroResults);
        w.app->advance(600);
        w.app->click(w.home()->refreshBtn);
        w.app->advance(600);
        QTRY_VERIFY(w.app->ms()->current<Request_Screen>());
        QVERIFY(w.feed.waitForClients(2));
        w.reading(1);
        // The count includes the lookup made in toHome, so the second request is the one after the
        // refresh.
        QVERIFY(w.geo.waitForRequests(2));
        QTRY_COMPARE(AppVars::adresse, QStringLiteral("no local query possible."));
        QVERIFY(w.app->runUntil([&w] { return w.home() != nullptr; }));
        w.app->advance(600);
        w.app->click(w.home()->row->save_btn);
        w.app->advance(600);
        QCOMPARE(AppVars::positionarr.size(), 1);
        const PositionVO &r = AppVars::positionarr.constFirst();
        QCOMPARE(r.adresse, QStringLiteral("no local query possible."));
        // The marker text stands in adresse only; the one-line form is empty, and the exported
        // card therefore has an address line of bare separators.
        QCOMPARE(r.adresse_unformated, QStringLiteral(""));
        PositionVO copy = r;
        QVERIFY(PositionExport::vcardContent(copy).contains("\r\nADR;HOME:;;;;;;\r\n"));
    }

    void storingAfterAFailedLookupMatchesByCoordinates()
    {
        World w;
        w.geo.setMode(GeocodingServer::Mode::ZeroResults);
        PositionVO same, other;
        same.adresse = QStringLiteral("Somewhere\n Else");
        // Both coordinates are 0.00004 degrees off the feed's position, roughly five meters in
        // all. The address differs on purpose, since a failed lookup has none to compare.
        same.letztlat = 53.50004;
        same.letztlon = -6.24996;
        other.adresse = QStringLiteral("Far away");
        other.letztlat = 48.1;
        other.letztlon = 11.5;
        AppVars::stateForTests().positionarr = {same, other};
        startedBefore();
        w.app->start();
        QVERIFY(w.feed.waitForClients(1));
        w.reading(1);
        QTRY_VERIFY(AppVars::geo_ok);
        w.app->advance(600);
        QVERIFY(w.feed.waitForClients(2));
        w.reading(1);
        QVERIFY(w.geo.waitForRequests(1));
        QTRY_COMPARE(AppVars::adresse, QStringLiteral("no local query possible."));
        w.app->advance(600);
        QTRY_VERIFY(w.home());
        w.app->advance(600);
        QCOMPARE(w.home()->row->adressetext, QStringLiteral("no local query possible."));
        w.app->click(w.home()->row->save_btn);
        w.app->advance(600);
        QCOMPARE(AppVars::positionarr.size(), 2);
        // The new record takes the slot of the nearby one, marker text included, and the distant
        // record stays behind it.
        QCOMPARE(AppVars::positionarr.at(0).adresse, QStringLiteral("no local query possible."));
        QCOMPARE(AppVars::positionarr.at(1).adresse, QStringLiteral("Far away"));
    }

    void cancelWhileWaitingSwitchesOnceAndNeverAgain()
    {
        World w;
        startedBefore();
        w.app->start();
        QVERIFY(w.feed.waitForClients(1));
        w.reading(20); // 200 m: never accurate enough
        QTRY_VERIFY(AppVars::geo_ok);
        w.app->advance(600);
        QVERIFY(w.feed.waitForClients(2));
        w.reading(20);
        QTRY_COMPARE(w.app->statusText(), QStringLiteral("accuracy: 200 meter"));
        Request_Screen *req = w.app->ms()->current<Request_Screen>();
        QVERIFY(req);
        w.app->click(req->ab_btn);
        QCOMPARE(w.app->ms()->active_Screen, Screen::Position_Screen);
        // A QPointer turns null if the screen is deleted. A second switch would thus be noticed
        // even if a new screen happened to get the same memory address.
        QPointer<Position_Screen> first = w.home();
        w.reading(1); // now accurate: the ended request must not react
        // The app has the reading once its background listener does.
        QTRY_COMPARE(AppVars::letztacc, 10.0);
        // Well beyond the 600 ms of a slide, so a late reaction of the cancelled request would
        // have had time to look up the address or switch again.
        w.app->advance(1500);
        QCOMPARE(w.geo.requests().size(), 0);
        QCOMPARE(w.home(), first.data());
        QCOMPARE(w.app->statusText(), QStringLiteral("Position"));
    }
};

QTEST_MAIN(tst_PositionRoad)
#include "tst_position_road_net.moc"
