// The message of positions between phones: what one phone writes, another
// reads back field for field; whatever else arrives is read with care.

#include "TestPosition.h"
#include "exchange/PeerMessage.h"

#include <QTest>

#include <cmath>

using PeerMessage::Decoded;
using Result = PeerMessage::Decoded::Result;

namespace {
// Builds a filled position that differs per i. Its texts carry Chinese characters, an ß, quotes
// and a backslash, so a round trip has to escape JSON and keep UTF-8 intact. The latitude has
// sixteen digits, so rounding on the way out would show.
PositionVO record(int i)
{
    return TestPosition()
        .named(QStringLiteral("北京 \\ %1").arg(i))
        .address(QStringLiteral("Straße %1, \"Ort\", Country").arg(i))
        .at(48.85837009999999 + i, -6.2376)
        .accuracy(12)
        .taken(QStringLiteral("06.07.2015"), QStringLiteral("14:11:05"))
        .photo(QStringLiteral("/storage/emulated/0/Documents/Pinvale/p%1.jpg").arg(i));
}

// Pastes the given bytes in unchecked as the value of positions, so a test can pass broken JSON, a
// wrong type or a valid list. What precedes the value is 31 bytes long, which matters to rows that
// cut the message at a fixed length.
QByteArray message(const QByteArray &positions)
{
    return "{\"art\":\"positions\",\"positions\":" + positions + "}";
}
} // namespace

// Each private slot is run as a test. A slot whose name ends in _data fills the table for the slot
// of the same name, which then runs once per row.
class tst_PeerMessage : public QObject {
    Q_OBJECT

private slots:
    void whatIsWrittenReadsBackFieldForField()
    {
        SendPosition out;
        out.positions = {record(1), record(2), PositionVO{}};
        out.positions[1].url = QStringLiteral(""); // empty, not unset
        const QByteArray bytes = PeerMessage::encode(out);
        // Pins the written form: no spaces, the kind before the list, and adresse_unformated as a
        // record's first key.
        QVERIFY(bytes.startsWith("{\"art\":\"positions\",\"positions\":[{\"adresse_unformated\":"));
        const Decoded in = PeerMessage::decode(bytes);
        QCOMPARE(in.result, Result::Positions);
        QCOMPARE(in.message.art, QStringLiteral("positions"));
        QCOMPARE(in.message.positions.size(), 3);
        // The third record has NaN coordinates, and NaN is unequal to itself, so this needs a
        // PositionVO comparison that takes two unset coordinates as equal.
        for (int i = 0; i < 3; ++i)
            QVERIFY2(in.message.positions.at(i) == out.positions.at(i),
                     qPrintable(QString::number(i)));
        // Unset stays unset: NaN coordinates and null texts go as null.
        QVERIFY(std::isnan(in.message.positions.at(2).letztlat));
        // QString's == holds a null and an empty text to be equal, so the difference between unset
        // and empty has to be checked through isNull().
        QVERIFY(in.message.positions.at(2).adresse.isNull());
        QVERIFY(!in.message.positions.at(1).url.isNull());
    }

    void eachRecordTakesOnlyWhatFits()
    {
        // The first record gives most fields a value of the wrong type; each such field stays
        // unset without costing the record its good ones. The object inside the nested list must
        // not surface as a record of its own.
        const Decoded d = PeerMessage::decode(
            message(R"([{"adresse": 5, "letztlat": "53.1", "letztlon": 7, "myname_text": null,)"
                    R"( "url": ["a"], "zeit": {"h": [[[1]]]}, "datum": "01.02.2003", "extra": 1},)"
                    R"( 17, "text", null, [1, {"adresse": "inner"}], {}])"));
        QCOMPARE(d.result, Result::Positions);
        // The elements that are not objects are skipped, the empty object is a record.
        QCOMPARE(d.message.positions.size(), 2);
        const PositionVO &r = d.message.positions.at(0);
        QVERIFY(r.adresse.isNull());
        // A number in quotes is not converted: "53.1" leaves the latitude unset.
        QVERIFY(std::isnan(r.letztlat));
        QCOMPARE(r.letztlon, 7.0);
        // A null name reads as "VCard", whereas the other unusable texts here read as null.
        QCOMPARE(r.myname_text, QStringLiteral("VCard"));
        QVERIFY(r.url.isNull());
        QVERIFY(r.zeit.isNull());
        QCOMPARE(r.datum, QStringLiteral("01.02.2003"));
        QVERIFY(d.message.positions.at(1) == PositionVO{});
    }

