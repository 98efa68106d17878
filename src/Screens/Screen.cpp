/*
 * Looks a Screen value up among names spelled from the screen table's rows; a value outside them
 * gives an empty string.
 */
#include "Screens/Screen.h"

#include <iterator>

QString ScreenNames::screenName(Screen screen)
{
    static constexpr const char *names[] = {
#define PINVALE_SCREEN_NAME(name) #name,
        PINVALE_SCREEN_TABLE(PINVALE_SCREEN_NAME)
#undef PINVALE_SCREEN_NAME
    };
    const auto at = std::size_t(screen);
    return at < std::size(names) ? QString::fromLatin1(names[at]) : QString();
}
