// The store "kestmoor": what a write puts in the file, what a restore makes
// of it, stored values from older or foreign writers, damaged files (kept
// aside, never written over) and writes that the system refuses.

#include "VO/Speicher.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/MySO.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Writes, damages and restores the store file in a fresh TestEnv for each test, comparing both the
// bytes on disk and the state in memory. The usual path sets values through
// AppVars::stateForTests(), saves them, resets AppVars to its defaults and reads back with
// holeSO(), so whatever returns must have come from the file. Other slots place hand-made bytes
// first and use MySO directly. Two guard classes make the system refuse writes and undo that when
// their scope ends. Speicher is registered as a metatype because it serves as a test data column.
Q_DECLARE_METATYPE(Speicher)

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so a caller that must
// tell them apart checks for existence as well.
QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The checks return from this helper only, not from the slot that called it, though the test is
// still marked as failed.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Sorted by name, so two calls can be compared as lists to show that no kept file came or went.
QStringList keptFiles(const QString &dir)
{
    return QDir(dir).entryList({QStringLiteral("kestmoor.json.unreadable-*")}, QDir::Files,
                               QDir::Name);
}

// Formats a record for failure messages so that differences can be seen: an unset text prints as
// null and an empty one as "", and 17 digits are enough to tell any two doubles apart. The arg()
// call fills its nine places in one pass, so a percent sign in an address is not taken for a
// place.
QString describe(const PositionVO &p)
{
    auto t = [](const QString &s) {
        return s.isNull() ? QStringLiteral("null") : QLatin1Char('"') + s + QLatin1Char('"');
    };
    return QStringLiteral("{%1 %2 %3 %4 %5 %6 %7 %8 %9 ")
               .arg(t(p.adresse_unformated), t(p.adresse), t(p.breitengrad), t(p.laengengrad),
                    t(p.genauigkeit), t(p.zeit), t(p.datum), QString::number(p.letztlat, 'g', 17),
                    QString::number(p.letztlon, 'g', 17)) +
           t(p.url) + QLatin1Char(' ') + t(p.myname_text) + QLatin1Char('}');
}

/** A saved list as a user builds it: named and unnamed, with and without photo, other scripts. */
QList<PositionVO> samplePositions()
{
    QList<PositionVO> list;

    PositionVO full;
    full.adresse_unformated = QStringLiteral("Stephansplatz 1, 1010 Wien, Österreich");
    full.adresse = QStringLiteral("Stephansplatz 1\n 1010 Wien\n Österreich");
    full.breitengrad = QStringLiteral("lat: 48.2085");
    full.laengengrad = QStringLiteral("lon: 16.3731");
    full.genauigkeit = QStringLiteral("accuracy: 12 meter");
    full.zeit = QStringLiteral("09:07:03");
    full.datum = QStringLiteral("05.03.2016");
    full.letztlat = 48.20849;
    full.letztlon = 16.37315;
    full.url = QStringLiteral("/home/u/Documents/Pinvale/05_03_2016_09_07_03.jpg");
    full.myname_text = QStringLiteral("Dom \"St. Stephan\" \\ Wien");
    list.append(full);

    PositionVO unnamed; // a fresh record: every text unset, NaN coordinates, "VCard"
    unnamed.adresse = QStringLiteral("no local query possible.");
    list.append(unnamed);

    PositionVO empty; // set to nothing, which is not the same as never set
    // Goes through the table of member pointers, so each text field listed there becomes empty but
    // not null.
    for (const auto &f : PositionVO::textFields)
        empty.*f.member = QStringLiteral("");
    empty.letztlat = 0;
    empty.letztlon = -0.0;
    list.append(empty);

    PositionVO unicode;
    unicode.adresse_unformated = QStringLiteral("東京都千代田区丸の内1丁目, 日本");
    unicode.adresse = QStringLiteral("Москва\n Красная площадь");
    unicode.genauigkeit = QStringLiteral("5");
    unicode.myname_text = QStringLiteral("Café 😀 \t tab\nline \u0001 ctrl");
    unicode.url = QStringLiteral("/data/Pinvale/ünïcödé 照片.jpg");
    // Needs its full 16 digits; written with the usual six it would come back as 48.8584.
    unicode.letztlat = 48.85837009999999;
    // The double next to -180, so a writer that rounds to 15 digits would turn it into -180.
    unicode.letztlon = -179.99999999999997;
    list.append(unicode);

    PositionVO extreme;
    // The smallest and largest positive doubles, about 4.9e-324 and 1.8e308, test both ends of the
    // number format.
    extreme.letztlat = std::numeric_limits<double>::denorm_min();
    extreme.letztlon = std::numeric_limits<double>::max();
    // The text begins with a NUL, so code that treats it as a C string would lose all of it.
    extreme.myname_text = QString(QChar(0)) + QStringLiteral("after a NUL");
    list.append(extreme);
    return list;
}

