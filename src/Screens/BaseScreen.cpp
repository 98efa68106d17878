/*
 * Sends the back key to Messages::exit_Screen unless a screen overrides it.
 */
#include "Screens/BaseScreen.h"

#include "eigeneKlasse/Messages.h"

void BaseScreen::onBackKey()
{
    Messages::exit_Screen();
}
