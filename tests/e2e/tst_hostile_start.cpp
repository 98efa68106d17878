// Starts of the whole app on hostile files: a crafted store, and background
// pictures that are a pipe, a folder, a picture claiming a huge size or the
// store itself. What the user sees: the app starts, the list is whole, the
// built-in background stands in, and a real own picture is decoded off the
// UI thread.

#include "AppHarness.h"
#include "HostileFiles.h"

#include "Main.h"
#include "Screens/MainScreen_handler.h"
#include "display/Picture.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/MySO.h"
#include "eigeneKlasse/PictureLoader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>

namespace {

Picture *backgroundPicture()
{
    DisplayObject *layer = Main::ms()->background_holder;
    if (!layer) return nullptr;
    for (DisplayObject *c : layer->displayChildren())
        if (auto *p = qobject_cast<Picture *>(c)) return p;
    return nullptr;
}

// A store of an earlier start (English, so no notice or tour) with three
// positions and the given background and darkening text.
QByteArray storeText(const QString &background, const QByteArray &darken = "0.4")
{
    return R"({"speichern":{"startcounter":3,"current_Language":"en","darken":)" + darken +
           R"(,"backgroundurl":")" + background.toUtf8() +
           R"(","positionsarray":[{"adresse":"one"},{"adresse":"two"},{"adresse":"three"}]}})";
}

} // namespace

class tst_HostileStart : public QObject {
    Q_OBJECT
private slots:
    void startsOnHostileFiles_data();
    void startsOnHostileFiles();
    void ownBackgroundDecodesOffTheUiThread();
};

void tst_HostileStart::startsOnHostileFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("keptAside"); // the store had to be mended
    QTest::newRow("a number of 17 digits near the end of a double") << "tiny-number" << true;
    QTest::newRow("background is a named pipe") << "fifo" << false;
    QTest::newRow("background is a folder") << "folder" << false;
    QTest::newRow("background claims 30000 x 30000 pixels") << "huge" << false;
    QTest::newRow("background is the store itself") << "store" << false;
    QTest::newRow("background is an SVG file from outside") << "svg" << false;
}

void tst_HostileStart::startsOnHostileFiles()
{
    QFETCH(QString, kind);
    QFETCH(bool, keptAside);
    TestEnv env;
    env.set("OS_NAME", "Android 14");
    const QString own = env.appData() + QStringLiteral("/IMG2016261479.jpg");
    QByteArray text;
    if (kind == "tiny-number") {
        text = storeText(QStringLiteral("assets/bg/0.jpg"), "4.7000000000000001e-333");
    } else if (kind == "fifo") {
        QVERIFY(HostileFiles::makeFifo(own));
        text = storeText(own);
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(own));
        text = storeText(own);
    } else if (kind == "huge") {
        QVERIFY(HostileFiles::write(own, HostileFiles::pngClaiming(30000, 30000)));
        text = storeText(own);
    } else if (kind == "store") {
        text = storeText(env.storeFile());
    } else if (kind == "svg") {
        const QString svg = env.appData() + QStringLiteral("/bg.svg");
        QVERIFY(HostileFiles::write(svg, "<svg xmlns='http://www.w3.org/2000/svg' width='1e9' "
                                         "height='1e9'><rect width='1e9' height='1e9'/></svg>"));
        text = storeText(svg);
    }
    QVERIFY(HostileFiles::write(env.storeFile(), text));

    AppHarness app(env);
    QElapsedTimer t;
    t.start();
    app.start();
    // The start went through (a pipe once blocked it for good, a huge
    // picture for a minute) and wrote the store with the new count.
    QVERIFY2(t.elapsed() < 10000, qPrintable(QString::number(t.elapsed())));
    QCOMPARE(AppVars::startcounter, 4);
    QCOMPARE(AppVars::positionarr.size(), 3);
    Picture *bg = backgroundPicture();
    QVERIFY(bg);
    QTRY_VERIFY(!bg->isPending());
    QCOMPARE(bg->shownSource(), AppVars::backgroundurl_alternativ);
    QVERIFY(app.waitForFirstFrame()); // the start-up writes the store then
    const QStringList kept =
        QDir(env.appData()).entryList({QStringLiteral("kestmoor.json.repaired-*")});
    QCOMPARE(kept.size(), keptAside ? 1 : 0);
    if (keptAside) {
        QFile f(env.appData() + QLatin1Char('/') + kept.first());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), text);
    }
    // The store is still a store, whole.
    Speicher s;
    MySO so(QStringLiteral("kestmoor"));
    QVERIFY(so.daten_vorhanden());
    so.holeSO(s);
    QCOMPARE(s.positionsarray.size(), 3);
    app.screenshot(QStringLiteral("hostile-start-") + kind);
}

void tst_HostileStart::ownBackgroundDecodesOffTheUiThread()
{
    TestEnv env;
    env.set("OS_NAME", "Android 14");
    const QString own = env.appData() + QStringLiteral("/IMG2016261479.jpg");
    QVERIFY(HostileFiles::write(own, HostileFiles::jpeg(2400, 4000)));
    QVERIFY(HostileFiles::write(env.storeFile(), storeText(own)));
    AppHarness app(env);
    app.start();
    QTRY_VERIFY(backgroundPicture() && !backgroundPicture()->isPending());
    QCOMPARE(backgroundPicture()->shownSource(), own);
    // Showing the background again (as after a change of it) returns at once
    // with the picture not yet decoded: the decode runs on a worker, the UI
    // carries on.
    Main::ms()->pictureLoader->loadIMG();
    Picture *bg = backgroundPicture();
    QVERIFY(bg);
    QVERIFY(bg->isPending());
    QVERIFY(bg->decodedSize().isEmpty());
    QTRY_VERIFY(!bg->isPending());
    QCOMPARE(bg->shownSource(), own);
    // Decoded at about the shown size, not at 2400 × 4000.
    QVERIFY2(bg->decodedSize().width() < 2400,
             qPrintable(QString::number(bg->decodedSize().width())));
    app.screenshot(QStringLiteral("hostile-start-own-background"));
}

QTEST_MAIN(tst_HostileStart)
#include "tst_hostile_start.moc"
