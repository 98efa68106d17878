// The place search end to end through the view, against the loopback
// geocoding server in its forward mode: typing a place, the list of matches,
// opening and storing one, and every road that ends without matches.

#include "AppHarness.h"
#include "GeocodingServer.h"
#include "TestPosition.h"

#include "Items/Alerts/Alert_OK.h"
#include "Items/Alerts/Alert_Search.h"
#include "Main.h"
#include "MyGraphics/MyMediumButton.h"
#include "MyGraphics/Navibutton_Neu.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Overlays/Status_Screen.h"
#include "Screens/Places_Screen.h"
#include "Screens/Position_Screen.h"
#include "Screens/Request_Screen.h"
#include "Screens/SavedPositions_Screen.h"
#include "display/Picture.h"
#include "eigeneKlasse/AppVars.h"
#include "files/PositionExport.h"
#include "geocoding/GeocodingRequest.h"
#include "myFields/MyTextfield.h"
#include "myItems/Deletebtn.h"
#include "myItems/Micropic.h"
#include "myItems/My_balloon.h"
#include "myItems/Savebtn.h"
#include "myItems/Searchbtn.h"
#include "myItems/Sharebtn.h"
#include "myListinlays/Inlay_Positions_neu.h"
#include "myListinlays/MyList.h"
#include "store/StoreLimits.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;
using Mode = GeocodingServer::Mode;

namespace {
// The address as the server sends it, in one line with commas. It stays like this in
// adresse_unformated, while rows and stored records show it with each comma turned into a line
// break and the space kept: "Main Street 1\n Sampletown\n Germany".
const QString kMain = QStringLiteral("Main Street 1, Sampletown, Germany");

// The message dialog on the manager showing `text`, if any.
Alert_OK *messageShowing(const QString &text)
{
    // A dialog that is already closing is passed over, so a message just confirmed no longer
    // counts as showing. The text must match exactly, and the first match is returned.
    for (DisplayObject *c : Main::ms()->displayChildren())
        if (auto *a = qobject_cast<Alert_OK *>(c); a && a->message == text && !a->isClosing())
            return a;
    return nullptr;
}

// One complete app run for a test: environment, geocoding server and harness. The app is created
// last and destroyed first, because it uses the other two. A test can still change env or geo
// after construction, as long as it does so before it starts the app.
struct World {
    TestEnv env;
    GeocodingServer geo;
    std::unique_ptr<AppHarness> app;

    // A desktop trial start: the address is asked for at once and the home
    // screen follows.
    explicit World(const QList<PositionVO> &records = {})
    {
        // The app under test is pointed at the loopback server, so no search leaves the machine.
        env.set("GEOCODING_URL", geo.url().toUtf8());
        env.set("OS_NAME", "Windows 10");
        // The order here is the order of the result rows: row 0 is kMain, row 1 the town at
        // 50.2/8.7, row 2 the lake. "Cork" gets a single match, so the row count alone tells the
        // two searches apart.
        geo.setForwardPlaces(QStringLiteral("Sampletown"),
                             {{kMain, 50.1, 8.6},
                              {QStringLiteral("Sampletown, Germany"), 50.2, 8.7},
                              {QStringLiteral("Sample Lake, Austria"), 47.25, 13.5}});
        geo.setForwardPlaces(QStringLiteral("Cork"),
                             {{QStringLiteral("Cork, Ireland"), 51.9, -8.47}});
        // A QVERIFY here would only leave the constructor, and the test would go on with a null
        // app. qFatal ends the run instead.
        if (!TestEnv::storeStartedBefore(1, records)) qFatal("cannot prepare the store");
        app = std::make_unique<AppHarness>(env);
    }
    ~World()
    {
        // The app goes while env and geo still exist.
        app.reset();
        // The default timeout is static and outlives this object. Restoring it in the destructor
        // also covers a test that returned early from a failed QVERIFY, so a shortened timeout
        // can't leak into the next test.
        GeocodingRequest::setDefaultTimeout(15s);
    }
    // The result is null-checked in toPlaces(); the other helpers dereference it, so they may be
    // called only while the place search is the current screen.
    Places_Screen *places() const { return Main::ms()->current<Places_Screen>(); }
    // The forward searches the server got (the start's reverse lookup left out).
    QList<GeocodingServer::Request> searches() const
    {
        QList<GeocodingServer::Request> out;
        // Only the presence of "address" counts, not its value, so a search for an empty text is
        // included.
        for (const auto &r : geo.requests())
            if (r.query.hasQueryItem(QStringLiteral("address"))) out.append(r);
        return out;
    }
    bool searched(int n)
    {
        // n is the total since the start, not the number of further searches, and more than n also
        // passes.
        return app->runUntil([&] { return searches().size() >= n; });
    }

