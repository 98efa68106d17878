// The stored positions list, end to end through the view: opening it,
// renaming, deleting, the vCard and CSV exports, the photo viewer, the back
// key on each of its dialogs, and scrolling.

#include "AppHarness.h"
#include "GeocodingServer.h"
#include "TestPosition.h"

#include "Items/Alerts/Alert_Delete.h"
#include "Items/Alerts/Alert_Name.h"
#include "Items/Alerts/Alert_OK.h"
#include "Items/Alerts/Alert_Photo_Neu.h"
#include "Items/Alerts/Alert_Transfer.h"
#include "Items/Alerts/Alert_Yes.h"
#include "Items/Fotopic.h"
#include "Main.h"
#include "MyGraphics/MyLargeButton.h"
#include "MyGraphics/MyMediumButton.h"
#include "MyGraphics/Navibutton_Neu.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Position_Screen.h"
#include "Screens/SavedPositions_Screen.h"
#include "app/Settings.h"
#include "display/Stage.h"
#include "eigeneKlasse/AppVars.h"
#include "files/PositionExport.h"
#include "myItems/Deletebtn.h"
#include "myItems/Editbtn.h"
#include "myItems/Savebtn.h"
#include "myItems/Sharebtn.h"
#include "myItems/Vcardbtn.h"
#include "myListinlays/Inlay_Positions_neu.h"
#include "myListinlays/MyList.h"
#include "tasks/Tasks.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

namespace {
// Builds record i with all its values derived from i, so a test can call record(i) again to get
// what it should find. record(1) is "Street 1, Town, Country" at 50.01, 7.99, taken at 14:11:01.
// The seconds use i % 10 to stay within the two digits, so records 1 and 11 share a time but
// differ in address and place.
PositionVO record(int i, const QString &photo = {})
{
    return TestPosition()
        .address(QStringLiteral("Street %1, Town, Country").arg(i))
        .at(50 + i / 100.0, 8 - i / 100.0)
        .accuracy(12)
        .taken(QStringLiteral("06.07.2015"), QStringLiteral("14:11:0%1").arg(i % 10))
        .photo(photo);
}

// A real JPEG of the app's own, in its photo folder.
QString ownPhoto(const TestEnv &env, const QString &name, QSize size = {480, 800})
{
    const QString dir = env.documents() + QStringLiteral("/Pinvale");
    // mkpath() also succeeds when the folder already exists, so several photos can be made in one
    // test.
    QDir().mkpath(dir);
    QImage img(size, QImage::Format_RGB32);
    img.fill(QColor(40, 120, 160));
    const QString path = dir + QLatin1Char('/') + name;
    img.save(path, "JPEG", 90);
    return path;
}

// The fixture of the tests: the environment, the loopback geocoding server and the running app
// with its list open. Building one does the whole start-up, so data that the app should find at
// start goes into `records`, while changes made through AppVars::stateForTests() come after the
// World exists.
struct World {
    TestEnv env;
    GeocodingServer geo;
    std::unique_ptr<AppHarness> app;

    // A desktop trial start with `records` in the store, then the list opened
    // from the home screen's stored-positions icon.
    explicit World(const QList<PositionVO> &records)
    {
        env.set("GEOCODING_URL", geo.url().toUtf8());
        env.set("OS_NAME", "Windows 10");
        // qFatal() ends the whole program. A QVERIFY here would only return from the constructor,
        // and the test would go on with `app` still null.
        if (!TestEnv::storeStartedBefore(1, records)) qFatal("cannot prepare the store");
        app = std::make_unique<AppHarness>(env);
        app->startToHome();
        // With an empty store the home screen hides the stored-positions icon, so there is nothing
        // to click. The World then stays on the home screen, and list() and row() have no list to
        // work on.
        if (!records.isEmpty()) {
            app->click(Main::ms()->current<Position_Screen>()->savedBtn);
            app->advance(600);
            app->advance(600);
        }
    }
    // The app has to go while the server and the environment it runs on still exist. Members are
    // destroyed in reverse order of declaration, so `app` must also stay the last member for this
    // to hold without the explicit reset.
    ~World() { app.reset(); }
    // The screen is asked for afresh at each call, because changing screens replaces the current
    // one. Use it only while the list is the current screen.
    SavedPositions_Screen *list() const { return Main::ms()->current<SavedPositions_Screen>(); }
    // i counts the rows that are built, not the records. The two agree while the list stands at
    // its top; after scrolling a long list the first built row may belong to a later record, and
    // `myindex` tells which.
    Inlay_Positions_neu *row(int i) const { return list()->rows().at(i); }
};
} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data feeds its rows to the slot
// of the same name, so a helper must not be added as a private slot. Every test builds its own
// World, and a failed check returns from the slot, which still closes the app through ~World().
class tst_SavedPositions : public QObject {
    Q_OBJECT

private slots:
    // Goes back from the list to the home screen and stores the current position there. The list
    // must then open by itself, with the new record at index 0 and the older ones moved down by
    // one.
    void storingOnTheHomeScreenOpensTheListWithTheRecordFirst()
    {
        World w({record(1), record(2)});
        QCOMPARE(Main::ms()->active_Screen, Screen::SavedPositions_Screen);
        w.app->click(w.list()->backBtn);
        w.app->advance(600);
        QVERIFY(Main::ms()->current<Position_Screen>());
        // The home screen is already current after the first step, but a second step lets the
        // change of screens finish before one of its buttons is clicked.
        w.app->advance(600);
        w.app->click(Main::ms()->current<Position_Screen>()->row->save_btn);
        w.app->advance(600);
        w.app->advance(600);
        QCOMPARE(Main::ms()->active_Screen, Screen::SavedPositions_Screen);
        // The status line counts the records: the two from the start plus the one just stored.
        QCOMPARE(w.app->statusText(), QStringLiteral("stored position - 3"));
        // The desktop trial's default place, looked up at the loopback service.
        QCOMPARE(w.row(0)->adressetext,
                 PositionFormat::displayAddress(
                     GeocodingServer::defaultPlaces().first().formattedAddress));
        // A record stored without a name of its own gets "VCard". record(1), which was at the top
        // before, is now in row 1.
        QCOMPARE(w.row(0)->myname_text, QStringLiteral("VCard"));
        QCOMPARE(w.row(1)->adressetext, record(1).adresse);
        w.app->screenshot(QStringLiteral("list"));
    }

