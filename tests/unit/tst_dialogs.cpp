// The message and yes/no dialogs on the real screen manager: slide-in and
// slide-out on the clock, upper-cased texts, one answer per dialog, the back
// key, the background fallback, and presses that must not reach the screen
// below.

#include "Items/Alerts/Alert_Delete.h"
#include "Items/Alerts/Alert_Input.h"
#include "Items/Alerts/Alert_Name.h"
#include "Items/Alerts/Alert_OK.h"
#include "Items/Alerts/Alert_Policy.h"
#include "Items/Alerts/Alert_Rate.h"
#include "Items/Alerts/Alert_Search.h"
#include "Items/Alerts/Alert_Share.h"
#include "Items/Alerts/Alert_Transfer.h"
#include "Items/Alerts/Alert_Yes.h"
#include "MyGraphics/MyDarken.h"
#include "MyGraphics/MyLargeButton.h"
#include "MyGraphics/MyMediumButton.h"
#include "MyGraphics/Navibutton_Neu.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Overlays/Darken_Screen.h"
#include "Screens/Overlays/Status_Screen.h"
#include "Screens/Overlays/Werbung_O_Screen.h"
#include "Sprache/Lang.h"
#include "display/Picture.h"
#include "display/Stage.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/PictureLoader.h"
#include "myFields/MyTextfield.h"
#include "myItems/Micropic.h"
#include "myItems/My_balloon.h"
#include "support/ManualClock.h"
#include "support/TestEnv.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

// A stage whose root is the screen manager, with a plain "screen" below the
// dialogs: a full-screen layer that takes presses and one button on it.
struct World {
    Stage stage;
    MainScreen_handler *ms = new MainScreen_handler;
    DisplayObject *screen = new DisplayObject;
    MyMediumButton *screenButton = new MyMediumButton;