    // From the start to the place search through the home screen's search icon.
    bool toPlaces()
    {
        // The steps return false instead of asserting, so that the calling test reports the
        // failure with its own QVERIFY.
        if (!app->startToHome()) return false;
        app->click(Main::ms()->current<Position_Screen>()->searchBtn);
        app->advance(600);
        if (!places()) return false;
        // A second wait lets the new screen come to rest before a test looks at positions or
        // clicks.
        app->advance(600);
        return true;
    }
    // The search button, then `text` typed into the dialog's focused input.
    bool typeSearch(const QString &text)
    {
        // The dialog object must exist right after the click; the wait that follows is for its
        // opening, before keys are sent. An empty text types nothing and just leaves the dialog
        // open.
        app->click(places()->searchBtn);
        if (!places()->alert_search) return false;
        app->advance(600);
        app->type(text);
        return true;
    }
    // Types and confirms a search; true when the server got it.
    bool search(const QString &text)
    {
        // Counted before the confirming click, so that an earlier search can't satisfy the wait:
        // with one search already received, before is 1 and the server must reach 2.
        const auto before = searches().size();
        if (!typeSearch(text)) return false;
        app->click(places()->alert_search->ok_btn);
        return searched(int(before) + 1);
    }
    bool listed(int n)
    {
        // The list is tested first because there is none until matches arrive. The count must be
        // exactly n, so results still showing from an earlier search of another size don't pass.
        return app->runUntil([&] { return places()->list && places()->rows().size() == n; });
    }
};
} // namespace

