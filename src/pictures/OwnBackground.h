#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

/**
 * The user's own background pictures as files: the name they get, writing a
 * new one without ever replacing an earlier one, and entering a written one
 * into the background model. The picture editor and the picture catalogue
 * both make own backgrounds this way.
 */
class OwnBackground {
public:
    /** The own picture's name for the local time `t`: "IMG", year, month from 0, weekday from 0
     * (Sunday), hour, minute, second, ".jpg". */
    static QString ownPictureName(const QDateTime &t);

    struct Written {
        /** The new file, empty when nothing was written. */
        QString path;
        /** Why not, for the debug trace. */
        QString error;
        bool ok() const { return !path.isEmpty(); }
    };
    /**
     * Writes `bytes` as they are into a new file of OwnFiles::backgroundFolder()
     * named for `t` (or, when that name is taken, the name with "_2", "_3", …
     * before ".jpg"), readable by the user alone. An existing file is never
     * replaced, also not by a second writer at the same moment; a file that
     * could not be written completely is removed again. Runs on any thread.
     */
    static Written write(const QByteArray &bytes, const QDateTime &t);

    /**
     * Whether `more` own pictures still fit beside those of the background
     * model (at most StoreLimits::maxOwnBackgrounds are kept). A writer asks
     * before it makes a picture: one that does not fit is refused with
     * fullText(), and no earlier picture is pushed out. UI thread.
     */
    static bool hasRoom(qsizetype more = 1);
    /** The message of a refused own picture: the strip is full, delete some first. */
    static QString fullText();

    /**
     * Makes the file at `path` the current background and the first own
     * picture, writes the store and reloads the background
     * (UserInterface::reloadBackground(); whenBackgroundShown() follows). UI thread. False, and
     * nothing entered, when there is no room for another own picture (hasRoom()).
     */
    static bool enter(const QString &path);
};