/**
 * Makes a folder refuse new files for as long as it lives. Permissions are
 * tried first; where they are not enforced (the tests run as root in CI) the
 * folder is made immutable, which binds root too.
 */
class UnwritableFolder {
public:
    // Mode 0500 still lets the owner list and enter the folder but not create files. The result is
    // judged by trying to create one, since root passes mode bits. If neither way works, how stays
    // empty and ok() is false.
    explicit UnwritableFolder(const QString &dir) : m_dir(dir)
    {
        ::chmod(QFile::encodeName(dir).constData(), 0500);
        if (!writable()) {
            how = QStringLiteral("permissions");
            return;
        }
        // The flags are read and set through an open descriptor, which is kept so that the
        // destructor can set them back.
        m_fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (m_fd >= 0 && ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            // The flags as found are saved before the immutable bit is added, so that the
            // destructor restores exactly those.
            m_flags = flags;
            flags |= FS_IMMUTABLE_FL;
            if (::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0) m_immutable = true;
        }
        // Setting the flag is not taken as proof; the folder has to refuse a probe file too.
        if (m_immutable && !writable()) how = QStringLiteral("immutable folder");
    }
    // The immutable flag must go first, because an immutable folder refuses a change of mode even
    // from root. The mode becomes 0700, whatever it was before.
    ~UnwritableFolder()
    {
        if (m_immutable) ::ioctl(m_fd, FS_IOC_SETFLAGS, &m_flags);
        if (m_fd >= 0) ::close(m_fd);
        ::chmod(QFile::encodeName(m_dir).constData(), 0700);
    }
    bool ok() const { return !how.isEmpty(); }
    // The way that worked, or empty if files can still be created.
    QString how;

private:
    bool writable() const
    {
        // NewOnly makes the probe fail rather than open an existing file. A probe that succeeds is
        // removed, so the folder's contents stay as they were.
        QFile probe(m_dir + QStringLiteral("/.probe"));
        if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
        probe.close();
        probe.remove();
        return true;
    }

    QString m_dir;
    int m_fd = -1;
    int m_flags = 0;
    bool m_immutable = false;
};

/** Limits the size of any file the process writes; the system then refuses a longer write. */
class FileSizeLimit {
public:
    // Lowers only the soft limit. The hard limit stays, and up to it a process may raise the soft
    // one again without privilege, which the destructor needs.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        // With the signal ignored, a write beyond the limit fails with an error that the store can
        // report.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN); // else the process is killed
        rlimit lim = m_old;
        lim.rlim_cur = bytes;
        m_ok = ::setrlimit(RLIMIT_FSIZE, &lim) == 0;
    }
    // The limit is lifted before the old handler returns, so at no moment is the limit in force
    // with the signal's default action.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool ok() const { return m_ok; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_ok = false;
};

} // namespace

// Each test slot makes a TestEnv of its own, so the slots do not build on one another's files.
class tst_Store : public QObject {
    Q_OBJECT

private slots:
    void firstStartHasNoValue();
    void roundTripReproducesEverything();
    void fileHoldsOneObjectUnderSpeichern();
    void textsOfEveryShapeRoundTrip();
    void storedValueLackingFields_data();
    void storedValueLackingFields();
    void restoreKeepsTargetValuesOfAbsentMembers();
    void unreadableStoreIsKeptAside_data();
    void unreadableStoreIsKeptAside();
    void writeWithoutReadKeepsUnreadableFile();
    void keptFilesGetNamesOfTheirOwn();
    void refusedWriteKeepsOldFile_data();
    void refusedWriteKeepsOldFile();
};

