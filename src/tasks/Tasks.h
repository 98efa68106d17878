#pragma once

#include <QFuture>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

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
    template <typename Work> static auto run(Queue queue, Work &&work)
    {
        using T = std::invoke_result_t<std::decay_t<Work>>;
        auto slot = std::make_shared<Slot<T>>();
        QFuture<T> future =
            QtConcurrent::run(&pool(queue), [slot, work = std::forward<Work>(work)]() mutable -> T {
                if constexpr (std::is_void_v<T>) {
                    work();
                    slot->end(std::monostate{});
                } else if constexpr (std::is_copy_constructible_v<T>) {
                    T result = work();
                    slot->end(result);
                    return result;
                } else {
                    // A result that cannot be copied stays in the future alone.
                    T result = work();
                    slot->end(std::monostate{});
                    return result;
                }
            });
        return Task<T>(std::move(future), std::move(slot));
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
    // What then() hands over: the result, or nothing for work without one
    // or with one that cannot be copied.
    template <typename T>
    using Stored = std::conditional_t<std::is_void_v<T> || !std::is_copy_constructible_v<T>,
                                      std::monostate, T>;

    // Where the work's end meets then(), whichever comes first: the work
    // posts the result itself as it ends (Qt 6.4's continuations can run
    // twice when attached while the work is ending).
    template <typename T> struct Slot {
        QMutex mutex;
        bool ended = false;
        std::optional<Stored<T>> result;
        std::function<void(const Stored<T> &)> deliver;

        void end(const Stored<T> &r)
        {
            QMutexLocker lock(&mutex);
            ended = true;
            if (!deliver) {
                result = r;
                return;
            }
            auto post = std::move(deliver);
            lock.unlock();
            post(r);
        }
    };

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
    Task(QFuture<T> future, std::shared_ptr<Slot<T>> slot)
        : m_future(std::move(future)), m_slot(std::move(slot))
    {
    }

    /**
     * Calls `done` on the thread of `context` once the work has ended: with
     * a copy of the work's result, or with nothing when `done` takes no
     * argument. Not called when `context` is gone by then. Call it once, on
     * the context's thread.
     */
    template <typename Done> void then(QObject *context, Done &&done)
    {
        static_assert(std::is_void_v<T> || std::is_invocable_v<Done> ||
                          std::is_copy_constructible_v<T>,
                      "then() hands over a copy of the result: share one that cannot be copied");
        auto *carrier = new Carrier(context);
        if (context && context->thread() != carrier->thread())
            carrier->moveToThread(context->thread());
        // Runs on the worker as the work ends, or here when it has ended
        // already; either way it only posts.
        auto post = [carrier, done = std::forward<Done>(done)](const Stored<T> &r) {
            QMetaObject::invokeMethod(
                carrier,
                [carrier, r, done]() mutable {
                    Q_UNUSED(r); // a result without a value is never handed on
                    const bool wanted = carrier->wanted();
                    delete carrier;
                    if (!wanted) return;
                    if constexpr (std::is_same_v<Stored<T>, std::monostate> ||
                                  std::is_invocable_v<Done>)
                        done();
                    else
                        done(r);
                },
                Qt::QueuedConnection);
        };
        QMutexLocker lock(&m_slot->mutex);
        if (!m_slot->ended) {
            m_slot->deliver = std::move(post);
            return;
        }
        const Stored<T> r = std::move(*m_slot->result);
        m_slot->result.reset();
        lock.unlock();
        post(r);
    }

    /** The work's future, for a caller that must block on the result itself. */
    QFuture<T> future() const { return m_future; }

private:
    QFuture<T> m_future;
    std::shared_ptr<Slot<T>> m_slot;
};
