#pragma once

#include <QObject>
#include <QString>

class BaseScreen;

/**
 * The screen table: every screen of the app, one row each, in the order of
 * the screen manager's table. A row is the screen's name, which is also the
 * name of its class (a BaseScreen in a file pair of its own under Screens/,
 * whose .cpp defines the screen's maker, makeScreen<Screen::Name>()).
 *
 * This is the only list of the screens: the names below, their count, the
 * manager's makers and the makers' declarations all come from it, and the
 * back key asks whichever screen is in front (BaseScreen::onBackKey). A new
 * screen is its file pair and one row here.
 */
// clang-format off
#define PINVALE_SCREEN_TABLE(row) \
    row(Position_Screen) \
    row(Tutorial_Screen) \
    row(NewLanguage_Screen) \
    row(SavedPositions_Screen) \
    row(Settings_Screen) \
    row(Request_Screen) \
    row(Places_Screen) \
    row(Display_Screen) \
    row(ImportServer_Screen) \
    row(Scale_Screen) \
    row(Camera_Screen)
// clang-format on

namespace ScreenNames {
Q_NAMESPACE

/** The screens of the app, one value per row of the screen table. */
enum class Screen {
#define PINVALE_SCREEN_VALUE(name) name,
    PINVALE_SCREEN_TABLE(PINVALE_SCREEN_VALUE)
#undef PINVALE_SCREEN_VALUE
};
Q_ENUM_NS(Screen)

/** How many screens the table has; the values of Screen run from 0 to one less. */
inline constexpr int screenCount = 0
#define PINVALE_SCREEN_ONE(name) +1
    PINVALE_SCREEN_TABLE(PINVALE_SCREEN_ONE)
#undef PINVALE_SCREEN_ONE
    ;

/** The screen's name as it is logged and reported to usage analytics ("Position_Screen"). */
QString screenName(Screen screen);

} // namespace ScreenNames

using ScreenNames::Screen;
using ScreenNames::screenCount;
using ScreenNames::screenName;

/**
 * Builds a fresh screen of that kind. Each screen's own .cpp defines the one
 * for its row, so the manager builds every screen without knowing its class.
 */
template <Screen screen> BaseScreen *makeScreen();

#define PINVALE_SCREEN_MAKER(name) template <> BaseScreen *makeScreen<Screen::name>();
PINVALE_SCREEN_TABLE(PINVALE_SCREEN_MAKER)
#undef PINVALE_SCREEN_MAKER