    World()
    {
        stage.setRoot(ms);
        stage.resize(480, 800);
        stage.show();
        // With a hit area over the whole window the layer takes each press that a dialog lets
        // through.
        screen->setHitArea(QRectF(0, 0, 480, 800));
        screenButton->setPos(120, 400);
        screen->addChild(screenButton);
        // The layer is added first. Dialogs are added later and so lie above it.
        ms->addChild(screen);
    }
    // Positions in these tests are scene coordinates; this turns them into the viewport pixels
    // that mouse events need.
    QPoint at(QPointF p) const { return stage.toViewport(p); }
    void click(QPointF p) { QTest::mouseClick(stage.viewport(), Qt::LeftButton, {}, at(p)); }
    /** A real double click: press, release, the double-click press, release. */
    void doubleClick(QPointF p)
    {
        QTest::mouseClick(stage.viewport(), Qt::LeftButton, {}, at(p));
        QTest::mouseDClick(stage.viewport(), Qt::LeftButton, {}, at(p));
        QTest::mouseRelease(stage.viewport(), Qt::LeftButton, {}, at(p));
    }
    // The hit area is mapped through position and scale at the moment of the call. While a dialog
    // slides its buttons move, so the centre has to be asked for anew before each press.
    static QPointF centre(const DisplayObject *o) { return o->mapToScene(o->hitArea().center()); }
    /** Shows AppVars::backgroundurl behind the screens, as at start and after each change. */
    bool loadBackground()
    {
        // The picture is decoded off the UI thread, so the wait keeps the event loop going until
        // nothing is pending. The result is false if that does not happen in time.
        ms->pictureLoader->loadIMG();
        return QTest::qWaitFor([this] { return !ms->pictureLoader->picture()->isPending(); });
    }
    /** Shows a message dialog in place; it stays on the stage until closeDialogs(). */
    Alert_OK *openDialog(ManualClock &clock, const QString &over = {})
    {
        auto *a = new Alert_OK;
        // The dialog has taken the current background in its constructor, so another one must be
        // set after that and before the dialog comes onto the stage.
        if (!over.isEmpty()) a->background_url = over;
        a->message = QStringLiteral("Please check your internet connection");
        ms->addChild(a);
        // The slide takes 500 ms, so after 600 the dialog is at rest at y = 0.
        clock.advance(600);
        return a;
    }
    void closeDialogs()
    {
        ms->entferneWindows();
        // Deferred deletes normally wait for the event loop. Carrying them out here makes sure
        // that no closed dialog is left for the next step; pointers from openDialog() must not be
        // used afterwards.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QImage shot() { return stage.grab().toImage(); }
};

/** A 480 × 800 JPEG of one colour. */
QByteArray jpegOf(QColor colour)
{
    // JPEG is lossy, so the decoded colour can be a few steps off and must be compared with a
    // tolerance.
    QImage img(480, 800, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPEG", 90);
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // The file is truncated and written in place, so it stays the same file under the same name,
    // unlike a replacement by rename. A short write counts as a failure.
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

/**
 * The window with the dialog's picture and darkening only: its texts, button
 * and balloon are hidden (their anti-aliased edges may differ by a few steps
 * from one dialog to the next, whatever stands behind them).
 */
QImage backgroundShot(World &w, Alert_OK *a)
{
    // The casts give the list one element type. The parts stay hidden afterwards, so the dialog is
    // of use only for its background from here on.
    for (QGraphicsItem *i :
         {static_cast<QGraphicsItem *>(a->headerField()),
          static_cast<QGraphicsItem *>(a->messageField()), static_cast<QGraphicsItem *>(a->ok_btn),
          static_cast<QGraphicsItem *>(a->balloon())})
        i->setVisible(false);
    return w.shot();
}

/** The colour in the dialog's band, top left, where neither text nor button is. */
QRgb bandColour(World &w, const QImage &shot)
{
    // The band begins at y = 120 and the header at 150, so a point at 130 lies between the two.
    return shot.pixel(w.at(QPointF(20, 130)));
}

QString longText()
{
    // Sixty words with their spaces make 539 characters, far more than the message box can show at
    // its font size.
    QStringList words;
    for (int i = 0; i < 60; ++i)
        words << QStringLiteral("position");
    return words.join(QLatin1Char(' '));
}

// Makes a dialog that never comes onto the stage and names one of the buttons
// it made in its constructor.
using DialogMaker = std::function<std::pair<DisplayObject *, QGraphicsObject *>()>;

} // namespace

// A data column is stored as a QVariant, which needs the type declared. The macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(DialogMaker)

class tst_Dialogs : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and each data row, so the button texts are the same whatever
    // ran before.
    void init();
    void frameLayout();
    void slideInTakesHalfASecond_data();
    void slideInTakesHalfASecond();
    void textsAreUpperCased_data();
    void textsAreUpperCased();
    void longMessageIsCut();
    void okAnswersOnceAndCloses();
    void inputDialogsShowTheMicrophoneAtTheirTime_data();
    void inputDialogsShowTheMicrophoneAtTheirTime();
    void yesNoAnswerOnce_data();
    void yesNoAnswerOnce();
    void backGivesNoAnswerAndClearsFlags();
    void twoDialogsGoTogether();
    void flagFallsWithADialogClosedByAnother();
    void unshownDialogTakesItsButtonsAlong_data();
    void unshownDialogTakesItsButtonsAlong();
    void backgroundFallback_data();
    void backgroundFallback();
    void sharesTheBackgroundBehindTheScreens_data();
    void sharesTheBackgroundBehindTheScreens();
    void showsTheBackgroundAsItIsNow_data();
    void showsTheBackgroundAsItIsNow();
    void pressesDoNotReachTheScreenBelow();
    void removedDialogStopsListening();
    void screenshot();
};

void tst_Dialogs::init()
{
    Lang::textsForTests().yes = QStringLiteral("Yes");
    Lang::textsForTests().no = QStringLiteral("No");
}

void tst_Dialogs::frameLayout()
{
    TestEnv env;
    ManualClock clock;
    World w;
    auto *a = new Alert_Yes;
    a->message = QStringLiteral("Delete item?");
    w.ms->addChild(a);
    clock.advance(600);
    QCOMPARE(a->y(), 0.0);
    // The band reaches from 120 to 730 and clips its children. The balloon covers 60 to 160 and
    // would lose its upper part inside it, which is why it hangs on the dialog itself.
    QCOMPARE(a->window()->hitArea(), QRectF(0, 120, 480, 610));
    QVERIFY(a->window()->flags() & QGraphicsItem::ItemClipsChildrenToShape);
    // The picture keeps the full window size although only the band of it is visible; squeezed
    // into the band it would not match the background behind the screens.
    QCOMPARE(a->backgroundPicture()->pictureRect(), QRectF(0, 0, 480, 800));
    QCOMPARE(a->darkening()->alpha(), AppVars::darken);
    QCOMPARE(a->headerField()->pos(), QPointF(0, 150));
    QCOMPARE(a->headerField()->box(), QRectF(0, 0, 480, 80));
    QCOMPARE(a->headerField()->fontsize(), 40);
    QCOMPARE(a->headerField()->fontcolor(), QColor(AppVars::red));
    QCOMPARE(a->messageField()->pos(), QPointF(10, 240));
    QCOMPARE(a->messageField()->box(), QRectF(0, 0, 460, 330));
    QVERIFY(a->messageField()->wordWrap());
    QCOMPARE(a->balloon()->parentItem(), a); // outside the clipped band
    QCOMPARE(a->balloon()->mapRectToScene(a->balloon()->hitArea()), QRectF(370, 60, 100, 100));
    // Both buttons are shown at half size next to each other, while the single button of the
    // message dialog further down keeps its full size.
    QCOMPARE(a->yes_btn->pos(), QPointF(120, 670));
    QCOMPARE(a->yes_btn->scale(), 0.5);
    QCOMPARE(a->no_btn->pos(), QPointF(350, 670));
    QCOMPARE(a->no_btn->scale(), 0.5);
    QCOMPARE(a->yes_btn->text(), QStringLiteral("Yes"));

    // The expected button pulses towards 0xFFFF00 by 0.5 and back, 1.6 s a
    // round, endlessly; the other does not pulse.
    Picture *fx = a->yes_btn->bg;
    QCOMPARE(fx->tintColor(), QColor(0xFFFF00));
    // A hundred steps of 16 ms are exactly one round of 1600 ms, so each pass must see both the
    // low and the high end. Three passes show that the pulse does not stop after the first.
    for (int round = 0; round < 3; ++round) {
        double lo = 1, hi = 0;
        for (int t = 0; t < 1600; t += 16) {
            clock.advance(16);
            lo = std::min(lo, fx->tintStrength());
            hi = std::max(hi, fx->tintStrength());
        }
        QVERIFY2(lo < 0.01 && hi > 0.49 && hi <= 0.5,
                 qPrintable(QStringLiteral("%1 %2").arg(lo).arg(hi)));
    }
    QCOMPARE(a->no_btn->bg->tintStrength(), 0.0);
    QVERIFY(!a->no_btn->bg->tintColor().isValid());

    // The message dialog is laid over the question that is still open. It has the larger header,
    // 60 against 40, and its button sits in the middle at x = 240.
    auto *ok = new Alert_OK;
    ok->message = QStringLiteral("m");
    w.ms->addChild(ok);
    clock.advance(600);
    QCOMPARE(ok->ok_btn->pos(), QPointF(240, 650));
    QCOMPARE(ok->ok_btn->scale(), 1.0);
    QCOMPARE(ok->ok_btn->text(), Lang::ok);
    QCOMPARE(ok->headerField()->fontsize(), 60);
    QCOMPARE(ok->messageField()->fontsize(), 40);
}

void tst_Dialogs::slideInTakesHalfASecond_data()
{
    QTest::addColumn<bool>("yesNo");
    QTest::newRow("Alert_OK") << false;
    QTest::newRow("Alert_Yes") << true;
}

void tst_Dialogs::slideInTakesHalfASecond()
{
    QFETCH(bool, yesNo);
    TestEnv env;
    ManualClock clock;
    World w;
    // The two branches have different types, so one is cast to the common base and the other
    // follows.
    AlertFrame *a = yesNo ? static_cast<AlertFrame *>(new Alert_Yes) : new Alert_OK;
    // Coming onto the stage starts the slide, so the spy is attached before that.
    QSignalSpy done(a, &AlertFrame::on_Alertanimation_Complete);
    w.ms->addChild(a);
    // The clock has not moved yet: the dialog starts just below the visible area, whose height is
    // 800.
    QCOMPARE(a->y(), 800.0);
    clock.advance(250);
    QVERIFY(a->y() > 0 && a->y() < 400); // ease-out: more than half the way
    // 250 + 230 is 480 ms, still short of the 500. The next 40 bring it to 520, and the signal
    // must have come exactly once.
    clock.advance(230);
    QCOMPARE(done.count(), 0);
    clock.advance(40);
    QCOMPARE(done.count(), 1);
    QCOMPARE(a->y(), 0.0);
}

void tst_Dialogs::textsAreUpperCased_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shownHeader");
    QTest::addColumn<QString>("shownMessage");
    QTest::newRow("question") << "erase Background?"
                              << "Delete item?"
                              << "ERASE BACKGROUND?"
                              << "DELETE ITEM?";
    // The upper-case form of ß is SS, so the shown text can be longer than the original; é and the
    // line break have to survive.
    QTest::newRow("address") << "What Place?"
                             << "Hauptstraße 5, 10115 Berlin, Deutschland\ncafé"
                             << "WHAT PLACE?"
                             << "HAUPTSTRASSE 5, 10115 BERLIN, DEUTSCHLAND\nCAFÉ";
    // A null header means that the test sets none, and the dialog's own default shows as INFO. An
    // empty text would be a different case.
    QTest::newRow("no header set") << QString() << "ok"
                                   << "INFO"
                                   << "OK";
}