void tst_Store::firstStartHasNoValue()
{
    TestEnv env;
    QVERIFY(!QFile::exists(env.storeFile()));
    // Asking for stored data on a first start must answer no without creating the file; the folder
    // listing at the end checks that.
    QVERIFY(!AppVars::mySO().daten_vorhanden());
    AppVars::holeSO();
    QCOMPARE(AppVars::startcounter, 0);
    QCOMPARE(AppVars::notification_intervall, QStringLiteral("weekly"));
    QCOMPARE(AppVars::darken, 0.4);
    QCOMPARE(AppVars::backgroundurl, QStringLiteral("assets/bg/0.jpg"));
    QVERIFY(AppVars::positionarr.isEmpty());
    QVERIFY(AppVars::background_array_own.isEmpty());
    QVERIFY(AppVars::current_Language.isEmpty()); // taken from the device later
    // Reading creates nothing.
    QCOMPARE(QDir(env.appData()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void tst_Store::roundTripReproducesEverything()
{
    TestEnv env;
    AppVars::stateForTests().positionarr = samplePositions();
    AppVars::stateForTests().startcounter = 7;
    AppVars::stateForTests().current_Language = QStringLiteral("zh-CN");
    AppVars::stateForTests().notification_intervall = QStringLiteral("off");
    AppVars::stateForTests().can_show_rec = false;
    AppVars::stateForTests().darken = 0.55;
    AppVars::stateForTests().backgroundurl = QStringLiteral("/data/Pinvale/own_1.jpg");
    AppVars::stateForTests().background_array_own = {QStringLiteral("/data/Pinvale/own_1.jpg"),
                                                     QStringLiteral("/data/Pinvale/own 0 ä.jpg")};
    // The copy is taken before the reset, which empties positionarr.
    const QList<PositionVO> written = AppVars::positionarr;
    QVERIFY(TestEnv::saveNow());

    // A new run: everything at its defaults, the store opened anew.
    AppVars::resetForTests();
    // Shows that the reset worked; without it the comparisons below could pass on values left in
    // memory.
    QVERIFY(AppVars::positionarr.isEmpty());
    AppVars::holeSO();

    QCOMPARE(AppVars::positionarr.size(), written.size());
    for (qsizetype i = 0; i < written.size(); ++i) {
        // Entry 1 has NaN coordinates, so this comparison has to count two NaN values as equal,
        // which plain double comparison would not.
        QVERIFY2(AppVars::stateForTests().positionarr[i] == written[i],
                 qPrintable(QStringLiteral("entry %1:\n got %2\n want %3")
                                .arg(i)
                                .arg(describe(AppVars::stateForTests().positionarr[i]),
                                     describe(written[i]))));
    }
    // Never set stays never set, set to nothing stays set to nothing.
    QVERIFY(AppVars::stateForTests().positionarr[1].url.isNull());
    QCOMPARE(AppVars::stateForTests().positionarr[1].myname_text, QStringLiteral("VCard"));
    QVERIFY(std::isnan(AppVars::stateForTests().positionarr[1].letztlat));
    QVERIFY(!AppVars::stateForTests().positionarr[2].url.isNull());
    QVERIFY(AppVars::stateForTests().positionarr[2].url.isEmpty());
    QCOMPARE(AppVars::stateForTests().positionarr[3].letztlat,
             48.85837009999999); // exactly, not one unit off
    QCOMPARE(AppVars::stateForTests().positionarr[4].letztlat,
             std::numeric_limits<double>::denorm_min());
    // One NUL and the eleven characters of "after a NUL" make 12.
    QCOMPARE(AppVars::stateForTests().positionarr[4].myname_text.size(), 12);

    QCOMPARE(AppVars::startcounter, 7);
    QCOMPARE(AppVars::current_Language, QStringLiteral("zh-CN"));
    QCOMPARE(AppVars::notification_intervall, QStringLiteral("off"));
    QCOMPARE(AppVars::can_show_rec, false);
    QCOMPARE(AppVars::darken, 0.55);
    QCOMPARE(AppVars::backgroundurl, QStringLiteral("/data/Pinvale/own_1.jpg"));
    QCOMPARE(AppVars::background_array_own,
             QStringList({QStringLiteral("/data/Pinvale/own_1.jpg"),
                          QStringLiteral("/data/Pinvale/own 0 ä.jpg")}));
    QVERIFY(keptFiles(env.appData()).isEmpty());
}

void tst_Store::fileHoldsOneObjectUnderSpeichern()
{
    TestEnv env;
    AppVars::stateForTests().positionarr = samplePositions();
    QVERIFY(TestEnv::saveNow());
    const QByteArray bytes = contentOf(env.storeFile());

    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    // The file holds a single top-level member, with everything else inside it.
    QCOMPARE(doc.object().keys(), QStringList{QStringLiteral("speichern")});
    const QJsonObject record = doc.object().value(QStringLiteral("speichern")).toObject();
    QStringList names = {
        "startcounter", "current_Language", "notification_intervall", "can_show_rec",
        "darken",       "backgroundurl",    "positionsarray",         "background_array_own"};
    // QJsonObject returns its keys sorted, so the set of names is compared with a sorted copy;
    // names keeps the field order for the check below.
    QStringList sorted = names;
    sorted.sort();
    QCOMPARE(record.keys(), sorted);
    // Members are written in field order.
    qsizetype at = 0;
    for (const QString &n : names) {
        // The order can only be seen in the raw bytes. Each search starts at the previous hit and
        // must land further on, and the quotes and colon keep a plain value from matching a name.
        const qsizetype next = bytes.indexOf('"' + n.toUtf8() + "\":", at);
        QVERIFY2(next > at, qPrintable(n));
        at = next;
    }

    const QJsonArray positions = record.value(QStringLiteral("positionsarray")).toArray();
    QCOMPARE(positions.size(), 5);
    const QJsonObject unnamed = positions.at(1).toObject();
    // Nine texts and two coordinates make eleven: members that were never set are still written.
    QCOMPARE(unnamed.size(), 11);
    // JSON has no NaN. isNull() is false for an absent member, so this also proves that the member
    // is there.
    QVERIFY(unnamed.value(QStringLiteral("letztlat")).isNull()); // NaN as null
    QVERIFY(unnamed.value(QStringLiteral("url")).isNull());      // never set as null
    QCOMPARE(unnamed.value(QStringLiteral("myname_text")).toString(), QStringLiteral("VCard"));
    QCOMPARE(positions.at(2).toObject().value(QStringLiteral("url")).toString(), QString(""));
    // toString() gives an empty text for null too, so the type is checked as well to tell empty
    // from never set.
    QVERIFY(positions.at(2).toObject().value(QStringLiteral("url")).isString());
    QCOMPARE(positions.at(0).toObject().value(QStringLiteral("letztlat")).toDouble(), 48.20849);
}

void tst_Store::textsOfEveryShapeRoundTrip()
{
    // Texts are encoded in runs of plain ASCII and one character at a time
    // otherwise; each character that needs care, at every place in texts of
    // every length around the run size, must come back unchanged.
    TestEnv env;
    // Quote and backslash need escapes, as do control characters, of which 0x1F is the last below
    // the space. The letters take two, three and four bytes in UTF-8, and the emoji is two units
    // in QString.
    const QList<QString> specials = {
        QStringLiteral("\""),   QStringLiteral("\\"), QStringLiteral("\n"), QStringLiteral("\t"),
        QString(QChar(0x01)),   QString(QChar(0x1F)), QString(QChar(0)),    QStringLiteral("é"),
        QStringLiteral("€"),    QStringLiteral("😀"),  QString(QChar(0x7F)), QStringLiteral("/"),
        QString(QChar(0xD83D)), // a lone surrogate
    };
    QList<PositionVO> list;
    QStringList expected;
    for (const QString &special : specials) {
        // Lengths 0 to 18 with each insert position give 1 + 2 + ... + 19 = 190 texts per special,
        // so 2470 for the 13 specials. They all go into one list and a single write.
        for (int len = 0; len <= 18; ++len) {
            for (int at = 0; at <= len; ++at) {
                PositionVO p;
                p.myname_text = QString(len, QLatin1Char('a'));
                p.myname_text.insert(at, special);
                list.append(p);
                // A lone surrogate has no UTF-8 form and comes back as U+FFFD.
                QString back = p.myname_text;
                // The size test leaves out the emoji, whose two surrogates form a valid pair and
                // must come back unchanged.
                if (special.size() == 1 && special[0].isSurrogate())
                    back.replace(special[0], QChar(0xFFFD));
                expected.append(back);
            }
        }
    }
    AppVars::stateForTests().positionarr = list;
    QVERIFY(TestEnv::saveNow());
    QJsonParseError error;
    // Qt's parser must accept the file too, so a writer and reader that share the same mistake
    // would not pass.
    QJsonDocument::fromJson(contentOf(env.storeFile()), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);

    AppVars::resetForTests();
    AppVars::holeSO();
    QCOMPARE(AppVars::positionarr.size(), list.size());
    for (qsizetype i = 0; i < list.size(); ++i)
        QCOMPARE(AppVars::stateForTests().positionarr[i].myname_text, expected[i]);
}

void tst_Store::storedValueLackingFields_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<Speicher>("expected");

    // A default Speicher has the language "en", unlike AppVars on a first start, where it is
    // empty.
    const Speicher defaults;
    QTest::newRow("empty record") << QByteArray(R"({"speichern":{}})") << defaults;

    Speicher counter;
    counter.startcounter = 3;
    QTest::newRow("only the counter")
        << QByteArray(R"({"speichern":{"startcounter":3}})") << counter;
    // A whole number counts as an integer however it is written, so 3.0 gives 3.
    QTest::newRow("counter written as 3.0")
        << QByteArray(R"({"speichern":{"startcounter":3.0}})") << counter;

    // All eight members have the wrong type. None is converted, not even the text "3", and none
    // spoils the rest of the record.
    QTest::newRow("wrong types keep defaults")
        << QByteArray(R"({"speichern":{"startcounter":"3","current_Language":5,)"
                      R"("notification_intervall":false,"can_show_rec":"no","darken":null,)"
                      R"("backgroundurl":[],"positionsarray":{},"background_array_own":"x"}})")
        << defaults;
    QTest::newRow("null language gives en")
        << QByteArray(R"({"speichern":{"current_Language":null}})") << defaults;
    // 1e12 is far above 2147483647, the most a 32-bit int holds; the default must remain rather
    // than a cut-off number.
    QTest::newRow("counter out of range")
        << QByteArray(R"({"speichern":{"startcounter":1e12}})") << defaults;

    Speicher darkenWhole;
    // The opposite of the 3.0 row: an integer is accepted where a fraction is expected.
    darkenWhole.darken = 1;
    QTest::newRow("darken written as integer")
        << QByteArray(R"({"speichern":{"darken":1}})") << darkenWhole;

    Speicher lacking;
    PositionVO onlyAddress;
    // The fields that are missing keep the values of a fresh record, such as "VCard" for the name
    // and NaN for the coordinates.
    onlyAddress.adresse = QStringLiteral("A");
    lacking.positionsarray = {onlyAddress};
    QTest::newRow("position lacking fields")
        << QByteArray(R"({"speichern":{"positionsarray":[{"adresse":"A"}]}})") << lacking;

    Speicher skipped;
    PositionVO home;
    home.myname_text = QStringLiteral("Home");
    // Six entries are stored and one survives. The other five leave no blank records behind, so
    // the object moves from index 5 to 0.
    skipped.positionsarray = {home};
    QTest::newRow("entries that are not objects are skipped")
        << QByteArray(
               R"({"speichern":{"positionsarray":[5,"x",null,[],true,{"myname_text":"Home"}]}})")
        << skipped;

    Speicher wrongFields;
    // An object is kept even if no field in it is usable; the result is a fresh record, in
    // contrast to entries that are not objects.
    wrongFields.positionsarray = {PositionVO()};
    QTest::newRow("position fields of the wrong type")
        << QByteArray(R"({"speichern":{"positionsarray":[{"letztlat":"53.3","adresse":1,)"
                      R"("myname_text":null,"letztlon":null,"url":{}}]}})")
        << wrongFields;

    Speicher unknown;
    PositionVO timed;
    timed.zeit = QStringLiteral("09:07:03");
    unknown.positionsarray = {timed};
    // Unknown members appear at three levels here: beside "speichern", inside it and inside a
    // position.
    QTest::newRow("unknown members are ignored")
        << QByteArray(R"({"speichern":{"future":{"a":1},"positionsarray":[{"extra":"x",)"
                      R"("zeit":"09:07:03"}]},"other":2})")
        << unknown;

    Speicher own;
    // The number and the null vanish, and the two texts keep their order.
    own.background_array_own = {QStringLiteral("a.jpg"), QStringLiteral("b.jpg")};
    QTest::newRow("own pictures that are not texts are skipped")
        << QByteArray(R"({"speichern":{"background_array_own":["a.jpg",1,null,"b.jpg"]}})") << own;
}

void tst_Store::storedValueLackingFields()
{
    TestEnv env;
    QFETCH(QByteArray, stored);
    QFETCH(Speicher, expected);
    // The file has to be in place before the store below is opened on it.
    writeFile(env.storeFile(), stored);

    MySO store(QStringLiteral("kestmoor"));
    QVERIFY(store.daten_vorhanden());
    Speicher actual;
    // holeSO() fills its argument and returns a reference to that same object, not to a copy.
    QVERIFY(&store.holeSO(actual) == &actual);
    // The single comparisons come first so that a failure names its member; the comparison of
    // whole records afterwards covers the members not listed here.
    QCOMPARE(actual.startcounter, expected.startcounter);
    QCOMPARE(actual.current_Language, expected.current_Language);
    QCOMPARE(actual.darken, expected.darken);
    QCOMPARE(actual.positionsarray.size(), expected.positionsarray.size());
    for (qsizetype i = 0; i < expected.positionsarray.size(); ++i)
        QVERIFY2(actual.positionsarray[i] == expected.positionsarray[i],
                 qPrintable(describe(actual.positionsarray[i])));
    QCOMPARE(actual.background_array_own, expected.background_array_own);
    QVERIFY(actual == expected);

    // The global state takes the same values (a stored value without a
    // language gives "en"), and a readable file is never moved.
    AppVars::holeSO();
    QCOMPARE(AppVars::current_Language, expected.current_Language);
    QCOMPARE(AppVars::startcounter, expected.startcounter);
    QCOMPARE(AppVars::positionarr.size(), expected.positionsarray.size());
    QVERIFY(keptFiles(env.appData()).isEmpty());
    // Reading does not rewrite the file, even where values in it were replaced by defaults.
    QCOMPARE(contentOf(env.storeFile()), stored);
}

void tst_Store::restoreKeepsTargetValuesOfAbsentMembers()
{
    // holeSO copies member by member; what the stored value lacks stays as
    // the target had it.
    TestEnv env;
    writeFile(env.storeFile(), R"({"speichern":{"darken":0.7}})");
    MySO store(QStringLiteral("kestmoor"));
    Speicher target;
    // These values differ from the defaults 0 and "en", so a restore that reset the target first
    // would be noticed.
    target.startcounter = 9;
    target.current_Language = QStringLiteral("de");
    target.positionsarray = {PositionVO()};
    store.holeSO(target);
    QCOMPARE(target.darken, 0.7);
    QCOMPARE(target.startcounter, 9);
    QCOMPARE(target.current_Language, QStringLiteral("de"));
    QCOMPARE(target.positionsarray.size(), 1);
}

void tst_Store::unreadableStoreIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("bytes");

    {
        // The damaged rows start from bytes of a real save. This environment ends with the block;
        // the rows keep copies.
        TestEnv env;
        AppVars::stateForTests().positionarr = samplePositions();
        QVERIFY(TestEnv::saveNow());
        const QByteArray valid = contentOf(env.storeFile());
        QTest::newRow("truncated") << valid.left(valid.size() / 2);
        QTest::newRow("cut after the last bracket but one") << valid.left(valid.size() - 1);
        // A complete record followed by more bytes counts as damaged, so the reader has to check
        // for the end of the text.
        QTest::newRow("trailing garbage") << valid + "xyz";
    }
    QByteArray garbage;
    // A fixed formula gives the same bytes on each run: 13, 252, 235 and so on. As 7919 is odd,
    // all 256 byte values occur, 16 times each.
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 7919 + 13) & 0xff));
    QTest::newRow("garbage bytes") << garbage;
    QTest::newRow("not JSON") << QByteArray("startcounter=3\n");
    // An existing file without content is treated as damaged and kept, unlike a missing file,
    // which is simply a first start.
    QTest::newRow("empty file") << QByteArray();
    // This row and the four after it, up to the missing member, are valid JSON of the wrong shape;
    // parsing alone does not make a store readable.
    QTest::newRow("array at the top") << QByteArray(R"([{"speichern":{}}])");
    QTest::newRow("number at the top") << QByteArray("42");
    QTest::newRow("speichern is an array") << QByteArray(R"({"speichern":[1,2]})");
    QTest::newRow("speichern is a text") << QByteArray(R"({"speichern":"x"})");
    QTest::newRow("no speichern") << QByteArray(R"({"other":{"startcounter":3}})");
    // A reader that stopped at the NUL would see a complete, valid record and miss the bytes
    // behind it.
    QTest::newRow("NUL inside") << QByteArray(R"({"speichern":{}})") + '\0' + "junk";
    // A parser that recursed once per bracket without a depth limit could run out of stack here;
    // the input must be refused like any other damage.
    QTest::newRow("deep nesting") << QByteArray(200000, '[');
}

