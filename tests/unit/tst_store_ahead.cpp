// The store read ahead on a worker thread at start-up, the settings first and
// the positions after the first frame: together they give exactly what a read
// on the UI thread gives (damaged and mended stores included), and no write,
// wherever it comes, ever puts an incomplete state over the store.

#include "VO/Speicher.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/MySO.h"
#include "support/TestEnv.h"
#include "support/TestPosition.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <atomic>
#include <chrono>
#include <semaphore>
#include <utility>

namespace {

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QList<PositionVO> positions(int n)
{
    QList<PositionVO> list;
    for (int i = 0; i < n; ++i) {
        list.append(TestPosition()
                        .named(QStringLiteral("place %1").arg(i))
                        .address(QStringLiteral("%1 Quay Street, Galway, Ireland").arg(i))
                        .coordinates(53.27 + i * 1e-5, -9.05 - i * 1e-5));
    }
    return list;
}

/** What the store held, read by a store opened anew. */
Speicher stored()
{
    Speicher s;
    MySO so(QStringLiteral("kestmoor"));
    if (so.daten_vorhanden()) so.holeSO(s);
    return s;
}

/** The files beside the store, with the time in the names of kept files left out. */
QStringList filesIn(const QString &dir)
{
    QStringList names = QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (QString &n : names)
        n.replace(QRegularExpression(QStringLiteral("-\\d{8}-\\d{6}(-\\d+)?$")),
                  QStringLiteral("-<time>"));
    return names;
}

/** The outcome of one start on `bytes`: the state restored, the files, and after one write. */
struct Outcome {
    int startcounter = -1;
    QString language;
    double darken = 0;
    QStringList names;
    QStringList filesAfterRead;
    QStringList filesAfterWrite;
    QByteArray keptBytes;
    bool operator==(const Outcome &) const = default;
};

QString describe(const Outcome &o)
{
    return QStringLiteral("count %1, language %2, darken %3, names [%4], files read [%5], "
                          "files written [%6], kept %7 bytes")
        .arg(o.startcounter)
        .arg(o.language)
        .arg(o.darken)
        .arg(o.names.join(QLatin1Char(',')), o.filesAfterRead.join(QLatin1Char(',')),
             o.filesAfterWrite.join(QLatin1Char(',')))
        .arg(o.keptBytes.size());
}

Outcome startOn(const QByteArray &bytes, bool ahead)
{
    TestEnv env;
    Outcome o;
    if (!bytes.isEmpty() && !writeFile(env.storeFile(), bytes)) return o;
    if (ahead) AppVars::readStoreAhead();
    AppVars::start();
    // Read ahead, the positions come after the settings.
    if (ahead) {
        if (!AppVars::positionarr.isEmpty()) return o;
        AppVars::readPositionsAhead();
        AppVars::awaitPositions();
    }
    o.startcounter = AppVars::startcounter;
    o.language = AppVars::current_Language;
    o.darken = AppVars::darken;
    for (const PositionVO &p : std::as_const(AppVars::positionarr))
        o.names.append(p.myname_text);
    o.filesAfterRead = filesIn(env.appData());
    AppVars::stateForTests().startcounter += 1;
    TestEnv::saveNow();
    o.filesAfterWrite = filesIn(env.appData());
    for (const QString &f : QDir(env.appData()).entryList(QDir::Files, QDir::Name))
        if (!f.endsWith(QLatin1String(".json"))) o.keptBytes += contentOf(env.appData() + '/' + f);
    return o;
}

/** Holds the read ahead at its start until the test lets it go. */
struct HeldRead {
    HeldRead()
    {
        MySO::beforeReadAhead = [this] {
            started.release();
            go.acquire();
        };
        MySO::waitingForReadAhead = [this] {
            waited = true;
            go.release();
        };
    }
    ~HeldRead()
    {
        release();
        MySO::beforeReadAhead = nullptr;
        MySO::waitingForReadAhead = nullptr;
    }
    /** Lets the read go on, if nobody has yet. */
    void release()
    {
        if (!std::exchange(released, true) && !waited) go.release();
    }
    std::binary_semaphore started{0};
    std::binary_semaphore go{0};
    std::atomic<bool> waited = false;
    bool released = false;
};

} // namespace

class tst_StoreAhead : public QObject {
    Q_OBJECT

private slots:
    void readAheadGivesWhatAReadGives_data();
    void readAheadGivesWhatAReadGives();
    void writeBeforeTheReadEndsKeepsEveryPosition();
    void positionsComeAfterTheSettingsAndLoseNothing();
};