void tst_Dialogs::textsAreUpperCased()
{
    QFETCH(QString, header);
    QFETCH(QString, message);
    QFETCH(QString, shownHeader);
    QFETCH(QString, shownMessage);
    TestEnv env;
    ManualClock clock;
    World w;
    auto *a = new Alert_Yes;
    if (!header.isNull()) a->header = header;
    a->message = message;
    w.ms->addChild(a);
    // The texts are in place as soon as the dialog is on the stage, without any step of the clock.
    QCOMPARE(a->headerField()->text(), shownHeader);
    QCOMPARE(a->messageField()->text(), shownMessage);
    QCOMPARE(a->message, message); // the owner's text stays as it was
}

void tst_Dialogs::longMessageIsCut()
{
    TestEnv env;
    ManualClock clock;
    World w;
    auto *a = new Alert_OK;
    a->message = longText();
    w.ms->addChild(a);
    MyTextfield *m = a->messageField();
    // The text is cut by whole lines: the field knows more lines than it shows, and what it draws
    // stays within the 330 of its box.
    QVERIFY(m->lineCount() > m->visibleLineCount());
    QVERIFY(m->boundingRect().bottom() <= 330);
}

void tst_Dialogs::okAnswersOnceAndCloses()
{
    TestEnv env;
    ManualClock clock;
    World w;
    // The dialog is deleted once it has closed, so it is held by a guarded pointer that turns null
    // instead of dangling.
    QPointer<Alert_OK> a = new Alert_OK;
    a->message = QStringLiteral("saved");
    QSignalSpy answers(a.data(), &Alert_OK::on_OK_Click);
    QSignalSpy removed(a.data(), &AlertFrame::on_Removed_Complete);
    QSignalSpy gone(w.ms, &MainScreen_handler::on_windows_entfernt);
    // The owner hears the answer while the dialog is still shown.
    bool shownAtAnswer = false;
    // y is still 0 only before the slide-out has begun, so this proves that the answer comes first
    // and the closing after it.
    connect(a.data(), &Alert_OK::on_OK_Click, this,
            [&] { shownAtAnswer = a && a->isOnStage() && a->y() == 0; });
    w.ms->addChild(a);
    clock.advance(600);

    const QPointF ok = World::centre(a->ok_btn);
    // Three presses arrive before the clock moves. The first one answers and the others must find
    // the dialog already answered.
    w.doubleClick(ok);
    w.click(ok);
    QCOMPARE(answers.count(), 1);
    QVERIFY(shownAtAnswer);
    clock.advance(250);
    // At half the time an ease-out is past the middle, so y is above 400. The yes/no dialog goes
    // down at an even pace and would be at about 400 here.
    QVERIFY(a->y() > 400); // default ease-out going down
    w.click(World::centre(a->ok_btn));
    QCOMPARE(answers.count(), 1);
    // 250 + 300 is 550 ms, past the end of the slide, so both the screen manager and the dialog
    // must have reported the removal once.
    clock.advance(300);
    QCOMPARE(gone.count(), 1);
    QCOMPARE(removed.count(), 1);
    // Off the stage or already deleted are both fine at this point; the deferred delete below
    // settles it, and then the pointer must be null.
    QVERIFY(!a || !a->isOnStage());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!a);
}

