// The store's two readings agree on every text: the fast one (simdjson's
// token index, every token checked as RapidJSON checks it) and the reference
// one (RapidJSON's event reader, which mends damaged texts). A text the fast
// reading cannot take whole goes to the reference, so any difference here is
// a text the fast reading took wrongly: a refused store read, a repair
// missed, a text decoded differently. Hand-made edge cases first, then every
// one-byte change of a store that uses every kind of token.

#include "store/StoreReader.h"
#include "support/StoreResultDiff.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// One store with every kind of token the reader meets: escapes of every
// kind, a surrogate pair and a lone surrogate, UTF-8 of two, three and four
// bytes, numbers in every form, the literals, an unknown member with nested
// values, a key written with an escape, and own pictures.
const QByteArray kSample = QByteArrayLiteral(
    "{\"speichern\":{\"startcounter\":12,\"current_Language\":\"de\",\"darken\":-0.0,"
    "\"can_show_rec\":false,\"notification_intervall\":null,"
    "\"backgroundurl\":\"assets\\/bg\\/3.jpg\",\"later\":{\"a\":[1,true,null,\"x\",{}]},\n"
    "\"positionsarray\":[{\"adresse_unformated\":\"Stra\xc3\x9f"
    "e 1, \xe6\x9d\xb1\xe4\xba\xac\","
    "\"adresse\":\"Line\\nTwo\\t\\\"q\\\" \\\\ \\b\\f\\r\",\"letztlat\":53.3385,"
    "\"letztlon\":-6.2376e0,\"url\":\"\\u00e9\\ud83d\\ude00\\udc00\xf0\x9f\x98\x80\"},"
    "{\"adre\\u0073se\":\"esc key\",\"letztlat\":1E+2,\"letztlon\":12,\"zeit\":\"\"},"
    "{\"datum\":\"05.03.2016\",\"letztlat\":1.5e-3,\"letztlon\":1e308,\"myname_text\":\"P\"}],\r\n"
    "\t\"background_array_own\":[\"/a/own_1.jpg\",\"/a/own_2.jpg\"]} }\n");

// Reads one text with both readers, once per scope, and fails on the first scope whose results
// differ. QFAIL returns from this helper only, so a calling loop goes on to its next text and one
// run can report several differing texts.
void expectAgreement(const QByteArray &bytes)
{
    for (const StoreReader::Scope scope :
         {StoreReader::Scope::Whole, StoreReader::Scope::Settings}) {
        const QString diff = StoreResultDiff::between(StoreReader::parse(bytes, scope),
                                                      StoreReader::parseReference(bytes, scope));
        // The message carries the failing text percent-encoded: JSON punctuation stays legible,
        // while control bytes and bytes above ASCII become %XX, so the exact input can be rebuilt
        // from the test log.
        if (!diff.isEmpty())
            QFAIL(qPrintable(
                QStringLiteral("%1 on %2")
                    .arg(diff, QString::fromLatin1(bytes.toPercentEncoding(" {}[]\":,.-+_/")))));
    }
}

} // namespace

// Qt Test pairs edgeCases with edgeCases_data by the _data suffix and runs the slot once for each
// row. The other two slots make their own texts from kSample.
class tst_StoreReading : public QObject {
    Q_OBJECT
private slots:
    void edgeCases_data();
    void edgeCases();
    void everyOneByteChange();
    void randomChanges();
};

