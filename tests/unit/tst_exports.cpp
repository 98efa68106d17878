// The texts and files that leave the app: map links, share texts, the CSV and
// vCard exports, and the export flows that hand them to the composer and the
// file opener only once the file is complete.

#include "support/TestEnv.h"
#include "support/TestPosition.h"

#include "Sprache/Lang.h"
#include "app/Settings.h"
#include "eigeneKlasse/AppVars.h"
#include "files/ExportFile.h"
#include "files/Exporter.h"
#include "files/PositionExport.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// The two map hosts differ in their ending, so a link built from the wrong one of the two settings
// shows up as a mismatch in the expected texts.
const QString kMaps = QStringLiteral("https://maps.example.de");
const QString kPhotoMaps = QStringLiteral("https://maps.example.com");
const QString kDownload = QStringLiteral("https://dl.example.org/pinvale");

// Fixed link settings for the expected texts, set as a user would set them;
// English texts, so the app name is "Pinvale Pro".
class LinkSettings {
public:
    // Needs a live TestEnv and is created right after it, before the code under test reads a
    // setting. The reference is used here and not kept. English is looked up by its code, not by a
    // fixed index, so the order of the languages does not matter to these tests.
    explicit LinkSettings(TestEnv &env)
    {
        env.set("MAPS_URL", kMaps.toUtf8());
        env.set("PHOTOMAPS_URL", kPhotoMaps.toUtf8());
        env.set("DOWNLOAD_URL", kDownload.toUtf8());
        Lang::select_lang(Lang::indexOfCode(QStringLiteral("en")));
    }
};

// The address goes in as one line with commas. The CSV tests expect its parts separated by
// slashes, the vCard tests by escaped commas, so this one record shows both treatments. The
// negative longitude checks that the sign survives in links and exports.
PositionVO car()
{
    return TestPosition()
        .named(QStringLiteral("Car"))
        .taken(QStringLiteral("06.07.2015"), QStringLiteral("14:11:05"))
        .address(QStringLiteral("Main Street 1, Sampletown, Germany"))
        .at(53.3385, -6.2376)
        .accuracy(12);
}

// The name is a parameter because the tests try the ways a name can be missing: the word "null", a
// null string and an empty one. The umlauts and the sharp s show whether the exports really are
// UTF-8, and the leading zeros in date and time must come through unchanged.
PositionVO vienna(const QString &name)
{
    return TestPosition()
        .named(name)
        .taken(QStringLiteral("05.03.2016"), QStringLiteral("09:07:03"))
        .address(QStringLiteral("Kärntner Straße 5, 1010 Wien, Österreich"))
        .at(48.2052, 16.3708)
        .accuracy(12);
}

// A record stored while the address lookup failed: the no-address text as
// display address, and whatever one-line address the state held then.
PositionVO lost(const QString &oneLine)
{
    // Lang::no_local_query is read when the record is built, so the record keeps the wording of
    // the language active at that moment. csvBytes expects the English wording and therefore
    // creates its LinkSettings first.
    return TestPosition()
        .named(QStringLiteral("Hut"))
        .taken(QStringLiteral("10.12.2020"), QStringLiteral("00:00:00"))
        .address(oneLine)
        .shownAs(Lang::no_local_query)
        .at(-33.8688, 151.2093)
        .accuracy(12);
}