    void longTextsAreCutAtACharacter()
    {
        const QByteArray longText = QByteArray(4095, 'a') + "ü" + QByteArray(100, 'b');
        const Decoded d = PeerMessage::decode(message("[{\"adresse\":\"" + longText + "\"}]"));
        QCOMPARE(d.result, Result::Positions);
        // 4095 bytes of 'a' and the two bytes of ü would be 4097: the ü goes whole.
        QCOMPARE(d.message.positions.at(0).adresse, QString(4095, u'a'));
        // Each x is one byte in UTF-8 and one QChar, so size() can be compared with a limit
        // counted in bytes.
        const Decoded e =
            PeerMessage::decode(message("[{\"url\":\"" + QByteArray(9000, 'x') + "\"}]"));
        QCOMPARE(e.message.positions.at(0).url.size(), PeerMessage::kMaxTextBytes);
        // Escaped lone surrogates become replacement characters, three bytes each.
        QByteArray lone;
        // 2000 replacement characters are only 2000 QChars but 6000 bytes in UTF-8, so a limit
        // that counted characters would let too much through.
        for (int i = 0; i < 2000; ++i)
            lone += "\\udc00";
        const Decoded f = PeerMessage::decode(message("[{\"zeit\":\"" + lone + "\"}]"));
        QCOMPARE(f.result, Result::Positions);
        QVERIFY(!f.message.positions.at(0).zeit.isEmpty());
        QVERIFY(f.message.positions.at(0).zeit.toUtf8().size() <= PeerMessage::kMaxTextBytes);
    }

