#pragma once

#include "VO/Speicher.h"

#include <QString>

#include <memory>

/**
 * The app's local persistent store: one named file in the app's private folder
 * (AppDataLocation/<name>.json) holding one value under the key "speichern".
 *
 * Every write replaces the whole file atomically, so a failed or interrupted
 * write leaves the previous content. A file that cannot be read as a store is
 * moved aside (<name>.json.unreadable-<yyyyMMdd-HHmmss>) before anything is
 * written over it, so a damaged store is never silently lost; a file from
 * which reading had to leave anything out keeps its original bytes under
 * <name>.json.repaired-<yyyyMMdd-HHmmss> before the first write. The store
 * and its folder are private to the user (0600, 0700), the writer keeps
 * within the bounds of StoreLimits, and temporary files of writes that an
 * earlier run did not finish are removed when the store is first read.
 */
class MySO {
public:
    /** Opens, or creates on the first write, the store called `name`. */
    explicit MySO(const QString &name);
    ~MySO();
    MySO(const MySO &) = delete;
    MySO &operator=(const MySO &) = delete;

    /** Replaces the store's content by `value` under "speichern" and writes it at once; false when
     * that failed. */
    bool speichern(const Speicher &value);
    /** True when the store holds a readable value under "speichern". */
    bool daten_vorhanden();
    /** Copies every member of the stored value by name onto `target` and returns `target`. */
    Speicher &holeSO(Speicher &target);

    /** Path of the store's file. */
    QString path() const { return m_path; }

private:
    struct Parsed;
    /** Reads and checks the file; sets an unreadable one aside. Null when the store holds no value.
     */
    std::unique_ptr<Parsed> read();
    /** Moves the unreadable file aside under a name of its own; false when that failed. */
    bool setAside(const QString &reason);
    /** Keeps the original bytes of a repaired store under a name of its own; false when that
     * failed. */
    bool keepAside();
    /** Removes temporary files that interrupted writes of earlier runs left beside the store. */
    void removeStaleTemporaries();

    QString m_path;
    /** The file has been looked at since the store was opened, so a write may replace it. */
    bool m_inspected = false;
    /** An unreadable file is still in the way because moving it aside failed. */
    bool m_blocked = false;
    /** The file was read with repairs, and its original is not yet kept aside. */
    bool m_repairPending = false;
    /** What daten_vorhanden() read, kept for the holeSO() that follows it. */
    std::unique_ptr<Parsed> m_cache;
};
