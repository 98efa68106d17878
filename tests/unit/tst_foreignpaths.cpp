// Paths in records from outside (another phone, an imported file or backup)
// never name one of the app's own files, however they are spelled; and a
// photo is deleted only when nothing else names it.

#include "VO/PositionVO.h"
#include "files/FileCommands.h"
#include "files/ForeignPaths.h"
#include "files/OwnFiles.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QUrl>

namespace {

QString makePicture(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage img(48, 80, QImage::Format_RGB32);
    img.fill(Qt::blue);
    img.save(path, "JPEG");
    return path;
}

// The path a row names, in the fresh world of `env`.
QString pathOf(const TestEnv &env, const QString &kind, QTemporaryDir &elsewhere)
{
    const QString photos = OwnFiles::photoFolder();
    const QString backgrounds = OwnFiles::backgroundFolder();
    // Photo and background are created for each kind, even those that do not name them, so the
    // different spellings have a real file to lead to. The folders are asked for on each call,
    // since they belong to the current TestEnv.
    const QString photo = makePicture(photos + QStringLiteral("/12_05_2024__10_11_12.jpg"));
    const QString background = makePicture(backgrounds + QStringLiteral("/IMG1.jpg"));
    if (kind == QLatin1String("photo")) return photo;
    if (kind == QLatin1String("photo-url")) return QUrl::fromLocalFile(photo).toString();
    // Leaves the photo folder and enters it again, which works because the folder itself is called
    // Pinvale. The text differs from the plain path, but the file is the same.
    if (kind == QLatin1String("photo-dotdot"))
        return photos + QStringLiteral("/../Pinvale/./12_05_2024__10_11_12.jpg");
    if (kind == QLatin1String("photo-slashes"))
        return QString(photo).replace(QStringLiteral("/Pinvale/"), QStringLiteral("//Pinvale//"));
    // Nothing exists at this path, so it cannot be judged by resolving the file; the folder has to
    // decide. Left in place, the record would name the photo as soon as one is taken under that
    // name.
    if (kind == QLatin1String("photo-not-yet-taken"))
        return photos + QStringLiteral("/01_01_2030__00_00_00.jpg");
    if (kind == QLatin1String("background")) return background;
    if (kind == QLatin1String("store")) return env.storeFile();
    if (kind == QLatin1String("private-folder")) return OwnFiles::privateFolder();
    // The path's text shows nothing of the photo folder, because the link stands in another
    // temporary folder. Only following the link reveals where it leads.
    if (kind == QLatin1String("through-a-link")) {
        const QString link = elsewhere.path() + QStringLiteral("/innocent");
        QFile::link(photos, link);
        return link + QStringLiteral("/12_05_2024__10_11_12.jpg");
    }
    if (kind == QLatin1String("link-to-a-photo")) {
        const QString link = elsewhere.path() + QStringLiteral("/theirs.jpg");
        QFile::link(photo, link);
        return link;
    }
    // The relative name has a meaning only together with the working directory, which is set for
    // the whole process here. cleanup() puts it back after the row.
    if (kind == QLatin1String("relative")) {
        QDir::setCurrent(photos);
        return QStringLiteral("12_05_2024__10_11_12.jpg");
    }
    // Folder name and file name equal ours, but the root is another one, so comparing only the
    // last parts of a path would give the wrong answer.
    if (kind == QLatin1String("other-phone"))
        return QStringLiteral("/storage/emulated/0/Documents/Pinvale/12_05_2024__10_11_12.jpg");
    if (kind == QLatin1String("elsewhere"))
        return makePicture(elsewhere.path() + QStringLiteral("/theirs.jpg"));
    // The folder's full path starts with the text of ours and goes on with "-old". A comparison by
    // prefix must therefore include the slash that ends the folder name.
    if (kind == QLatin1String("prefix-of-own-folder"))
        return makePicture(photos + QStringLiteral("-old/12_05_2024__10_11_12.jpg"));
    if (kind == QLatin1String("web")) return QStringLiteral("https://example.org/Pinvale/a.jpg");
    if (kind == QLatin1String("built-in")) return QStringLiteral("assets/bg/0.jpg");
    // A kind that is misspelled in the table ends here, and the check for an empty path in
    // namesOwnFile() reports it.
    return {};
}

} // namespace

