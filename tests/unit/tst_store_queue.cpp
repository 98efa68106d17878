// The store's writes on its own file thread: a store action hands over a
// snapshot and returns, the writes keep their order and the newest wins, a
// read waits for what was handed over, every end of the app waits for the
// last write, and a process killed in the middle of writes leaves a whole
// store behind.

#include "VO/Speicher.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/MySO.h"
#include "store/StoreReader.h"
#include "support/TestEnv.h"
#include "support/TestPosition.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <atomic>
#include <csignal>
#include <semaphore>
#include <thread>

namespace {

QList<PositionVO> positions(int n, const QString &name)
{
    QList<PositionVO> list;
    for (int i = 0; i < n; ++i) {
        const QString a = QStringLiteral("%1 Shore Road, Sligo, Ireland").arg(i);
        list.append(
            TestPosition().named(name).address(a).shownAs(a).coordinates(54.27 + i * 1e-5, -8.47));
    }
    return list;
}

StoreReader::Result readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return StoreReader::parse(f.readAll());
}

// The child of the kill test: writes ever new states as fast as it can
// until it is killed.
int writeUntilKilled()
{
    QStandardPaths::setTestModeEnabled(true);
    for (int round = 0;; ++round) {
        AppVars::stateForTests().positionarr = positions(2000 + round % 7, QString::number(round));
        AppVars::stateForTests().startcounter = round;
        AppVars::speicherSO();
        if (round % 5 == 0) AppVars::flushStore();
    }
}

} // namespace

class tst_StoreQueue : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        MySO::beforeWrite = nullptr;
        AppVars::resetForTests();
    }

    void writesLeaveTheCallingThreadInOrderAndTheNewestWins()
    {
        TestEnv env;
        std::binary_semaphore release(0);
        std::atomic<int> writes = 0;
        std::atomic<bool> onCaller = false;
        QThread *const caller = QThread::currentThread();
        MySO::beforeWrite = [&] {
            if (QThread::currentThread() == caller) onCaller = true;
            if (++writes == 1) release.acquire();
        };

        AppVars::stateForTests().positionarr = positions(3, QStringLiteral("first"));
        QVERIFY(AppVars::speicherSO());
        // The first write waits on the file thread; the store actions that
        // follow return all the same.
        QTRY_COMPARE(writes.load(), 1);
        for (int i = 0; i < 5; ++i) {
            AppVars::stateForTests().positionarr.prepend(
                positions(1, QStringLiteral("later %1").arg(i)).first());
            QVERIFY(AppVars::speicherSO());
        }
        QVERIFY(!QFile::exists(env.storeFile()));
        release.release();
        QVERIFY(AppVars::flushStore());
        QVERIFY(!onCaller);
        // The first write and the newest: the ones in between were replaced
        // while they waited.
        QCOMPARE(writes.load(), 2);
        const StoreReader::Result r = readFile(env.storeFile());
        QVERIFY(r.readable);
        QCOMPARE(r.record.positionsarray, AppVars::positionarr);
        QCOMPARE(r.record.positionsarray.first().myname_text, QStringLiteral("later 4"));
    }

    void aReadWaitsForTheWritesHandedOver()
    {
        TestEnv env;
        std::binary_semaphore release(0);
        MySO::beforeWrite = [&] { release.acquire(); };
        AppVars::stateForTests().positionarr = positions(4, QStringLiteral("queued"));
        AppVars::stateForTests().darken = 0.7;
        QVERIFY(AppVars::speicherSO());
        // Another store object of the same file (a second screen, an
        // export) reads what was handed over, not the file before it.
        std::thread opener([&] {
            QThread::msleep(50);
            release.release();
        });
        const Speicher s = TestEnv::stored();
        opener.join();
        QCOMPARE(s.positionsarray.size(), 4);
        QCOMPARE(s.darken, 0.7);
    }

    void aFailedWriteIsToldByTheWait()
    {
        TestEnv env;
        AppVars::stateForTests().positionarr = positions(2, QStringLiteral("kept"));
        QVERIFY(TestEnv::saveNow());
        // A directory in the way of the temporary file: no write can happen.
        QFile::remove(env.storeFile());
        QVERIFY(QDir().mkpath(env.storeFile()));
        AppVars::stateForTests().positionarr = positions(3, QStringLiteral("refused"));
        QVERIFY(AppVars::speicherSO());
        QVERIFY(!AppVars::flushStore());
        QVERIFY(QDir().rmdir(env.storeFile()));
        // The next write goes through again.
        QVERIFY(TestEnv::saveNow());
        QCOMPARE(readFile(env.storeFile()).record.positionsarray.size(), 3);
    }

    void killedWhileWritingLeavesAWholeStore()
    {
        TestEnv env;
        QRandomGenerator rng(24);
        int readable = 0;
        for (int round = 0; round < 12; ++round) {
            QProcess child;
            QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
            e.insert(QStringLiteral("HOME"), env.home());
            e.remove(QStringLiteral("XDG_DATA_HOME"));
            e.insert(QStringLiteral("PINVALE_STORE_QUEUE_CHILD"), QStringLiteral("1"));
            child.setProcessEnvironment(e);
            child.start(QCoreApplication::applicationFilePath(), {});
            QVERIFY(child.waitForStarted());
            QThread::msleep(80 + rng.bounded(220));
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished(5000));
            const QString store = env.storeFile();
            if (!QFile::exists(store)) continue;
            const StoreReader::Result r = readFile(store);
            QVERIFY2(r.readable, qPrintable(r.error));
            QVERIFY(!r.repaired());
            const int size = int(r.record.positionsarray.size());
            QVERIFY(size >= 2000 && size < 2007);
            // One whole state, never a mix of two.
            QCOMPARE(size, 2000 + r.record.startcounter % 7);
            for (const PositionVO &p : r.record.positionsarray)
                QCOMPARE(p.myname_text, QString::number(r.record.startcounter));
            ++readable;
        }
        QVERIFY(readable > 0);
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("PINVALE_STORE_QUEUE_CHILD")) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Pinvale"));
        return writeUntilKilled();
    }
    QCoreApplication app(argc, argv);
    tst_StoreQueue t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_store_queue.moc"