// The search dialog shows the microphone only while it is open, the rename
// dialog only once it has been answered; neither where there is no speech input.
void tst_Dialogs::inputDialogsShowTheMicrophoneAtTheirTime_data()
{
    QTest::addColumn<bool>("search");
    QTest::addColumn<bool>("speech");
    QTest::addColumn<bool>("whileOpen");
    QTest::addColumn<bool>("answered");
    QTest::newRow("place search") << true << true << true << false;
    QTest::newRow("place search, no speech") << true << false << false << false;
    QTest::newRow("rename") << false << true << false << true;
    QTest::newRow("rename, no speech") << false << false << false << false;
}

// The speech setting is made before the dialog, and the microphone is checked twice: with the
// dialog at rest and directly after the answer.
void tst_Dialogs::inputDialogsShowTheMicrophoneAtTheirTime()
{
    QFETCH(bool, search);
    QFETCH(bool, speech);
    QFETCH(bool, whileOpen);
    QFETCH(bool, answered);
    TestEnv env;
    ManualClock clock;
    World w;
    AppVars::stateForTests().spu_geht = speech;
    // The microphone starts in the opposite state to the expected one, so the check below cannot
    // pass by chance when the dialog leaves it alone.
    w.ms->micro->setVisible(!whileOpen);
    Alert_Input *d = search ? static_cast<Alert_Input *>(new Alert_Search) : new Alert_Name;
    QSignalSpy answers(d, &Alert_Input::on_OK_Click);
    w.ms->addChild(d);
    clock.advance(600);
    QCOMPARE(w.ms->micro->isVisible(), whileOpen);
    QCOMPARE(d->headerField()->text(), search ? QStringLiteral("SEARCH") : QStringLiteral("NAME"));
    QTest::keyClicks(d->mt, QStringLiteral("Cork"));
    w.click(World::centre(d->ok_btn));
    QCOMPARE(answers.count(), 1);
    // The typed text travels as the argument of the signal, in the case in which it was typed.
    QCOMPARE(answers.first().first().toString(), QStringLiteral("Cork"));
    // This is checked before the clock moves on, so the microphone changes with the answer and not
    // with the removal of the dialog.
    QCOMPARE(w.ms->micro->isVisible(), answered);
    clock.advance(600);
}

void tst_Dialogs::yesNoAnswerOnce_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("yes, yes") << "yes"
                              << "yes";
    QTest::newRow("yes, no") << "yes"
                             << "no";
    QTest::newRow("no, yes") << "no"
                             << "yes";
    QTest::newRow("no, double no") << "no"
                                   << "no2";
    QTest::newRow("double yes") << "yes2"
                                << "";
}

void tst_Dialogs::yesNoAnswerOnce()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    TestEnv env;
    ManualClock clock;
    World w;
    auto *a = new Alert_Yes;
    a->message = QStringLiteral("Delete item?");
    a->setOpenFlag(AppVars::Dialog::Delete);
    // The flag stands from the call of setOpenFlag on, even before the dialog is on the stage.
    QVERIFY(AppVars::alertDelete_isshown);
    QSignalSpy yes(a, &Alert_Yes::on_YES_Click);
    QSignalSpy no(a, &Alert_Yes::on_NO_Click);
    QSignalSpy removed(a, &AlertFrame::on_Removed_Complete);
    w.ms->addChild(a);
    clock.advance(600);
    // A name ending in 2 means a double click, and an empty one means no press. The position is
    // worked out at each press, as the dialog is moving after the first.
    auto press = [&](const QString &which) {
        if (which.isEmpty()) return;
        const QPointF p =
            World::centre(which.startsWith(QLatin1String("yes")) ? a->yes_btn : a->no_btn);
        if (which.endsWith(QLatin1Char('2')))
            w.doubleClick(p);
        else
            w.click(p);
    };
    press(first);
    // The second press comes twice, directly after the answer and again 100 ms into the slide.
    // Neither may add an answer or turn a yes into a no.
    press(second);
    clock.advance(100);
    press(second);
    QCOMPARE(yes.count() + no.count(), 1);
    QCOMPARE(yes.count(), first.startsWith(QLatin1String("yes")) ? 1 : 0);
    // The flag falls with the answer, while the dialog is still sliding, not when it is removed.
    QVERIFY(!AppVars::alertDelete_isshown);
    // Linear slide-down: 100 ms of 500 are a fifth of the way.
    QVERIFY(std::abs(a->y() - 160) < 20);
    // 100 + 450 is 550 ms, so the slide of 500 is over.
    clock.advance(450);
    QCOMPARE(removed.count(), 1);
}