// Each test builds its own World and so begins with a fresh start and store. A slot ending in
// _data supplies the rows for the test of the same name, which then runs once per row.
class tst_Places : public QObject {
    Q_OBJECT

private slots:
    // Follows one successful search from the intro through the dialog and the request to the rows,
    // then opens a match in the map.
    void threeMatchesListThreeRows()
    {
        World w;
        QVERIFY(w.toPlaces());
        QCOMPARE(Main::ms()->active_Screen, Screen::Places_Screen);
        QCOMPARE(w.app->statusText(), QStringLiteral("places"));
        QVERIFY(AppHarness::isShown(w.places()->hint));
        QVERIFY(w.places()->introInPlace());
        w.app->screenshot(QStringLiteral("intro"));

        QVERIFY(w.typeSearch(QStringLiteral("Sampletown")));
        QVERIFY(w.places()->alertsearch_is_shown);
        QCOMPARE(w.places()->alert_search->mt->text(), QStringLiteral("Sampletown"));
        w.app->screenshot(QStringLiteral("dialog"));
        w.app->click(w.places()->alert_search->ok_btn);
        QVERIFY(!w.places()->alertsearch_is_shown);
        QVERIFY(w.searched(1));
        const auto q = w.searches().constFirst().query;
        QCOMPARE(q.queryItemValue(QStringLiteral("address")), QStringLiteral("Sampletown"));
        // The request carries neither a language nor a sensor parameter.
        QVERIFY(!q.hasQueryItem(QStringLiteral("language")));
        QVERIFY(!q.hasQueryItem(QStringLiteral("sensor")));
        QVERIFY(w.listed(3));
        QCOMPARE(w.app->statusText(), QStringLiteral("places - 3"));
        w.app->advance(600);
        // The mouse wheel scrolls the results, within their range.
        MyList *list = w.places()->list;
        // A negative lower limit means the three rows are taller than the visible area; otherwise
        // the wheel would have nothing to scroll.
        QVERIFY(list->restMin() < 0);
        w.app->wheel({240, 400}, -1);
        // One notch moves the content up by wheelStep but not past the end. Both values are
        // negative, so max picks the smaller movement: with a limit of -30 and a step of 50 the
        // list would stop at -30.
        QCOMPARE(list->mc->y(), std::max(list->restMin(), -MyList::wheelStep));
        w.app->wheel({240, 400}, 1);
        QCOMPARE(list->mc->y(), 0.0);

        const auto rows = w.places()->rows();
        QCOMPARE(rows.at(0)->adressetext, QStringLiteral("Main Street 1\n Sampletown\n Germany"));
        QCOMPARE(rows.at(2)->adressetext, QStringLiteral("Sample Lake\n Austria"));
        // Coordinates are shown with four decimals, so 50.1 becomes 50.1000.
        QCOMPARE(rows.at(0)->mylatlon, QStringLiteral("lat: 50.1000  lon: 8.6000"));
        QCOMPARE(rows.at(0)->myacc, QStringLiteral("accuracy: 5 meter"));
        QVERIFY(rows.at(0)->myname_text.isEmpty());
        QVERIFY(rows.at(0)->datumtext.contains(QStringLiteral("     ")));
        for (Inlay_Positions_neu *row : rows) {
            // A match is not a stored position yet: it can be saved, but not shared or deleted.
            QVERIFY(!row->share_btn->isVisible());
            QVERIFY(!row->del_btn->isVisible());
            QVERIFY(row->save_btn->isVisible());
        }
        // Rows stack one below the other.
        QCOMPARE(rows.at(1)->y(), rows.at(0)->y() + rows.at(0)->rowHeight());
        // The data behind the row holds the bare number; the row adds the words and shows
        // "accuracy: 5 meter".
        QCOMPARE(w.places()->posarr.at(0).genauigkeit, QStringLiteral("5"));
        w.app->screenshot(QStringLiteral("results"));

        // The maps icon opens the match; the screen stays.
        DisplayObject *maps = nullptr;
        // The icon is found by its place in the row: a visible child near the left edge and below
        // the top part. If several fit, the last one is taken, so a change to the row's layout can
        // break this search.
        for (DisplayObject *c : rows.at(1)->displayChildren())
            if (c->isVisible() && c->x() < 20 && c->y() > 50) maps = c;
        QVERIFY(maps);
        w.app->click(maps);
        // The opener is a fake that records the addresses, so no browser starts and the link can
        // be compared. Row 1 was clicked, hence 50.2 and 8.7.
        QCOMPARE(w.env.fakes.opener->urls.size(), 1);
        QCOMPARE(w.env.fakes.opener->urls.constFirst().toString(),
                 PositionExport::mapLink(50.2, 8.7));
        QCOMPARE(Main::ms()->active_Screen, Screen::Places_Screen);
    }

