// The feature tour, end to end through the view: shown by itself on the
// first start, ">>" through all five pages, cancel and the back key, the
// darkening put back whatever page it closed on, the page texts in German
// only for German, and opened from the settings.

#include "AppHarness.h"

#include "Items/Alerts/Alert_Policy.h"
#include "Main.h"
#include "MyGraphics/MyDarken.h"
#include "MyGraphics/MyLargeButton.h"
#include "MyGraphics/MyMediumButton.h"
#include "MyGraphics/Navibutton_Neu.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Overlays/Darken_Screen.h"
#include "Screens/Position_Screen.h"
#include "Screens/Settings_Screen.h"
#include "Screens/Tutorial/TutorialPage.h"
#include "Screens/Tutorial_Screen.h"
#include "Sprache/Lang.h"
#include "eigeneKlasse/AppVars.h"
#include "myFields/MyTextfield.h"
#include "myItems/MyFeature.h"
#include "myItems/SettingsGreen_btn.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTest>

namespace {
int storedStartCount()
{
    return TestEnv::stored().startcounter;
}

// The texts of the page shown, top first.
QStringList pageTexts(const Tutorial_Screen *t)
{
    QStringList out;
    for (QGraphicsItem *c : t->page->childItems())
        if (auto *f = dynamic_cast<MyTextfield *>(c)) out.append(f->text());
    return out;
}

// Paints `item` and everything in it, as the stage shows them, into `image`
// (design units: one pixel each), to see which pixels it covers.
void paintInto(QImage &image, QGraphicsItem *item)
{
    if (!item->isVisible()) return;
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(item->sceneTransform());
        p.setOpacity(item->effectiveOpacity());
        QStyleOptionGraphicsItem option;
        option.exposedRect = item->boundingRect();
        item->paint(&p, &option, nullptr);
    }
    for (QGraphicsItem *c : item->childItems())
        paintInto(image, c);
}

// A desktop trial start: the very first one (the privacy notice answered
// through the view), or a later one in `language` with `darken` stored.
struct World {
    TestEnv env;
    std::unique_ptr<AppHarness> app;
    explicit World(bool first, const QString &language = QStringLiteral("en"), double darken = 0.4)
    {
        env.set("OS_NAME", "Windows 10");
        env.set("GEOCODING_URL", "http://127.0.0.1:9"); // nothing listens there
        if (!first) {
            AppVars::stateForTests().darken = darken;
            if (!TestEnv::storeStartedBefore(1)) qFatal("cannot prepare the store");
            AppVars::stateForTests().current_Language = language;
            AppVars::stateForTests().startcounter = 1;
            AppVars::speicherSO();
            AppVars::resetForTests();
        }
        app = std::make_unique<AppHarness>(env);
        app->start();
        if (first) {
            app->advance(600);
            app->click(app->root->policy()->ok_btn);
        }
        if (!app->runUntil([] {
                return Main::ms()->current<Position_Screen>() != nullptr ||
                       Main::ms()->current<Tutorial_Screen>() != nullptr;
            }))
            qFatal("neither home screen nor tour");
    }
    ~World() { app.reset(); }
    Tutorial_Screen *tour() const { return Main::ms()->current<Tutorial_Screen>(); }
    // The tour, opened from the settings.
    void openFromSettings()
    {
        app->advance(600);
        app->click(Main::ms()->current<Position_Screen>()->settingsBtn);
        app->advance(1200);
        app->click(Main::ms()->current<Settings_Screen>()->featureBtn);
        app->advance(600);
    }
};
} // namespace

