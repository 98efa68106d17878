/*
 * Moves one AppVars dialog flag up and down; emptying the tie before clearing makes a repeated
 * lower() do nothing.
 */
#include "Items/Alerts/OpenFlag.h"

#include "eigeneKlasse/AppVars.h"

#include <utility>

void OpenFlag::raise(AppDialog dialog)
{
    lower();
    m_dialog = dialog;
    AppVars::setDialogOpen(dialog, true);
}

void OpenFlag::lower()
{
    if (const std::optional<AppDialog> tied = std::exchange(m_dialog, std::nullopt))
        AppVars::setDialogOpen(*tied, false);
}
