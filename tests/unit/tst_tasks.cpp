// The task runner: work runs off the calling thread, its result comes back
// on the context's thread through the event loop (never within the call,
// not at all once the context is gone), the file queue keeps the order the
// jobs were started in, and waitForIdle() returns only when the queues are
// empty and every result, and the work it started, has been delivered.

#include "tasks/Tasks.h"

#include <QCoreApplication>
#include <QMutex>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <memory>
#include <semaphore>

namespace {
// Holds a queue's threads busy until released, as a long job would. The
// threads share the semaphore, so it outlives the last of them.
struct Blocker {
    std::shared_ptr<std::counting_semaphore<>> go = std::make_shared<std::counting_semaphore<>>(0);
    int threads = 0;
    explicit Blocker(Tasks::Queue q) : threads(Tasks::pool(q).maxThreadCount())
    {
        for (int i = 0; i < threads; ++i)
            Tasks::run(q, [go = go] { go->acquire(); });
    }
    ~Blocker() { release(); }
    void release() { go->release(std::exchange(threads, 0)); }
};
} // namespace

class tst_Tasks : public QObject {
    Q_OBJECT
private slots:
    void resultComesBackOnTheContextThread_data()
    {
        QTest::addColumn<int>("queue");
        QTest::newRow("files") << int(Tasks::Queue::Files);
        QTest::newRow("pictures") << int(Tasks::Queue::Pictures);
        QTest::newRow("parsing") << int(Tasks::Queue::Parsing);
    }
    void resultComesBackOnTheContextThread()
    {
        QFETCH(int, queue);
        QObject context;
        QThread *ranOn = nullptr;
        QThread *deliveredOn = nullptr;
        int result = 0;
        Tasks::run(Tasks::Queue(queue), [&ranOn] {
            ranOn = QThread::currentThread();
            return 42;
        }).then(&context, [&](int r) {
            deliveredOn = QThread::currentThread();
            result = r;
        });
        Tasks::waitForIdle();
        QCOMPARE(result, 42);
        QVERIFY(ranOn && ranOn != QThread::currentThread());
        QCOMPARE(deliveredOn, QThread::currentThread());
    }

    // A result is never handed over within the call that asks for it, even
    // when the work has ended by then: the caller finishes first.
    void neverDeliveredWithinTheCall()
    {
        QObject context;
        auto task = Tasks::run(Tasks::Queue::Parsing, [] { return 1; });
        task.future().waitForFinished();
        bool delivered = false;
        task.then(&context, [&](int) { delivered = true; });
        QVERIFY(!delivered);
        QCoreApplication::sendPostedEvents();
        QVERIFY(delivered);
    }

    // Work that ends while then() is being attached is delivered once,
    // never twice and never not at all.
    void deliveredExactlyOnce()
    {
        QObject context;
        int delivered = 0;
        for (int i = 0; i < 500; ++i)
            Tasks::run(Tasks::Queue::Parsing, [] { return 1; }).then(&context, [&](int r) {
                delivered += r;
            });
        Tasks::waitForIdle();
        QCOMPARE(delivered, 500);
    }

    // An object on another thread gets its result on that thread.
    void deliveredOnAnotherContextThread()
    {
        QThread other;
        other.start();
        QObject context;
        context.moveToThread(&other);
        std::binary_semaphore done{0};
        QThread *deliveredOn = nullptr;
        Tasks::run(Tasks::Queue::Pictures, [] { return 1; }).then(&context, [&](int) {
            deliveredOn = QThread::currentThread();
            done.release();
        });
        QVERIFY(done.try_acquire_for(std::chrono::seconds(30)));
        QCOMPARE(deliveredOn, &other);
        other.quit();
        other.wait();
    }

    // The context goes while the work still runs: nobody is told, nothing breaks.
    void droppedWhenTheContextIsGone()
    {
        Blocker busy(Tasks::Queue::Parsing);
        bool delivered = false;
        bool ran = false;
        {
            QObject context;
            Tasks::run(Tasks::Queue::Parsing, [&ran] { ran = true; }).then(&context, [&] {
                delivered = true;
            });
        }
        busy.release();
        Tasks::waitForIdle();
        QVERIFY(ran);
        QVERIFY(!delivered);
    }

    // The file queue runs its jobs one after the other, in the order started,
    // even while they wait behind a long one.
    void fileJobsKeepTheirOrder()
    {
        auto busy = std::make_unique<Blocker>(Tasks::Queue::Files);
        QCOMPARE(busy->threads, 1);
        QMutex mutex;
        QList<int> order;
        for (int i = 0; i < 50; ++i)
            Tasks::run(Tasks::Queue::Files, [&, i] {
                const QMutexLocker lock(&mutex);
                order.append(i);
            });
        busy.reset();
        Tasks::waitForIdle();
        QList<int> expected;
        for (int i = 0; i < 50; ++i)
            expected.append(i);
        QCOMPARE(order, expected);
    }

    // waitForIdle() also waits for the work that a delivery starts, and for
    // that work's delivery.
    void waitForIdleWaitsForChains()
    {
        QObject context;
        QStringList steps;
        Tasks::run(Tasks::Queue::Files, [] {
            return QStringLiteral("read");
        }).then(&context, [&](const QString &first) {
            steps << first;
            Tasks::run(Tasks::Queue::Pictures, [] {
                QThread::msleep(50);
                return QStringLiteral("decoded");
            }).then(&context, [&](const QString &second) { steps << second; });
        });
        Tasks::waitForIdle();
        QCOMPARE(steps, (QStringList{QStringLiteral("read"), QStringLiteral("decoded")}));
    }
};

QTEST_GUILESS_MAIN(tst_Tasks)
#include "tst_tasks.moc"