// Two temporary places stand for the two sides: TestEnv holds the app's own folders, and
// "elsewhere" holds what belongs to others. The first test covers single paths and the clearing of
// records, the second takes the same rule through a real import, and the third covers whether a
// photo is still in use.
class tst_ForeignPaths : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() around each row and also after a failed one, so the
    // "relative" row cannot leave later rows in a folder that is deleted with its TestEnv.
    void init() { m_cwd = QDir::currentPath(); }
    void cleanup() { QDir::setCurrent(m_cwd); }

    void namesOwnFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("own");
        QTest::newRow("a photo of ours") << "photo" << true;
        QTest::newRow("a photo of ours as a file URL") << "photo-url" << true;
        QTest::newRow("a photo of ours through ..") << "photo-dotdot" << true;
        QTest::newRow("a photo of ours with doubled slashes") << "photo-slashes" << true;
        QTest::newRow("a photo name the camera will take later") << "photo-not-yet-taken" << true;
        QTest::newRow("an own background") << "background" << true;
        QTest::newRow("the store") << "store" << true;
        QTest::newRow("the private folder itself") << "private-folder" << true;
        QTest::newRow("the photo folder through a linked folder") << "through-a-link" << true;
        QTest::newRow("a link to a photo of ours") << "link-to-a-photo" << true;
        QTest::newRow("a photo of ours, relative to where the app runs") << "relative" << true;
        QTest::newRow("the other phone's photo") << "other-phone" << false;
        QTest::newRow("a picture elsewhere") << "elsewhere" << false;
        QTest::newRow("a folder whose name starts like ours") << "prefix-of-own-folder" << false;
        QTest::newRow("a web address") << "web" << false;
        QTest::newRow("a built-in background") << "built-in" << false;
    }
    void namesOwnFile()
    {
        QFETCH(QString, kind);
        QFETCH(bool, own);
        TestEnv env;
        QTemporaryDir elsewhere;
        const QString path = pathOf(env, kind, elsewhere);
        QVERIFY(!path.isEmpty());
        QCOMPARE(ForeignPaths::namesOwnFile(path), own);

        // The gate clears exactly those and keeps every other field.
        PositionVO r;
        r.adresse = QStringLiteral("Street 1");
        r.url = path;
        QList<PositionVO> records{r};
        // disarm() changes the list it is given and returns how many paths it cleared. The list
        // holds a copy, so r keeps its path for the second half of the test.
        QCOMPARE(ForeignPaths::disarm(records), own ? 1 : 0);
        QCOMPARE(records.at(0).url.isEmpty(), own);
        QCOMPARE(records.at(0).adresse, QStringLiteral("Street 1"));

        // Among many records, with others from the same folders before and
        // after it, the answer is the same.
        PositionVO before = r;
        // This path always counts as own although no such file exists. In the list of five it is
        // cleared in each row, and the two copies of r are cleared only if their path is own: 1 +
        // 2 = 3, otherwise 1.
        before.url = OwnFiles::photoFolder() + QStringLiteral("/01_01_2031__00_00_00.jpg");
        PositionVO other = r;
        other.url = QStringLiteral("/storage/emulated/0/Documents/Pinvale/1.jpg");
        QList<PositionVO> many{before, other, r, other, r};
        QCOMPARE(ForeignPaths::disarm(many), own ? 3 : 1);
        QCOMPARE(many.at(2).url.isEmpty(), own);
        QCOMPARE(many.at(4).url.isEmpty(), own);
        // The foreign record stands between two copies of r, so an answer carried over from its
        // neighbour would show here.
        QVERIFY(!many.at(3).url.isEmpty());
    }

    // An imported file or backup whose records name the user's photo, an own
    // background and the store: the records come in, the paths do not.
    void importsClearPathsToOwnFiles_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::newRow("GPX") << "gpx";
        QTest::newRow("backup") << "json";
    }
    void importsClearPathsToOwnFiles()
    {
        QFETCH(QString, extension);
        TestEnv env;
        const QString photo =
            makePicture(OwnFiles::photoFolder() + QStringLiteral("/12_05_2024__10_11_12.jpg"));
        const QString background =
            makePicture(OwnFiles::backgroundFolder() + QStringLiteral("/IMG1.jpg"));
        QTemporaryDir elsewhere;
        const QString theirs = makePicture(elsewhere.path() + QStringLiteral("/theirs.jpg"));
        const QString file = elsewhere.path() + QStringLiteral("/hostile.") + extension;
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The order matters below: the first three paths are the app's own and must be cleared,
        // the fourth must stay.
        const QStringList urls{photo, background, env.storeFile(), theirs};
        if (extension == QLatin1String("gpx")) {
            f.write("<?xml version=\"1.0\"?><gpx version=\"1.1\" creator=\"x\" "
                    "xmlns=\"http://www.topografix.com/GPX/1/1\">");
            // GPX carries its links as encoded file URLs, while the backup has plain paths, so the
            // two rows also cover two spellings. Each record gets its own longitude and name, from
            // 11.0 and W0 to 11.3 and W3, which keeps the four apart.
            for (int i = 0; i < urls.size(); ++i)
                f.write(QStringLiteral("<wpt lat=\"48.1\" lon=\"11.%1\"><name>W%1</name>"
                                       "<link href=\"%2\"><text>photo</text></link></wpt>")
                            .arg(i)
                            .arg(QUrl::fromLocalFile(urls[i]).toString(QUrl::FullyEncoded))
                            .toUtf8());
            f.write("</gpx>");
        } else {
            QByteArray positions;
            // The comma goes in front of each record but the first, as JSON allows none after the
            // last. The marker %2 occurs twice, and a single arg() call fills both places.
            for (int i = 0; i < urls.size(); ++i)
                positions += QStringLiteral("%1{\"letztlat\":48.1,\"letztlon\":11.%2,"
                                            "\"adresse\":\"W%2\",\"url\":\"%3\"}")
                                 .arg(i ? QStringLiteral(",") : QString())
                                 .arg(i)
                                 .arg(urls[i])
                                 .toUtf8();
            f.write("{\"speichern\":{\"positionsarray\":[" + positions + "]}}");
        }
        // Closing writes out what is still buffered; the import opens the file by its path and
        // would otherwise find it incomplete.
        f.close();

        QList<PositionVO> list;
        const FileCommands::ImportOutcome outcome = FileCommands::importInto(list, file);
        QVERIFY2(outcome.changed, qPrintable(outcome.summary));
        // All four records arrive: an own path costs a record its picture, not its place in the
        // list.
        QCOMPARE(list.size(), 4);
        for (int i = 0; i < 3; ++i)
            QVERIFY2(list.at(i).url.isEmpty(), qPrintable(list.at(i).url));
        // A path of elsewhere stays as the text it came as.
        QCOMPARE(list.at(3).url, theirs);
        // Clearing a path must not touch the file it named.
        QVERIFY(QFile::exists(photo));
        QVERIFY(QFile::exists(background));
    }

    void stillNamed_data()
    {
        QTest::addColumn<QString>("by");
        QTest::addColumn<bool>("named");
        QTest::newRow("nothing else") << "" << false;
        QTest::newRow("another record") << "record" << true;
        QTest::newRow("another record as a file URL") << "record-url" << true;
        QTest::newRow("another record through ..") << "record-dotdot" << true;
        QTest::newRow("the background setting") << "background" << true;
        QTest::newRow("an own background") << "own" << true;
        QTest::newRow("a record of another photo") << "other" << false;
    }
    void stillNamed()
    {
        QFETCH(QString, by);
        QFETCH(bool, named);
        TestEnv env;
        const QString photo = makePicture(OwnFiles::photoFolder() + QStringLiteral("/p.jpg"));
        const QString other = makePicture(OwnFiles::photoFolder() + QStringLiteral("/q.jpg"));
        // Three default records, none of which names a picture yet. Each row then puts the photo
        // in one place, or in none, so a true answer can come from that place alone.
        QList<PositionVO> positions(3);
        QString background = QStringLiteral("assets/bg/0.jpg");
        QStringList own;
        if (by == QLatin1String("record")) positions[1].url = photo;
        if (by == QLatin1String("record-url"))
            positions[1].url = QUrl::fromLocalFile(photo).toString();
        if (by == QLatin1String("record-dotdot"))
            positions[1].url = OwnFiles::photoFolder() + QStringLiteral("/../Pinvale/p.jpg");
        if (by == QLatin1String("background")) background = photo;
        // The photo comes second in the list, so looking at the first own background alone would
        // miss it.
        if (by == QLatin1String("own")) own = QStringList{other, photo};
        if (by == QLatin1String("other")) positions[2].url = other;
        QCOMPARE(ForeignPaths::isStillNamed(photo, positions, background, own), named);
    }

private:
    // The working directory before the current row, taken by init() and restored by cleanup().
    QString m_cwd;
};

// QImage works without a GUI application, so the pictures can be made here with no display.
QTEST_GUILESS_MAIN(tst_ForeignPaths)
#include "tst_foreignpaths.moc"