class tst_Tour : public QObject {
    Q_OBJECT

private slots:
    void theFirstStartShowsTheTourInPlaceOfTheHomeScreen()
    {
        World w(true);
        QCOMPARE(AppVars::startcounter, 1);
        QCOMPARE(Main::ms()->active_Screen, Screen::Tutorial_Screen);
        QVERIFY(w.tour());
        QVERIFY(!Main::ms()->current<Position_Screen>());
        QCOMPARE(w.app->statusText(), QStringLiteral("Features 1/5"));
        QCOMPARE(Main::ms()->darken_Screen->alpha(), 0.6);
        QCOMPARE(storedStartCount(), 1);
        QCOMPARE(w.tour()->cancelBtn->text(), QStringLiteral("cancel"));
        QCOMPARE(w.tour()->cancelBtn->pos(), QPointF(0, 680));
        QCOMPARE(w.tour()->nextBtn->text(), QStringLiteral(">>"));
        QCOMPARE(w.tour()->nextBtn->pos(), QPointF(240, 680));
        QVERIFY(w.tour()->nextBtn->bg->tintColor().isValid()); // pulsing

        w.app->click(w.tour()->cancelBtn);
        QCOMPARE(Main::ms()->active_Screen, Screen::Position_Screen);
        QVERIFY(Main::ms()->current<Position_Screen>());
        QVERIFY(!AppVars::firstStart);
        QCOMPARE(Main::ms()->darken_Screen->alpha(), 0.4);
        // Later switches to the home screen show it directly.
        w.app->advance(600);
        w.app->click(Main::ms()->current<Position_Screen>()->settingsBtn);
        w.app->advance(1200);
        w.app->click(Main::ms()->current<Settings_Screen>()->backBtn);
        w.app->advance(600);
        QCOMPARE(Main::ms()->active_Screen, Screen::Position_Screen);
    }

    void nextFiveTimesCountsThroughThePagesAndCloses()
    {
        World w(true);
        Tutorial_Screen *t = w.tour();
        for (int page = 1; page <= 5; ++page) {
            QCOMPARE(w.app->statusText(), QStringLiteral("Features %1/5").arg(page));
            QCOMPARE(t->zaehler, page - 1);
            // Every item has moved in after 0.5 s per group.
            QVERIFY(w.app->runUntil([t] { return t->page && t->page->isComplete(); }, 5000));
            w.app->advance(100);
            w.app->screenshot(QStringLiteral("page%1").arg(page));
            w.app->click(t->nextBtn);
        }
        QCOMPARE(Main::ms()->active_Screen, Screen::Position_Screen);
        QCOMPARE(Main::ms()->darken_Screen->alpha(), 0.4);
    }

    void aPageLeftWhileItsItemsMoveInGoesAtOnce()
    {
        World w(true);
        Tutorial_Screen *t = w.tour();
        QPointer<TutorialPage> first = t->page.data();
        w.app->advance(200); // the title is still on its way
        w.app->click(t->nextBtn);
        w.app->advance(16);
        QVERIFY(!first);
        QCOMPARE(w.app->statusText(), QStringLiteral("Features 2/5"));
    }

    void theDarkeningComesBackWhateverPageTheTourClosedOn_data()
    {
        QTest::addColumn<int>("nexts");
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel on page 1") << 0 << "cancel";
        QTest::newRow("back key on page 3") << 2 << "back";
        QTest::newRow(">> on page 5") << 4 << ">>";
    }
    void theDarkeningComesBackWhateverPageTheTourClosedOn()
    {
        QFETCH(int, nexts);
        QFETCH(QString, how);
        World w(false, QStringLiteral("en"), 0.75);
        QCOMPARE(Main::ms()->darken_Screen->alpha(), 0.75);
        w.openFromSettings();
        Tutorial_Screen *t = w.tour();
        QVERIFY(t);
        QCOMPARE(Main::ms()->darken_Screen->alpha(), 0.6);
        for (int i = 0; i < nexts; ++i) {
            w.app->advance(300);
            w.app->click(t->nextBtn);
            QCOMPARE(Main::ms()->darken_Screen->alpha(), 0.6);
        }
        if (how == QLatin1String("cancel"))
            w.app->click(t->cancelBtn);
        else if (how == QLatin1String("back"))
            w.app->backKey();
        else
            w.app->click(t->nextBtn);
        // Opened from the settings, it closes to the home screen all the same.
        QCOMPARE(Main::ms()->active_Screen, Screen::Position_Screen);
        QCOMPARE(Main::ms()->darken_Screen->alpha(), 0.75);
    }