    // Each row pairs a message with the start of the reason expected for refusing it.
    void refusedAsAWhole_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << QByteArray() << "not JSON";
        QTest::newRow("not JSON") << QByteArray("hello phone") << "not JSON";
        // 40 bytes are the 31 before the list and nine of the list, so the text ends inside the
        // key, after [{"adress.
        QTest::newRow("cut off") << message("[{\"adresse\":\"a\"},").left(40) << "not JSON";
        QTest::newRow("trailing bytes") << message("[]") + "x"
                                        << "not JSON";
        QTest::newRow("invalid UTF-8") << message("[{\"adresse\":\"\xff\xfe\"}]") << "not JSON";
        // Index 5 is the closing quote of "art", so the NUL lands inside that key.
        QTest::newRow("NUL") << message("[]").insert(5, '\0') << "not JSON";
        QTest::newRow("a list") << QByteArray("[{\"art\":\"positions\"}]") << "not a message";
        QTest::newRow("a number") << QByteArray("42") << "not a message";
        QTest::newRow("positions not a list") << message("{\"0\":{}}") << "no list of positions";
        QTest::newRow("positions a text") << message("\"[]\"") << "no list of positions";
        // Written out by hand because message() always adds a positions key.
        QTest::newRow("positions missing")
            << QByteArray("{\"art\":\"positions\"}") << "no list of positions";
        QByteArray many = "[";
        // The comma goes before every record but the first, which keeps the list valid JSON; only
        // the number of records is wrong.
        for (int i = 0; i < 200000; ++i)
            many += i ? ",{}" : "{}";
        many += "]";
        QTest::newRow("200,000 tiny records") << message(many) << "more than 100000 positions";
        // The brackets are never closed, yet the depth must be the reason given, not the missing
        // end.
        QTest::newRow("deep nesting") << message("[{\"adresse\":" + QByteArray(100000, '['))
                                      << "nested deeper than 64 levels";
        // Valid JSON this time: the message, its list and the record make three levels, and the
        // 100 lists bring it to 103.
        QTest::newRow("deep nesting, closed")
            << message("[{\"adresse\":" + QByteArray(100, '[') + QByteArray(100, ']') + "}]")
            << "nested deeper than 64 levels";
    }
    void refusedAsAWhole()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const Decoded d = PeerMessage::decode(bytes);
        QCOMPARE(d.result, Result::Refused);
        // Only the start is compared, so a reason may go on with details; a mismatch prints the
        // whole reason.
        QVERIFY2(d.reason.startsWith(reason), qPrintable(d.reason));
        // A refusal hands out no records, not even those that were read before the fault was met.
        QVERIFY(d.message.positions.isEmpty());
    }

    // The counterpart to the row of 200,000 records: a list of exactly kMaxRecords is still taken,
    // and none of it is dropped.
    void theLimitItselfIsTaken()
    {
        QByteArray list = "[";
        for (qsizetype i = 0; i < PeerMessage::kMaxRecords; ++i)
            list += i ? ",{}" : "{}";
        list += "]";
        const Decoded d = PeerMessage::decode(message(list));
        QCOMPARE(d.result, Result::Positions);
        QCOMPARE(d.message.positions.size(), PeerMessage::kMaxRecords);
    }

    // These are well-formed objects whose art is not exactly the text "positions". They count as
    // OtherKind, not as Refused, even when they hold a usable list.
    void otherKindsAreIgnored_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("chat") << QByteArray(R"({"art":"chat","positions":[{}]})");
        QTest::newRow("no kind") << QByteArray(R"({"positions":[{}]})");
        QTest::newRow("kind not a text") << QByteArray(R"({"art":["positions"],"positions":[]})");
        // The capital P makes it another kind, and that is known only after the list has been
        // passed.
        QTest::newRow("kind after the list")
            << QByteArray(R"({"positions":[{}],"art":"Positions"})");
    }
    void otherKindsAreIgnored()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(PeerMessage::decode(bytes).result, Result::OtherKind);
    }

    // A NaN in the value column marks a row whose message must be refused.
    void numbersAreReadExactly_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << QByteArray("53.3385") << 53.3385;
        QTest::newRow("shortest") << QByteArray("48.85837009999999") << 48.85837009999999;
        QTest::newRow("integer") << QByteArray("-6") << -6.0;
        QTest::newRow("exponent") << QByteArray("5e-1") << 0.5;
        QTest::newRow("long mantissa, tiny exponent")
            << QByteArray("1.0000000000000000000000000000000000000001e-300") << 1e-300;
        // The reader refuses a number no double holds: the message is broken.
        QTest::newRow("beyond a double") << QByteArray("1e400") << qQNaN();
    }
    void numbersAreReadExactly()
    {
        QFETCH(QByteArray, text);
        QFETCH(double, value);
        const Decoded d = PeerMessage::decode(message("[{\"letztlat\":" + text + "}]"));
        // isnan() is needed to spot the marker, since comparing with NaN by == is always false.
        if (std::isnan(value)) {
            QCOMPARE(d.result, Result::Refused);
            return;
        }
        QCOMPARE(d.result, Result::Positions);
        QCOMPARE(d.message.positions.at(0).letztlat, value);
    }

    // JSON gives the keys of an object no order, so records met before art must be kept until the
    // kind is known.
    void theKindMayComeLast()
    {
        const Decoded d =
            PeerMessage::decode(R"({"positions":[{"adresse":"x"}],"art":"positions"})");
        QCOMPARE(d.result, Result::Positions);
        QCOMPARE(d.message.positions.at(0).adresse, QStringLiteral("x"));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_PeerMessage)
#include "tst_peermessage.moc"