void tst_Store::unreadableStoreIsKeptAside()
{
    TestEnv env;
    QFETCH(QByteArray, bytes);
    writeFile(env.storeFile(), bytes);

    AppVars::holeSO();
    QVERIFY(AppVars::positionarr.isEmpty());
    QCOMPARE(AppVars::startcounter, 0);
    QCOMPARE(AppVars::darken, 0.4);
    // The language stays empty as on a first start; "en" is given only when a readable record
    // lacks it.
    QVERIFY(AppVars::current_Language.isEmpty());

    // The file is moved, not copied: the store's own name is free again and the bytes are found
    // under the new one.
    QVERIFY(!QFile::exists(env.storeFile()));
    const QStringList kept = keptFiles(env.appData());
    QCOMPARE(kept.size(), 1);
    // Eight digits of date and six of time, with a further number allowed at the end for a name
    // that is already taken.
    QVERIFY2(
        QRegularExpression(QStringLiteral("^kestmoor\\.json\\.unreadable-\\d{8}-\\d{6}(-\\d+)?$"))
            .match(kept.first())
            .hasMatch(),
        qPrintable(kept.first()));
    const QString keptPath = env.appData() + QLatin1Char('/') + kept.first();
    QCOMPARE(contentOf(keptPath), bytes);

    // The next write makes a new store and leaves the kept file as it was.
    PositionVO p;
    p.myname_text = QStringLiteral("after");
    AppVars::stateForTests().positionarr = {p};
    QVERIFY(TestEnv::saveNow());
    // The same list of names shows that the save neither removed the kept file nor put another one
    // aside.
    QCOMPARE(keptFiles(env.appData()), kept);
    QCOMPARE(contentOf(keptPath), bytes);
    AppVars::resetForTests();
    AppVars::holeSO();
    QCOMPARE(AppVars::positionarr.size(), 1);
    QCOMPARE(AppVars::positionarr.first().myname_text, QStringLiteral("after"));
}