// Closing by the back key takes the same way out as an answer: the flag falls at once, the dialog
// slides down and is removed once, but neither yes nor no is sent.
void tst_Dialogs::backGivesNoAnswerAndClearsFlags()
{
    TestEnv env;
    ManualClock clock;
    World w;
    auto *a = new Alert_Yes;
    a->message = QStringLiteral("Export vCard?");
    a->setOpenFlag(AppVars::Dialog::Vcard);
    QSignalSpy yes(a, &Alert_Yes::on_YES_Click);
    QSignalSpy no(a, &Alert_Yes::on_NO_Click);
    QSignalSpy removed(a, &AlertFrame::on_Removed_Complete);
    QSignalSpy gone(w.ms, &MainScreen_handler::on_windows_entfernt);
    w.ms->addChild(a);
    clock.advance(600);

    QVERIFY(AppVars::alertVcard_isshown);
    a->on_Back_click();
    QVERIFY(!AppVars::alertVcard_isshown);
    // Half of the 500 ms at an even pace is half of 800, so y must be near 400. The tolerance of
    // 20 covers the step of the animation clock.
    clock.advance(250);
    QVERIFY(std::abs(a->y() - 400) < 20); // linear
    w.click(World::centre(a->no_btn));    // too late to answer
    a->on_Back_click();                   // a second back press changes nothing
    // The late press and the second back press neither restart nor double the slide: 550 ms after
    // the first one the dialog is gone, reported once.
    clock.advance(300);
    QCOMPARE(yes.count(), 0);
    QCOMPARE(no.count(), 0);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(gone.count(), 1);
}

// Closing one dialog takes down all that are open. The owner of the lower one gets the removal
// signal but no answer, so it cannot rely on a yes or no coming.
void tst_Dialogs::twoDialogsGoTogether()
{
    TestEnv env;
    ManualClock clock;
    World w;
    auto *below = new Alert_Yes;
    below->message = QStringLiteral("below");
    QPointer<Alert_Yes> guardBelow(below);
    auto *top = new Alert_Yes;
    top->message = QStringLiteral("top");
    QSignalSpy belowYes(below, &Alert_Yes::on_YES_Click);
    QSignalSpy belowNo(below, &Alert_Yes::on_NO_Click);
    QSignalSpy belowRemoved(below, &AlertFrame::on_Removed_Complete);
    QSignalSpy topYes(top, &Alert_Yes::on_YES_Click);
    QSignalSpy gone(w.ms, &MainScreen_handler::on_windows_entfernt);
    w.ms->addChild(below);
    // Both dialogs fill the same place, and the one added later lies on top and takes the presses.
    w.ms->addChild(top);
    clock.advance(600);
    w.click(World::centre(top->yes_btn)); // the top one takes the press
    QCOMPARE(topYes.count(), 1);
    QCOMPARE(belowYes.count(), 0);
    clock.advance(600);
    // Two dialogs were removed, yet the screen manager reports it once for both.
    QCOMPARE(gone.count(), 1);
    QCOMPARE(belowRemoved.count(), 1);
    QCOMPARE(belowYes.count() + belowNo.count(), 0);
    QVERIFY(guardBelow.isNull() || !guardBelow->isOnStage()); // removed, and discarded by now
}

void tst_Dialogs::unshownDialogTakesItsButtonsAlong_data()
{
    QTest::addColumn<DialogMaker>("make");
    // Each row makes its dialog inside the function, so nothing is created before the row runs.
    // The pair is spelled out with the base types, because the dialogs and buttons differ from row
    // to row.
    QTest::newRow("message") << DialogMaker([] {
        auto *d = new Alert_OK;
        return std::pair<DisplayObject *, QGraphicsObject *>(d, d->ok_btn);
    });
    QTest::newRow("yes/no") << DialogMaker([] {
        auto *d = new Alert_Yes;
        return std::pair<DisplayObject *, QGraphicsObject *>(d, d->no_btn);
    });
    QTest::newRow("privacy notice") << DialogMaker([] {
        auto *d = new Alert_Policy;
        return std::pair<DisplayObject *, QGraphicsObject *>(d, d->info_btn);
    });
    QTest::newRow("share") << DialogMaker([] {
        auto *d = new Alert_Share;
        return std::pair<DisplayObject *, QGraphicsObject *>(d, d->abort_btn);
    });
    QTest::newRow("exchange") << DialogMaker([] {
        auto *d = new Alert_Transfer;
        return std::pair<DisplayObject *, QGraphicsObject *>(d, d->csv_btn);
    });
    QTest::newRow("name") << DialogMaker([] {
        auto *d = new Alert_Name;
        return std::pair<DisplayObject *, QGraphicsObject *>(d, d->ok_btn);
    });
    QTest::newRow("rating prompt") << DialogMaker([] {
        auto *d = new Alert_Rate;
        return std::pair<DisplayObject *, QGraphicsObject *>(d, d->later_btn);
    });
    QTest::newRow("place search") << DialogMaker([] {
        auto *d = new Alert_Search;
        return std::pair<DisplayObject *, QGraphicsObject *>(d, d->ok_btn);
    });
    QTest::newRow("photo delete question") << DialogMaker([] {
        auto *d = new Alert_Delete;
        return std::pair<DisplayObject *, QGraphicsObject *>(d, d->yes_btn);
    });
}

