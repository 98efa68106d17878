// Every language's texts in the app's own font and the boxes the app draws
// them in: a text wider than its box is elided on the status line, cut at the
// screen's edge in a header and runs over the edges of a button. The screens
// and dialogs are the real ones, built on a real stage, and every text field
// they show is measured: buttons, settings entries, list rows, hints.

#include "AppHarness.h"
#include "Items/Alerts/Alert_Delete.h"
#include "Items/Alerts/Alert_Name.h"
#include "Items/Alerts/Alert_OK.h"
#include "Items/Alerts/Alert_Rate.h"
#include "Items/Alerts/Alert_Search.h"
#include "Items/Alerts/Alert_Share.h"
#include "Items/Alerts/Alert_Transfer.h"
#include "Items/Alerts/Alert_Yes.h"
#include "Main.h"
#include "MyGraphics/MyMediumButton.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Overlays/Status_Screen.h"
#include "Screens/Tutorial_Screen.h"
#include "Sprache/Lang.h"
#include "VO/PositionVO.h"
#include "display/Stage.h"
#include "eigeneKlasse/AppVars.h"
#include "myFields/MyTextfield.h"
#include "pictures/PhotoFile.h"
#include "platform/Texts.h"
#include "store/StoreLimits.h"
#include "support/ManualClock.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFontDatabase>
#include <QGraphicsScene>
#include <QTest>

namespace {

// The line a failed check prints, with both widths rounded to one decimal: 212.34 in a box of 200
// reads "is 212.3 wide, its box 200.0".
QString failure(const QString &where, const QString &text, double width, double box)
{
    return QStringLiteral("%1: %2 (%3) is %4 wide, its box %5")
        .arg(AppVars::current_Language, where, text)
        .arg(width, 0, 'f', 1)
        .arg(box, 0, 'f', 1);
}

// A label may be shown a little smaller to fit its button; below this share
// of its size it reads as a different, lesser kind of text, and the
// translation wants a shorter wording instead.
constexpr double kLeastShrink = 0.85;

/**
 * Every shown text field below `root` whose text does not fit its box as
 * set, or fits only shrunk below kLeastShrink of its size: one line each.
 */
QStringList misfits(const QString &where, const QGraphicsItem *root)
{
    QStringList out;
    const QList<QGraphicsItem *> items = root->childItems();
    for (QGraphicsItem *item : items) {
        // A hidden item is passed over with everything below it, since its children are not shown
        // either.
        if (!item->isVisible()) continue;
        // Children are searched for every visible item, whether or not it is a text field itself,
        // so fields nested deep in buttons and rows are found too.
        out += misfits(where, item);
        const auto *field = dynamic_cast<const MyTextfield *>(item);
        // Items that are no text field have nothing to measure, and a field with only blanks shows
        // nothing that could be cut.
        if (!field || field->text().trimmed().isEmpty()) continue;
        // The share of the set size that is really shown. A label set at 20 and shown at 17 gives
        // 0.85 and just passes; shown at 16 it gives 0.8 and is reported even though it fits.
        const double shrink = double(field->shownFontsize()) / field->fontsize();
        if (field->fitsSetBox() && shrink >= kLeastShrink) continue;
        // The gutter lies on both sides of the text, so it is taken off twice.
        const double box = field->setWidthValue() - 2 * MyTextfield::gutter;
        // The text was measured at the size shown. Dividing by the share gives its width at the
        // set size: 170 measured at 0.85 is reported as 200, which tells a translator how much is
        // too long.
        const double wide = field->textSize().width() / shrink;
        out += QStringLiteral("%1: %2 \"%3\" is %4 wide at size %5, its box %6 (%7 of %8 lines)")
                   .arg(AppVars::current_Language, where, field->text())
                   .arg(wide, 0, 'f', 1)
                   .arg(field->fontsize())
                   .arg(box, 0, 'f', 1)
                   .arg(field->visibleLineCount())
                   .arg(field->lineCount());
    }
    return out;
}

} // namespace

