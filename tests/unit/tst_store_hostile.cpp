// The store under hostile files: numbers at the edges of a double, members of
// the wrong type, bytes that are not UTF-8, lists beyond the bounds, a pipe in
// the store's place, leftovers of interrupted writes and the umask. What the
// user sees: the app reads what it can, the list is whole or the original
// bytes are kept aside before the store is written again, and the store is
// theirs alone.

#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/MySO.h"
#include "files/Exporter.h"
#include "store/StoreLimits.h"
#include "store/StoreReader.h"
#include "support/HostileFiles.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>
#include <utime.h>

namespace {

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList filesLike(const QString &dir, const QString &pattern)
{
    return QDir(dir).entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Three positions around `inner`, which is spliced into the middle record.
QByteArray storeWith(const QByteArray &recordMembers, const QByteArray &middlePosition = {})
{
    return R"({"speichern":{"startcounter":4,"current_Language":"de",)" + recordMembers +
           R"("positionsarray":[{"adresse":"one","letztlat":1.5},{"adresse":"two")" +
           middlePosition + R"(},{"adresse":"three","letztlon":-2.25}]}})";
}

mode_t modeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

long maxRssKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

} // namespace

class tst_StoreHostile : public QObject {
    Q_OBJECT
private slots:
    void numbersAtTheEdgesOfADouble_data();
    void numbersAtTheEdgesOfADouble();
    void mendedStoreKeepsItsOriginal_data();
    void mendedStoreKeepsItsOriginal();
    void writerStaysWithinWhatTheReaderTakes();
    void storePathThatIsNoFile_data();
    void storePathThatIsNoFile();
    void hugeListOfEmptyRecordsStaysSmall();
    void staleTemporariesAreRemoved();
    void storeIsPrivate_data();
    void storeIsPrivate();
    void exportsArePrivate();
    void listBeyondItsBytesIsReadWithinThem();
};

void tst_StoreHostile::numbersAtTheEdgesOfADouble_data()
{
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<double>("expected"); // NaN: refused, the default stays
    const double refused = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("17 digits, exponent far below a double (crashed once)")
        << QByteArray("4.7000000000000001e-333") << refused;
    QTest::newRow("zero with a large exponent") << QByteArray("0e308") << 0.0;
    QTest::newRow("beyond the range") << QByteArray("1e400") << refused;
    QTest::newRow("beyond the range, negative") << QByteArray("-1.5e309") << refused;
    QTest::newRow("an integer of 400 digits") << QByteArray(400, '9') << refused;
    QTest::newRow("the largest double")
        << QByteArray("1.7976931348623157e308") << std::numeric_limits<double>::max();
    QTest::newRow("just past the largest double")
        << QByteArray("1.7976931348623159e308") << refused;
    QTest::newRow("the smallest subnormal")
        << QByteArray("4.9406564584124654e-324") << std::numeric_limits<double>::denorm_min();
    QTest::newRow("the smallest normal")
        << QByteArray("2.2250738585072014e-308") << std::numeric_limits<double>::min();
    QTest::newRow("below half the smallest subnormal")
        << QByteArray("2.4703282292062327e-324") << refused;
    QTest::newRow("many digits round correctly")
        << QByteArray("0.1000000000000000055511151231257827021181583404541015625") << 0.1;
    QTest::newRow("negative zero") << QByteArray("-0.0") << -0.0;
}

void tst_StoreHostile::numbersAtTheEdgesOfADouble()
{
    QFETCH(QByteArray, number);
    QFETCH(double, expected);
    TestEnv env;
    const bool isRefused = std::isnan(expected);
    // The number both as the darkening and as a coordinate of the middle record.
    const QByteArray bytes = storeWith("\"darken\":" + number + ",", ",\"letztlon\":" + number);
    HostileFiles::write(env.storeFile(), bytes);

    AppVars::holeSO();
    // The app starts with the whole list.
    QCOMPARE(AppVars::positionarr.size(), 3);
    QCOMPARE(AppVars::stateForTests().positionarr[1].adresse, QStringLiteral("two"));
    QCOMPARE(AppVars::stateForTests().positionarr[0].letztlat, 1.5);
    QCOMPARE(AppVars::startcounter, 4);
    if (isRefused) {
        QCOMPARE(AppVars::darken, 0.4);
        QVERIFY(std::isnan(AppVars::stateForTests().positionarr[1].letztlon));
    } else {
        QCOMPARE(AppVars::darken, expected);
        QCOMPARE(std::signbit(AppVars::darken), std::signbit(expected));
        QCOMPARE(AppVars::stateForTests().positionarr[1].letztlon, expected);
    }
    // A refused number is a repair: the next write keeps the original first.
    QVERIFY(TestEnv::saveNow());
    const QStringList kept = filesLike(env.appData(), QStringLiteral("kestmoor.json.repaired-*"));
    QCOMPARE(kept.size(), isRefused ? 1 : 0);
    if (isRefused) QCOMPARE(contentOf(env.appData() + QLatin1Char('/') + kept.first()), bytes);

    // What the app wrote reads back exactly, without any repair.
    const StoreReader::Result again = StoreReader::parse(contentOf(env.storeFile()));
    QVERIFY(again.readable);
    QVERIFY2(!again.repaired(), qPrintable(again.repairs.join(QStringLiteral("; "))));
    if (!isRefused) QCOMPARE(again.record.darken, expected);
}

void tst_StoreHostile::mendedStoreKeepsItsOriginal_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("positions");  // what the list shows after the start
    QTest::addColumn<QString>("repair"); // a word of the debug trace line

