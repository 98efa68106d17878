// The bounds of the list: every road that grows it stops at the maximum with
// a message, and nothing already stored is pushed out.

#include "Screens/Position_Screen.h"
#include "eigeneKlasse/AppVars.h"
#include "files/FileCommands.h"
#include "files/PositionExport.h"
#include "store/StoreLimits.h"
#include "support/TestEnv.h"
#include "support/TestPosition.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Record i gets the prefix plus i as its address, so with "own " the third one is "own 2". The
// first coordinate runs from 0 to 89 and starts over: record 90 has the coordinates of record 0
// again, and only the address tells the two apart.
QList<PositionVO> positions(qsizetype n, const QString &prefix)
{
    QList<PositionVO> list;
    list.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        list.append(
            TestPosition().shownAs(prefix + QString::number(i)).coordinates(double(i % 90), 1));
    }
    return list;
}

// A record whose every text is as long as a text can be. All of them share
// one text, so a list of thousands costs no memory to speak of.
PositionVO largest()
{
    static const QString longest(StoreLimits::maxTextLength, QLatin1Char('x'));
    PositionVO p;
    for (const PositionVO::TextField &f : PositionVO::textFields)
        p.*f.member = longest;
    p.letztlat = 1;
    p.letztlon = 2;
    return p;
}

// A list of records of the longest texts, as many as the list's bytes hold:
// far fewer than maxPositions, and no room left for one more such record.
QList<PositionVO> fullByBytes()
{
    const PositionVO p = largest();
    // The division drops the fraction: room for 3.9 such records gives 3, and what is left over is
    // smaller than one of them. The tests of a refused record rely on that remainder.
    const qsizetype n = qsizetype(StoreLimits::maxListBytes / StoreLimits::storedBytes(p));
    return QList<PositionVO>(n, p);
}

} // namespace

// Qt Test calls a _data slot first and then the slot of the same name once for each row it made.
// The stored list in AppVars is global, so the slots that touch it open a TestEnv and fill the
// list themselves.
class tst_StoreLimits : public QObject {
    Q_OBJECT
private slots:
    void importTakesWhatFits_data();
    void importTakesWhatFits();
    void storingIntoAFullList_data();
    void storingIntoAFullList();
    void longTextsAreCut();
    void longTextsFillTheListBeforeItsCount_data();
    void longTextsFillTheListBeforeItsCount();
    void importStopsAtTheListsBytes();
};

void tst_StoreLimits::importTakesWhatFits_data()
{
    QTest::addColumn<qsizetype>("have");
    QTest::addColumn<qsizetype>("incoming");
    QTest::addColumn<qsizetype>("taken");
    // The rows are counted from the constant, so they stay at the edge when the maximum changes.
    const qsizetype max = StoreLimits::maxPositions;
    QTest::newRow("empty list, a few") << qsizetype(0) << qsizetype(3) << qsizetype(3);
    QTest::newRow("exactly to the maximum") << max - 5 << qsizetype(5) << qsizetype(5);
    // Five places are free and six records come: the five that fit are taken, the import is not
    // refused as a whole.
    QTest::newRow("one too many") << max - 5 << qsizetype(6) << qsizetype(5);
    QTest::newRow("full list") << max << qsizetype(4) << qsizetype(0);
    QTest::newRow("twice the maximum into an empty list") << qsizetype(0) << 2 * max << max;
}

void tst_StoreLimits::importTakesWhatFits()
{
    QFETCH(qsizetype, have);
    QFETCH(qsizetype, incoming);
    QFETCH(qsizetype, taken);
    // The two prefixes keep the batches apart, so a "peer" record that landed among the user's own
    // would show in the comparison below.
    QList<PositionVO> list = positions(have, QStringLiteral("own "));
    const QList<PositionVO> before = list;
    QString message;
    QCOMPARE(
        StoreLimits::appendPositions(list, positions(incoming, QStringLiteral("peer ")), &message),
        taken);
    QCOMPARE(list.size(), have + taken);
    QVERIFY(list.size() <= StoreLimits::maxPositions);
    // New records go to the end, so the first `have` entries must be the old list in its old
    // order.
    QCOMPARE(list.mid(0, have), before); // nothing of the user's went
    // A message comes exactly when something was left out: with 6 offered and 5 taken there must
    // be one, with 5 of 5 there must be none.
    QCOMPARE(message.isEmpty(), taken == incoming);
    if (taken < incoming) QVERIFY(message.contains(QString::number(StoreLimits::maxPositions)));
}

void tst_StoreLimits::storingIntoAFullList_data()
{
    QTest::addColumn<bool>("samePlaceInList");
    QTest::addColumn<bool>("stored");
    QTest::newRow("a new place") << false << false;
    QTest::newRow("a place the list has (replaced in place)") << true << true;
}

void tst_StoreLimits::storingIntoAFullList()
{
    QFETCH(bool, samePlaceInList);
    QFETCH(bool, stored);
    TestEnv env;
    AppVars::stateForTests().positionarr =
        positions(StoreLimits::maxPositions, QStringLiteral("street "));
    // "street 7" is the address of the record at index 7, so the list already knows this place;
    // "elsewhere" matches no record and would need a new entry.
    AppVars::stateForTests().adresse =
        samePlaceInList ? QStringLiteral("street 7") : QStringLiteral("elsewhere");
    AppVars::stateForTests().positionVO = PositionVO();
    AppVars::stateForTests().positionVO.adresse = AppVars::adresse;
    const QList<PositionVO> before = AppVars::positionarr;
    QString message;
    QCOMPARE(Position_Screen::storePosition(&message), stored);
    // Holds for both rows: a replaced record takes no extra place, and a refused one adds nothing.
    QCOMPARE(AppVars::positionarr.size(), StoreLimits::maxPositions);
    if (stored) {
        // The known place began at index 7 and is expected at the front once it is stored.
        QCOMPARE(AppVars::positionarr.first().adresse, AppVars::adresse);
    } else {
        QCOMPARE(AppVars::positionarr, before);
        QCOMPARE(message, StoreLimits::listFullText());
    }
}

