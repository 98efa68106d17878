// Every language's texts of the status line and of the dialog headers in the
// app's own font and the boxes the app draws them in: a text wider than its
// box is elided on the status line and cut at the screen's edge in a header.
// The dialogs are the real ones, built on a real stage.

#include "Items/Alerts/Alert_Delete.h"
#include "Items/Alerts/Alert_Name.h"
#include "Items/Alerts/Alert_Rate.h"
#include "Items/Alerts/Alert_Search.h"
#include "Items/Alerts/Alert_Transfer.h"
#include "Items/Alerts/Alert_Yes.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Overlays/Status_Screen.h"
#include "Sprache/Lang.h"
#include "VO/PositionVO.h"
#include "VO/StoreLimits.h"
#include "display/Stage.h"
#include "eigeneKlasse/AppVars.h"
#include "myFields/MyTextfield.h"
#include "support/ManualClock.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFontDatabase>
#include <QTest>

namespace {

QString failure(const QString &where, const QString &text, double width, double box)
{
    return QStringLiteral("%1: %2 (%3) is %4 wide, its box %5")
        .arg(AppVars::current_Language, where, text)
        .arg(width, 0, 'f', 1)
        .arg(box, 0, 'f', 1);
}

} // namespace

class tst_TextFits : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void statusLine_data() { languages(); }
    void statusLine();
    void dialogHeaders_data() { languages(); }
    void dialogHeaders();

private:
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
    for (int i = 0; i < names.size(); ++i)
        QTest::newRow(qPrintable(names.at(i))) << i;
}

void tst_TextFits::statusLine()
{
    QFETCH(int, row);
    TestEnv env;
    AppVars::start();
    Lang::select_lang(row);

    const QString count =
        Lang::saved_pinvale + QStringLiteral(" - ") + QString::number(StoreLimits::maxPositions);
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
    };
    Status_Screen line;
    const QFontMetricsF metrics(Status_Screen::font());
    for (const auto &[key, text] : texts) {
        line.set_Status(text);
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
    const auto check = [&](const char *key, DisplayObject *dialog, auto field) {
        ms->addChild(dialog);
        const MyTextfield *text = field();
        QVERIFY2(text, key);
        clock.advance(600, 150);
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
    check("delete_it", photoDelete, [=] { return photoDelete->textField(); });
}

QTEST_MAIN(tst_TextFits)
#include "tst_text_fits.moc"
