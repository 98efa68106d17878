#include "app/UserInterface.h"

namespace {
UserInterface *g_current = nullptr;
} // namespace

UserInterface *UserInterface::current()
{
    return g_current;
}

// The newest user interface is the current one, as the newest screen
// manager is the running one; it stops being current when it goes.
UserInterface::UserInterface()
{
    g_current = this;
}

UserInterface::~UserInterface()
{
    if (g_current == this) g_current = nullptr;
}