// Each test runs once per language, as all the _data slots call languages(). There are two kinds
// of check: statusLine() and dialogHeaders() test chosen texts one by one, while the everyText
// tests walk the item tree with misfits() and report all that they found at the end.
class tst_TextFits : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots and skips them when it fails, so a missing font
    // shows as one failure and not as wrong widths in each language.
    void initTestCase();
    void statusLine_data() { languages(); }
    void statusLine();
    void dialogHeaders_data() { languages(); }
    void dialogHeaders();
    void everyTextOfTheScreens_data() { languages(); }
    void everyTextOfTheScreens();
    void everyTextOfTheDialogs_data() { languages(); }
    void everyTextOfTheDialogs();

private:
    // Kept out of the slots, since Qt Test would otherwise run it as a test.
    static void languages();
};

void tst_TextFits::initTestCase()
{
    TestEnv env;
    AppVars::start();
    // The measurements mean something only in the embedded font.
    QVERIFY2(QFontDatabase::families().contains(AppVars::s3), qPrintable(AppVars::s3));
}

void tst_TextFits::languages()
{
    QTest::addColumn<int>("row");
    const QStringList names = Lang::spracharray;
    // The row carries the index, which is what Lang::select_lang() takes; the name only labels the
    // output.
    for (int i = 0; i < names.size(); ++i)
        QTest::newRow(qPrintable(names.at(i))) << i;
}

void tst_TextFits::statusLine()
{
    QFETCH(int, row);
    TestEnv env;
    AppVars::start();
    Lang::select_lang(row);

    // The count at its maximum has as many digits as a count can get, so shorter ones fit if this
    // one does.
    const QString count =
        Lang::saved_pinvale + QStringLiteral(" - ") + QString::number(StoreLimits::maxPositions);
    // The list copies the texts as they are now, so it has to be built after select_lang().
    // Placeholders are filled with sample values, because the bare "%1" would be measured too
    // narrow or too wide.
    const QList<std::pair<const char *, QString>> texts{
        {"settings", Lang::settings},
        {"position", Lang::position},
        {"waitinggps", Lang::waitinggps},
        {"requesting_position", Lang::requesting_position},
        {"positon_found", Lang::positon_found},
        {"please_check_internet", Lang::please_check_internet},
        {"no_gps_support", Lang::no_gps_support},
        {"language", Lang::language},
        {"design", Lang::design},
        {"places", Lang::places},
        {"places count", Lang::places + QStringLiteral(" - 20")},
        {"name", Lang::name},
        {"count line", count},
        {"accuracy", PositionFormat::accuracyText(9999)},
        // The exchange's status lines, in the words the platform shows them.
        {"wifi_no_network",
         platform::Texts::own("wifi_no_network", "connection failed: no network %1")
             .arg(QStringLiteral("wlan0"))},
        {"wifi_no_local_network",
         platform::Texts::own("wifi_no_local_network", "connection failed: no local network")},
        {"wifi_connection_ready",
         platform::Texts::own("wifi_connection_ready", "connection ready")},
        {"wifi_group_no_connection",
         platform::Texts::own("wifi_group_no_connection", "group failed: no connection")},
        {"wifi_group_joined", platform::Texts::own("wifi_group_joined", "group joined")},
        {"wifi_neighbour_left", platform::Texts::own("wifi_neighbour_left", "neighbour left")},
        {"wifi_refused_stranger",
         platform::Texts::own("wifi_refused_stranger",
                              "message refused: the sender is not in the group")},
        {"wifi_neighbour_joined",
         platform::Texts::own("wifi_neighbour_joined", "neighbour joined")},
        {"wifi_message_received",
         platform::Texts::own("wifi_message_received", "message received")},
        {"wifi_neighbour_silent",
         platform::Texts::own("wifi_neighbour_silent",
                              "sending failed: the neighbour does not answer")},
        {"wifi_refused_incomplete",
         platform::Texts::own("wifi_refused_incomplete", "message refused: incomplete")},
        {"wifi_refused_stalled",
         platform::Texts::own("wifi_refused_stalled", "message refused: nothing sent for %1 s")
             .arg(30)},
        {"wifi_refused_too_large",
         platform::Texts::own("wifi_refused_too_large", "message refused: larger than %1")
             .arg(QStringLiteral("16 MiB"))},
    };
    Status_Screen line;
    // Used only to put the width into the failure line; whether a text fits is decided by the
    // status line itself.
    const QFontMetricsF metrics(Status_Screen::font());
    for (const auto &[key, text] : texts) {
        line.set_Status(text);
        // An elided text differs from the one that was set, so equality means it is shown in full.
        QVERIFY2(line.shownText() == text,
                 qPrintable(failure(QLatin1String(key), text, metrics.horizontalAdvance(text),
                                    Status_Screen::textWidth)));
    }
}