void tst_StoreAhead::readAheadGivesWhatAReadGives_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray valid;
    {
        TestEnv env;
        AppVars::stateForTests().startcounter = 6;
        AppVars::stateForTests().current_Language = QStringLiteral("de");
        AppVars::stateForTests().darken = 0.25;
        AppVars::stateForTests().positionarr = positions(300);
        QVERIFY(TestEnv::saveNow());
        valid = contentOf(env.storeFile());
    }
    QTest::newRow("no store") << QByteArray();
    QTest::newRow("300 positions") << valid;
    QTest::newRow("truncated: kept aside") << valid.left(valid.size() / 2);
    QTest::newRow("not JSON: kept aside") << QByteArray("startcounter=3\n");
    QTest::newRow("a position's member of the wrong type: mended")
        << QByteArray(R"({"speichern":{"startcounter":2,"darken":0.5,)"
                      R"("positionsarray":[{"myname_text":7},{"myname_text":"kept"}]}})");
    QTest::newRow("a member of the wrong type: mended")
        << QByteArray(R"({"speichern":{"startcounter":"4","darken":0.5,)"
                      R"("positionsarray":[{"myname_text":7},{"myname_text":"kept"}]}})");
    QTest::newRow("a number no double holds: mended")
        << QByteArray(R"({"speichern":{"startcounter":2,"darken":1e400,)"
                      R"("positionsarray":[{"letztlat":1e999,"myname_text":"far"}]}})");
}

void tst_StoreAhead::readAheadGivesWhatAReadGives()
{
    QFETCH(QByteArray, bytes);
    const Outcome here = startOn(bytes, false);
    const Outcome ahead = startOn(bytes, true);
    QVERIFY2(
        ahead == here,
        qPrintable(QStringLiteral("ahead: %1\nhere:  %2").arg(describe(ahead), describe(here))));
}

void tst_StoreAhead::writeBeforeTheReadEndsKeepsEveryPosition()
{
    // A write asked for while the read is still running ahead, before the
    // state was restored: it must not put the defaults over the store.
    TestEnv env;
    QVERIFY(TestEnv::storeStartedBefore(3, positions(500)));
    {
        HeldRead held;
        AppVars::readStoreAhead();
        // The worker is at the start of its read.
        QVERIFY(held.started.try_acquire_for(std::chrono::seconds(10)));
        QVERIFY(AppVars::mySO().readAheadPending());
        const bool written = TestEnv::saveNow();
        const bool waited = held.waited;
        held.release();
        QVERIFY(written);
        QVERIFY2(waited, "the write did not wait for the read");
    }
    QCOMPARE(AppVars::positionarr.size(), 500);
    QCOMPARE(AppVars::startcounter, 3);
    const Speicher s = stored();
    QCOMPARE(s.positionsarray.size(), 500);
    QCOMPARE(s.positionsarray.constLast().myname_text, QStringLiteral("place 499"));
    QCOMPARE(s.startcounter, 3);

    // The start-up that follows takes the state restored already, not the
    // store a second time.
    AppVars::start();
    QCOMPARE(AppVars::positionarr.size(), 500);
    AppVars::stateForTests().startcounter += 1;
    QVERIFY(TestEnv::saveNow());
    QCOMPARE(stored().positionsarray.size(), 500);
    QCOMPARE(stored().startcounter, 4);
}

void tst_StoreAhead::positionsComeAfterTheSettingsAndLoseNothing()
{
    // Read ahead, start() has the settings at once and the positions come
    // later; a change made before they came is kept with them.
    TestEnv env;
    QVERIFY(TestEnv::storeStartedBefore(1, positions(20)));
    AppVars::readStoreAhead();
    AppVars::start();
    QVERIFY(!AppVars::mySO().readAheadPending());
    QCOMPARE(AppVars::startcounter, 1);
    QVERIFY(AppVars::positionarr.isEmpty());
    QVERIFY(AppVars::mySO().restPending());
    PositionVO fresh;
    fresh.myname_text = QStringLiteral("fresh");
    AppVars::stateForTests().positionarr.prepend(fresh);
    AppVars::readPositionsAhead();
    QVERIFY(TestEnv::saveNow()); // takes the positions first
    QCOMPARE(AppVars::positionarr.size(), 21);
    QCOMPARE(AppVars::positionarr.constFirst().myname_text, QStringLiteral("fresh"));
    QCOMPARE(AppVars::positionarr.constLast().myname_text, QStringLiteral("place 19"));
    const Speicher s = stored();
    QCOMPARE(s.positionsarray.size(), 21);
    QCOMPARE(s.positionsarray.constLast().myname_text, QStringLiteral("place 19"));
    // Taken once: nothing more comes, and the store is not read ahead again.
    QVERIFY(!AppVars::mySO().restPending());
    AppVars::awaitPositions();
    QCOMPARE(AppVars::positionarr.size(), 21);
    AppVars::readStoreAhead();
    QVERIFY(!AppVars::mySO().readAheadPending());
}

QTEST_GUILESS_MAIN(tst_StoreAhead)
#include "tst_store_ahead.moc"
