#include "tasks/Tasks.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <array>

namespace {

struct Pools {
    std::array<QThreadPool *, 3> pools{};

    Pools()
    {
        // Never deleted: a worker may still be ending while the program's
        // statics go, and a pool must outlive its threads.
        for (QThreadPool *&p : pools)
            p = new QThreadPool;
        at(Tasks::Queue::Files)->setObjectName(QStringLiteral("Tasks::Files"));
        at(Tasks::Queue::Pictures)->setObjectName(QStringLiteral("Tasks::Pictures"));
        at(Tasks::Queue::Parsing)->setObjectName(QStringLiteral("Tasks::Parsing"));
        // One thread: the file jobs run one after the other, in the order
        // they were started (the pool takes equal priorities first come,
        // first served).
        at(Tasks::Queue::Files)->setMaxThreadCount(1);
        at(Tasks::Queue::Pictures)->setMaxThreadCount(2);
        at(Tasks::Queue::Parsing)->setMaxThreadCount(2);
        // A write still waiting or running when the app ends is finished
        // first, so the user's file is not left as a stray temporary.
        qAddPostRoutine([] { Tasks::waitForDone(Tasks::Queue::Files); });
    }

    QThreadPool *at(Tasks::Queue q) const { return pools[static_cast<std::size_t>(q)]; }
};

const Pools &pools()
{
    static const Pools p;
    return p;
}

bool allIdle()
{
    for (QThreadPool *p : pools().pools)
        if (!p->waitForDone(0)) return false;
    return true;
}

} // namespace

QThreadPool &Tasks::pool(Queue queue)
{
    return *pools().at(queue);
}

void Tasks::waitForDone(Queue queue)
{
    pool(queue).waitForDone();
}

void Tasks::waitForIdle()
{
    do {
        for (QThreadPool *p : pools().pools)
            p->waitForDone();
        // The results are posted by the time a pool counts its work done;
        // delivering them may start more work.
        if (QCoreApplication::instance()) QCoreApplication::sendPostedEvents();
    } while (!allIdle());
}