    void sharingAStoredRowHandsTheRowTextToTheShareSheet()
    {
        World w({record(1), record(2)});
        w.app->click(w.row(0)->share_btn);
        // The count is checked first, so that a missing call fails here and constFirst() is not
        // reached on an empty list.
        QCOMPARE(w.env.fakes.share->calls.size(), 1);
        const auto &call = w.env.fakes.share->calls.constFirst();
        // The address alone is the subject, while the text adds the map link and the download
        // link. The link's 50.01 and 7.99 are record(1)'s coordinates, 50 + 1/100 and 8 - 1/100.
        QCOMPARE(call.subject, record(1).adresse);
        QCOMPARE(call.text, record(1).adresse + QStringLiteral("\n\nMap:\n") +
                                PositionExport::mapLink(50.01, 7.99) +
                                QStringLiteral("\n\nSERVICE FROM Pinvale Pro\n") +
                                AppVars::downloadUrl());
    }

    void mapsIconOpensTheRecordsMapLink()
    {
        World w({record(1), record(2)});
        const auto icons = w.row(0)->displayChildren();
        // The maps icon is the first of the bottom row, left of the delete icon.
        DisplayObject *maps = nullptr;
        // The icon is found by its place, as no member of the row is used for it: its y differs by
        // less than 1 from that of the delete icon, and its x is smaller. If the bottom row gets
        // another icon left of the delete icon, this loop takes the last match and must be made
        // narrower.
        for (DisplayObject *c : icons)
            if (c != w.row(0)->del_btn && qAbs(c->y() - w.row(0)->del_btn->y()) < 1 &&
                c->x() < w.row(0)->del_btn->x())
                maps = c;
        QVERIFY(maps);
        w.app->click(maps);
        // Comparing the whole list also proves that the click opened one link and no more.
        QCOMPARE(w.env.fakes.opener->urls, QList<QUrl>{QUrl(PositionExport::mapLink(50.01, 7.99))});
    }