// Each dialog is deleted without having been added to a stage. Its buttons have to go with it all
// the same, or they would stay behind with no owner.
void tst_Dialogs::unshownDialogTakesItsButtonsAlong()
{
    QFETCH(DialogMaker, make);
    TestEnv env;
    const auto [dialog, button] = make();
    QPointer<QGraphicsObject> guard(button);
    // Without this check a button that was null from the start would pass the last one as well.
    QVERIFY(guard);
    delete dialog;
    QVERIFY(guard.isNull());
}

void tst_Dialogs::flagFallsWithADialogClosedByAnother()
{
    // The back key reads the flag: it must not say "open" once the question
    // went away unanswered with another dialog.
    TestEnv env;
    ManualClock clock;
    World w;
    auto *question = new Alert_Yes;
    question->setOpenFlag(AppVars::Dialog::Delete);
    QPointer<Alert_Yes> guard(question);
    auto *message = new Alert_OK;
    w.ms->addChild(question);
    // The message is added last and covers the question, so the press on its button answers the
    // message alone while both are closed.
    w.ms->addChild(message);
    clock.advance(600);
    QVERIFY(AppVars::alertDelete_isshown);
    w.click(World::centre(message->ok_btn));
    clock.advance(600);
    QVERIFY(guard.isNull() || !guard->isOnStage());
    // The question was not answered, so its flag can only have been cleared by the closing itself.
    QVERIFY(!AppVars::alertDelete_isshown);
}

void tst_Dialogs::backgroundFallback_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("shown");
    // The words in capitals are placeholders. The test replaces them with a path in its own data
    // folder, which is known only at run time.
    QTest::newRow("own picture deleted") << "OWN-GONE"
                                         << "assets/bg/0.jpg";
    QTest::newRow("not a picture") << "OWN-TEXT"
                                   << "assets/bg/0.jpg";
    QTest::newRow("built-in picture") << "assets/bg/3.jpg"
                                      << "assets/bg/3.jpg";
    QTest::newRow("own picture") << "OWN"
                                 << "OWN";
}

void tst_Dialogs::backgroundFallback()
{
    QFETCH(QString, current);
    QFETCH(QString, shown);
    TestEnv env;
    ManualClock clock;
    const QString own = env.appData() + QStringLiteral("/bg_own.jpg");
    // The three cases differ in what stands at the path: a real picture, nothing at all, or text
    // under a .jpg name. The last one exists and can be opened, so the failure shows only when it
    // is decoded.
    if (current == QLatin1String("OWN")) {
        QImage img(480, 800, QImage::Format_RGB32);
        img.fill(QColor(20, 120, 60));
        QVERIFY(img.save(own, "JPEG", 80));
        current = shown = own;
    } else if (current == QLatin1String("OWN-GONE")) {
        current = own;
    } else if (current == QLatin1String("OWN-TEXT")) {
        QFile f(own);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("GIF89a but not really");
        current = own;
    }
    AppVars::stateForTests().backgroundurl = current;
    World w;
    auto *a = new Alert_Yes;
    QCOMPARE(a->background_url, current); // taken when the dialog is made
    // The setting is changed after the dialog was made and before it is shown. If the dialog read
    // it again, it would show picture 1 instead of the expected one.
    AppVars::stateForTests().backgroundurl = QStringLiteral("assets/bg/1.jpg");
    a->message = QStringLiteral("erase Background?");
    QSignalSpy yes(a, &Alert_Yes::on_YES_Click);
    w.ms->addChild(a);
    // A file is decoded off the UI thread; the dialog shows it when ready.
    QTRY_COMPARE(a->backgroundPicture()->shownSource(), shown);
    // A fallback picture fills the same area as the chosen one.
    QCOMPARE(a->backgroundPicture()->pictureRect(), QRectF(0, 0, 480, 800));
    clock.advance(600);
    w.click(World::centre(a->yes_btn)); // the dialog works normally
    QCOMPARE(yes.count(), 1);
}

// A dialog over the current background shows the very picture behind the
// screens, without reading the file again, and looks exactly as a dialog
// that decodes the same picture for itself.
void tst_Dialogs::sharesTheBackgroundBehindTheScreens_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("shown");
    QTest::newRow("built-in picture") << "assets/bg/2.jpg"
                                      << "assets/bg/2.jpg";
    QTest::newRow("own picture") << "OWN"
                                 << "OWN";
    QTest::newRow("own picture gone") << "OWN-GONE"
                                      << "assets/bg/0.jpg";
}