void tst_Store::writeWithoutReadKeepsUnreadableFile()
{
    // Even a write that comes before any read must not replace a damaged store.
    TestEnv env;
    writeFile(env.storeFile(), "{\"speichern\": {\"positionsarray\": [");
    // The state is changed without a holeSO() before it, so the save is the first to meet the
    // damaged file.
    AppVars::stateForTests().startcounter = 1;
    QVERIFY(TestEnv::saveNow());
    const QStringList kept = keptFiles(env.appData());
    QCOMPARE(kept.size(), 1);
    QCOMPARE(contentOf(env.appData() + QLatin1Char('/') + kept.first()),
             QByteArray("{\"speichern\": {\"positionsarray\": ["));
    // The save did more than move the old file away: a readable store now stands in its place.
    QVERIFY(AppVars::mySO().daten_vorhanden());
}

void tst_Store::keptFilesGetNamesOfTheirOwn()
{
    // Names by the second could meet; an existing file of that name is never
    // replaced, whoever made it.
    TestEnv env;
    const QDateTime now = QDateTime::currentDateTime();
    QStringList occupied;
    // Takes the names for this second and the next two, so the store meets an occupied name even
    // if the clock moves on during the test.
    for (int s = 0; s < 3; ++s) {
        const QString name = QStringLiteral("kestmoor.json.unreadable-") +
                             now.addSecs(s).toString(QStringLiteral("yyyyMMdd-HHmmss"));
        writeFile(env.appData() + QLatin1Char('/') + name, "occupied");
        occupied.append(name);
    }
    writeFile(env.storeFile(), "first damaged");
    // Asking for data is enough to move a damaged file aside. A new MySO is made each time so that
    // it looks at the file afresh.
    QVERIFY(!MySO(QStringLiteral("kestmoor")).daten_vorhanden());
    writeFile(env.storeFile(), "second damaged");
    QVERIFY(!MySO(QStringLiteral("kestmoor")).daten_vorhanden());

    const QStringList kept = keptFiles(env.appData());
    // Three occupied files and two damaged ones; had either damaged file replaced another, there
    // would be fewer.
    QCOMPARE(kept.size(), 5);
    QSet<QByteArray> contents;
    for (const QString &k : kept)
        contents.insert(contentOf(env.appData() + QLatin1Char('/') + k));
    // The set folds the three equal "occupied" contents into one, so the loop below checks those
    // files one by one.
    QCOMPARE(contents, QSet<QByteArray>({"occupied", "first damaged", "second damaged"}));
    for (const QString &o : occupied)
        QCOMPARE(contentOf(env.appData() + QLatin1Char('/') + o), QByteArray("occupied"));
}

void tst_Store::refusedWriteKeepsOldFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("read-only folder") << QStringLiteral("folder");
    QTest::newRow("file size limit") << QStringLiteral("size");
}

void tst_Store::refusedWriteKeepsOldFile()
{
    TestEnv env;
    QFETCH(QString, how);
    PositionVO old;
    old.myname_text = QStringLiteral("old");
    AppVars::stateForTests().positionarr = {old};
    QVERIFY(TestEnv::saveNow());
    const QByteArray before = contentOf(env.storeFile());

    // A list large enough that no write of it fits under the size limit.
    QList<PositionVO> bigger = samplePositions();
    for (int i = 0; i < 50; ++i)
        bigger += samplePositions();
    AppVars::stateForTests().positionarr = bigger;
    AppVars::stateForTests().startcounter = 5;

    // Starts as true so that the check below passes only if saveNow() really reported a failure.
    bool written = true;
    if (how == QLatin1String("folder")) {
        // The guard lives only inside this branch, so the folder accepts files again before the
        // later save, and also when the slot is skipped.
        UnwritableFolder folder(env.appData());
        if (!folder.ok())
            QSKIP("this system lets the test write into any folder (root without "
                  "CAP_LINUX_IMMUTABLE); the file size limit row covers the refused write");
        written = TestEnv::saveNow();
    } else {
        // The limit holds for every file the process writes, so its scope covers just the one
        // save.
        FileSizeLimit limit(4096);
        QVERIFY(limit.ok());
        written = TestEnv::saveNow();
    }
    QVERIFY(!written);
    QCOMPARE(contentOf(env.storeFile()), before);
    // No temporary file is left behind, and nothing is mistaken for damage.
    QCOMPARE(QDir(env.appData()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("kestmoor.json")});
    // The state in memory is as it was before the write.
    QCOMPARE(AppVars::positionarr.size(), bigger.size());
    QVERIFY(AppVars::positionarr == bigger);
    QCOMPARE(AppVars::startcounter, 5);

    // Once the system allows it again, the next write goes through.
    QVERIFY(TestEnv::saveNow());
    // Reading back from a reset state proves that the larger list reached the file and was not
    // merely still in memory.
    AppVars::resetForTests();
    AppVars::holeSO();
    QCOMPARE(AppVars::positionarr.size(), bigger.size());
}

QTEST_MAIN(tst_Store)
#include "tst_store.moc"
