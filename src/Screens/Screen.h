#pragma once

#include <QObject>
#include <QString>

namespace ScreenNames {
Q_NAMESPACE

/**
 * The screens of the app. A screen that this build has also has a row in the
 * screen manager's table (MainScreen_handler.cpp); the others are refused by
 * switchTo().
 */
enum class Screen {
    Position_Screen,
    Tutorial_Screen,
    NewLanguage_Screen,
    SavedPositions_Screen,
    Settings_Screen,
    Request_Screen,
    Places_Screen,
    Display_Screen,
    ImportServer_Screen,
    Scale_Screen,
    Camera_Screen,
};
Q_ENUM_NS(Screen)

/** The screen's name as it is logged and reported to usage analytics ("Position_Screen"). */
QString screenName(Screen screen);

} // namespace ScreenNames

using ScreenNames::Screen;
using ScreenNames::screenName;