    QTest::newRow("the list is an object")
        << QByteArray(R"({"speichern":{"startcounter":2,"positionsarray":{"a":{"adresse":"x"}}}})")
        << 0 << "positionsarray";
    QTest::newRow("invalid UTF-8 in an address")
        << storeWith({}, ",\"adresse_unformated\":\"Stra\xdf"
                         "e 1\"")
        << 3 << "UTF-8";
    QTest::newRow("a member of a later version")
        << storeWith(R"("lastSync":"2030-01-01",)") << 3 << "lastSync";
    QTest::newRow("entries that are no records")
        << QByteArray(
               R"({"speichern":{"positionsarray":[{"adresse":"a"},7,[1],"x",{"adresse":"b"}]}})")
        << 2 << "not a position";
    QTest::newRow("a number where a text belongs")
        << storeWith({}, ",\"datum\":20160305") << 3 << "datum";
    QTest::newRow("a text where a number belongs")
        << storeWith(R"("darken":"0.5",)") << 3 << "darken";
    QTest::newRow("an address too long")
        << storeWith({}, ",\"adresse_unformated\":\"" +
                             QByteArray(StoreLimits::maxTextLength + 1, 'a') + "\"")
        << 3 << "longer";
    QByteArray many = R"({"speichern":{"positionsarray":[)";
    for (qsizetype i = 0; i < StoreLimits::maxPositions + 3; ++i)
        many += R"({"adresse":"p"},)";
    many.chop(1);
    many += "]}}";
    QTest::newRow("more positions than the list holds")
        << many << int(StoreLimits::maxPositions) << "beyond";
}

void tst_StoreHostile::mendedStoreKeepsItsOriginal()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, positions);
    QFETCH(QString, repair);
    TestEnv env;
    HostileFiles::write(env.storeFile(), bytes);

    // The debug trace says what was dropped.
    QStringList trace;
    static QStringList *sink = nullptr;
    sink = &trace;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &ctx, const QString &msg) {
            if (sink && qstrcmp(ctx.category, "pinvale.store") == 0) sink->append(msg);
        });
    AppVars::holeSO();
    qInstallMessageHandler(previous);
    sink = nullptr;
    QCOMPARE(AppVars::positionarr.size(), positions);
    QVERIFY2(trace.join(QLatin1Char('\n')).contains(repair), qPrintable(trace.join('\n')));
    // Reading alone changes nothing on disk.
    QCOMPARE(contentOf(env.storeFile()), bytes);
    QVERIFY(filesLike(env.appData(), QStringLiteral("kestmoor.json.*")).isEmpty());

    // The first write keeps the original bytes under a name of their own.
    QVERIFY(TestEnv::saveNow());
    const QStringList kept = filesLike(env.appData(), QStringLiteral("kestmoor.json.repaired-*"));
    QCOMPARE(kept.size(), 1);
    QVERIFY(QRegularExpression(QStringLiteral("^kestmoor\\.json\\.repaired-\\d{8}-\\d{6}(-\\d+)?$"))
                .match(kept.first())
                .hasMatch());
    QCOMPARE(contentOf(env.appData() + QLatin1Char('/') + kept.first()), bytes);
    QCOMPARE(modeOf(env.appData() + QLatin1Char('/') + kept.first()), mode_t(0600));
    // Only once: the store the app wrote needs no repair.
    QVERIFY(TestEnv::saveNow());
    AppVars::resetForTests();
    AppVars::holeSO();
    QVERIFY(TestEnv::saveNow());
    QCOMPARE(filesLike(env.appData(), QStringLiteral("kestmoor.json.repaired-*")), kept);
    QCOMPARE(AppVars::positionarr.size(), positions);
}