    void storingAMatchOpensTheSavedListWithItFirst()
    {
        World w;
        QVERIFY(w.toPlaces());
        QVERIFY(w.search(QStringLiteral("Sampletown")));
        QVERIFY(w.listed(3));
        w.app->advance(600);
        // Saving needs one click on the row and changes to the saved list without a further
        // question.
        w.app->click(w.places()->rows().at(0)->save_btn);
        w.app->advance(600);
        QCOMPARE(Main::ms()->active_Screen, Screen::SavedPositions_Screen);
        w.app->advance(600);
        QCOMPARE(AppVars::positionarr.size(), 1);
        const PositionVO &r = AppVars::positionarr.constFirst();
        QCOMPARE(r.adresse, QStringLiteral("Main Street 1\n Sampletown\n Germany"));
        QCOMPARE(r.adresse_unformated, kMain);
        // The record takes over the row's display texts: the accuracy with its words, where posarr
        // had just "5", and the coordinates split into two labelled halves.
        QCOMPARE(r.genauigkeit, QStringLiteral("accuracy: 5 meter"));
        QCOMPARE(r.breitengrad, QStringLiteral("lat: 50.1000"));
        QCOMPARE(r.laengengrad, QStringLiteral("lon: 8.6000"));
        QCOMPARE(r.myname_text, QStringLiteral("VCard"));
        QVERIFY(r.url.isEmpty());
        // AppVars holds the list in memory; stored() shows what reached the store. Both are
        // checked, since a save that updated only one of them would be lost or invisible.
        QCOMPARE(TestEnv::stored().positionsarray.size(), 1);
        QCOMPARE(TestEnv::stored().positionsarray.constFirst().adresse_unformated, kMain);
        QCOMPARE(Main::ms()->current<SavedPositions_Screen>()->rows().constFirst()->myacc,
                 QStringLiteral("accuracy: 5 meter"));
        w.app->screenshot(QStringLiteral("stored"));

        // The same match again: a second record, nothing replaced.
        w.app->click(Main::ms()->current<SavedPositions_Screen>()->backBtn);
        w.app->advance(600);
        w.app->advance(600);
        w.app->click(Main::ms()->current<Position_Screen>()->searchBtn);
        w.app->advance(1200);
        QVERIFY(w.search(QStringLiteral("Sampletown")));
        QVERIFY(w.listed(3));
        w.app->advance(600);
        w.app->click(w.places()->rows().at(0)->save_btn);
        w.app->advance(600);
        // Equal addresses are not merged: the second save takes the count from 1 to 2, in memory
        // and in the store.
        QCOMPARE(AppVars::positionarr.size(), 2);
        QCOMPARE(AppVars::positionarr.at(0).adresse_unformated, kMain);
        QCOMPARE(AppVars::positionarr.at(1).adresse_unformated, kMain);
        QCOMPARE(TestEnv::stored().positionsarray.size(), 2);
    }

    // With the list at its limit, saving must show a message and leave screen, memory and store as
    // they were.
    void aFullListTakesNoMatch()
    {
        const PositionVO r =
            TestPosition().address(QStringLiteral("Street, Town, Country")).coordinates(50, 8);
        // The list is filled with copies of one record whose address differs from Cork, so a match
        // that slipped in at the front would be noticed.
        World w(QList<PositionVO>(StoreLimits::maxPositions, r));
        QVERIFY(w.toPlaces());
        QVERIFY(w.search(QStringLiteral("Cork")));
        QVERIFY(w.listed(1));
        w.app->advance(600);
        w.app->click(w.places()->rows().at(0)->save_btn);
        Alert_OK *full = messageShowing(StoreLimits::listFullText());
        QVERIFY(full);
        w.app->advance(600);
        w.app->screenshot(QStringLiteral("list full"));
        // The whole sentence shows, the way out ("delete some") included.
        QVERIFY(full->messageField()->showsWholeText());
        QCOMPARE(Main::ms()->active_Screen, Screen::Places_Screen);
        QCOMPARE(AppVars::positionarr.size(), StoreLimits::maxPositions);
        // The count alone would not reveal a list that dropped its last record to make room, so
        // the first record is compared too.
        QCOMPARE(AppVars::positionarr.constFirst().adresse_unformated, r.adresse_unformated);
        QCOMPARE(TestEnv::stored().positionsarray.size(), StoreLimits::maxPositions);
    }

    void anEmptyTextSendsNothingAndBringsTheHintBack_data()
    {
        QTest::addColumn<bool>("byBackKey");
        QTest::newRow("OK") << false;
        QTest::newRow("back key") << true;
    }
    void anEmptyTextSendsNothingAndBringsTheHintBack()
    {
        QFETCH(bool, byBackKey);
        World w;
        QVERIFY(w.toPlaces());
        // Opens the dialog and types nothing. The intro gives way to the dialog, which the next
        // check relies on.
        QVERIFY(w.typeSearch(QString()));
        QVERIFY(!w.places()->introInPlace());
        if (byBackKey)
            w.app->backKey();
        else
            w.app->click(w.places()->alert_search->ok_btn);
        QVERIFY(!w.places()->alertsearch_is_shown);
        // Long enough for the intro to return, and for a search sent by mistake to reach the
        // server before the count is taken.
        w.app->advance(1500);
        QCOMPARE(w.searches().size(), 0);
        QVERIFY(w.places()->introInPlace());
        QCOMPARE(w.places()->intro->y(), 150.0);
        QCOMPARE(Main::ms()->active_Screen, Screen::Places_Screen);
    }