    void everyTextOfEveryPageStaysClearOfThePictures_data()
    {
        QTest::addColumn<QString>("language");
        for (int row = 0; row < 36; ++row)
            QTest::newRow(qPrintable(Lang::codeOf(row))) << Lang::codeOf(row);
    }
    void everyTextOfEveryPageStaysClearOfThePictures()
    {
        QFETCH(QString, language);
        World w(false, language);
        w.openFromSettings();
        Tutorial_Screen *t = w.tour();
        for (int page = 1; page <= 5; ++page) {
            // The app's clock alone moves the items in: no waiting in real time.
            for (int ms = 0; ms < 5000 && !(t->page && t->page->isComplete()); ms += 100)
                w.app->advance(100);
            QVERIFY(t->page && t->page->isComplete());
            // The page texts are German or English; only the first page's
            // sentences follow every language. A picture of each is kept.
            if (page == 1 || language == QLatin1String("en") || language == QLatin1String("de"))
                w.app->screenshot(QStringLiteral("page%1").arg(page));
            // Where each text's lines are, and the pixels each picture covers.
            QList<QRectF> texts;
            QImage pictures(480, 800, QImage::Format_ARGB32_Premultiplied);
            pictures.fill(Qt::transparent);
            for (QGraphicsItem *c : t->page->childItems()) {
                if (auto *f = dynamic_cast<MyTextfield *>(c)) {
                    QVERIFY2(f->showsWholeText(), qPrintable(f->text()));
                    const QSizeF ink = f->textSize();
                    texts.append(
                        f->mapRectToScene(QRectF((f->width() - ink.width()) / 2,
                                                 MyTextfield::gutter, ink.width(), ink.height())));
                } else if (!dynamic_cast<MyLargeButton *>(c)) {
                    paintInto(pictures, c);
                }
            }
            QVERIFY(!texts.isEmpty());
            for (const QRectF &text : std::as_const(texts)) {
                const QRect r = text.toAlignedRect() & pictures.rect();
                int covered = 0;
                for (int y = r.top(); y <= r.bottom(); ++y)
                    for (int x = r.left(); x <= r.right(); ++x)
                        covered += qAlpha(pictures.pixel(x, y)) > 40 ? 1 : 0;
                QVERIFY2(covered == 0,
                         qPrintable(QStringLiteral("page %1: %2 pixels of pictures over the text "
                                                   "from (%3, %4) to (%5, %6)")
                                        .arg(page)
                                        .arg(covered)
                                        .arg(text.left())
                                        .arg(text.top())
                                        .arg(text.right())
                                        .arg(text.bottom())));
            }
            w.app->click(t->nextBtn);
        }
        QCOMPARE(Main::ms()->active_Screen, Screen::Position_Screen);
    }

    void pageTextsAreGermanOnlyForGerman_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("de") << "de"
                            << "EINFACH\nPosition mit Text teilen..";
        QTest::newRow("fr") << "fr"
                            << "EASY\nFind your position and share it..";
        QTest::newRow("en") << "en"
                            << "EASY\nFind your position and share it..";
    }
    void pageTextsAreGermanOnlyForGerman()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        World w(false, language);
        w.openFromSettings();
        Tutorial_Screen *t = w.tour();
        QVERIFY(w.app->runUntil([t] { return t->page->isComplete(); }, 5000));
        QCOMPARE(pageTexts(t).value(0), title);
        // The buttons follow the string table: the preset sentences in the
        // chosen language, "cancel" the same in every language.
        QCOMPARE(t->cancelBtn->text(), QStringLiteral("cancel"));
        QStringList sentences;
        for (QGraphicsItem *c : t->page->childItems())
            if (auto *b = dynamic_cast<MyLargeButton *>(c)) sentences.append(b->text());
        QCOMPARE(sentences,
                 (QStringList{Lang::my_postion, Lang::on_the_way, Lang::be_late, Lang::need_help}));
        w.app->screenshot(QStringLiteral("page1"));
    }
};

QTEST_MAIN(tst_Tour)
#include "tst_tour.moc"
