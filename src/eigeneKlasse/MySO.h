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
 * written over it, so a damaged store is never silently lost.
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

    QString m_path;
    /** The file has been looked at since the store was opened, so a write may replace it. */
    bool m_inspected = false;
    /** An unreadable file is still in the way because moving it aside failed. */
    bool m_blocked = false;
    /** What daten_vorhanden() read, kept for the holeSO() that follows it. */
    std::unique_ptr<Parsed> m_cache;
};