void tst_Dialogs::sharesTheBackgroundBehindTheScreens()
{
    QFETCH(QString, current);
    QFETCH(QString, shown);
    TestEnv env;
    ManualClock clock;
    const QString own = env.appData() + QStringLiteral("/IMG_own.jpg");
    const QString copy = env.appData() + QStringLiteral("/IMG_copy.jpg");
    QImage art(480, 800, QImage::Format_RGB32);
    // Colours change along both axes and from pixel to pixel, so a shift or another scale would
    // show in the comparison. At x = 240 the red part is 240 * 255 / 480 = 127.
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x)
            art.setPixel(x, y, qRgb(x * 255 / 480, y * 255 / 800, (x ^ y) & 0xFF));
    if (current == QLatin1String("OWN")) {
        QVERIFY(art.save(own, "JPEG", 70));
        current = shown = own;
    } else if (current == QLatin1String("OWN-GONE")) {
        current = own;
    }
    // The same picture under another name: a dialog over it decodes it itself.
    {
        // The copy is made from the picture expected to be shown, which in the row with the
        // missing file is the fallback. Equal bytes decode to equal pixels, so the two shots can
        // be compared exactly.
        QFile in(Picture::assetPath(shown));
        QVERIFY(in.open(QIODevice::ReadOnly));
        QVERIFY(writeFile(copy, in.readAll()));
    }
    AppVars::stateForTests().backgroundurl = current;
    World w;
    // The layer with the button is hidden, so that nothing but the background stands behind the
    // dialogs.
    w.screen->setVisible(false);
    // The background must be ready before the first dialog opens, or there would be no decoded
    // picture to share.
    QVERIFY(w.loadBackground());

    Alert_OK *shared = w.openDialog(clock);
    Picture *pic = shared->backgroundPicture();
    QVERIFY(!pic->isPending()); // nothing was left to decode
    QCOMPARE(pic->shownSource(), shown);
    QCOMPARE(pic->pictureRect(), QRectF(0, 0, 480, 800));
    const QImage withShared = backgroundShot(w, shared);
    // The first dialog has to be gone before the second opens, otherwise it would stand underneath
    // in the second shot.
    w.closeDialogs();

    // The other file name keeps this dialog from sharing, so it has something to wait for.
    Alert_OK *decoding = w.openDialog(clock, copy);
    QTRY_VERIFY(!decoding->backgroundPicture()->isPending());
    QCOMPARE(decoding->backgroundPicture()->shownSource(), copy);
    const QImage withOwn = backgroundShot(w, decoding);
    const QString dir = QStringLiteral(PINVALE_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), '-');
    // Both shots are saved before they are compared, so a failing run leaves them to look at. In
    // the row's tag spaces become hyphens, as in own-picture-gone.
    withShared.save(dir + QStringLiteral("/dialog_bg_shared_") + tag + QStringLiteral(".png"));
    withOwn.save(dir + QStringLiteral("/dialog_bg_decoded_") + tag + QStringLiteral(".png"));
    QCOMPARE(withShared, withOwn);
}

// A dialog never shows a background that is no longer the one: after the
// background changed, or its file changed on disk under the same name, it
// shows the picture as it is now.
void tst_Dialogs::showsTheBackgroundAsItIsNow_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("another background chosen") << "select";
    QTest::newRow("file replaced by a rename") << "rename";
    QTest::newRow("file written anew in place") << "rewrite";
    QTest::newRow("file removed") << "remove";
    QTest::newRow("file there again") << "create";
}

void tst_Dialogs::showsTheBackgroundAsItIsNow()
{
    QFETCH(QString, change);
    TestEnv env;
    ManualClock clock;
    const QString first = env.appData() + QStringLiteral("/IMG_first.jpg");
    const QString second = env.appData() + QStringLiteral("/IMG_second.jpg");
    const QByteArray red = jpegOf(QColor(220, 30, 30));
    const QByteArray green = jpegOf(QColor(30, 200, 40));
    QVERIFY(writeFile(second, green));
    // In the "create" row the file is still missing when the background is loaded, so the fallback
    // stands behind the screens until the file turns up.
    if (change != QLatin1String("create")) QVERIFY(writeFile(first, red));
    AppVars::stateForTests().backgroundurl = first;
    // Without darkening the band shows the colour of the picture itself, which the limits below
    // are measured against.
    AppVars::stateForTests().darken = 0;
    World w;
    w.screen->setVisible(false);
    QVERIFY(w.loadBackground());
    if (change != QLatin1String("create")) {
        // Before the change the dialog shows the red picture behind the screens.
        w.openDialog(clock);
        // The red picture has a red part of 220 and the green one 30, so a limit of 180 tells them
        // apart in spite of the lossy format.
        QVERIFY(qRed(bandColour(w, w.shot())) > 180);
        w.closeDialogs();
    }

    QColor expected(30, 200, 40);
    QString shown = first;
    if (change == QLatin1String("select")) {
        AppVars::stateForTests().backgroundurl = second;
        // Only this row loads the background again. In the others the picture behind the screens
        // is still the old one, and the dialog has to notice by itself that the file has changed.
        QVERIFY(w.loadBackground());
        shown = second;
    } else if (change == QLatin1String("rename")) {
        // QSaveFile writes to a temporary file and renames it on commit, so the name stays while
        // the file behind it is another one.
        QSaveFile f(first);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(green);
        QVERIFY(f.commit());
    } else if (change == QLatin1String("rewrite") || change == QLatin1String("create")) {
        // The same file, other bytes of another length.
        QByteArray bytes = green;
        // Bytes after the end of the picture do not change what is decoded, but they change the
        // file's length, so the change shows even where the time stamps are equal.
        bytes.append(QByteArray(1000, '\0'));
        QVERIFY(writeFile(first, bytes));
    } else if (change == QLatin1String("remove")) {
        QVERIFY(QFile::remove(first));
        shown = AppVars::backgroundurl_alternativ;
    }
    Alert_OK *a = w.openDialog(clock);
    QTRY_VERIFY(!a->backgroundPicture()->isPending());
    QCOMPARE(a->backgroundPicture()->shownSource(), shown);
    // After the removal the fallback picture is shown, which is not of one known colour, so its
    // source alone is checked.
    if (change != QLatin1String("remove")) {
        const QRgb c = bandColour(w, w.shot());
        QVERIFY2(qAbs(qRed(c) - expected.red()) < 20 && qAbs(qGreen(c) - expected.green()) < 20,
                 qPrintable(QColor(c).name()));
    }
}

