/*
 * Runs the dialogs that ask for one line of text: the constructor makes the OK button and the
 * input, buildContent() places them once the frame is built, and confirm() ends the dialog. The OK
 * button and the return key both lead to confirm(), where takeAnswer() lets one answer through.
 * Until buildContent() hands the input to a proxy, the dialog itself has to delete it.
 */
#include "Items/Alerts/Alert_Input.h"

#include "Main.h"
#include "MyGraphics/Navibutton_Neu.h"
#include "Screens/MainScreen_handler.h"
#include "Sprache/Lang.h"
#include "eigeneKlasse/AppVars.h"
#include "myItems/Micropic.h"

#include <QGraphicsProxyWidget>
#include <QLineEdit>

namespace {
// Holds the input inside the dialog's band.
class InputHolder : public DisplayObject {};
} // namespace

Alert_Input::Alert_Input(const QString &headerText, Microphone microphone, QGraphicsItem *parent)
    : AlertFrame(60, parent), m_microphone(microphone)
{
    header = headerText;
    ok_btn = keepUntilPlaced(new Navibutton_Neu);
    ok_btn->setText(Lang::ok);
    mt = new QLineEdit;
    mt->setAttribute(Qt::WA_InputMethodEnabled, true);
    QFont f(AppVars::s3);
    f.setPixelSize(34);
    mt->setFont(f);
    mt->setAlignment(Qt::AlignCenter);
    mt->setFrame(false);
    mt->setStyleSheet(QStringLiteral(
        "QLineEdit { color: white; background: rgba(0,0,0,110); border: 2px solid "
        "rgba(255,241,127,200); border-radius: 10px; padding: 4px; selection-background-color: "
        "#FFF17F; selection-color: black; }"));
    mt->resize(440, 60);
    connect(mt, &QLineEdit::returnPressed, this, &Alert_Input::confirm);
}

Alert_Input::~Alert_Input()
{
    // Once shown, the input belongs to its proxy; before that, to nobody else.
    if (!m_proxy) delete mt;
}

void Alert_Input::showMicrophone(bool open)
{
    MainScreen_handler *ms = Main::ms();
    if (!ms) return;
    // Compares the dialog's state with its mode. For OnceAnswered, open = true gives true ==
    // false, so the button hides; open = false gives false == false, so it shows, provided
    // spu_geht is set.
    const bool wanted = open == (m_microphone == Microphone::WhileOpen);
    ms->micro->setVisible(wanted && AppVars::spu_geht);
}

void Alert_Input::onAddedToStage()
{
    showMicrophone(true);
    AlertFrame::onAddedToStage();
}

void Alert_Input::buildContent()
{
    addButton(ok_btn, {240, 380}, 1.0, [this] { confirm(); });
    pulse(ok_btn);
    auto *holder = new InputHolder;
    holder->setPos(20, 480);
    m_proxy = new QGraphicsProxyWidget(holder);
    m_proxy->setWidget(mt);
    addToWindow(holder);
    // Keys reach the line edit through its proxy, so both are given the focus.
    m_proxy->setFocus();
    mt->setFocus();
}

void Alert_Input::confirm()
{
    if (!takeAnswer()) return;
    showMicrophone(false);
    emit on_OK_Click(mt->text());
    slideOut(false);
}