// The readable column is the verdict expected of the reference reading. The fast reading has no
// column of its own, as edgeCases holds it to the reference.
void tst_StoreReading::edgeCases_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("readable");
    // Wraps members in the outer object and the record, so a row shows only what matters to it;
    // store({}) gives {"speichern":{}}.
    const auto store = [](const QByteArray &members) {
        return "{\"speichern\":{" + members + "}}";
    };
    QTest::newRow("the sample") << kSample << true;
    QTest::newRow("empty record") << store({}) << true;
    QTest::newRow("nothing") << QByteArray() << false;
    QTest::newRow("blanks") << QByteArray(" \n\t") << false;
    QTest::newRow("top level is a list") << QByteArray("[{\"speichern\":{}}]") << false;
    QTest::newRow("no record") << QByteArray("{\"other\":{}}") << false;
    QTest::newRow("record is a number") << QByteArray("{\"speichern\":3}") << false;
    QTest::newRow("two records") << QByteArray("{\"speichern\":{},\"speichern\":{}}") << true;
    QTest::newRow("text after the record") << store({}) + " x" << false;
    QTest::newRow("a second record after it") << store({}) + store({}) << false;
    QTest::newRow("brace too many") << store({}) + "}" << false;
    // Drops the last brace: the record is closed, the outer object is not.
    QTest::newRow("cut") << store({}).chopped(1) << false;
    QTest::newRow("trailing comma") << store("\"darken\":0.5,") << false;
    QTest::newRow("trailing comma in a list")
        << store("\"positionsarray\":[{\"adresse\":\"a\"},]") << false;
    QTest::newRow("missing comma") << store("\"darken\":0.5 \"startcounter\":1") << false;
    QTest::newRow("missing colon") << store("\"darken\" 0.5") << false;
    QTest::newRow("double colon") << store("\"darken\"::0.5") << false;
    QTest::newRow("key is a number") << store("1:2") << false;
    QTest::newRow("a member name in a list") << store("\"positionsarray\":[\"a\":1]") << false;
    QTest::newRow("a member name as a value") << store("\"later\":\"a\":\"b\"") << false;
    QTest::newRow("a number before a colon") << store("\"later\":[1:2]") << false;
    QTest::newRow("bracket mismatch") << store("\"positionsarray\":[{\"adresse\":\"a\"}}") << false;
    QTest::newRow("literal cut") << store("\"can_show_rec\":tru") << false;
    QTest::newRow("literal too long") << store("\"can_show_rec\":truex") << false;
    QTest::newRow("literal in capitals") << store("\"can_show_rec\":True") << false;
    QTest::newRow("leading zero") << store("\"darken\":01") << false;
    QTest::newRow("plus sign") << store("\"darken\":+1") << false;
    QTest::newRow("bare minus") << store("\"darken\":-") << false;
    QTest::newRow("point without digits") << store("\"darken\":1.") << false;
    QTest::newRow("exponent without digits") << store("\"darken\":1e") << false;
    QTest::newRow("NaN") << store("\"darken\":NaN") << false;
    QTest::newRow("number then letters") << store("\"darken\":1.5x") << false;
    QTest::newRow("exponent 308") << store("\"darken\":1e308") << true;
    // 1e309 is above the largest double, about 1.8e308, yet the store must stay readable. The row
    // before it, 1e308, still fits.
    QTest::newRow("exponent 309, mended") << store("\"darken\":1e309") << true;
    // The exponent alone is out of range but the value is not: 0.001e309 is 1e306. A reader that
    // judged by the exponent before counting the fraction digits would get this wrong.
    QTest::newRow("exponent 309 after fraction digits") << store("\"darken\":0.001e309") << true;
    QTest::newRow("huge negative exponent") << store("\"darken\":1e-99999999999") << true;
    QTest::newRow("300 digits") << store("\"darken\":" + QByteArray(300, '9')) << true;
    QTest::newRow("400 digits, mended") << store("\"darken\":" + QByteArray(400, '9')) << true;
    // One number beyond a double is mended, as the rows above expect; seventy of them in one store
    // must make it unreadable.
    QByteArray manyHuge;
    for (int i = 0; i < 70; ++i)
        manyHuge += "{\"letztlat\":1e400},";
    // Without this the list would end in a comma and be refused for that, and the row would say
    // nothing about the count of numbers.
    manyHuge.chop(1);
    QTest::newRow("more numbers to mend than are mended")
        << store("\"positionsarray\":[" + manyHuge + "]") << false;
    // About half of the smallest double above zero, 4.94e-324, so the result hangs on how the last
    // rounding step falls.
    QTest::newRow("underflow") << store("\"darken\":2.4703282292062327e-324") << true;
    // The C++ compiler turns \t into a real tab byte here, which JSON forbids inside a text. The
    // escaped form, backslash and t, is in kSample.
    QTest::newRow("control character in a text") << store("\"backgroundurl\":\"a\tb\"") << false;
    QTest::newRow("control character in a key") << store("\"dar\x01ken\":1") << false;
    QTest::newRow("unknown escape") << store("\"backgroundurl\":\"a\\qb\"") << false;
    QTest::newRow("short unicode escape") << store("\"backgroundurl\":\"\\u12\"") << false;
    QTest::newRow("bad hex") << store("\"backgroundurl\":\"\\u12g4\"") << false;
    QTest::newRow("high surrogate alone") << store("\"backgroundurl\":\"\\ud800x\"") << false;
    QTest::newRow("high surrogate, then no low one")
        << store("\"backgroundurl\":\"\\ud800\\u0041\"") << false;
    // Surrogates are not treated alike: a lone low one is read, while a high one without its
    // partner, in the two rows above, makes the store unreadable.
    QTest::newRow("low surrogate alone") << store("\"backgroundurl\":\"\\udc00\"") << true;
    QTest::newRow("escaped NUL") << store("\"backgroundurl\":\"a\\u0000b\"") << true;
    QTest::newRow("raw NUL") << QByteArray("{\"speichern\":{\"a\":\"\0\"}}", 22) << false;
    // Malformed UTF-8 between quotes, in a text or a key, does not cost the user the store.
    // Outside quotes the same byte belongs to no token, and the text is refused.
    QTest::newRow("invalid UTF-8 in a text") << store("\"backgroundurl\":\"\xff\"") << true;
    QTest::newRow("invalid UTF-8 in a key") << store("\"\xc3\":1") << true;
    QTest::newRow("invalid UTF-8 outside a text") << store("\"darken\":1\xff") << false;
    QTest::newRow("overlong UTF-8") << store("\"backgroundurl\":\"\xc0\xaf\"") << true;
    QTest::newRow("UTF-8 of a surrogate") << store("\"backgroundurl\":\"\xed\xa0\x80\"") << true;
    QTest::newRow("byte order mark") << "\xef\xbb\xbf" + store({}) << false;
    QTest::newRow("comment") << store("/* x */") << false;
    QTest::newRow("single quotes") << QByteArray("{'speichern':{}}") << false;
    // The backslash takes the quote with it, so the text runs on over both closing braces and
    // never ends.
    QTest::newRow("escaped quote ends nothing") << store("\"backgroundurl\":\"a\\\"") << false;
    QTest::newRow("a text longer than kept")
        << store("\"backgroundurl\":\"" + QByteArray(600, 'a') + "\"") << true;
    QTest::newRow("a long text with an escape at the end")
        << store("\"backgroundurl\":\"" + QByteArray(100, 'a') + "\\n\"") << true;
    // A member of the wrong type does not make the record unreadable. The own pictures also mix a
    // number and a list with one proper text.
    QTest::newRow("wrong types")
        << store("\"darken\":\"1\",\"startcounter\":1.5,\"can_show_rec\":1,\"positionsarray\":{},"
                 "\"background_array_own\":[1,[2],\"x\"]")
        << true;
    QTest::newRow("start counter as a double") << store("\"startcounter\":3.0") << true;
    // 3000000000 is above 2147483647, the largest 32-bit int.
    QTest::newRow("start counter beyond an int") << store("\"startcounter\":3000000000") << true;
    // The two rows bracket the depth limit. The outer object and the record add two levels, so 302
    // levels are refused and 252 are read.
    QByteArray deep = store("\"later\":" + QByteArray(300, '[') + QByteArray(300, ']'));
    QTest::newRow("nested too deep") << deep << false;
    QTest::newRow("nested deep but not too deep")
        << store("\"later\":" + QByteArray(250, '[') + QByteArray(250, ']')) << true;
    QTest::newRow("blanks everywhere")
        << QByteArray(" {\r\n\"speichern\" :\t{ \"darken\" : 0.5 , \"positionsarray\" : [ { "
                      "\"letztlat\" : 1 } ] } } \n")
        << true;
}