void tst_StoreHostile::writerStaysWithinWhatTheReaderTakes()
{
    TestEnv env;
    QList<PositionVO> list;
    for (qsizetype i = 0; i < StoreLimits::maxPositions + 7; ++i) {
        PositionVO p;
        p.adresse = QStringLiteral("street %1").arg(i);
        list.append(p);
    }
    // Texts past the bound, of the characters with the longest escaped form.
    list[0].adresse_unformated = QString(StoreLimits::maxTextLength + 50, QChar(0x01));
    list[1].url = QStringLiteral("😀").repeated(StoreLimits::maxTextLength);
    list[2].myname_text = QString(StoreLimits::maxTextLength + 1, QLatin1Char('"'));
    AppVars::stateForTests().positionarr = list;
    AppVars::stateForTests().background_array_own.clear();
    for (qsizetype i = 0; i < StoreLimits::maxOwnBackgrounds + 2; ++i)
        AppVars::stateForTests().background_array_own.append(QStringLiteral("/own/%1.jpg").arg(i));
    QVERIFY(TestEnv::saveNow());

    const QByteArray written = contentOf(env.storeFile());
    QVERIFY(written.size() <= StoreLimits::maxStoreBytes);
    const StoreReader::Result r = StoreReader::parse(written);
    QVERIFY(r.readable);
    QVERIFY2(!r.repaired(), qPrintable(r.repairs.join(QStringLiteral("; "))));
    QCOMPARE(r.record.positionsarray.size(), StoreLimits::maxPositions);
    QCOMPARE(r.record.background_array_own.size(), StoreLimits::maxOwnBackgrounds);
    QCOMPARE(r.record.positionsarray[0].adresse_unformated.size(), StoreLimits::maxTextLength);
    QCOMPARE(r.record.positionsarray[2].myname_text.size(), StoreLimits::maxTextLength);
    QCOMPARE(r.record.positionsarray.last().adresse,
             QStringLiteral("street %1").arg(StoreLimits::maxPositions - 1));
}

void tst_StoreHostile::storePathThatIsNoFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("link to a device") << "device";
}

void tst_StoreHostile::storePathThatIsNoFile()
{
    QFETCH(QString, kind);
    TestEnv env;
    const QString store = env.storeFile();
    if (kind == "fifo")
        QVERIFY(HostileFiles::makeFifo(store));
    else if (kind == "folder")
        QVERIFY(QDir().mkpath(store));
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), store));

    // The start goes on at once (a pipe once blocked it for good) with an
    // empty list, and the odd file is moved aside rather than opened again.
    QElapsedTimer t;
    t.start();
    AppVars::holeSO();
    QVERIFY(t.elapsed() < 5000);
    QVERIFY(AppVars::positionarr.isEmpty());
    QCOMPARE(QDir(env.appData())
                 .entryList({QStringLiteral("kestmoor.json.unreadable-*")},
                            QDir::AllEntries | QDir::System | QDir::Hidden)
                 .size(),
             1);
    QVERIFY(TestEnv::saveNow());
    QCOMPARE(modeOf(store), mode_t(0600));
}

void tst_StoreHostile::hugeListOfEmptyRecordsStaysSmall()
{
    // 30 MB of empty records once took 4 GB and 18 s. Now only the records
    // kept take memory beyond the file itself.
    TestEnv env;
    QByteArray bytes = R"({"speichern":{"positionsarray":[)";
    const QByteArray one = "{},";
    bytes.reserve(30 * 1024 * 1024 + 64);
    while (bytes.size() < 30 * 1024 * 1024)
        bytes += one;
    bytes.chop(1);
    bytes += "]}}";
    QVERIFY(HostileFiles::write(env.storeFile(), bytes));
    const long before = maxRssKb();
    AppVars::holeSO();
    const long grown = maxRssKb() - before;
    QCOMPARE(AppVars::positionarr.size(), StoreLimits::maxPositions);
#if !defined(__SANITIZE_ADDRESS__)
    // The file is read once (30 MB) and the kept records are small; a
    // generous bound far below what a tree of ten million values takes.
    QVERIFY2(grown < 200 * 1024, qPrintable(QString::number(grown)));
#else
    Q_UNUSED(grown);
#endif
}

void tst_StoreHostile::staleTemporariesAreRemoved()
{
    TestEnv env;
    const QString dir = env.appData();
    const QString stale = dir + QStringLiteral("/kestmoor.json.Ab12Cd");
    const QString running = dir + QStringLiteral("/kestmoor.json.Zy98Xw");
    const QString other = dir + QStringLiteral("/kestmoor.json.unreadable-20200101-000000");
    const QString unrelated = dir + QStringLiteral("/notes.json.Ab12Cd");
    for (const QString &p : {stale, running, other, unrelated})
        QVERIFY(HostileFiles::write(p, "{\"speichern\":"));
    // The stale one is from an earlier run; the other may be another
    // instance's write in progress.
    const utimbuf old{946684800, 946684800}; // 2000-01-01
    QVERIFY(::utime(QFile::encodeName(stale).constData(), &old) == 0);
    QVERIFY(::utime(QFile::encodeName(other).constData(), &old) == 0);
    QVERIFY(::utime(QFile::encodeName(unrelated).constData(), &old) == 0);
    const time_t later = time(nullptr) + 3600;
    const utimbuf fresh{later, later};
    QVERIFY(::utime(QFile::encodeName(running).constData(), &fresh) == 0);

    QVERIFY(TestEnv::storeStartedBefore(2));
    QVERIFY(!QFile::exists(stale));
    QVERIFY(QFile::exists(running));
    QVERIFY(QFile::exists(other));
    QVERIFY(QFile::exists(unrelated));
}