void tst_StoreLimits::longTextsAreCut()
{
    QList<PositionVO> list;
    PositionVO p;
    // The emoji takes two UTF-16 units, so this text is one unit too long and the limit falls
    // between the two halves. What remains is therefore maxTextLength - 1 units, not
    // maxTextLength.
    p.adresse = QString(StoreLimits::maxTextLength - 1, QLatin1Char('a')) + QString::fromUtf8("😀");
    p.myname_text = QString(3 * StoreLimits::maxTextLength, QLatin1Char('n'));
    QVERIFY(StoreLimits::prependPosition(list, p));
    // A surrogate pair at the cut is dropped whole, never split.
    QCOMPARE(list.first().adresse, QString(StoreLimits::maxTextLength - 1, QLatin1Char('a')));
    QCOMPARE(list.first().myname_text.size(), StoreLimits::maxTextLength);
}

void tst_StoreLimits::longTextsFillTheListBeforeItsCount_data()
{
    // The word picks the branch in the test below. Whatever is neither "store" nor "place" takes
    // the exchange branch, so a new road needs a branch of its own.
    QTest::addColumn<QString>("road");
    QTest::newRow("stored position") << "store";
    QTest::newRow("found place") << "place";
    QTest::newRow("received from another phone") << "exchange";
}

void tst_StoreLimits::longTextsFillTheListBeforeItsCount()
{
    QFETCH(QString, road);
    TestEnv env;
    AppVars::stateForTests().positionarr = fullByBytes();
    // Without this the refusal could come from the count, and the limit on bytes would go
    // untested.
    QVERIFY(AppVars::positionarr.size() < StoreLimits::maxPositions);
    QVERIFY(StoreLimits::storedBytes(AppVars::positionarr) <= StoreLimits::maxListBytes);
    const QList<PositionVO> before = AppVars::positionarr;
    PositionVO next = largest();
    // An address the list does not have, so that storing cannot pass as the replacement of a known
    // place.
    next.adresse = QStringLiteral("elsewhere");
    QString message;
    if (road == "store") {
        AppVars::stateForTests().adresse = next.adresse;
        AppVars::stateForTests().positionVO = next;
        QVERIFY(!Position_Screen::storePosition(&message));
    } else if (road == "place") {
        QVERIFY(
            !StoreLimits::prependPosition(AppVars::stateForTests().positionarr, next, &message));
    } else {
        // Two records are offered and neither fits, so the number taken is 0.
        QCOMPARE(StoreLimits::appendPositions(AppVars::stateForTests().positionarr, {next, next},
                                              &message),
                 0);
    }
    // Refused as a list full by its count is, and nothing of the user's went.
    QVERIFY2(message.contains(StoreLimits::listFullText()), qPrintable(message));
    QCOMPARE(AppVars::positionarr, before);
    // A record of short texts still finds the room that is left.
    PositionVO small;
    small.adresse = QStringLiteral("short");
    QVERIFY(StoreLimits::prependPosition(AppVars::stateForTests().positionarr, small));
    QVERIFY(StoreLimits::storedBytes(AppVars::positionarr) <= StoreLimits::maxListBytes);
    // The whole list must lie within the bounds, not just a leading part of it.
    QCOMPARE(StoreLimits::withinBounds(AppVars::positionarr), AppVars::positionarr.size());
}

void tst_StoreLimits::importStopsAtTheListsBytes()
{
    TestEnv env;
    QList<PositionVO> list = fullByBytes();
    const qsizetype have = list.size();
    QList<PositionVO> incoming;
    // These records are smaller than those already in the list, so that some of the 40 fit into
    // the remainder and some do not.
    for (int i = 0; i < 40; ++i) {
        PositionVO p = largest();
        p.myname_text = QStringLiteral("import %1").arg(i);
        // The letters repeat after 26 records: number 26 has the address of number 0, but its name
        // and its number texts differ.
        p.adresse = QString(StoreLimits::maxTextLength / 8, QLatin1Char(char('a' + i % 26)));
        p.adresse_unformated = p.adresse;
        p.url.clear();
        for (QString *t : {&p.breitengrad, &p.laengengrad, &p.genauigkeit, &p.zeit, &p.datum})
            *t = QString::number(i);
        incoming.append(p);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("import.csv"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(PositionExport::csvContent(incoming));
    // Closing writes out what QFile still buffers; the import opens the same path next and must
    // find the complete file.
    f.close();

    const FileCommands::ImportOutcome outcome = FileCommands::importInto(list, path);
    const qsizetype taken = list.size() - have;
    // Taking 0 would mean there was no room to test with, and taking all 40 would mean the limit
    // was not reached. Only a number in between shows an import that stopped on its way.
    QVERIFY2(taken > 0 && taken < incoming.size(), qPrintable(QString::number(taken)));
    QVERIFY(StoreLimits::storedBytes(list) <= StoreLimits::maxListBytes);
    QVERIFY2(outcome.summary.contains(StoreLimits::listFullText()), qPrintable(outcome.summary));
}

QTEST_MAIN(tst_StoreLimits)
#include "tst_storelimits.moc"
