#pragma once

#include "VO/Speicher.h"
#include "store/StoreReader.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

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
 *
 * The first read may run ahead on a worker thread (readAhead()), while the
 * window is being made; every other call waits for it first and then goes
 * on as if the read had just happened on the calling thread.
 */
class MySO {
public:
    /** Opens, or creates on the first write, the store called `name`. */
    explicit MySO(const QString &name);
    ~MySO();
    MySO(const MySO &) = delete;
    MySO &operator=(const MySO &) = delete;

    /**
     * Replaces the store's content by `value` under "speichern" and writes it
     * at once, after every write queued before it; false when that failed.
     * The calling thread waits for the file: the UI thread uses post().
     */
    bool speichern(const Speicher &value);
    /**
     * Queues a write of `value` on the store's own file thread and returns at
     * once. Writes run one after another in the order they were posted; a
     * write still waiting when a newer one is posted is dropped, since the
     * newer value replaces it anyway. Every read of this store's file, by
     * this object or any other of the same path, waits for the queued writes
     * first, and so does the destructor.
     */
    void post(Speicher value);
    /** Waits until every posted write has ended; whether the last one succeeded. */
    bool flush();
    /** Waits for the posted writes of every open store (the end of a run). */
    static void flushAll();
    /** True when the store holds a readable value under "speichern". */
    bool daten_vorhanden();
    /**
     * Copies every member of the stored value by name onto `target` and
     * returns `target`; after a read ahead, every member but the positions,
     * which holeRest() gives.
     */
    Speicher &holeSO(Speicher &target);

    /** Path of the store's file. */
    QString path() const { return m_path; }

    /**
     * Begins the first read of the store on a worker thread and returns at
     * once. The next daten_vorhanden() or holeSO() takes what it read; every
     * call of this store waits for it to end first. Does nothing once the
     * store has been read.
     *
     * The read ahead reads the settings and decides whether the file is
     * readable (exactly as a whole read would); the positions are left for
     * later: that holeSO() leaves the target's positions alone, and
     * restPending() tells that holeRest() has them.
     */
    void readAhead();
    /** Whether a read begun by readAhead() has not been taken up yet. */
    bool readAheadPending() const { return m_ahead.has_value(); }

    /** Whether the positions of the last holeSO() are still to be taken with holeRest(). */
    bool restPending() const { return m_restPending; }
    /** Begins reading those positions on a worker thread; holeRest() takes them. */
    void readRestAhead();
    /**
     * Runs `work` on the calling thread (an event loop's) once holeRest()
     * can take the positions without waiting: at once when none are pending
     * or they have been read, else when the worker has read them (begun
     * here when it was not yet). Nothing runs once the store is gone.
     */
    void whenRestRead(std::function<void()> work);
    /**
     * Copies the positions that the read ahead left for later onto `target`
     * (waiting for them, or reading them now) and returns `target`; nothing
     * when none are pending.
     */
    Speicher &holeRest(Speicher &target);

    /** Tests only: runs on the worker thread before a read ahead begins. */
    static inline std::function<void()> beforeReadAhead;
    /** Tests only: runs on the worker before it reads the positions of a read ahead. */
    static inline std::function<void()> beforeRestRead;
    /** Tests only: runs on the calling thread when it has to wait for those positions. */
    static inline std::function<void()> waitingForRest;
    /** Tests only: runs before each write, on the thread that writes. */
    static inline std::function<void()> beforeWrite;
    /** Tests only: runs on the calling thread when it has to wait for a read ahead. */
    static inline std::function<void()> waitingForReadAhead;

private:
    struct Parsed;
    struct Queue;
    /** Writes `value` now, on the calling thread; false when that failed. */
    bool write(const Speicher &value);
    /** Waits for the writes of this store and of every other one of the same path. */
    void waitForWrites();
    /** Reads and checks the file; sets an unreadable one aside. Null when the store holds no value.
     */
    std::unique_ptr<Parsed> read(StoreReader::Scope scope = StoreReader::Scope::Whole);
    /** Reads the whole text of a read ahead (once): its positions, and all its repairs. */
    void finishRest();
    /** Moves the unreadable file aside under a name of its own; false when that failed. */
    bool setAside(const QString &reason);
    /** Keeps the original bytes of a repaired store under a name of its own; false when that
     * failed. */
    bool keepAside();
    /** Removes temporary files that interrupted writes of earlier runs left beside the store. */
    void removeStaleTemporaries();
    /** Waits for a read begun by readAhead() and keeps its result for daten_vorhanden(). */
    void finishReadAhead();

    QString m_path;
    /** The file has been looked at since the store was opened, so a write may replace it. */
    bool m_inspected = false;
    /** An unreadable file is still in the way because moving it aside failed. */
    bool m_blocked = false;
    /** The file was read with repairs, and its original is not yet kept aside. */
    bool m_repairPending = false;
    /** What daten_vorhanden() read, kept for the holeSO() that follows it. */
    std::unique_ptr<Parsed> m_cache;
    /** A read running ahead on a worker thread; until it has been waited for, only it touches the
     * members above. */
    std::optional<QFuture<std::unique_ptr<Parsed>>> m_ahead;
    /** What the read ahead gave, for the daten_vorhanden() that follows. */
    bool m_aheadDone = false;
    /** Positions of a read ahead, still to be taken by holeRest(). */
    bool m_restPending = false;
    /** The text they are read from, until they have been. */
    QByteArray m_rest;
    /** Their reading on a worker thread, once begun. */
    std::optional<QFuture<std::shared_ptr<StoreReader::Result>>> m_restAhead;
    /** The whole text's reading, once done. */
    std::optional<StoreReader::Result> m_restResult;
    /** Work waiting for the positions of a read ahead (whenRestRead()). */
    std::vector<std::function<void()>> m_restWaiters;
    /** Carries the end of that read to the thread of the waiters. */
    std::unique_ptr<QObject> m_restNotifier;
    /** Runs the waiters whose positions are read now. */
    void runRestWaiters();
    /** The file thread and its queue of one, made by the first post(). */
    std::unique_ptr<Queue> m_queue;
};