void tst_StoreHostile::storeIsPrivate_data()
{
    QTest::addColumn<int>("umask");
    QTest::newRow("usual umask 022") << 022;
    QTest::newRow("open umask 000") << 0;
}

void tst_StoreHostile::storeIsPrivate()
{
    QFETCH(int, umask);
    TestEnv env;
    const mode_t old = ::umask(mode_t(umask));
    PositionVO p;
    p.adresse = QStringLiteral("home");
    const bool ok = TestEnv::storeStartedBefore(1, {p});
    ::umask(old);
    QVERIFY(ok);
    QCOMPARE(modeOf(env.storeFile()), mode_t(0600));
    QCOMPARE(modeOf(QFileInfo(env.storeFile()).absolutePath()), mode_t(0700));
    // An earlier store written under the umask becomes private with the next write.
    QVERIFY(::chmod(QFile::encodeName(env.storeFile()).constData(), 0644) == 0);
    QVERIFY(TestEnv::storeStartedBefore(2, {p}));
    QCOMPARE(modeOf(env.storeFile()), mode_t(0600));
}

void tst_StoreHostile::exportsArePrivate()
{
    TestEnv env;
    PositionVO p;
    p.adresse = QStringLiteral("home");
    p.letztlat = 53.3;
    p.letztlon = -6.2;
    AppVars::stateForTests().positionarr = {p};
    const mode_t old = ::umask(0);
    Exporter vcard, csv;
    QSignalSpy vcardDone(&vcard, &Exporter::finished);
    QSignalSpy csvDone(&csv, &Exporter::finished);
    vcard.vcardExport(0);
    csv.csvExport();
    QTRY_COMPARE(vcardDone.size() + csvDone.size(), 2);
    ::umask(old);
    const QString folder = env.documents() + QStringLiteral("/Pinvale");
    QCOMPARE(modeOf(folder), mode_t(0700));
    const QStringList files = QDir(folder).entryList(QDir::Files);
    QVERIFY(!files.isEmpty());
    for (const QString &f : files)
        QCOMPARE(modeOf(folder + QLatin1Char('/') + f), mode_t(0600));
}

void tst_StoreHostile::listBeyondItsBytesIsReadWithinThem()
{
    // A file within the reader's bounds whose list of long texts takes more
    // than the list's bytes: written back whole, it could grow past what the
    // reader takes. The positions within the bounds are read, the original
    // is kept aside, and the store written next reads back as it is.
    TestEnv env;
    const QByteArray longest(StoreLimits::maxTextLength, 'x');
    QByteArray position = "{";
    for (const PositionVO::TextField &f : PositionVO::textFields)
        position += '"' + QByteArray(f.name) + "\":\"" + longest + "\",";
    position += R"("letztlat":1,"letztlon":2},)";
    PositionVO largest;
    for (const PositionVO::TextField &f : PositionVO::textFields)
        largest.*f.member = QString::fromLatin1(longest);
    const qsizetype fit = qsizetype(StoreLimits::maxListBytes / StoreLimits::storedBytes(largest));
    QByteArray bytes = R"({"speichern":{"startcounter":4,"positionsarray":[)";
    bytes.reserve(bytes.size() + (fit + 20) * position.size() + 8);
    for (qsizetype i = 0; i < fit + 20; ++i)
        bytes += position;
    bytes.chop(1);
    bytes += "]}}";
    QVERIFY(bytes.size() <= StoreLimits::maxStoreBytes);
    QVERIFY(HostileFiles::write(env.storeFile(), bytes));

    AppVars::holeSO();
    QCOMPARE(AppVars::positionarr.size(), fit);
    QVERIFY(TestEnv::saveNow());
    QCOMPARE(filesLike(env.appData(), QStringLiteral("kestmoor.json.repaired-*")).size(), 1);
    const QByteArray written = contentOf(env.storeFile());
    QVERIFY(written.size() <= StoreLimits::maxStoreBytes);
    const StoreReader::Result r = StoreReader::parse(written);
    QVERIFY(r.readable);
    QVERIFY2(!r.repaired(), qPrintable(r.repairs.join(QStringLiteral("; "))));
    QCOMPARE(r.record.positionsarray.size(), fit);
}

QTEST_GUILESS_MAIN(tst_StoreHostile)
#include "tst_store_hostile.moc"