void tst_TextFits::dialogHeaders()
{
    QFETCH(int, row);
    TestEnv env;
    AppVars::start();
    Lang::select_lang(row);
    ManualClock clock;
    Stage stage;
    auto *ms = new MainScreen_handler;
    stage.setRoot(ms);
    stage.resize(480, 800);
    stage.show();

    // Each dialog alone on the stage, slid in, then a screenshot to look at.
    const QString code = AppVars::current_Language;
    // The field comes as a function and is asked for after addChild(), so a dialog may create it
    // on being added. A failed check leaves only this lambda, and the dialogs after it are still
    // tested.
    const auto check = [&](const char *key, DisplayObject *dialog, auto field) {
        ms->addChild(dialog);
        const MyTextfield *text = field();
        QVERIFY2(text, key);
        clock.advance(600, 150);
        // The picture is saved before the check, so a header that fails can be looked at as well.
        // Language and key make up the file name; a later run writes over the same files.
        QDir().mkpath(QStringLiteral(PINVALE_SCREENSHOT_DIR));
        // Half size: enough to see a cut header, and 216 of them stay small.
        stage.grab()
            .scaled(240, 400, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .save(QStringLiteral(PINVALE_SCREENSHOT_DIR "/tst_text_fits_%1_%2.png")
                      .arg(code, QLatin1String(key)),
                  "PNG", 80);
        QVERIFY2(text->showsWholeText(),
                 qPrintable(failure(QLatin1String(key), text->text(), text->textSize().width(),
                                    text->width() - 2 * MyTextfield::gutter)));
        ms->discardChild(dialog);
    };

    auto *deleteQuestion = new Alert_Yes;
    // The text has to be set before check() puts the dialog on the stage.
    deleteQuestion->header = Lang::delete_me;
    check("delete_me", deleteQuestion, [=] { return deleteQuestion->headerField(); });
    auto *exchange = new Alert_Transfer;
    check("transfer", exchange, [=] { return exchange->headerField(); });
    auto *rename = new Alert_Name;
    check("name", rename, [=] { return rename->headerField(); });
    auto *rate = new Alert_Rate;
    check("want_rate", rate, [=] { return rate->headerField(); });
    auto *search = new Alert_Search;
    check("search", search, [=] { return search->headerField(); });
    auto *photoDelete = new Alert_Delete;
    // This dialog is measured by its text field, the others by their header field.
    check("delete_it", photoDelete, [=] { return photoDelete->textField(); });
}

void tst_TextFits::everyTextOfTheScreens()
{
    QFETCH(int, row);
    TestEnv env;
    env.set("OS_NAME", "Windows 10");
    env.set("GEOCODING_URL", "http://127.0.0.1:9"); // nothing listens there
    // One stored position, so the saved list shows a row with its buttons.
    PositionVO stored;
    stored.adresse = QStringLiteral("Hauptstr. 1");
    stored.adresse_unformated = stored.adresse;
    stored.breitengrad = QStringLiteral("48.1");
    stored.laengengrad = QStringLiteral("11.5");
    stored.myname_text = QStringLiteral("Home");
    // Stored before the harness starts the app, so that the start finds the position already
    // there.
    QVERIFY(TestEnv::storeStartedBefore(1, {stored}));
    AppHarness app(env);
    QVERIFY(app.startToHome(20000));
    Lang::select_lang(row);

    // Each screen is built anew in the new language when it is switched to.
    QStringList failures;
    const QString code = AppVars::current_Language;
    // The tutorial has to stay last: the loop over its other pages goes on from the screen this
    // one leaves open.
    for (Screen screen : {Screen::Position_Screen, Screen::Settings_Screen, Screen::Display_Screen,
                          Screen::Places_Screen, Screen::SavedPositions_Screen,
                          Screen::NewLanguage_Screen, Screen::Tutorial_Screen}) {
        Main::ms()->switchTo(screen);
        // Lets the change of screens run to its end, so that the new screen is measured at rest.
        app.advance(1200);
        const QString name = ScreenNames::screenName(screen);
        // Pictures are taken for the first language, Japanese and Greek only; the measuring below
        // is done for all of them.
        if (row == 0 || code == QLatin1String("ja") || code == QLatin1String("el"))
            app.screenshot(QStringLiteral("tst_text_fits_%1_%2").arg(code, name));
        // Measured from the handler down, so shown texts that lie beside the screen itself are
        // included.
        failures += misfits(name, Main::ms());
    }
    // The tour's other pages, one after the other through its ">>" button.
    for (int page = 2; page <= 5; ++page) {
        // Fetched again on each pass, so no pointer to the tour is kept across a click.
        Tutorial_Screen *tour = Main::ms()->current<Tutorial_Screen>();
        QVERIFY(tour);
        app.click(tour->nextBtn);
        app.advance(1200);
        failures += misfits(QStringLiteral("Tutorial_Screen page %1").arg(page), Main::ms());
    }
    // Page 1 was measured in the loop above and four clicks lead to page 5. Had a click not turned
    // the page, one page would have been measured twice and another not at all.
    QVERIFY2(app.statusText().endsWith(QLatin1String("5/5")), qPrintable(app.statusText()));
    // All misfits of a language are collected first and printed together, so one run shows every
    // wording to shorten.
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

void tst_TextFits::everyTextOfTheDialogs()
{
    QFETCH(int, row);
    TestEnv env;
    AppVars::start();
    Lang::select_lang(row);
    ManualClock clock;
    Stage stage;
    auto *ms = new MainScreen_handler;
    stage.setRoot(ms);
    stage.resize(480, 800);
    stage.show();

    QStringList failures;
    // Only the dialog's own tree is searched, and the dialog is discarded afterwards so that the
    // next one stands alone. Nothing is verified here; the lines gather in `failures` until the
    // end.
    const auto check = [&](const char *name, DisplayObject *dialog) {
        ms->addChild(dialog);
        clock.advance(600, 150);
        failures += misfits(QLatin1String(name), dialog);
        ms->discardChild(dialog);
    };
    // Different messages share the same kind of dialog, so the name passed in is what tells them
    // apart in the report.
    const auto message = [&](const char *name, const QString &text) {
        auto *ok = new Alert_OK;
        ok->message = text;
        check(name, ok);
    };
    check("rate", new Alert_Rate);
    auto *yesNo = new Alert_Yes;
    yesNo->header = Lang::delete_me;
    check("yes/no", yesNo);
    check("share", new Alert_Share);
    check("exchange", new Alert_Transfer);
    check("name", new Alert_Name);
    check("search", new Alert_Search);
    check("photo delete", new Alert_Delete);
    message("hint", Lang::server_choose);
    message("list full", StoreLimits::listFullText());
    // The reason is a sample of what a system reports, so the sentence is measured with a
    // realistic length.
    message("write failure", PhotoFile::writeFailedText(QStringLiteral("No space left on device")));
    message("position gone", Lang::own("position_gone", "This position is no longer in the list."));
    message("no camera", Lang::own("no_camera", "No camera found: choose a picture instead"));
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

// The class with Q_OBJECT is declared in this .cpp, so the code moc generates for it has to be
// included here, after the class.
QTEST_MAIN(tst_TextFits)
#include "tst_text_fits.moc"
