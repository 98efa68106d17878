#include "Items/Alerts/Alert_Search.h"

#include "Sprache/Lang.h"

#include <QLineEdit>

Alert_Search::Alert_Search(QGraphicsItem *parent)
    : Alert_Input(Lang::search, Microphone::WhileOpen, parent)
{
    // A place name is typed as it is: no completion or correction changes it.
    mt->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
}