    void renameThenBackKeyTakesTheTypedName_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("name") << QStringLiteral("VCard") << QStringLiteral("Car")
                              << QStringLiteral("Car");
        // An empty name falls back to "VCard". The record starts as "Garage" here, so the expected
        // text cannot be the old name left unchanged.
        QTest::newRow("empty") << QStringLiteral("Garage") << QString() << QStringLiteral("VCard");
    }
    // On this dialog the back key accepts what was typed, unlike on the delete question, where it
    // changes nothing. The name has to reach the record in memory, the row on the screen and the
    // store.
    void renameThenBackKeyTakesTheTypedName()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        PositionVO second = record(2);
        second.myname_text = before;
        World w({record(1), second});
        w.app->click(w.row(1)->edit_btn);
        QVERIFY(w.list()->alert_Name);
        QVERIFY(AppVars::alertname_is_shown);
        QCOMPARE(w.app->statusText(), QStringLiteral("name"));
        QLineEdit *input = w.list()->alert_Name->mt;
        QCOMPARE(input->text(), before);
        // The old name comes up fully selected, so that typing replaces it.
        QCOMPARE(input->selectedText(), before);
        w.app->advance(600);
        // The field is emptied by hand because keyClicks() with an empty string sends no key.
        // Without this line the "empty" row would leave "Garage" in the field.
        input->setText(QString());
        QTest::keyClicks(input, typed);
        w.app->screenshot(QStringLiteral("rename"));
        w.app->backKey();
        // The flag and the record in memory change with the key press itself, before any time
        // passes. The row's text is checked only after the next step.
        QVERIFY(!AppVars::alertname_is_shown);
        QCOMPARE(AppVars::positionarr.at(1).myname_text, expected);
        QCOMPARE(w.app->statusText(), QStringLiteral("stored position - 2"));
        w.app->advance(600);
        QCOMPARE(w.row(1)->myname_text, expected);
        // The new name is in the store at once: a kill now loses nothing.
        QCOMPARE(TestEnv::stored().positionsarray.at(1).myname_text, expected);
    }

    void deletingTheTopRowMovesTheOthersUp()
    {
        World w({record(1), record(2), record(3)});
        // The old top of the second row is kept as a limit. After the delete, record(3) is in row
        // 1 and must not lie lower than record(2) did; the 0.5 allows for rounding.
        const double secondTop = w.row(1)->y();
        w.app->click(w.row(0)->del_btn);
        QVERIFY(AppVars::alertDelete_isshown);
        w.app->advance(600);
        w.app->click(w.list()->alert_Delete->yes_btn);
        // These checks run right after the click, with no step in between: memory, store, status
        // line and row places must all be up to date at once. Only the closing of the dialog is
        // given time.
        QCOMPARE(AppVars::positionarr.size(), 2);
        QCOMPARE(TestEnv::stored().positionsarray.size(), 2); // written at once
        QCOMPARE(w.app->statusText(), QStringLiteral("stored position - 2"));
        QCOMPARE(w.row(0)->adressetext, record(2).adresse);
        QCOMPARE(w.row(0)->y(), 0.0);
        QVERIFY(w.row(1)->y() <= secondTop + 0.5);
        w.app->advance(600);
        QVERIFY(!AppVars::alertDelete_isshown);
    }

    // An empty list has nothing to show, so deleting the last record leads to the home screen,
    // where the icon that would open the list is hidden.
    void deletingTheOnlyRecordShowsTheHomeScreenWithoutTheListIcon()
    {
        World w({record(1)});
        w.app->click(w.row(0)->del_btn);
        w.app->advance(600);
        w.app->click(w.list()->alert_Delete->yes_btn);
        // The active screen changes with the click, while the home screen's icon is looked at only
        // after the step.
        QCOMPARE(Main::ms()->active_Screen, Screen::Position_Screen);
        w.app->advance(600);
        QVERIFY(!Main::ms()->current<Position_Screen>()->savedBtn->isVisible());
        QVERIFY(TestEnv::stored().positionsarray.isEmpty());
    }

    void backKeyOnTheDeleteQuestionDeletesNothing()
    {
        World w({record(1), record(2)});
        w.app->click(w.row(0)->del_btn);
        // QPointer turns null when the dialog is destroyed, which lets the test prove that it is
        // gone without touching a dangling pointer.
        QPointer<Alert_Yes> q = w.list()->alert_Delete;
        // The spies keep their counts after the dialog is destroyed, so they can still be read
        // below. The back key must close the question without sending either answer.
        QSignalSpy no(q.data(), &Alert_Yes::on_NO_Click);
        QSignalSpy yes(q.data(), &Alert_Yes::on_YES_Click);
        w.app->advance(600);
        w.app->backKey();
        QVERIFY(!AppVars::alertDelete_isshown);
        w.app->advance(600);
        QVERIFY(q.isNull());
        QCOMPARE(no.size(), 0);
        QCOMPARE(yes.size(), 0);
        // Both records are still there, and the back key has closed only the dialog, not the list
        // under it.
        QCOMPARE(AppVars::positionarr.size(), 2);
        QCOMPARE(Main::ms()->active_Screen, Screen::SavedPositions_Screen);
        // With no dialog open, the back key leaves the list.
        w.app->backKey();
        w.app->advance(600);
        QCOMPARE(Main::ms()->active_Screen, Screen::Position_Screen);
    }

    void vcardQuestion_data()
    {
        QTest::addColumn<bool>("answerYes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    // Answers the vCard question both ways. "No" must leave no file and open nothing; "Yes" must
    // write the file and hand it to the viewer.
    void vcardQuestion()
    {
        QFETCH(bool, answerYes);
        World w({record(1), record(2)});
        w.app->click(w.row(0)->vcard);
        QVERIFY(AppVars::alertVcard_isshown);
        QCOMPARE(w.list()->alert_Vcard->header, QStringLiteral("VCARD->Phone ?"));
        w.app->advance(600);
        w.app->screenshot(QStringLiteral("question"));
        w.app->click(answerYes ? w.list()->alert_Vcard->yes_btn : w.list()->alert_Vcard->no_btn);
        QVERIFY(!AppVars::alertVcard_isshown);
        w.app->advance(600);
        const QString file = PositionExport::exportFolder() + QStringLiteral("/Pinvale.txt");
        // The absence of the file is checked after the step of 600 above, so that the answer has
        // had time to take effect.
        if (!answerYes) {
            QVERIFY(!QFile::exists(file));
            QVERIFY(w.env.fakes.opener->files.isEmpty());
            return;
        }
        // QTRY_COMPARE keeps the event loop running until the file has been handed over, since
        // that need not have happened when the step ends.
        QTRY_COMPARE(w.env.fakes.opener->files, QStringList{file});
        const QByteArray expected = "BEGIN:VCARD\r\nVERSION:2.1\r\nN:;VCard;;;\r\nFN:VCard\r\n"
                                    "ADR;HOME:;;Street 1\\, Town\\, Country;;;;\r\nURL:" +
                                    PositionExport::mapLink(50.01, 7.99).toUtf8() +
                                    "\r\nURL:" + AppVars::downloadUrl().toUtf8() +
                                    "\r\nNOTE: SERVICE FROM: Pinvale Pro\r\nEND:VCARD";
        QCOMPARE(w.env.fakes.opener->fileBytes.constFirst(), expected);
    }

    void csvToEmailWritesTheFileAndHandsItToTheComposer()
    {
        World w({record(1), record(2)});
        w.app->click(w.list()->transferBtn);
        QVERIFY(AppVars::alertTransfer_isshown);
        w.app->advance(600);
        w.app->screenshot(QStringLiteral("exchange"));
        w.app->click(w.list()->alert_transfer->csv_btn);
        QVERIFY(!AppVars::alertTransfer_isshown);
        w.app->advance(600);
        const QString file = PositionExport::exportFolder() + QStringLiteral("/Pinvale.csv");
        // The file is polled for, because it may appear only after the dialog has closed.
        QTRY_VERIFY(QFile::exists(file));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file begins with the three bytes of the UTF-8 byte order mark. The commas of the
        // address become slashes, so "Street 1, Town, Country" is written "Street 1/ Town/
        // Country". The literal is split after \xBF because a hex escape takes in every hex digit
        // that follows, and the date begins with some.
        QVERIFY(f.readAll().startsWith("\xEF\xBB\xBF"
                                       "06.07.2015; 14:11:01; VCard; Street 1/ Town/ Country;"));
        // The desktop trial has no e-mail composer; on a phone it gets the file.
        QVERIFY(w.env.fakes.composer->mails.isEmpty());
    }

    void csvOnAPhoneGoesToTheComposer()
    {
        World w({record(1)});
        // World starts the app as a desktop trial, so the mode is switched afterwards. It must be
        // done before the CSV button is clicked, as the mode decides whether the composer gets the
        // file.
        AppVars::stateForTests().mode = AppVars::Mode::Mobile;
        w.app->click(w.list()->transferBtn);
        w.app->advance(600);
        w.app->click(w.list()->alert_transfer->csv_btn);
        w.app->advance(600);
        // Waits for the mail before constFirst() reads it; on an empty list that call would be
        // invalid.
        QTRY_COMPARE(w.env.fakes.composer->mails.size(), 1);
        const auto &mail = w.env.fakes.composer->mails.constFirst();
        QCOMPARE(mail.subject, QStringLiteral("CSV-Data"));
        QCOMPARE(mail.body, QStringLiteral("Attachement:"));
        QCOMPARE(mail.attachments,
                 QStringList{PositionExport::exportFolder() + QStringLiteral("/Pinvale.csv")});
        // The last record is closed with a semicolon and a CRLF like any other line. The bytes are
        // those the composer got, not a later reading of the file.
        QVERIFY(mail.firstAttachmentBytes.endsWith(";\r\n"));
    }

    // Every export and share says on the status line what became of it:
    // where the file is, and when no mail program or viewer took it.
    void exportsAndSharesSayWhatBecameOfThem_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("phone");
        QTest::addColumn<bool>("programThere");
        QTest::addColumn<QString>("status"); // %1: the file's path
        // The %1 is filled in by the test itself, because the export folder is known only once the
        // World exists.
        const QString saved = QStringLiteral("Saved — the file is at %1");
        const QString noMail = QStringLiteral("No mail program found — the file is at %1");
        // A plain string literal may be streamed into a QString column; Qt Test converts it.
        QTest::newRow("csv, phone") << "csv" << true << true << saved;
        QTest::newRow("csv, phone, no mail program") << "csv" << true << false << noMail;
        // On the desktop trial no composer is called, so the status names the file as it does
        // after a successful mail on a phone.
        QTest::newRow("csv, desktop trial") << "csv" << false << true << saved;
        QTest::newRow("vCard") << "vcard" << false << true << saved;
        QTest::newRow("vCard, no viewer")
            << "vcard" << false << false
            << QStringLiteral("No program opens this file — it is at %1");
        // A mail program that takes the text shows it itself.
        QTest::newRow("row share")
            << "share" << false << true << QStringLiteral("stored position - 1");
        // A shared text has no file to point to. When no mail program takes it, the status line
        // says that it is on the clipboard.
        QTest::newRow("row share, no mail program")
            << "share" << false << false
            << QStringLiteral("No mail program found — the text is on the clipboard");
    }
    // Carries out one action with the outside programs present or absent and waits for the status
    // line. The expected text is complete, path included, so a change of wording in the app needs
    // the same change in the data above.
    void exportsAndSharesSayWhatBecameOfThem()
    {
        QFETCH(QString, action);
        QFETCH(bool, phone);
        QFETCH(bool, programThere);
        QFETCH(QString, status);
        World w({record(1)});
        if (phone) AppVars::stateForTests().mode = AppVars::Mode::Mobile;
        // All three fakes get the same answer, so the test need not know which of them an action
        // calls. They have to be set before the click.
        w.env.fakes.composer->works = programThere;
        w.env.fakes.opener->works = programThere;
        w.env.fakes.share->works = programThere;
        // Stays empty for a row share, which writes no file.
        QString file;
        if (action == QLatin1String("csv")) {
            w.app->click(w.list()->transferBtn);
            w.app->advance(600);
            w.app->click(w.list()->alert_transfer->csv_btn);
            file = PositionExport::exportFolder() + QStringLiteral("/Pinvale.csv");
        } else if (action == QLatin1String("vcard")) {
            w.app->click(w.row(0)->vcard);
            w.app->advance(600);
            w.app->click(w.list()->alert_Vcard->yes_btn);
            file = PositionExport::exportFolder() + QStringLiteral("/Pinvale.txt");
        } else {
            w.app->click(w.row(0)->share_btn);
        }
        // The status line shows the path with the platform's own separators. For a row share the
        // text has no %1, so arg() leaves it as it is.
        const QString expected = status.arg(QDir::toNativeSeparators(file));
        // The status changes only when the work behind the click is done, so it is polled. On a
        // failure the text that is really shown is printed.
        QVERIFY2(w.app->runUntil([&] { return w.app->statusText() == expected; }),
                 qPrintable(w.app->statusText()));
        w.app->advance(600);
        w.app->screenshot(QStringLiteral("status"));
    }

    void anExportThatCannotBeWrittenIsReportedAndReachesNoComposer()
    {
        World w({record(1)});
        // On a phone a successful export goes to the composer, so only in this mode does an empty
        // list of mails prove that the failure stopped it.
        AppVars::stateForTests().mode = AppVars::Mode::Mobile;
        // A folder where the file should go: no write can replace it, not even as root.
        QVERIFY(QDir().mkpath(PositionExport::exportFolder() + QStringLiteral("/Pinvale.csv")));
        w.app->click(w.list()->transferBtn);
        w.app->advance(600);
        w.app->click(w.list()->alert_transfer->csv_btn);
        w.app->advance(600);
        // The message is looked for among the children of Main. The lambda sets this pointer by
        // reference and is run again until a dialog turns up, since the failure is reported only
        // after the attempt to write.
        Alert_OK *message = nullptr;
        QVERIFY(w.app->runUntil([&] {
            for (DisplayObject *c : Main::ms()->displayChildren())
                if (auto *a = qobject_cast<Alert_OK *>(c)) message = a;
            return message != nullptr;
        }));
        QVERIFY(message->message.startsWith(QStringLiteral("The file could not be written")));
        QVERIFY(w.env.fakes.composer->mails.isEmpty());
        w.app->advance(600);
        w.app->screenshot(QStringLiteral("export_failed"));
    }

    void exportsStoreTheNamesTheyFillIn_data()
    {
        QTest::addColumn<bool>("csv");
        QTest::addColumn<QString>("name");
        QTest::newRow("csv, empty name") << true << QString("");
        // This is the word "null" as text, not a null QString. The export treats it as no name,
        // just like the empty one.
        QTest::newRow("csv, name null") << true << QStringLiteral("null");
        QTest::newRow("vcard, empty name") << false << QString("");
    }
    // An export fills in "VCard" for a record without a name. That name has to go into the record
    // and the store too, not just into the file.
    void exportsStoreTheNamesTheyFillIn()
    {
        QFETCH(bool, csv);
        QFETCH(QString, name);
        PositionVO unnamed = record(1);
        unnamed.myname_text = name;
        World w({unnamed, record(2)});
        // Start-up and opening the list must not have changed the name. Otherwise the check at the
        // end would not show that the export did it.
        QCOMPARE(TestEnv::stored().positionsarray.at(0).myname_text, name);
        if (csv) {
            w.app->click(w.list()->transferBtn);
            w.app->advance(600);
            w.app->click(w.list()->alert_transfer->csv_btn);
        } else {
            w.app->click(w.row(0)->vcard);
            w.app->advance(600);
            w.app->click(w.list()->alert_Vcard->yes_btn);
        }
        w.app->advance(600);
        QTRY_VERIFY(
            QFile::exists(PositionExport::exportFolder() +
                          (csv ? QStringLiteral("/Pinvale.csv") : QStringLiteral("/Pinvale.txt"))));
        // Memory and store are checked apart, because a change to the record alone would be lost
        // at the next start.
        QCOMPARE(AppVars::positionarr.at(0).myname_text, QStringLiteral("VCard"));
        QCOMPARE(TestEnv::stored().positionsarray.at(0).myname_text, QStringLiteral("VCard"));
    }

    void goingToTheBackgroundWritesTheStore_data()
    {
        QTest::addColumn<Qt::ApplicationState>("state");
        QTest::newRow("inactive") << Qt::ApplicationInactive;
        QTest::newRow("suspended") << Qt::ApplicationSuspended;
    }
    void goingToTheBackgroundWritesTheStore()
    {
        QFETCH(Qt::ApplicationState, state);
        World w({record(1)});
        // A change that its own action does not store, as positions received
        // from another phone.
        AppVars::stateForTests().positionarr.prepend(record(7));
        // Proves that the added record is so far only in memory, so the count of 2 below can come
        // only from the notice.
        QCOMPARE(TestEnv::stored().positionsarray.size(), 1);
        // The offscreen platform never leaves the active state, so the test
        // sends the application's own notice the way a phone's platform would.
        emit qGuiApp->applicationStateChanged(state);
        // Nothing runs between the notice and this check, so the store must be written by the time
        // the handler returns, not by a task started for later.
        QCOMPARE(TestEnv::stored().positionsarray.size(), 2);
        QCOMPARE(TestEnv::stored().positionsarray.at(0).adresse, record(7).adresse);
        // Puts the application back into the active state before the World is taken down.
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    }

    void backKeyClosesTheExchangeDialogWithoutAChoice()
    {
        World w({record(1)});
        w.app->click(w.list()->transferBtn);
        w.app->advance(600);
        w.app->backKey();
        QVERIFY(!AppVars::alertTransfer_isshown);
        w.app->advance(600);
        // The flag falls with the key press, while the pointer to the dialog is cleared only once
        // the step has passed.
        QVERIFY(!w.list()->alert_transfer);
        QVERIFY(!QFile::exists(PositionExport::exportFolder() + QStringLiteral("/Pinvale.csv")));
    }

    void photoViewerShowsAndDeletesTheAppsOwnPhoto_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("upright");
        QTest::newRow("upright") << QSize(480, 800) << true;
        QTest::newRow("lying") << QSize(800, 480) << false;
    }
    // Opens the photo from its row, deletes it through the viewer and follows the effects: the
    // viewer closes, the file goes, and the record stays but loses its path, in memory and in the
    // store.
    void photoViewerShowsAndDeletesTheAppsOwnPhoto()
    {
        QFETCH(QSize, size);
        QFETCH(bool, upright);
        World w({record(1), record(2)});
        const QString photo = ownPhoto(w.env, QStringLiteral("p.jpg"), size);
        // Changing the record here alters memory only. The store is written by hand below and
        // checked, so that the empty path found there at the end is a real change.
        AppVars::stateForTests().positionarr[0].url = photo;
        // Attaching a photo writes the store; here the test does it.
        QVERIFY(AppVars::speicherSO());
        QCOMPARE(TestEnv::stored().positionsarray.at(0).url, photo);
        // The list is filled again so that the rows show the changed record. Ask for row() again
        // afterwards and keep no row pointer from before.
        w.list()->fillList();
        QVERIFY(w.row(0)->fotopic->showsPhoto());
        w.app->click(w.row(0)->fotopic);
        Alert_Photo_Neu *viewer = w.list()->alert_Photo_Neu;
        QVERIFY(viewer);
        QVERIFY(AppVars::pic_is_shown);
        QCOMPARE(viewer->isUpright(), upright);
        w.app->screenshot(QStringLiteral("viewer"));
        w.app->click(viewer->del_btn);
        QVERIFY(viewer->alert_Delete);
        // The viewer's own delete button is hidden while its question is open, so it cannot be
        // pressed a second time.
        QVERIFY(!viewer->del_btn->isVisible());
        w.app->screenshot(QStringLiteral("viewer_delete"));
        w.app->click(viewer->alert_Delete->yes_btn);
        // One "yes" closes the question and the viewer together. The file is removed in the
        // background, so it is polled for.
        QVERIFY(!AppVars::pic_is_shown);
        QTRY_VERIFY(!QFile::exists(photo));
        QCOMPARE(AppVars::positionarr.size(), 2);
        QVERIFY(AppVars::positionarr.at(0).url.isEmpty());
        QVERIFY(!w.row(0)->fotopic->showsPhoto());
        // The store no longer names the deleted file.
        QCOMPARE(TestEnv::stored().positionsarray.at(0).url, QString());
        QCOMPARE(TestEnv::stored().positionsarray.size(), 2);
    }

    void photoViewerTakesUprightFromThePictureAsSeen_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("upright");
        // The shape decides, not the width: 720 x 1280 is upright though not 480 wide, 480 x 360
        // is lying though it is, and a square counts as upright.
        QTest::newRow("own portrait, not 480 wide") << QString() << QSize(720, 1280) << true;
        QTest::newRow("own square") << QString() << QSize(600, 600) << true;
        QTest::newRow("own landscape, 480 wide") << QString() << QSize(480, 360) << false;
        // EXIF orientations 6 and 8 turn the picture by a quarter, so width and height change
        // places when it is shown. A viewer that went by the stored size would get this row and
        // the last one wrong.
        QTest::newRow("EXIF 6, stored lying, seen upright")
            << QStringLiteral("exif-orientation/portrait-3-4_6.jpg") << QSize() << true;
        QTest::newRow("EXIF 1, landscape")
            << QStringLiteral("exif-orientation/landscape-4-3_1.jpg") << QSize() << false;
        QTest::newRow("EXIF 8, stored upright, seen lying")
            << QStringLiteral("exif-orientation/landscape-4-3_8.jpg") << QSize() << false;
    }
    void photoViewerTakesUprightFromThePictureAsSeen()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(bool, upright);
        World w({record(1)});
        QString photo;
        if (file.isEmpty()) {
            photo = ownPhoto(w.env, QStringLiteral("p.jpg"), size);
        } else {
            const QString data = TestEnv::sharedTestData();
            // The skip covers only the current data row. The rows with the app's own pictures need
            // no shared data and still run.
            SKIP_WITHOUT_SHARED_TESTDATA();
            photo = data + QStringLiteral("/images/") + file;
            QVERIFY(QFile::exists(photo));
        }
        AppVars::stateForTests().positionarr[0].url = photo;
        w.list()->fillList();
        w.app->click(w.row(0)->fotopic);
        Alert_Photo_Neu *viewer = w.list()->alert_Photo_Neu;
        QVERIFY(viewer);
        QCOMPARE(viewer->isUpright(), upright);
        w.app->screenshot(QStringLiteral("viewer"));
        // Leaving the viewer with the back key deletes nothing, which matters here because the
        // EXIF pictures are shared test data.
        w.app->backKey();
        QVERIFY(!AppVars::pic_is_shown);
        QVERIFY(QFile::exists(photo));
    }

    // Only photos of the app itself are removed from the disk. For any other path the record
    // forgets the file, but the file stays, whether the photo or the whole record is deleted.
    void photoFromAnotherPhoneIsNeverDeleted()
    {
        World w({record(1)});
        // A path that is not the app's: a received record may carry anything.
        QTemporaryDir elsewhere;
        const QString foreign = elsewhere.path() + QStringLiteral("/other.jpg");
        QImage(480, 800, QImage::Format_RGB32).save(foreign, "JPEG");
        AppVars::stateForTests().positionarr[0].url = foreign;
        w.list()->fillList();
        w.app->click(w.row(0)->fotopic);
        Alert_Photo_Neu *viewer = w.list()->alert_Photo_Neu;
        QVERIFY(viewer);
        w.app->click(viewer->del_btn);
        w.app->click(viewer->alert_Delete->yes_btn);
        // Polling would be of no use here, as the file exists from the start and the check would
        // pass at once. Waiting until the tasks are done gives a wrong deletion the chance to
        // show.
        Tasks::waitForIdle(); // a deletion would have run by now
        QVERIFY(QFile::exists(foreign));
        QVERIFY(AppVars::positionarr.at(0).url.isEmpty());
        // Deleting the record leaves the foreign file alone as well.
        AppVars::stateForTests().positionarr[0].url = foreign;
        w.list()->fillList();
        w.app->click(w.row(0)->del_btn);
        w.app->advance(600);
        w.app->click(w.list()->alert_Delete->yes_btn);
        Tasks::waitForIdle(); // a deletion would have run by now
        QVERIFY(QFile::exists(foreign));
    }

    // Records may share a photo, and a photo may be the background too: a
    // delete removes the file only when nothing else names it any more.
    void aPhotoNamedElsewhereIsKept_data()
    {
        // `namedBy` says what else points to the photo: a record by path, a record by file URL,
        // the current background, or the list of own backgrounds. `viaViewer` chooses between
        // deleting only the photo and deleting the row.
        QTest::addColumn<QString>("namedBy");
        QTest::addColumn<bool>("viaViewer");
        QTest::newRow("another record, row deleted") << "record" << false;
        QTest::newRow("another record, photo deleted") << "record" << true;
        // The same file written as a URL has to be recognised, so paths cannot be compared simply
        // as text.
        QTest::newRow("another record as a file URL") << "record-url" << false;
        QTest::newRow("the background, row deleted") << "background" << false;
        QTest::newRow("the background, photo deleted") << "background" << true;
        QTest::newRow("an own background") << "own" << false;
    }
    void aPhotoNamedElsewhereIsKept()
    {
        QFETCH(QString, namedBy);
        QFETCH(bool, viaViewer);
        World w({record(1), record(2), record(3)});
        const QString photo = ownPhoto(w.env, QStringLiteral("shared.jpg"));
        // Record 0 is the one that loses the photo; record 2 is the second owner. Deleting row 0
        // moves that owner to index 1, with its path unchanged.
        AppVars::stateForTests().positionarr[0].url = photo;
        if (namedBy == QLatin1String("record")) AppVars::stateForTests().positionarr[2].url = photo;
        if (namedBy == QLatin1String("record-url"))
            AppVars::stateForTests().positionarr[2].url = QUrl::fromLocalFile(photo).toString();
        if (namedBy == QLatin1String("background")) AppVars::stateForTests().backgroundurl = photo;
        if (namedBy == QLatin1String("own"))
            AppVars::stateForTests().background_array_own = QStringList{photo};
        w.list()->fillList();
        if (viaViewer) {
            w.app->click(w.row(0)->fotopic);
            Alert_Photo_Neu *viewer = w.list()->alert_Photo_Neu;
            QVERIFY(viewer);
            w.app->click(viewer->del_btn);
            w.app->click(viewer->alert_Delete->yes_btn);
            QVERIFY(AppVars::positionarr.at(0).url.isEmpty());
        } else {
            w.app->click(w.row(0)->del_btn);
            w.app->advance(600);
            w.app->click(w.list()->alert_Delete->yes_btn);
            // The row is gone but the other two records remain, one of which may still name the
            // photo.
            QCOMPARE(AppVars::positionarr.size(), 2);
        }
        w.app->advance(600);
        Tasks::waitForIdle(); // a deletion would have run by now
        QVERIFY(QFile::exists(photo));
        // Once nothing names it, the next delete takes it.
        if (namedBy.startsWith(QLatin1String("record"))) {
            // All paths are cleared and one is set again, which works for both ways of deleting:
            // two records are left after a deleted row, three after a deleted photo. The
            // background cases are left out, because the background would still name the file.
            for (PositionVO &r : AppVars::stateForTests().positionarr)
                r.url.clear();
            AppVars::stateForTests().positionarr[0].url = photo;
            w.list()->fillList();
            w.app->click(w.row(0)->del_btn);
            w.app->advance(600);
            // Makes sure that a new question is open, since the pointer may have been cleared when
            // the first one closed.
            QVERIFY(w.list()->alert_Delete);
            w.app->click(w.list()->alert_Delete->yes_btn);
            QTRY_VERIFY(!QFile::exists(photo));
        }
    }

    void vanishedPhotoShowsTheCameraAndOpensTheGallery()
    {
        World w({record(1, QStringLiteral("/nonexistent/pinvale/gone.jpg")), record(2)});
        // A missing file changes only what the row shows. The record keeps its path, as the next
        // check proves.
        QVERIFY(!w.row(0)->fotopic->showsPhoto());
        QCOMPARE(AppVars::positionarr.at(0).url, QStringLiteral("/nonexistent/pinvale/gone.jpg"));
        // A record without a photo goes to the photo screen in gallery mode.
        w.app->click(w.row(1)->fotopic);
        // The click leaves the choice in AppVars for the photo screen: the row's index, gallery
        // rather than camera, and the record's address and latitude.
        QCOMPARE(AppVars::foto_index, 1);
        QVERIFY(!AppVars::bild_mit_camera);
        QCOMPARE(AppVars::myfakeadress, record(2).adresse);
        QCOMPARE(AppVars::mysearchlat, record(2).letztlat);
        // The list slides out for the photo screen, which opens the gallery.
        QVERIFY(w.list()->medium_clicked);
        w.app->advance(600);
        QCOMPARE(Main::ms()->active_Screen, Screen::Camera_Screen);
        QVERIFY(AppVars::comes_from_search);
    }

    void shortListSpringsBackAndLongListComesToRest()
    {
        World w({record(1)});
        MyList *list = w.list()->list;
        // A single row is shorter than the window, so a list dragged up by 150 has no place to
        // rest there and must return to exactly 0.
        w.app->drag({240, 300}, {240, 150}, 160);
        QVERIFY(w.app->runUntil([list] { return !list->isThrowing(); }, 11500));
        QCOMPARE(list->mc->y(), 0.0);

        // The records are replaced in memory, and fillList() builds the list from them again. The
        // store still holds the one record from the start.
        AppVars::stateForTests().positionarr.clear();
        for (int i = 0; i < 300; ++i)
            AppVars::stateForTests().positionarr.append(record(i));
        w.list()->fillList();
        // Only the rows near the window exist, while the content has its full height.
        QVERIFY(w.list()->rows().size() < 40);
        // Each row starts where the one above it ends.
        const auto built = w.list()->rows();
        // Compares neighbours by their real heights, since rows may differ in height. Summing up a
        // fixed height would not do.
        for (int i = 1; i < built.size(); ++i)
            QVERIFY(qAbs(built[i]->y() - (built[i - 1]->y() + built[i - 1]->rowHeight())) < 0.5);
        // restMin() is the lowest y at which the content may rest, and it is negative. With 300
        // rows it must lie below -45000, so the list counts the full height although few rows are
        // built.
        QVERIFY(list->restMin() < -300 * 150);
        w.app->drag({240, 600}, {240, 200}, 64, 4);
        QVERIFY(w.app->runUntil([list] { return !list->isThrowing(); }, 11500));
        QVERIFY(list->mc->y() <= 0 && list->mc->y() >= list->restMin());
        // The finger moves by 400, from 600 to 200, so a greater distance shows that the throw
        // went on after it was lifted.
        QVERIFY(list->mc->y() < -400);
        // The rows around the new window were built.
        const auto rows = w.list()->rows();
        QVERIFY(!rows.isEmpty());
        // The window shows the content from -y to -y + 540. At y = -1000 the first row must start
        // at 1540 or above and the last at 1000 or below, or no row would be near the window.
        QVERIFY(rows.first()->y() <= -list->mc->y() + 540 && rows.last()->y() >= -list->mc->y());
        w.app->screenshot(QStringLiteral("scrolled"));
    }

    void theMouseWheelScrollsTheList()
    {
        QList<PositionVO> records;
        // Starts at record(0), so that a record's number is also its index; the last one is 39.
        for (int i = 0; i < 40; ++i)
            records.append(record(i));
        World w(records);
        MyList *list = w.list()->list;
        // Over a row and over its icons alike.
        w.app->wheel({240, 400}, -3);
        // Each notch moves the content by one wheelStep, and negative notches move down the list.
        // Three notches and one more over an icon make four steps, so an icon under the pointer
        // must not swallow the wheel.
        QCOMPARE(list->mc->y(), -3 * MyList::wheelStep);
        w.app->wheel(AppHarness::centreOf(w.row(0)->share_btn), -1);
        QCOMPARE(list->mc->y(), -4 * MyList::wheelStep);
        // Ten notches up from four steps down would end six steps above the top, so the position
        // has to be held at 0.
        w.app->wheel({240, 400}, 10);
        QCOMPARE(list->mc->y(), 0.0); // never above the top
        w.app->wheel({240, 400}, -1000);
        QCOMPARE(list->mc->y(), list->restMin()); // nor past the end
        // The rows at the new window are there to be seen and tapped.
        const auto rows = w.list()->rows();
        QVERIFY(!rows.isEmpty());
        QCOMPARE(rows.last()->myindex, 39);
        w.app->screenshot(QStringLiteral("wheeled to the end"));
        // The click proves that the icon of a row built after scrolling lies where it is drawn and
        // still acts on its own record.
        w.app->click(rows.last()->share_btn);
        QCOMPARE(w.env.fakes.share->calls.size(), 1);
        QCOMPARE(w.env.fakes.share->calls.first().subject, AppVars::positionarr.at(39).adresse);
    }

    void longNamesKeepClearOfTheIconsAndTheIconsInsideTheWindow()
    {
        QList<PositionVO> records = {record(1), record(2), record(3), record(4)};
        records[0].myname_text = QStringLiteral("Parking level -2, row F, next to the lifts");
        // A single long word with no space to break at, unlike the name before it, which can wrap
        // between words.
        records[1].myname_text = QStringLiteral("Donaudampfschifffahrtsgesellschaftskapitän");
        records[2].myname_text = QStringLiteral("Car");
        World w(records);
        AppVars::stateForTests().positionarr[3].url = ownPhoto(w.env, QStringLiteral("p.jpg"));
        w.list()->fillList();
        w.app->advance(600);
        w.app->screenshot(QStringLiteral("names"));
        // The edge of the list's window, in scene coordinates like the right edge of the photo
        // button that is compared with it below.
        const QRectF window = w.list()->list->listholder->sceneBoundingRect();
        for (int i = 0; i < 4; ++i) {
            Inlay_Positions_neu *r = w.row(i);
            // Both icons are mapped into the row's own coordinates, as nameBox() uses these. In
            // them the photo button must also measure its 50 x 50.
            const QRectF edit = r->mapRectFromScene(r->edit_btn->sceneBoundingRect());
            const QRectF photo = r->mapRectFromScene(r->fotopic->sceneBoundingRect());
            // The photo button, camera or thumbnail, is 50 × 50 inside the window.
            QVERIFY2(r->fotopic->sceneBoundingRect().right() <= window.right() + 0.5,
                     qPrintable(QString::number(r->fotopic->sceneBoundingRect().right())));
            QCOMPARE(photo.size(), QSizeF(50, 50));
            // The name is laid out (and cut) between the edit icon and the photo.
            const QRectF name = r->nameBox();
            // An empty rectangle intersects nothing, so without this check a name with no room at
            // all would pass the next one. Row 3, which has the thumbnail and the default name, is
            // allowed an empty box.
            QVERIFY(!name.isEmpty() || i == 3);
            QVERIFY2(!name.intersects(edit) && !name.intersects(photo),
                     qPrintable(QStringLiteral("row %1: name %2..%3, icons to %4 and from %5")
                                    .arg(i)
                                    .arg(name.left())
                                    .arg(name.right())
                                    .arg(edit.right())
                                    .arg(photo.left())));
        }
        // The long name wraps in its box, so its row grows.
        QVERIFY(w.row(0)->rowHeight() > w.row(2)->rowHeight());
    }

    void rowsAheadOfTheWindowAreBuiltBetweenFrames()
    {
        // The rows in the window exist at once; those up to 600 units beyond
        // it, above and below, follow while the app is idle; rows far from
        // the window go. During a throw no frame shows a gap.
        QList<PositionVO> records;
        for (int i = 0; i < 300; ++i)
            records.append(record(i));
        World w(records);
        MyList *list = w.list()->list;
        // A snapshot of which records have a row at this moment, used to see whether the set of
        // rows is still changing.
        const auto indexes = [&] {
            QList<int> out;
            for (Inlay_Positions_neu *r : w.list()->rows())
                out.append(r->myindex);
            return out;
        };
        // The rows cover [from, to] of the content, without a hole.
        const auto covered = [&](double from, double to) {
            const auto rows = w.list()->rows();
            if (rows.isEmpty()) return false;
            // A hole shows as a jump in the indexes, so neighbours must be consecutive.
            for (int i = 1; i < rows.size(); ++i)
                if (rows[i]->myindex != rows[i - 1]->myindex + 1) return false;
            const double top = rows.first()->y();
            const double bottom = rows.last()->y() + rows.last()->rowHeight();
            // Both ends are cut to the content: `from` may be negative near the top, and `to` may
            // lie past the end. With restMin() at -45000 the content ends at 45540, so a `to` of
            // 46000 counts as 45540. Having reached row 299 is enough as well.
            return (top <= std::max(0.0, from) + 0.5) &&
                   (bottom >= std::min(to, list->restMin() * -1 + 540) - 0.5 ||
                    rows.last()->myindex == 299);
        };
        // Runs the event loop until a round leaves the rows unchanged, so that the rows built
        // while idle are all there. The limit of 200 rounds keeps a list that never settles from
        // hanging the test.
        const auto idle = [&] {
            QList<int> before;
            for (int k = 0; k < 200 && before != indexes(); ++k) {
                before = indexes();
                QCoreApplication::processEvents();
            }
        };
        w.list()->fillList();
        // No events have run since fillList(), so this shows that the rows in the window do not
        // wait for idle time. Those further down, to 1140, are asked for only after idle().
        QVERIFY(covered(0, 540));
        idle();
        QVERIFY(covered(0, 540 + 600));
        // The rows for the window and 600 units below it, 1140 units in all; at the top there is
        // nothing above to build. It serves as the measure for the limit at the end.
        const int ahead = int(w.list()->rows().size());

        w.app->drag({240, 600}, {240, 200}, 64, 4);
        // Bounds the loop at 700 frames of 16, so a throw that does not end fails the check after
        // the loop and does not hang.
        for (int frame = 0; frame < 700 && list->isThrowing(); ++frame) {
            w.app->advance(16);
            const double y = -list->mc->y();
            // Checked before idle() runs, as this is the state a frame would paint. Calling idle()
            // first would hide a gap.
            QVERIFY2(covered(y, y + 540), qPrintable(QStringLiteral("frame %1").arg(frame)));
            idle();
            QVERIFY(covered(y - 600, y + 540 + 600));
            // Nothing far from the window is kept.
            for (Inlay_Positions_neu *r : w.list()->rows())
                QVERIFY(r->y() + r->rowHeight() >= y - 1200 - 0.5 && r->y() <= y + 540 + 1200);
        }
        QVERIFY(!list->isThrowing());
        // The throw must run far past the 1140 units built at the start, or no new rows would have
        // been needed.
        QVERIFY(list->mc->y() < -3000);
        // Rows may stay up to 1200 units above and below the window, 2940 units in all against the
        // 1140 of `ahead`. That is about 2.6 times as many, so 3 leaves a little room.
        QVERIFY(w.list()->rows().size() <= 3 * ahead);
    }

    void aThrownListShowsWhatAFullRepaintShows_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("480 x 800") << QSize(480, 800);
        // This size has other proportions than 480 x 800 (400/480 is 0.83, 700/800 is 0.88), so
        // the parts to repaint do not fall on the same pixels as at full size.
        QTest::newRow("smaller window") << QSize(400, 700);
    }

    void aThrownListShowsWhatAFullRepaintShows()
    {
        // Frame by frame only the changed parts of the window are painted,
        // large areas in bands. What the window shows after each frame of a
        // throw (its backing store) is what painting it all anew shows.
        QFETCH(QSize, window);
        QList<PositionVO> records;
        for (int i = 0; i < 60; ++i)
            records.append(record(i));
        World w(records);
        // The new size is laid out and painted before the drag starts, so that the frames below
        // differ only by the scrolling.
        w.app->stage->resize(window);
        w.app->advance(100);
        QCoreApplication::processEvents();
        MyList *list = w.list()->list;
        // Reads the pixels that the window holds now, put together from all the partial paints so
        // far.
        const auto shown = [&] {
            return w.app->stage->screen()
                ->grabWindow(w.app->stage->winId())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        // grab() renders the whole window anew into a picture of its own. Both pictures are
        // converted to the same format, so that == compares only their pixels.
        const auto repainted = [&] {
            return w.app->stage->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        w.app->drag({240, 600}, {240, 250}, 80, 5);
        // Without a throw the loop would not run at all, and the test would pass without having
        // compared a picture.
        QVERIFY(list->isThrowing());
        for (int frame = 0; frame < 40 && list->isThrowing(); ++frame) {
            w.app->advance(16);
            QCoreApplication::processEvents();
            // Compares frames 3, 11, 19, 27 and 35 only. The frames between are still painted in
            // parts, so an area left stale by one of them can show up in the next comparison.
            if (frame % 8 != 3) continue;
            const QImage now = shown();
            // A difference in size would also make the pictures unequal, so it is reported by
            // itself first.
            QCOMPARE(now.size(), window);
            QVERIFY2(now == repainted(), qPrintable(QStringLiteral("frame %1").arg(frame)));
        }
        QVERIFY(list->mc->y() < -200);
        w.app->screenshot(QStringLiteral("thrown"));
    }
};

// Generates the main() that runs the slots. The .moc file has to be included below because the
// class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(tst_SavedPositions)
#include "tst_saved_positions.moc"
