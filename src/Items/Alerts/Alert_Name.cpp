#include "Items/Alerts/Alert_Name.h"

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

Alert_Name::Alert_Name(QGraphicsItem *parent) : AlertFrame(60, parent)
{
    header = Lang::name;
    ok_btn = keepUntilPlaced(new Navibutton_Neu);
    ok_btn->setText(Lang::ok);
    mt = new QLineEdit;
    mt->setAttribute(Qt::WA_InputMethodEnabled, true);
    QFont f(AppVars::s3);
    f.setPixelSize(34);
    mt->setFont(f);
    mt->setAlignment(Qt::AlignCenter);
    mt->setFrame(false);
    mt->setStyleSheet(
        QStringLiteral("QLineEdit { color: white; background: rgba(0,0,0,110); border: 2px solid "
                       "rgba(255,241,127,200);"
                       " border-radius: 10px; padding: 4px; selection-background-color: #FFF17F; "
                       "selection-color: black; }"));
    mt->resize(440, 60);
    connect(mt, &QLineEdit::returnPressed, this, &Alert_Name::confirm);
}

Alert_Name::~Alert_Name()
{
    // Once shown, the input belongs to its proxy; before that, to nobody else.
    if (!m_proxy) delete mt;
}

void Alert_Name::setText(const QString &text)
{
    mt->setText(text);
    mt->selectAll();
}

void Alert_Name::onAddedToStage()
{
    if (MainScreen_handler *ms = Main::ms()) ms->micro->setVisible(false);
    AlertFrame::onAddedToStage();
}

void Alert_Name::buildContent()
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
    mt->selectAll();
}

void Alert_Name::confirm()
{
    if (!takeAnswer()) return;
    if (MainScreen_handler *ms = Main::ms()) ms->micro->setVisible(AppVars::spu_geht);
    emit on_OK_Click(mt->text());
    slideOut(false);
}
