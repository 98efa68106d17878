#include "Items/Alerts/Alert_OK.h"

#include "MyGraphics/Navibutton_Neu.h"
#include "Sprache/Lang.h"

#include <QPointer>

Alert_OK::Alert_OK(QGraphicsItem *parent) : AlertFrame(60, parent)
{
    ok_btn = keepUntilPlaced(new Navibutton_Neu);
    ok_btn->setText(Lang::ok);
}

Alert_OK::~Alert_OK() = default;

void Alert_OK::buildContent()
{
    addButton(ok_btn, QPointF(240, 650), 1.0, [this] { onOk(); });
    pulse(ok_btn);
}

void Alert_OK::onOk()
{
    if (!takeAnswer()) return;
    // The owner hears the answer while the dialog is still in view.
    QPointer<Alert_OK> self(this);
    emit on_OK_Click();
    if (self) slideOut(false);
}