QByteArray contentOf(const QString &path)
{
    // The marker keeps a file that is missing or cannot be opened apart from an empty one. Both
    // would otherwise compare as an empty array, and a failure message would not tell them apart.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

QStringList entriesOf(const QString &folder)
{
    // Hidden entries are included so that a temporary file left beside the export makes a
    // comparison fail. Only "." and ".." are left out. A folder that does not exist gives an empty
    // list.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The UTF-8 byte order mark, three bytes long. CSV exports start with it and vCards must not.
// csvQuotesFieldsThatNeedIt cuts it off by its size before decoding.
const QByteArray kBom("\xEF\xBB\xBF");

// Makes every write past `bytes` fail with "File too large", as a full disk
// would; this holds for root too, unlike a read-only folder.
class FileSizeLimit {
public:
    // The signal is ignored before the limit goes down: by default SIGXFSZ ends the process, while
    // an ignored one lets the write fail with an error the export can report. The limit holds for
    // the whole process, so it also reaches writes made on another thread.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Starting from the old values leaves the hard limit as it was. A process without
        // privileges can raise its soft limit again only up to the hard one, so lowering both
        // would make the destructor's restore fail.
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Undone in reverse: the limit goes back up while the signal is still ignored, then the old
    // handler returns. The other way round, a write in between could end the test program.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    // Both limits as they stood before, since setrlimit sets the soft and the hard value together.
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

// Tests with a "_data" partner run once per row of its table, and QFETCH reads the columns by
// name, so the names must match. Each run makes its own TestEnv. The content tests compare what
// PositionExport builds byte for byte or as text; the flow tests start an Exporter, run the event
// loop until it signals finished or failed, and then look at the file and at what the fake
// composer and opener recorded.
class TestExports : public QObject {
    Q_OBJECT
private slots:
    void settingsAreTheTestOnes();
    void texts_data();
    void texts();
    void csvBytes();
    void csvQuotesFieldsThatNeedIt_data();
    void csvQuotesFieldsThatNeedIt();
    void csvOfEmptyList();
    void vcardBytes_data();
    void vcardBytes();
    void fileNamesAndFolder();
    void csvExportOpensComposerWithCompleteFile();
    void csvExportInDesktopModeEndsWithFile();
    void vcardExportOpensCompleteFile_data();
    void vcardExportOpensCompleteFile();
    void secondVcardReplacesFirst();
    void vcardExportOfMissingRow();
    void blockedFileIsReported_data();
    void blockedFileIsReported();
    void failedWriteKeepsEarlierExport();
};

// Runs first, since Qt Test calls the slots in the order they are declared. If the link settings
// or the language did not take hold, this test says so directly, before the longer comparisons
// fail for the same reason.
void TestExports::settingsAreTheTestOnes()
{
    TestEnv env;
    LinkSettings links(env);
    QCOMPARE(AppVars::maps_Url(), kMaps);
    QCOMPARE(AppVars::photomaps_Url(), kPhotoMaps);
    QCOMPARE(AppVars::downloadUrl(), kDownload);
    QCOMPARE(AppVars::Application_name, QStringLiteral("Pinvale Pro"));
    QCOMPARE(Lang::my_postion, QStringLiteral("My position"));
    QCOMPARE(Lang::no_local_query, QStringLiteral("no local query possible."));
}

// "builder" picks the PositionExport function in texts(). Columns a builder does not use stay
// empty. The expected links are put together from the constants above, not from AppVars, so a
// setting that was not picked up cannot hide in both sides of the comparison.
void TestExports::texts_data()
{
    QTest::addColumn<QString>("builder");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("address");
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::addColumn<QString>("expected");

    // The display form of an address: each comma of the one-line form has become a line break, and
    // the space after it stays. The share texts carry it unchanged, so the leading spaces in the
    // expected texts are intended.
    const QString car = QStringLiteral("Main Street 1\n Sampletown\n Germany");
    const QString none = QStringLiteral("no local query possible.");
    // Shared ending of the position and row shares. The photo share has its own, in mixed case
    // with a colon and after a single line break, so it is spelled out in its rows.
    const QString tail = QStringLiteral("\n\nSERVICE FROM Pinvale Pro\n") + kDownload;

    QTest::newRow("map link") << "map"
                              << ""
                              << "" << 53.3385 << -6.2376 << kMaps + "/maps?q=53.3385,-6.2376";
    QTest::newRow("map link, negative latitude")
        << "map"
        << ""
        << "" << -33.8688 << 151.2093 << kMaps + "/maps?q=-33.8688,151.2093";
    // Sixteen significant digits must survive. Qt's default number format keeps six, which would
    // turn 48.85837009999999 into 48.8584 and move the point on the map.
    QTest::newRow("map link, full precision")
        << "map"
        << ""
        << "" << 48.85837009999999 << 2.2944813 << kMaps + "/maps?q=48.85837009999999,2.2944813";
    // Whole degrees lose their decimals: 0.0 and -180.0 give "0,-180", not "0.0,-180.0".
    QTest::newRow("map link, whole degrees") << "map"
                                             << ""
                                             << "" << 0.0 << -180.0 << kMaps + "/maps?q=0,-180";
    QTest::newRow("photo map link")
        << "photomap"
        << ""
        << "" << -33.8688 << 151.2093 << kPhotoMaps + "/maps?q=-33.8688,151.2093";

    QTest::newRow("position share, on my way")
        << "position"
        << "I'm on my way" << car << 53.3385 << -6.2376
        << "I'm on my way\n\nMy position\nMain Street 1\n Sampletown\n Germany\n\nMap:\n" + kMaps +
               "/maps?q=53.3385,-6.2376" + tail;
    // A preset equal to the heading is not merged with it: "My position" appears once as the
    // message and once above the address.
    QTest::newRow("position share, my position twice")
        << "position"
        << "My position" << car << 53.3385 << -6.2376
        << "My position\n\nMy position\nMain Street 1\n Sampletown\n Germany\n\nMap:\n" + kMaps +
               "/maps?q=53.3385,-6.2376" + tail;
    // The no-address text is treated like any other address: it keeps its place under the heading,
    // and the map link still follows, as the coordinates are known.
    QTest::newRow("position share, no address")
        << "position"
        << "I need help" << none << -33.8688 << 151.2093
        << "I need help\n\nMy position\nno local query possible.\n\nMap:\n" + kMaps +
               "/maps?q=-33.8688,151.2093" + tail;

    QTest::newRow("row share") << "row"
                               << "" << car << 53.3385 << -6.2376
                               << "Main Street 1\n Sampletown\n Germany\n\nMap:\n" + kMaps +
                                      "/maps?q=53.3385,-6.2376" + tail;
    QTest::newRow("row share, no address") << "row"
                                           << "" << none << 48.85837009999999 << 2.2944813
                                           << "no local query possible.\n\nMap:\n" + kMaps +
                                                  "/maps?q=48.85837009999999,2.2944813" + tail;

    // Here the link follows the address on the same line after one space, without the "Map:"
    // heading, and it uses the photo map host.
    QTest::newRow("photo share") << "photo"
                                 << "" << car << 53.3385 << -6.2376
                                 << "Main Street 1\n Sampletown\n Germany " + kPhotoMaps +
                                        "/maps?q=53.3385,-6.2376\nService from Pinvale Pro:\n" +
                                        kDownload;
    QTest::newRow("photo share, no address")
        << "photo"
        << "" << none << -33.8688 << 151.2093
        << "no local query possible. " + kPhotoMaps +
               "/maps?q=-33.8688,151.2093\nService from Pinvale Pro:\n" + kDownload;
}

void TestExports::texts()
{
    TestEnv env;
    LinkSettings links(env);
    QFETCH(QString, builder);
    QFETCH(QString, preset);
    QFETCH(QString, address);
    QFETCH(double, lat);
    QFETCH(double, lon);
    QFETCH(QString, expected);

    // Only the display address and the coordinates of the record are replaced. The row and photo
    // shares must therefore read exactly these fields: in the rows without an address, a builder
    // that used another address field would not give the expected text.
    PositionVO r = car();
    r.adresse = address;
    r.letztlat = lat;
    r.letztlon = lon;

    QString actual;
    // The final branch takes whatever is left, which is "photo" in the present table. A new
    // builder name needs its own branch, or its rows would be compared with the photo text.
    if (builder == QLatin1String("map"))
        actual = PositionExport::mapLink(lat, lon);
    else if (builder == QLatin1String("photomap"))
        actual = PositionExport::photoMapLink(lat, lon);
    else if (builder == QLatin1String("position"))
        actual = PositionExport::positionShareText(preset, address, lat, lon);
    else if (builder == QLatin1String("row"))
        actual = PositionExport::rowShareText(r);
    else
        actual = PositionExport::photoShareText(r);
    QCOMPARE(actual, expected);
}

void TestExports::csvBytes()
{
    TestEnv env;
    LinkSettings links(env);
    // Three records in a row lack a name in three ways: the word "null", a null string and an
    // empty string. All must come out as "VCard". The last record has no one-line address, so its
    // line shows that the CSV uses the display address.
    QList<PositionVO> list{car(), vienna(QStringLiteral("null")), vienna(QString()),
                           vienna(QStringLiteral("")), lost(QString())};

    const QByteArray csv = PositionExport::csvContent(list);

    // Fields are joined by a semicolon and a space, and each line, the last included, ends with a
    // semicolon and CRLF. The Vienna line stands three times because the three nameless records
    // must give identical bytes. It is written as a QString first, so that its umlauts are turned
    // into UTF-8 explicitly.
    const QByteArray expected =
        kBom +
        "06.07.2015; 14:11:05; Car; Main Street 1/ Sampletown/ Germany; lat: 53.3385; lon: "
        "-6.2376;\r\n" +
        QStringLiteral("05.03.2016; 09:07:03; VCard; Kärntner Straße 5/ 1010 Wien/ Österreich; "
                       "lat: 48.2052; lon: 16.3708;\r\n")
            .repeated(3)
            .toUtf8() +
        "10.12.2020; 00:00:00; Hut; no local query possible.; lat: -33.8688; lon: 151.2093;\r\n";
    QCOMPARE(csv, expected);

    // The fill-in stays in the list; a real name is left alone.
    const QStringList names{list[0].myname_text, list[1].myname_text, list[2].myname_text,
                            list[3].myname_text, list[4].myname_text};
    QCOMPARE(names, QStringList({"Car", "VCard", "VCard", "VCard", "Hut"}));
}

// The space after a separator belongs to the field, so a quoted field reads ;" Home; work" with
// the space inside the quotes. A space before the opening quote would make many readers take the
// quotes as plain text.
void TestExports::csvQuotesFieldsThatNeedIt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("line");

    const QString car = QStringLiteral("Main Street 1\n Sampletown\n Germany");
    const QString head = QStringLiteral("06.07.2015; 14:11:05;");
    const QString carAddress = QStringLiteral("; Main Street 1/ Sampletown/ Germany");
    const QString tail = QStringLiteral("; lat: 53.3385; lon: -6.2376;\r\n");

    QTest::newRow("separator in the name")
        << "Home; work" << car << head + "\" Home; work\"" + carAddress + tail;
    // Each inner quote is doubled and the whole field is then wrapped: say "hi" becomes " say
    // ""hi""" with three quotes at the end, two for the inner one and one that closes the field.
    QTest::newRow("quotes in the name")
        << "say \"hi\"" << car << head + "\" say \"\"hi\"\"\"" + carAddress + tail;
    // A break in a name is kept as it is and protected by quotes, unlike a break in an address,
    // which becomes a slash.
    QTest::newRow("line break in the name")
        << "two\nlines" << car << head + "\" two\nlines\"" + carAddress + tail;
    QTest::newRow("carriage return in the name")
        << "two\rlines" << car << head + "\" two\rlines\"" + carAddress + tail;
    // Both rules meet here: the line break turns into a slash first, giving Flat 2; Back/ Yard,
    // and the semicolon that remains is what calls for the quotes.
    QTest::newRow("separator in the address")
        << "Car"
        << "Flat 2; Back\n Yard" << head + " Car;\" Flat 2; Back/ Yard\"" + tail;
    // Shows the order of the steps: address breaks are replaced before the field is checked for
    // quotes. Checked earlier, each address of several lines would be quoted.
    QTest::newRow("address lines alone need no quotes")
        << "Car" << car << head + " Car" + carAddress + tail;
    QTest::newRow("emoji and right-to-left text need no quotes")
        << QStringLiteral("بيت 😀") << car << head + QStringLiteral(" بيت 😀") + carAddress + tail;
}

void TestExports::csvQuotesFieldsThatNeedIt()
{
    TestEnv env;
    QFETCH(QString, name);
    QFETCH(QString, address);
    QFETCH(QString, line);
    PositionVO r = car();
    r.myname_text = name;
    r.adresse = address;
    QList<PositionVO> list{r};
    // Dropping the mark and comparing as text keeps failure messages readable; csvBytes checks the
    // mark itself. LinkSettings is not needed, since a CSV line holds no link and no translated
    // text here.
    QCOMPARE(QString::fromUtf8(PositionExport::csvContent(list).mid(kBom.size())), line);
}

// An empty list is not an error: the result is the byte order mark alone, without a heading or a
// line break.
void TestExports::csvOfEmptyList()
{
    TestEnv env;
    QList<PositionVO> none;
    QCOMPARE(PositionExport::csvContent(none), kBom);
}

// "nameAfter" is the name the record must hold after the call, because vcardContent writes its
// fill-in name back into the record it is given.
void TestExports::vcardBytes_data()
{
    QTest::addColumn<PositionVO>("input");
    QTest::addColumn<QString>("nameAfter");
    QTest::addColumn<QByteArray>("expected");

    // Each card has two URL lines, the map link and then the download link from this ending. No
    // line break follows END:VCARD, and vcardBytes counts on that.
    const QByteArray tail =
        "\r\nURL:" + kDownload.toUtf8() + "\r\nNOTE: SERVICE FROM: Pinvale Pro\r\nEND:VCARD";
    const QByteArray head = "BEGIN:VCARD\r\nVERSION:2.1\r\n";

    QTest::newRow("named, commas kept in ADR, escaped")
        << car() << "Car"
        << head +
               "N:;Car;;;\r\nFN:Car\r\nADR;HOME:;;Main Street 1\\, Sampletown\\, Germany;;;;\r\n"
               "URL:" +
               kMaps.toUtf8() + "/maps?q=53.3385,-6.2376" + tail;
    // The vCard differs from the CSV here: the word "null" counts as a real name and stays, while
    // the CSV replaces it with "VCard".
    QTest::newRow("name null is kept")
        << vienna(QStringLiteral("null")) << "null"
        << head +
               QStringLiteral("N:;null;;;\r\nFN:null\r\nADR;HOME:;;Kärntner Straße 5\\, 1010 "
                              "Wien\\, Österreich;;;;\r\nURL:")
                   .toUtf8() +
               kMaps.toUtf8() + "/maps?q=48.2052,16.3708" + tail;
    QTest::newRow("no name becomes VCard")
        << vienna(QString()) << "VCard"
        << head +
               QStringLiteral("N:;VCard;;;\r\nFN:VCard\r\nADR;HOME:;;Kärntner Straße 5\\, 1010 "
                              "Wien\\, Österreich;;;;\r\nURL:")
                   .toUtf8() +
               kMaps.toUtf8() + "/maps?q=48.2052,16.3708" + tail;
    // The earlier one-line address wins over the no-address text that is displayed, so the card
    // still carries a usable address.
    QTest::newRow("no address, earlier one-line address")
        << lost(QStringLiteral("Old Road 2, Elsewhere")) << "Hut"
        << head + "N:;Hut;;;\r\nFN:Hut\r\nADR;HOME:;;Old Road 2\\, Elsewhere;;;;\r\nURL:" +
               kMaps.toUtf8() + "/maps?q=-33.8688,151.2093" + tail;
    // An empty one-line address is not the same as a null one. Empty means known to be blank, and
    // the address field stays blank with its six semicolons; null, as in the rows for older
    // stores, falls back to the display address.
    QTest::newRow("no address, no lookup yet")
        << lost(QStringLiteral("")) << "Hut"
        << head + "N:;Hut;;;\r\nFN:Hut\r\nADR;HOME:;;;;;;\r\nURL:" + kMaps.toUtf8() +
               "/maps?q=-33.8688,151.2093" + tail;

    // Older stores have no one-line address: the display address serves.
    PositionVO older = car();
    // A null string, not an empty one, stands for the absent field. The display address has line
    // breaks, yet the expected field has escaped commas, so the fallback must join the lines again
    // before escaping.
    older.adresse_unformated = QString();
    QTest::newRow("older store, no one-line address")
        << older << "Car"
        << head +
               "N:;Car;;;\r\nFN:Car\r\nADR;HOME:;;Main Street 1\\, Sampletown\\, Germany;;;;\r\n"
               "URL:" +
               kMaps.toUtf8() + "/maps?q=53.3385,-6.2376" + tail;
    PositionVO olderLost = lost(QString());
    QTest::newRow("older store, no address")
        << olderLost << "Hut"
        << head + "N:;Hut;;;\r\nFN:Hut\r\nADR;HOME:;;no local query possible.;;;;\r\nURL:" +
               kMaps.toUtf8() + "/maps?q=-33.8688,151.2093" + tail;

    // Every character that means something in a vCard value is escaped.
    PositionVO hard = car();
    // The name holds both kinds of line break, and each must become one \n: b, CRLF, next, LF,
    // last gives b\nnext\nlast. A raw break would split the value over two lines of the card. The
    // single backslash in a\b must be doubled once, so it has to be escaped before the other
    // escapes add backslashes of their own.
    hard.myname_text = QStringLiteral("Home; work, a\\b\r\nnext\nlast");
    hard.adresse_unformated = QStringLiteral("Flat 2; Back, Yard\\1");
    QTest::newRow("escaped name and address")
        << hard << hard.myname_text
        << head +
               "N:;Home\\; work\\, a\\\\b\\nnext\\nlast;;;\r\n"
               "FN:Home\\; work\\, a\\\\b\\nnext\\nlast\r\n"
               "ADR;HOME:;;Flat 2\\; Back\\, Yard\\\\1;;;;\r\nURL:" +
               kMaps.toUtf8() + "/maps?q=53.3385,-6.2376" + tail;
}

// QFETCH makes a local copy of the row's record, so vcardContent can change it without touching
// the table.
void TestExports::vcardBytes()
{
    TestEnv env;
    LinkSettings links(env);
    QFETCH(PositionVO, input);
    QFETCH(QString, nameAfter);
    QFETCH(QByteArray, expected);

    const QByteArray vcf = PositionExport::vcardContent(input);
    QCOMPARE(vcf, expected);
    // Eight line ends join nine lines: BEGIN, VERSION, N, FN, ADR, two URL lines, NOTE and END. A
    // break that slipped through from a name or an address as CRLF would raise the count.
    QCOMPARE(vcf.count("\r\n"), 8);
    QVERIFY(!vcf.startsWith(kBom));
    QCOMPARE(input.myname_text, nameAfter);
}

void TestExports::fileNamesAndFolder()
{
    TestEnv env;
    const QString folder = env.documents() + QStringLiteral("/Pinvale");
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(PositionExport::exportFolder(), folder);
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(PositionExport::csvFileName(), QStringLiteral("Pinvale.csv"));
    AppVars::stateForTests().mode = AppVars::Mode::Web;
    QCOMPARE(PositionExport::vcardFileName(), QStringLiteral("Pinvale.txt"));
    AppVars::stateForTests().mode = AppVars::Mode::Mobile;
    QCOMPARE(PositionExport::vcardFileName(), QStringLiteral("Pinvale.vcf"));
}

void TestExports::csvExportOpensComposerWithCompleteFile()
{
    TestEnv env;
    LinkSettings links(env);
    AppVars::stateForTests().mode = AppVars::Mode::Mobile;
    AppVars::stateForTests().positionarr = {car(), vienna(QStringLiteral("null"))};
    // The expected bytes come from a copy because csvContent writes the fill-in name into its
    // list. Used on the app's own list, it would already have changed "null" to "VCard", and the
    // later check that the export does so would prove nothing.
    QList<PositionVO> copy = AppVars::positionarr;
    const QByteArray expected = PositionExport::csvContent(copy);

    Exporter exporter;
    QSignalSpy finished(&exporter, &Exporter::finished);
    QSignalSpy failed(&exporter, &Exporter::failed);
    exporter.csvExport();
    // The composer opens only from the completion, never inside the call.
    QVERIFY(env.fakes.composer->mails.isEmpty());
    // QTRY_COMPARE runs the event loop until the count is reached or its timeout passes. The
    // completion needs that loop, so a plain comparison here would come too early.
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(failed.size(), 0);

    const QString path = env.documents() + QStringLiteral("/Pinvale/Pinvale.csv");
    QCOMPARE(finished.first().first().toString(), path);
    QCOMPARE(contentOf(path), expected);
    QCOMPARE(AppVars::stateForTests().positionarr[1].myname_text, QStringLiteral("VCard"));

    QCOMPARE(env.fakes.composer->mails.size(), 1);
    const RecordingComposer::Mail &mail = env.fakes.composer->mails.first();
    // One empty recipient is expected, not an empty list of recipients.
    QCOMPARE(mail.to, QStringList{QString()});
    QCOMPARE(mail.subject, QStringLiteral("CSV-Data"));
    QCOMPARE(mail.body, QStringLiteral("Attachement:"));
    QCOMPARE(mail.attachments, QStringList{path});
    QCOMPARE(mail.firstAttachmentBytes, expected);
    QVERIFY(env.fakes.opener->files.isEmpty());
}

// In Web mode the flow stops at the finished signal: the file is there, but no mail is composed.
void TestExports::csvExportInDesktopModeEndsWithFile()
{
    TestEnv env;
    AppVars::stateForTests().mode = AppVars::Mode::Web;
    AppVars::stateForTests().positionarr = {car()};

    Exporter exporter;
    QSignalSpy finished(&exporter, &Exporter::finished);
    exporter.csvExport();
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(contentOf(finished.first().first().toString()).startsWith(kBom + "06.07.2015; "));
    QVERIFY(env.fakes.composer->mails.isEmpty());
}

void TestExports::vcardExportOpensCompleteFile_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("phone") << "mobile"
                           << "Pinvale.vcf";
    QTest::newRow("desktop mode") << "web"
                                  << "Pinvale.txt";
}

void TestExports::vcardExportOpensCompleteFile()
{
    TestEnv env;
    LinkSettings links(env);
    QFETCH(QString, mode);
    QFETCH(QString, fileName);
    AppVars::stateForTests().mode =
        mode == QLatin1String("web") ? AppVars::Mode::Web : AppVars::Mode::Mobile;
    AppVars::stateForTests().positionarr = {car(), vienna(QString())};
    // A copy again, so that the fill-in name seen in the app's list later comes from the export.
    // Row 1 is used because an export that ignored its index would write the car from row 0.
    PositionVO copy = AppVars::stateForTests().positionarr[1];
    const QByteArray expected = PositionExport::vcardContent(copy);

    Exporter exporter;
    QSignalSpy finished(&exporter, &Exporter::finished);
    exporter.vcardExport(1);
    QVERIFY(env.fakes.opener->files.isEmpty());
    QTRY_COMPARE(finished.size(), 1);

    const QString folder = env.documents() + QStringLiteral("/Pinvale");
    // Exactly one entry: the extension fits the mode, and no temporary file is left beside the
    // export.
    QCOMPARE(entriesOf(folder), QStringList{fileName});
    QCOMPARE(env.fakes.opener->files, QStringList{folder + '/' + fileName});
    QCOMPARE(env.fakes.opener->fileBytes.first(), expected);
    QCOMPARE(AppVars::stateForTests().positionarr[1].myname_text, QStringLiteral("VCard"));
    QVERIFY(env.fakes.composer->mails.isEmpty());
}

void TestExports::secondVcardReplacesFirst()
{
    TestEnv env;
    LinkSettings links(env);
    AppVars::stateForTests().mode = AppVars::Mode::Mobile;
    AppVars::stateForTests().positionarr = {car(), vienna(QStringLiteral("Office"))};
    QList<PositionVO> copy = AppVars::positionarr;
    const QByteArray first = PositionExport::vcardContent(copy[0]);
    const QByteArray second = PositionExport::vcardContent(copy[1]);
    const QString folder = env.documents() + QStringLiteral("/Pinvale");

    // One after the other, as a user does it.
    Exporter exporter;
    QSignalSpy finished(&exporter, &Exporter::finished);
    exporter.vcardExport(0);
    QTRY_COMPARE(finished.size(), 1);
    exporter.vcardExport(1);
    // The spy keeps counting over the whole test, so the expected totals go 1, 2 and then 4 rather
    // than starting again for each export.
    QTRY_COMPARE(finished.size(), 2);
    QCOMPARE(entriesOf(folder), QStringList{"Pinvale.vcf"});
    QCOMPARE(contentOf(folder + "/Pinvale.vcf"), second);
    // The opener's record still holds both contents although the file on disk was replaced, which
    // shows that each card was complete when it was opened.
    QCOMPARE(env.fakes.opener->fileBytes, QList<QByteArray>({first, second}));

    // Started back to back, the writes still end in the order they began.
    exporter.vcardExport(1);
    // The order is reversed on purpose: the file holds row 1 at this point, so finding row 0 at
    // the end proves that the last export started is the one that stays.
    exporter.vcardExport(0);
    QTRY_COMPARE(finished.size(), 4);
    QCOMPARE(entriesOf(folder), QStringList{"Pinvale.vcf"});
    QCOMPARE(contentOf(folder + "/Pinvale.vcf"), first);
}

// With one record, index 1 is just past the end and -1 is before the start. Both failures are
// counted without waiting, so they must be signalled inside the call itself.
void TestExports::vcardExportOfMissingRow()
{
    TestEnv env;
    AppVars::stateForTests().positionarr = {car()};
    Exporter exporter;
    QSignalSpy failed(&exporter, &Exporter::failed);
    exporter.vcardExport(1);
    exporter.vcardExport(-1);
    QCOMPARE(failed.size(), 2);
    QVERIFY(!failed.first().first().toString().isEmpty());
    // Lets any write that was started after all come to its end and delivers its completion.
    // Without these two steps the checks below could pass merely because they ran too soon.
    ExportFile::waitForAll();
    QCoreApplication::processEvents();
    QVERIFY(env.fakes.opener->files.isEmpty());
    QVERIFY(!QFileInfo::exists(env.documents() + QStringLiteral("/Pinvale/Pinvale.txt")));
}

void TestExports::blockedFileIsReported_data()
{
    QTest::addColumn<bool>("csv");
    QTest::newRow("csv") << true;
    QTest::newRow("vcard") << false;
}

void TestExports::blockedFileIsReported()
{
    TestEnv env;
    QFETCH(bool, csv);
    AppVars::stateForTests().mode = AppVars::Mode::Mobile;
    AppVars::stateForTests().positionarr = {car()};
    // A folder in the way of the export file cannot be replaced, even by root.
    const QString folder = env.documents() + QStringLiteral("/Pinvale");
    const QString blocked = folder + (csv ? "/Pinvale.csv" : "/Pinvale.vcf");
    // The inner folder makes the obstacle non-empty, so renaming a finished file onto it cannot
    // succeed. It also serves as the witness that nothing in there was removed.
    QVERIFY(QDir().mkpath(blocked + "/inside"));

    Exporter exporter;
    QSignalSpy finished(&exporter, &Exporter::finished);
    QSignalSpy failed(&exporter, &Exporter::failed);
    if (csv)
        exporter.csvExport();
    else
        exporter.vcardExport(0);
    QTRY_COMPARE(failed.size(), 1);
    const QString message = failed.first().first().toString();
    // The reason after the prefix may come from the system and vary, so only its presence is
    // checked, not its wording.
    QVERIFY2(message.startsWith("The file could not be written: ") &&
                 message.size() > int(qstrlen("The file could not be written: ")),
             qPrintable(message));
    QCOMPARE(finished.size(), 0);
    QVERIFY(env.fakes.composer->mails.isEmpty());
    QVERIFY(env.fakes.opener->files.isEmpty());
    QVERIFY(QFileInfo(blocked + "/inside").isDir());
}

// A first small export succeeds, then a second one hits the size limit. The first file must still
// be there unchanged, since a failed write may not cost the user an export that already worked.
void TestExports::failedWriteKeepsEarlierExport()
{
    TestEnv env;
    AppVars::stateForTests().mode = AppVars::Mode::Mobile;
    AppVars::stateForTests().positionarr = {car()};
    const QString folder = env.documents() + QStringLiteral("/Pinvale");
    const QString path = folder + QStringLiteral("/Pinvale.csv");

    Exporter exporter;
    QSignalSpy finished(&exporter, &Exporter::finished);
    QSignalSpy failed(&exporter, &Exporter::failed);
    exporter.csvExport();
    QTRY_COMPARE(finished.size(), 1);
    const QByteArray earlier = contentOf(path);
    QCOMPARE(env.fakes.composer->mails.size(), 1);

    // A much longer list on a disk that takes no file past 4 KB.
    for (int i = 0; i < 500; ++i)
        AppVars::stateForTests().positionarr.append(vienna(QStringLiteral("P%1").arg(i)));
    {
        FileSizeLimit limit(4096);
        exporter.csvExport();
        // Waited for inside the limit; checked outside it, so a failure
        // message is never cut off by the limit itself.
        failed.wait(5000);
    }
    QCOMPARE(failed.size(), 1);
    // A short write raises no error of its own; the user still gets a reason.
    QCOMPARE(failed.first().first().toString(),
             QStringLiteral("The file could not be written: the storage is full or takes no "
                            "file this large"));
    // Both counts are still 1 from the first export: the failed one neither reported success nor
    // opened the composer.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(env.fakes.composer->mails.size(), 1);
    QCOMPARE(contentOf(path), earlier);
    // The partly written data must be gone too, hidden files included.
    QCOMPARE(entriesOf(folder), QStringList{"Pinvale.csv"});
}

// Runs with a plain QCoreApplication, so no display is needed, yet there is an event loop for the
// completions.
QTEST_GUILESS_MAIN(TestExports)
#include "tst_exports.moc"