// The fixed verdict guards against both readings being wrong in the same way, which a comparison
// alone would not notice.
void tst_StoreReading::edgeCases()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, readable);
    QCOMPARE(StoreReader::parseReference(bytes).readable, readable);
    expectAgreement(bytes);
}

void tst_StoreReading::everyOneByteChange()
{
    // If the sample itself were refused, most changed texts would be refused too, and the
    // comparison would hardly reach the decoding of values.
    QVERIFY(StoreReader::parseReference(kSample).readable);
    // Bytes that can turn one token into another: quotes, backslash, brackets, separators, parts
    // of numbers and escapes, a control character, a stray UTF-8 continuation byte and a lead byte
    // without its follower. The x after \xc3 also ends that hex escape; a 9 directly behind it
    // would be read as part of it.
    const QByteArray alphabet = QByteArrayLiteral("\"\\{}[],: 0-+.eEun\x1f\x80\xc3x9");
    // Runs one past the last byte so that left(at) covers every prefix, from the empty text to the
    // whole sample. The break then skips the changes that need a byte at that position.
    for (qsizetype at = 0; at <= kSample.size(); ++at) {
        expectAgreement(kSample.left(at));
        if (at == kSample.size()) break;
        // remove, replace and insert work in place, so each starts from a fresh copy and exactly
        // one change is tested at a time.
        expectAgreement(QByteArray(kSample).remove(at, 1));
        for (const char c : alphabet) {
            expectAgreement(QByteArray(kSample).replace(at, 1, &c, 1));
            expectAgreement(QByteArray(kSample).insert(at, c));
        }
    }
}

void tst_StoreReading::randomChanges()
{
    // A fixed seed: the same texts on every run.
    QRandomGenerator random(20261225);
    // Each round starts again from the sample and piles one to four changes on it, reaching
    // combinations the one-byte test cannot. The texts depend on the order of the draws as well as
    // on the seed: one more draw changes every text after it.
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes = kSample;
        const int changes = 1 + int(random.bounded(4));
        for (int i = 0; i < changes; ++i) {
            // Drawn from the current size, since earlier changes may have moved the end. Four
            // removals take at most 32 bytes, so the text never becomes empty.
            const qsizetype at = random.bounded(int(bytes.size()));
            const char c = char(random.bounded(256));
            switch (random.bounded(3)) {
            case 0:
                bytes[at] = c;
                break;
            case 1:
                bytes.insert(at, c);
                break;
            default:
                // Takes out one to eight bytes, enough to lose a whole short token; near the end,
                // remove stops at the last byte.
                bytes.remove(at, 1 + random.bounded(8));
                break;
            }
        }
        expectAgreement(bytes);
    }
}

// Supplies main with a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_StoreReading)
#include "tst_store_reading.moc"
