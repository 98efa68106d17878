#include "Items/Alerts/Alert_Search.h"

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

Alert_Search::Alert_Search(QGraphicsItem *parent) : AlertFrame(60, parent)
{
    header = Lang::search;
    ok_btn = keepUntilPlaced(new Navibutton_Neu);
    ok_btn->setText(Lang::ok);
    mt = new QLineEdit;
    mt->setAttribute(Qt::WA_InputMethodEnabled, true);
    // A place name is typed as it is: no completion or correction changes it.
    mt->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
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
    connect(mt, &QLineEdit::returnPressed, this, &Alert_Search::confirm);
}

Alert_Search::~Alert_Search()
{
    // Once shown, the input belongs to its proxy; before that, to nobody else.
    if (!m_proxy) delete mt;
}

void Alert_Search::onAddedToStage()
{
    if (MainScreen_handler *ms = Main::ms()) ms->micro->setVisible(AppVars::spu_geht);
    AlertFrame::onAddedToStage();
}

void Alert_Search::buildContent()
{
    addButton(ok_btn, {240, 380}, 1.0, [this] { confirm(); });
    pulse(ok_btn);
    auto *holder = new InputHolder;
    holder->setPos(20, 480);
    m_proxy = new QGraphicsProxyWidget(holder);
    m_proxy->setWidget(mt);
    addToWindow(holder);
    m_proxy->setFocus();
    mt->setFocus();
}

void Alert_Search::confirm()
{
    if (!takeAnswer()) return;
    if (MainScreen_handler *ms = Main::ms()) ms->micro->setVisible(false);
    emit on_OK_Click(mt->text());
    slideOut(false);
}
