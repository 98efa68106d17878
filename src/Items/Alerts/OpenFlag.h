#pragma once

#include <optional>

enum class AppDialog;

/**
 * Ties one of the dialog flags of AppVars (the ones the back key reads) to
 * one dialog: the flag is true from raise() until lower() or the end of the
 * dialog, whichever comes first. So the flag never says "open" for a dialog
 * that has started to close or is gone.
 */
class OpenFlag {
public:
    OpenFlag() = default;
    OpenFlag(const OpenFlag &) = delete;
    OpenFlag &operator=(const OpenFlag &) = delete;
    ~OpenFlag() { lower(); }

    /** Sets the flag of `dialog` to true and keeps it tied to this dialog. */
    void raise(AppDialog dialog);
    /** Sets the tied flag to false and lets go of it. */
    void lower();

private:
    std::optional<AppDialog> m_dialog;
};
