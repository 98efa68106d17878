#pragma once

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <type_traits>
#include <utility>

class QThreadPool;

/**
 * The one way work leaves the UI thread: named queues of worker threads, and
 * results that always come back on the thread of a context object.
 *
 *     Tasks::run(Tasks::Queue::Files, [path] { return QFile::remove(path); })
 *         .then(this, [this](bool removed) { ... });
 *
 * The work runs on the queue's threads and must touch nothing that the UI
 * thread owns: whatever it needs is read beforehand and handed over by value.
 * The result is delivered through the context's event loop, never within
 * the call that started the work (even when the work has ended by then), and
 * not at all when the context is gone by then. Work without then() simply
 * runs.
 *
 * The queues:
 * - Files: one thread, first in first out, for reading, writing and deleting
 *   the app's own files. Two jobs on the same file (a copy, then a delete)
 *   therefore always happen in the order they were started.
 * - Pictures: decoding pictures, two at a time.
 * - Parsing: reading and parsing stored or received bytes, two at a time.
 *
 * A file job still waiting or running when the application object goes is
 * finished first, so a user's file is not left half written.
 */
class Tasks {
public:
    enum class Queue { Files, Pictures, Parsing };

    template <typename T> class Task;

    /** Starts `work` on `queue`; the returned task delivers its result (then()). */
    template <typename Work>
    static Task<std::invoke_result_t<std::decay_t<Work>>> run(Queue queue, Work &&work)
    {
        return Task<std::invoke_result_t<std::decay_t<Work>>>(
            QtConcurrent::run(&pool(queue), std::forward<Work>(work)));
    }

    /**
     * Blocks until every queue is empty and every result meant for an object
     * of the calling thread has been delivered, including the results of
     * work that those deliveries started (tests, benchmarks, shutdown).
     */
    static void waitForIdle();
    /** Blocks until the work started so far on `queue` has ended; delivers nothing. */
    static void waitForDone(Queue queue);

    /** The threads of a queue (for the runner's own use and its tests). */
    static QThreadPool &pool(Queue queue);

private:
    // Lives on the context's thread and carries one result there. The
    // context is looked at only on that thread, so a context deleted
    // meanwhile is simply not told.
    class Carrier : public QObject {
    public:
        explicit Carrier(QObject *context) : m_context(context) {}
        bool wanted() const { return !m_context.isNull(); }

    private:
        QPointer<QObject> m_context;
    };
};

template <typename T> class Tasks::Task {
public:
    explicit Task(QFuture<T> future) : m_future(std::move(future)) {}

    /**
     * Calls `done` on the thread of `context` once the work has ended: with
     * a copy of the work's result, or with nothing when `done` takes no argument. Not
     * called when `context` is gone by then. Call it on the context's thread.
     */
    template <typename Done> void then(QObject *context, Done &&done)
    {
        // Taking a result out of the future (the only way to hand over one
        // that cannot be copied) resets it while its end may still be told.
        static_assert(std::is_void_v<T> || std::is_invocable_v<Done> ||
                          std::is_copy_constructible_v<T>,
                      "then() hands over a copy of the result: share one that cannot be copied");
        auto *carrier = new Carrier(context);
        if (context && context->thread() != carrier->thread())
            carrier->moveToThread(context->thread());
        // The synchronous continuation runs on the worker as the work ends,
        // or here when it has ended already; either way it only posts.
        m_future.then(QtFuture::Launch::Sync,
                      [carrier, done = std::forward<Done>(done)](QFuture<T> ended) mutable {
                          QMetaObject::invokeMethod(
                              carrier,
                              [carrier, ended, done = std::move(done)]() mutable {
                                  const bool wanted = carrier->wanted();
                                  delete carrier;
                                  if (!wanted) return;
                                  if constexpr (std::is_void_v<T> || std::is_invocable_v<Done>)
                                      done();
                                  else
                                      done(ended.result());
                              },
                              Qt::QueuedConnection);
                      });
    }

    /**
     * The work's future, for a caller that must block on the result itself.
     * With then() as well, read the result (result()), never take it
     * (takeResult()): taking resets the future while then() may still be
     * looking at it. then() is called at most once per task.
     */
    QFuture<T> future() const { return m_future; }

private:
    QFuture<T> m_future;
};