    // In the dialog the back key confirms like OK instead of cancelling, and the screen stays.
    // Only the next press, with no dialog open, leaves the place search.
    void theBackKeyInTheDialogSubmitsTheTypedText()
    {
        World w;
        QVERIFY(w.toPlaces());
        QVERIFY(w.typeSearch(QStringLiteral("Cork")));
        w.app->backKey();
        QCOMPARE(Main::ms()->active_Screen, Screen::Places_Screen);
        QVERIFY(w.searched(1));
        QVERIFY(w.listed(1));
        QCOMPARE(w.app->statusText(), QStringLiteral("places - 1"));
        // Without a dialog, the back key leaves for the home screen.
        w.app->backKey();
        w.app->advance(600);
        QCOMPARE(Main::ms()->active_Screen, Screen::Position_Screen);
    }

    // Five different kinds of unusable answer, from a refusal to an oversized body, which must all
    // end in the same message.
    void answersWithoutPlacesShowTheMessage_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::newRow("refused") << Mode::RequestDenied;
        QTest::newRow("nothing found") << Mode::ZeroResults;
        QTest::newRow("not XML") << Mode::Garbage;
        QTest::newRow("cut short") << Mode::Truncated;
        QTest::newRow("too large") << Mode::Oversized;
    }
    void answersWithoutPlacesShowTheMessage()
    {
        QFETCH(Mode, mode);
        World w;
        w.geo.setMode(mode);
        QVERIFY(w.toPlaces());
        QVERIFY(w.search(QStringLiteral("Sampletown")));
        QVERIFY(
            w.app->runUntil([] { return messageShowing(QStringLiteral("No request possible")); }));
        // No list may be created for a failed search, and the status text stays without a count.
        QVERIFY(!w.places()->list);
        QCOMPARE(w.app->statusText(), QStringLiteral("places"));
        w.app->advance(600);
        w.app->screenshot(QStringLiteral("no_request"));
        // The intro waits until the message has been confirmed; only then does it return to its
        // resting place at y 150.
        QVERIFY(!w.places()->introInPlace());
        w.app->click(messageShowing(QStringLiteral("No request possible"))->ok_btn);
        w.app->advance(600);
        QVERIFY(w.places()->introInPlace());
        QCOMPARE(w.places()->intro->y(), 150.0);
        // The waiting display is parked above the visible area when idle, so a negative y means it
        // is gone.
        QCOMPARE(w.places()->waiting->y() < 0, true);
    }

    void noConnectionShowsTheMessageAndTheStatusText_data()
    {
        QTest::addColumn<bool>("stall");
        QTest::newRow("refused connection") << false;
        QTest::newRow("stalled answer") << true;
    }
    void noConnectionShowsTheMessageAndTheStatusText()
    {
        QFETCH(bool, stall);
        World w;
        // Shortened so that the stalled case ends quickly; the World destructor puts the default
        // back.
        GeocodingRequest::setDefaultTimeout(300ms);
        if (stall) {
            w.geo.setMode(Mode::Stall);
        } else {
            // The server lives only to the end of this block. Its destruction closes the port, so
            // the app is left with an address where nothing listens. This has to happen before the
            // app starts.
            GeocodingServer closed;
            w.env.set("GEOCODING_URL", closed.url().toUtf8()); // its port is free once it goes
        }
        QVERIFY(w.toPlaces());
        QVERIFY(w.typeSearch(QStringLiteral("Sampletown")));
        // Clicked directly instead of through search(), which waits for the server to receive the
        // request. With the closed port that would never happen.
        w.app->click(w.places()->alert_search->ok_btn);
        const QString text = QStringLiteral("Please check your internet connection");
        QVERIFY(w.app->runUntil([&] { return messageShowing(text) != nullptr; }));
        QCOMPARE(w.app->statusText(), text);
        w.app->advance(600);
        QVERIFY(w.places()->waiting->y() < 0);
        QVERIFY(!w.places()->introInPlace());
        w.app->screenshot(QStringLiteral("no_connection"));
        // The status text shows whole and clear of the dialog's balloon.
        Status_Screen *line = Main::ms()->status_Screen;
        QCOMPARE(line->shownText(), text);
        const QRectF balloon = messageShowing(text)->balloon()->sceneBoundingRect();
        // The text's right edge may touch the balloon's left edge but not cross it. On failure
        // both x values are printed.
        QVERIFY2(line->shownTextRect().right() <= balloon.left(),
                 qPrintable(QStringLiteral("text to x %1, balloon from x %2")
                                .arg(line->shownTextRect().right())
                                .arg(balloon.left())));
        w.app->click(messageShowing(text)->ok_btn);
        w.app->advance(600);
        // With the dialog gone the text takes the whole line again.
        QCOMPARE(line->shownFont().pixelSize(), Status_Screen::fontPixelSize);
        // The search button opens the dialog again.
        w.app->click(w.places()->searchBtn);
        QVERIFY(w.places()->alertsearch_is_shown);
    }

    void aNewSearchReplacesTheRunningOne()
    {
        World w;
        QVERIFY(w.toPlaces());
        // Both answers take as long, so the first one would come first.
        w.geo.setAnswerDelay(1000);
        // search() returns once the server has the request, not when it has answered. With the
        // delay, the second search therefore starts while the first is still pending.
        QVERIFY(w.search(QStringLiteral("Sampletown")));
        QVERIFY(w.search(QStringLiteral("Cork")));
        bool firstListed = false;
        QVERIFY(w.app->runUntil(
            [&] {
                // Checked at every poll and remembered: three entries could come only from
                // "Sampletown". A look at the final state alone would miss a first result that was
                // listed briefly and then replaced.
                firstListed |= w.places()->posarr.size() == 3;
                return w.places()->list && w.places()->rows().size() == 1;
            },
            300000));
        QVERIFY(!firstListed);
        QCOMPARE(w.places()->posarr.constFirst().adresse_unformated,
                 QStringLiteral("Cork, Ireland"));
        QCOMPARE(w.app->statusText(), QStringLiteral("places - 1"));
    }

    // The phrase replaces what was typed: "Samp" followed by "Cork" gives "Cork", not "SampCork".
    // Nothing is sent until OK is clicked.
    void aPhraseWhileTheDialogIsOpenLandsInItsInput()
    {
        World w;
        QVERIFY(w.toPlaces());
        QVERIFY(w.typeSearch(QStringLiteral("Samp")));
        Main::ms()->onSpeechRecognized(QStringLiteral("Cork"));
        QCOMPARE(Main::ms()->active_Screen, Screen::Places_Screen);
        QCOMPARE(w.places()->alert_search->mt->text(), QStringLiteral("Cork"));
        QCOMPARE(w.searches().size(), 0); // the user confirms it
        w.app->click(w.places()->alert_search->ok_btn);
        QVERIFY(w.listed(1));
    }

    // The microphone with a real recogniser program: a phrase on the home
    // screen searches at once; on the place search the microphone shows only
    // with the dialog, and its phrase lands in the dialog's input.
    void theMicrophoneWithARecogniser()
    {
        QTemporaryDir dir;
        const QString answer = dir.filePath(QStringLiteral("answer"));
        const QString rec = dir.filePath(QStringLiteral("rec"));
        QFile f(rec);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\ncat \"$1\"\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Opening for writing empties the file, so the next run of the script prints only the new
        // phrase. The file is closed when the lambda returns, before anyone reads it.
        const auto say = [&](const QByteArray &phrase) {
            QFile a(answer);
            return a.open(QIODevice::WriteOnly) && a.write(phrase + "\n") > 0;
        };
        QVERIFY(say("Sampletown"));

        World w;
        w.env.set("OS_NAME", "Debian GNU/Linux 12 (bookworm)"); // a phone: the real microphone
        // The quotes keep each path one argument even if the temporary directory's name contains a
        // space.
        w.env.set("SPEECH_COMMAND", QStringLiteral("'%1' '%2'").arg(rec, answer).toUtf8());
        // Started by hand instead of through toPlaces(), because with this system name the start
        // passes through the request screen.
        w.app->start();
        QVERIFY(AppVars::spu_geht);
        // No sensor here: past the GPS message and "cancel" to the home screen.
        if (Alert_OK *gps = messageShowing(QStringLiteral("Please check GPS"))) {
            w.app->advance(600);
            w.app->click(gps->ok_btn);
        }
        w.app->advance(600);
        w.app->click(Main::ms()->current<Request_Screen>()->ab_btn);
        w.app->advance(600);
        QCOMPARE(Main::ms()->active_Screen, Screen::Position_Screen);
        QVERIFY(AppHarness::isShown(Main::ms()->micro));
        w.app->click(Main::ms()->micro);
        // The recogniser is a separate process, so its phrase arrives some time after the click
        // and has to be waited for.
        QVERIFY(w.app->runUntil([] { return Main::ms()->active_Screen == Screen::Places_Screen; }));
        QVERIFY(!Main::ms()->micro->isVisible());
        QVERIFY(w.listed(3));
        QCOMPARE(w.searches().constFirst().query.queryItemValue(QStringLiteral("address")),
                 QStringLiteral("Sampletown"));
        w.app->advance(600);

        // The new answer must be in place before the microphone is clicked, or the script would
        // print "Sampletown" again.
        QVERIFY(say("Cork"));
        QVERIFY(w.typeSearch(QStringLiteral("Samp")));
        QVERIFY(AppHarness::isShown(Main::ms()->micro));
        w.app->screenshot(QStringLiteral("dialog_with_microphone"));
        w.app->click(Main::ms()->micro);
        QVERIFY(w.app->runUntil(
            [&] { return w.places()->alert_search->mt->text() == QLatin1String("Cork"); }));
        // The one search is still the one from the home screen; the phrase in the dialog has sent
        // nothing.
        QCOMPARE(w.searches().size(), 1); // the user confirms it
        w.app->click(w.places()->alert_search->ok_btn);
        QVERIFY(!Main::ms()->micro->isVisible());
        QVERIFY(w.listed(1));
        QCOMPARE(w.places()->posarr.constFirst().adresse_unformated,
                 QStringLiteral("Cork, Ireland"));
    }

    // The recogniser listens in the background: the microphone pulses and the
    // status line says so until it answers; an answer without a phrase says
    // that nothing was recognised, and the microphone can be pressed again.
    void listeningShowsAndEndsVisibly()
    {
        QTemporaryDir dir;
        const QString answer = dir.filePath(QStringLiteral("answer"));
        // The existence of this file is the signal; its content doesn't matter. It lets the test
        // decide how long the recogniser listens, without depending on timing.
        const QString go = dir.filePath(QStringLiteral("go"));
        const QString rec = dir.filePath(QStringLiteral("rec"));
        QFile f(rec);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // It hears something once the test says "go".
        f.write("#!/bin/sh\nwhile [ ! -e \"$2\" ]; do sleep 0.02; done\ncat \"$1\"\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Zero bytes count as success here, because both an empty answer and an empty signal file
        // are wanted.
        const auto write = [](const QString &path, const QByteArray &bytes) {
            QFile a(path);
            return a.open(QIODevice::WriteOnly) && a.write(bytes) >= 0;
        };
        // The file has to exist even without a phrase: the script then prints nothing and still
        // ends normally.
        QVERIFY(write(answer, ""));

        World w;
        w.env.set("OS_NAME", "Debian GNU/Linux 12 (bookworm)"); // a phone: the real microphone
        w.env.set("SPEECH_COMMAND", QStringLiteral("'%1' '%2' '%3'").arg(rec, answer, go).toUtf8());
        w.app->start();
        QVERIFY(AppVars::spu_geht);
        if (Alert_OK *gps = messageShowing(QStringLiteral("Please check GPS"))) {
            w.app->advance(600);
            w.app->click(gps->ok_btn);
        }
        w.app->advance(600);
        w.app->click(Main::ms()->current<Request_Screen>()->ab_btn);
        w.app->advance(600);
        QCOMPARE(Main::ms()->active_Screen, Screen::Position_Screen);
        MainScreen_handler *ms = Main::ms();

        w.app->click(ms->micro);
        QVERIFY(ms->isListening());
        QCOMPARE(w.app->statusText(), MainScreen_handler::listeningText());
        w.app->advance(400);
        // Full opacity is 1.0, so a value below 0.9 shows that the pulse is under way.
        QVERIFY(ms->micro->bg->opacity() < 0.9); // pulsing
        w.app->screenshot(QStringLiteral("listening"));
        w.app->click(ms->micro); // a second press while it listens changes nothing
        QVERIFY(ms->isListening());

        QVERIFY(write(go, ""));
        QVERIFY(w.app->runUntil([ms] { return !ms->isListening(); }));
        QCOMPARE(w.app->statusText(), MainScreen_handler::notRecognisedText());
        w.app->advance(1000);
        QCOMPARE(ms->micro->bg->opacity(), 1.0); // the pulse has ended
        QCOMPARE(Main::ms()->active_Screen, Screen::Position_Screen);
        w.app->screenshot(QStringLiteral("nothing recognised"));

        // Pressed again, it listens again and this time hears a place.
        QVERIFY(QFile::remove(go));
        // The answer is written before the signal, since the script reads it as soon as the signal
        // appears.
        QVERIFY(write(answer, "Sampletown\n"));
        w.app->click(ms->micro);
        QCOMPARE(w.app->statusText(), MainScreen_handler::listeningText());
        QVERIFY(write(go, ""));
        QVERIFY(w.app->runUntil([] { return Main::ms()->active_Screen == Screen::Places_Screen; }));
        QVERIFY(!ms->isListening());
        QVERIFY(w.listed(3));
        QCOMPARE(w.app->statusText(), QStringLiteral("places - 3"));
    }

    void aPhraseOnTheHomeScreenIsSearchedAtOnce_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<int>("rows");
        QTest::newRow("a place") << QStringLiteral("Sampletown") << 3;
        // Zero rows selects the branch that expects the message instead of a list.
        QTest::newRow("empty") << QString() << 0;
    }
    void aPhraseOnTheHomeScreenIsSearchedAtOnce()
    {
        QFETCH(QString, phrase);
        QFETCH(int, rows);
        World w;
        QVERIFY(w.app->startToHome());
        // The phrase is handed over directly, so no recogniser is needed. The screen changes
        // within this call, without a wait.
        Main::ms()->onSpeechRecognized(phrase);
        QCOMPARE(Main::ms()->active_Screen, Screen::Places_Screen);
        // Even the empty phrase is sent, unlike an empty text confirmed in the dialog, which sends
        // nothing.
        QVERIFY(w.searched(1));
        QCOMPARE(w.searches().constFirst().query.queryItemValue(QStringLiteral("address")), phrase);
        QVERIFY(!w.places()->hint->isOnStage());
        if (rows > 0) {
            QVERIFY(w.listed(rows));
            QCOMPARE(w.app->statusText(), QStringLiteral("places - %1").arg(rows));
        } else {
            // The service finds nothing for an empty text; the hint comes after the message.
            QVERIFY(w.app->runUntil(
                [] { return messageShowing(QStringLiteral("No request possible")); }));
            w.app->advance(600);
            w.app->click(messageShowing(QStringLiteral("No request possible"))->ok_btn);
            w.app->advance(600);
            QVERIFY(AppHarness::isShown(w.places()->hint));
        }
    }
};

// The test class is declared in a .cpp file, so its moc output must be included here, after the
// class, for the slots to be found and linked.
QTEST_MAIN(tst_Places)
#include "tst_places_net.moc"