void tst_Dialogs::pressesDoNotReachTheScreenBelow()
{
    TestEnv env;
    ManualClock clock;
    World w;
    QSignalSpy screenClicks(w.screenButton, &DisplayObject::clicked);
    // The first press proves that this point really hits the button. Without it, an unchanged
    // count under the dialog would mean nothing.
    w.click(QPointF(240, 425));
    QCOMPARE(screenClicks.count(), 1);

    auto *a = new Alert_OK;
    a->message = QStringLiteral("over the button");
    w.ms->addChild(a);
    clock.advance(600);
    // The point lies in the dialog's band, between 120 and 730, but not on its button, so the
    // dialog has to take presses on its empty parts too.
    w.click(QPointF(240, 425));
    QCOMPARE(screenClicks.count(), 1);
    // The pointer over the dialog does not light up the button below either.
    QTest::mouseMove(w.stage.viewport(), w.at(QPointF(240, 425)));
    // This gives a hover effect time to run, so that a tint of 0 means that it has not started.
    clock.advance(350);
    QCOMPARE(w.screenButton->bg->tintStrength(), 0.0);

    w.click(World::centre(a->ok_btn));
    clock.advance(600);
    // With the dialog gone the same point reaches the button again, and the count rises to 2.
    w.click(QPointF(240, 425));
    QCOMPARE(screenClicks.count(), 2);
}

void tst_Dialogs::removedDialogStopsListening()
{
    TestEnv env;
    ManualClock clock;
    World w;
    auto *a = new Alert_OK;
    QSignalSpy answers(a, &Alert_OK::on_OK_Click);
    w.ms->addChild(a);
    clock.advance(600);
    w.ms->removeChild(a);
    // The signal is sent by hand, as a button off the stage cannot be pressed. The dialog still
    // exists, so silence means that it dropped the connection when it was removed.
    emit a->ok_btn->clicked();
    QCOMPARE(answers.count(), 0);
    // Nothing keeps running for a dialog off the stage.
    for (QAbstractAnimation *anim : a->ok_btn->bg->findChildren<QAbstractAnimation *>())
        QVERIFY(anim->state() != QAbstractAnimation::Running);
    // The dialog was taken off the stage by hand and not closed, so the test deletes it itself.
    delete a;
}

void tst_Dialogs::screenshot()
{
    TestEnv env;
    ManualClock clock;
    AppVars::stateForTests().backgroundurl = QStringLiteral("assets/bg/2.jpg");
    World w;
    w.screen->setVisible(false);
    // The app's own layers behind the dialog: background picture, darkening,
    // title bars and status line.
    auto *bg = new Picture;
    bg->setSize(480, 800, Picture::Scale::Stretch);
    bg->load(AppVars::backgroundurl);
    // The order of adding is the order of the layers: picture, darkening, bars, status line, and
    // the dialog on top of them.
    w.ms->addChild(bg);
    auto *dark = new Darken_Screen;
    dark->setAlpha(AppVars::darken);
    w.ms->addChild(dark);
    w.ms->addChild(new Werbung_O_Screen);
    auto *status = new Status_Screen;
    status->set_Status(QStringLiteral("saved positions - 3"));
    w.ms->addChild(status);

    auto *a = new Alert_Yes;
    a->header = QStringLiteral("Delete ?");
    a->message = QStringLiteral("Trinity College, College Green, Dublin 2, Ireland");
    w.ms->addChild(a);
    clock.advance(600 + 400); // slid in, the pulse half way up

    const QString dir = QStringLiteral(PINVALE_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    const QImage shot = w.stage.grab().toImage();
    QVERIFY(shot.save(dir + QStringLiteral("/dialog_yes.png")));

    // The header is drawn red on the darkened picture.
    int red = 0;
    // The area of 280 by 40 points lies inside the header's box, which reaches from 150 to 230.
    // Points that are clearly red add 1 each; blended edges of the letters fail the limits, so
    // about one point in a hundred is enough.
    for (int x = 100; x < 380; ++x)
        for (int y = 160; y < 200; ++y) {
            const QRgb c = shot.pixel(w.at(QPointF(x, y)));
            red += qRed(c) > 180 && qGreen(c) < 90 && qBlue(c) < 90;
        }
    QVERIFY(red > 100);

    // This one comes up over the question that is still open, and the second picture is taken with
    // both on the stage.
    auto *ok = new Alert_OK;
    ok->message = QStringLiteral("Choose from more than 250 pictures");
    w.ms->addChild(ok);
    clock.advance(600);
    QVERIFY(w.stage.grab().save(dir + QStringLiteral("/dialog_ok.png")));
}

QTEST_MAIN(tst_Dialogs)
#include "tst_dialogs.moc"
