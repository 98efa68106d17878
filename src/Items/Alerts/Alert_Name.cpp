/*
 * Keeps the whole text selected, so that the first key typed replaces the old name.
 */
#include "Items/Alerts/Alert_Name.h"

#include "Sprache/Lang.h"

#include <QLineEdit>

Alert_Name::Alert_Name(QGraphicsItem *parent)
    : Alert_Input(Lang::name, Microphone::OnceAnswered, parent)
{
}

void Alert_Name::setText(const QString &text)
{
    mt->setText(text);
    mt->selectAll();
}

void Alert_Name::buildContent()
{
    // The base call comes first because it gives the input its focus.
    Alert_Input::buildContent();
    mt->selectAll();
}
