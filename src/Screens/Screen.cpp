#include "Screens/Screen.h"

#include <QMetaEnum>

QString ScreenNames::screenName(Screen screen)
{
    return QString::fromLatin1(QMetaEnum::fromType<Screen>().valueToKey(int(screen)));
}
