#pragma once

#include <QString>

/**
 * The app's own folders and the one rule for deleting a file that a record,
 * a peer or a server has named.
 *
 * A path that comes from the store, another phone or a server is text until
 * it has been checked here: the only files the app ever deletes on such a
 * path are its own picture files directly inside the photo folder or the
 * background folder. The store, its temporary and kept-aside files, exports,
 * anything elsewhere and anything reached through a symbolic link are never
 * deleted, however the path is spelled ("..", "//", a file URL).
 *
 * The folders are created private to the user (0700) and the files the app
 * writes there are made readable by the user alone (0600): they hold where the
 * user has been.
 */
class OwnFiles {
public:
    /** The app's private folder (the store lives here). */
    static QString privateFolder();
    /** The folder of position photos: "Pinvale" in the user's documents folder. */
    static QString photoFolder();
    /** The folder of the user's own background pictures, inside the private folder. */
    static QString backgroundFolder();

    /** The local file path of a path or a file URL; empty for any other URL or an empty text. */
    static QString localPath(const QString &pathOrUrl);

    /**
     * True when `pathOrUrl` names a picture file of the app that may be
     * deleted: a regular file (not a link, folder, pipe or device) directly
     * inside photoFolder() or backgroundFolder(), named .jpg, .jpeg or .png,
     * whose first bytes are a JPEG or PNG header. Otherwise false, and `why`
     * (when given) says which test failed, for the debug trace.
     */
    static bool mayDelete(const QString &pathOrUrl, QString *why = nullptr);

    /**
     * Deletes the picture file when mayDelete() allows it. Returns whether a
     * file was deleted; a refusal or a failure is written to the debug trace
     * and otherwise ignored. Safe on any thread.
     */
    static bool deletePicture(const QString &pathOrUrl);

    /**
     * Creates `folder` and its missing parents, each folder the app creates
     * readable by the user alone (0700); an existing `folder` of the app is
     * made 0700 too. False when the folder is not there afterwards.
     */
    static bool makePrivateFolder(const QString &folder);

    /** Makes the open file `fd` readable and writable by the user alone (0600). */
    static bool makePrivate(int fd);
    /** Makes the file at `path` readable and writable by the user alone (0600). */
    static bool makePrivate(const QString &path);
};
