#pragma once

#include <QString>

namespace platform {

/**
 * The texts of the app's own that the platform layer shows itself: the
 * exchange's status lines, the camera window, the title of the picture file
 * dialog. The platform does not know the app's languages; the app hands it
 * its lookup once it has chosen a language (Lang does that), and until then,
 * or in a program without the app, the English text is shown.
 *
 * Called exactly as the app's own Lang::own, with a literal key and English
 * text, so the same check finds every key that needs its translations.
 */
class Texts {
public:
    using Lookup = QString (*)(const char *key, const char *english);

    /** The text of `key` in the app's language; `english` when no lookup is set. */
    static QString own(const char *key, const char *english);
    /** Sets the lookup used by own(); null goes back to English. */
    static void setLookup(Lookup lookup);
};

} // namespace platform
