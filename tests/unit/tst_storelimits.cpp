// The bounds of the list: every road that grows it stops at the maximum with
// a message, and nothing already stored is pushed out.

#include "Screens/Position_Screen.h"
#include "eigeneKlasse/AppVars.h"
#include "store/StoreLimits.h"
#include "support/TestEnv.h"

#include <QTest>

namespace {

QList<PositionVO> positions(qsizetype n, const QString &prefix)
{
    QList<PositionVO> list;
    list.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        PositionVO p;
        p.adresse = prefix + QString::number(i);
        p.letztlat = double(i % 90);
        p.letztlon = 1;
        list.append(p);
    }
    return list;
}

} // namespace

class tst_StoreLimits : public QObject {
    Q_OBJECT
private slots:
    void importTakesWhatFits_data();
    void importTakesWhatFits();
    void storingIntoAFullList_data();
    void storingIntoAFullList();
    void longTextsAreCut();
};

void tst_StoreLimits::importTakesWhatFits_data()
{
    QTest::addColumn<qsizetype>("have");
    QTest::addColumn<qsizetype>("incoming");
    QTest::addColumn<qsizetype>("taken");
    const qsizetype max = StoreLimits::maxPositions;
    QTest::newRow("empty list, a few") << qsizetype(0) << qsizetype(3) << qsizetype(3);
    QTest::newRow("exactly to the maximum") << max - 5 << qsizetype(5) << qsizetype(5);
    QTest::newRow("one too many") << max - 5 << qsizetype(6) << qsizetype(5);
    QTest::newRow("full list") << max << qsizetype(4) << qsizetype(0);
    QTest::newRow("twice the maximum into an empty list") << qsizetype(0) << 2 * max << max;
}

void tst_StoreLimits::importTakesWhatFits()
{
    QFETCH(qsizetype, have);
    QFETCH(qsizetype, incoming);
    QFETCH(qsizetype, taken);
    QList<PositionVO> list = positions(have, QStringLiteral("own "));
    const QList<PositionVO> before = list;
    QString message;
    QCOMPARE(
        StoreLimits::appendPositions(list, positions(incoming, QStringLiteral("peer ")), &message),
        taken);
    QCOMPARE(list.size(), have + taken);
    QVERIFY(list.size() <= StoreLimits::maxPositions);
    QCOMPARE(list.mid(0, have), before); // nothing of the user's went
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
    AppVars::positionarr = positions(StoreLimits::maxPositions, QStringLiteral("street "));
    AppVars::adresse = samePlaceInList ? QStringLiteral("street 7") : QStringLiteral("elsewhere");
    AppVars::positionVO = PositionVO();
    AppVars::positionVO.adresse = AppVars::adresse;
    const QList<PositionVO> before = AppVars::positionarr;
    QString message;
    QCOMPARE(Position_Screen::storePosition(&message), stored);
    QCOMPARE(AppVars::positionarr.size(), StoreLimits::maxPositions);
    if (stored) {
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
    p.adresse = QString(StoreLimits::maxTextLength - 1, QLatin1Char('a')) + QString::fromUtf8("😀");
    p.myname_text = QString(3 * StoreLimits::maxTextLength, QLatin1Char('n'));
    QVERIFY(StoreLimits::prependPosition(list, p));
    // A surrogate pair at the cut is dropped whole, never split.
    QCOMPARE(list.first().adresse, QString(StoreLimits::maxTextLength - 1, QLatin1Char('a')));
    QCOMPARE(list.first().myname_text.size(), StoreLimits::maxTextLength);
}

QTEST_MAIN(tst_StoreLimits)
#include "tst_storelimits.moc"
