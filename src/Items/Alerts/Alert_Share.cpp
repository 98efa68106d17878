/*
 * Offers four answers in rows with an abort button below them. Each button leads to choose(),
 * which accepts the first press, emits that row's signal, or none for abort, and closes through
 * tweenBack(). The photo icon of the position screen is hidden before the frame builds and shown
 * again by tweenBack(), so the two calls belong together.
 */
#include "Items/Alerts/Alert_Share.h"

#include "Items/Fotopic.h"
#include "Main.h"
#include "MyGraphics/MyLargeButton.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Position_Screen.h"
#include "Sprache/Lang.h"
#include "eigeneKlasse/AppVars.h"

#include <QLocale>

namespace {
void showHomePhotoIcon(bool shown)
{
    // Does nothing when there is no main screen handler, when another screen is current, or when
    // the screen has no photo icon.
    MainScreen_handler *ms = Main::ms();
    if (Position_Screen *home = ms ? ms->current<Position_Screen>() : nullptr)
        if (home->fotopic) home->fotopic->setVisible(shown);
}
} // namespace

Alert_Share::Alert_Share(QGraphicsItem *parent) : AlertFrame(60, parent)
{
    header = QStringLiteral("SHARE");
    position_btn = keepUntilPlaced(new MyLargeButton(Lang::my_postion, AppVars::green));
    way_btn = keepUntilPlaced(new MyLargeButton(Lang::on_the_way, AppVars::yellow));
    late_btn = keepUntilPlaced(new MyLargeButton(Lang::be_late, AppVars::yellow));
    help_btn = keepUntilPlaced(new MyLargeButton(Lang::need_help, AppVars::red));
    abort_btn = keepUntilPlaced(new MyLargeButton(Lang::abort, AppVars::white));
}

Alert_Share::~Alert_Share() = default;

QString Alert_Share::headerInCapitals() const
{
    // "SHARE" is English in every language; it takes the device's casing rules.
    return QLocale::system().toUpper(header);
}

void Alert_Share::onAddedToStage()
{
    showHomePhotoIcon(false);
    AlertFrame::onAddedToStage();
}

void Alert_Share::buildContent()
{
    // Pairs each button with the signal it emits. The order sets the rows at y 260, 360, 460 and
    // 560, which leaves 660 for abort, one step further down.
    const QList<std::pair<MyLargeButton *, void (Alert_Share::*)()>> rows = {
        {position_btn, &Alert_Share::on_Position_Click},
        {way_btn, &Alert_Share::on_Way_Click},
        {late_btn, &Alert_Share::on_Late_Click},
        {help_btn, &Alert_Share::on_Help_Click},
    };
    double y = 260;
    for (const auto &[button, event] : rows) {
        button->setPos(0, y);
        addToWindow(button);
        connect(button, &DisplayObject::clicked, this, [this, answer = event] { choose(answer); });
        y += 100;
    }
    abort_btn->setPos(0, 660);
    addToWindow(abort_btn);
    connect(abort_btn, &DisplayObject::clicked, this, [this] { choose(nullptr); });
}

void Alert_Share::choose(void (Alert_Share::*answer)())
{
    if (!takeAnswer()) return;
    // Abort passes a null pointer, so it closes the dialog without a signal.
    if (answer) emit(this->*answer)();
    tweenBack();
}

void Alert_Share::tweenBack()
{
    if (isClosing()) return;
    showHomePhotoIcon(true);
    slideOut(false);
}
