// The hardware back key on every screen of the screen table, with and without
// the dialogs it closes first. Each row names the screen in front, what is
// open on it, and where one press leads: to another screen, to the same
// screen with the dialog closed, or to the app's exit.

#include "AppHarness.h"
#include "StreetPositions.h"

#include "Items/Alerts/Alert_OK.h"
#include "Items/Fotopic.h"
#include "Main.h"
#include "MyGraphics/MyMediumButton.h"
#include "Screens/Display_Screen.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Places_Screen.h"
#include "Screens/Position_Screen.h"
#include "Screens/SavedPositions_Screen.h"
#include "Screens/Scale_Screen.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/Messages.h"
#include "myItems/Deletebtn.h"
#include "myItems/Editbtn.h"
#include "myItems/Sharebtn.h"
#include "myItems/Vcardbtn.h"
#include "myListinlays/Inlay_Positions_neu.h"

#include <QDir>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {
// What is open on the screen when the key is pressed.
enum class Open { Nothing, Message, Name, Photo, VCard, Delete, Transfer, Search, Share };

struct Row {
    const char *tag;
    Screen screen;
    Open open;
    // The screen in front afterwards; none: the exit procedure ran.
    std::optional<Screen> leadsTo;
    // Whether the screen has slid in when the key is pressed.
    bool slidIn = true;
};

const Row kRows[] = {
    {"scale", Screen::Scale_Screen, Open::Nothing, Screen::Display_Screen},
    {"camera", Screen::Camera_Screen, Open::Nothing, Screen::Position_Screen},
    {"settings", Screen::Settings_Screen, Open::Nothing, Screen::Position_Screen},
    {"settings, message", Screen::Settings_Screen, Open::Message, Screen::Position_Screen},
    {"display", Screen::Display_Screen, Open::Nothing, Screen::Position_Screen},
    {"picture catalogue", Screen::ImportServer_Screen, Open::Nothing, Screen::Display_Screen},
    {"language", Screen::NewLanguage_Screen, Open::Nothing, Screen::Settings_Screen},
    {"list, name", Screen::SavedPositions_Screen, Open::Name, Screen::SavedPositions_Screen},
    {"list, photo", Screen::SavedPositions_Screen, Open::Photo, Screen::SavedPositions_Screen},
    {"list, vCard", Screen::SavedPositions_Screen, Open::VCard, Screen::SavedPositions_Screen},
    {"list, delete", Screen::SavedPositions_Screen, Open::Delete, Screen::SavedPositions_Screen},
    {"list, exchange", Screen::SavedPositions_Screen, Open::Transfer,
     Screen::SavedPositions_Screen},
    {"list", Screen::SavedPositions_Screen, Open::Nothing, Screen::Position_Screen},
    {"list, message", Screen::SavedPositions_Screen, Open::Message, Screen::Position_Screen},
    {"places, search", Screen::Places_Screen, Open::Search, Screen::Places_Screen},
    {"places", Screen::Places_Screen, Open::Nothing, Screen::Position_Screen},
    {"tour", Screen::Tutorial_Screen, Open::Nothing, Screen::Position_Screen},
    {"home, share", Screen::Position_Screen, Open::Share, Screen::Position_Screen},
    {"home", Screen::Position_Screen, Open::Nothing, std::nullopt},
    {"home, message", Screen::Position_Screen, Open::Message, std::nullopt},
    // The desktop trial's request screen asks for the address at once and,
    // with nothing answering, goes on to the home screen: the key is pressed
    // before that.
    {"request", Screen::Request_Screen, Open::Nothing, std::nullopt, false},
};

// Whether the dialog of `open` is open on the screen in front.
bool isOpen(Open open)
{
    switch (open) {
    case Open::Nothing:
        return false;
    case Open::Message:
        for (DisplayObject *c : Main::ms()->displayChildren())
            if (qobject_cast<Alert_OK *>(c)) return true;
        return false;
    case Open::Name:
        return AppVars::alertname_is_shown;
    case Open::Photo:
        return AppVars::pic_is_shown;
    case Open::VCard:
        return AppVars::alertVcard_isshown;
    case Open::Delete:
        return AppVars::alertDelete_isshown;
    case Open::Transfer:
        return AppVars::alertTransfer_isshown;
    case Open::Search: {
        auto *places = Main::ms()->current<Places_Screen>();
        return places && places->alertsearch_is_shown;
    }
    case Open::Share:
        return AppVars::alertShare_isshown;
    }
    return false;
}

// A desktop trial start on the home screen, two stored positions, the first
// with a photo of the app's own; nothing answers on the network.
struct World {
    TestEnv env;
    QTemporaryDir dir;
    std::unique_ptr<AppHarness> app;
    World()
    {
        QImage img(400, 200, QImage::Format_RGB32);
        img.fill(QColor(40, 120, 160));
        const QString pick = dir.path() + QStringLiteral("/pick.jpg");
        const QString photoDir = env.documents() + QStringLiteral("/Pinvale");
        QDir().mkpath(photoDir);
        const QString photo = photoDir + QStringLiteral("/p.jpg");
        if (!img.save(pick, "JPEG", 90) || !img.save(photo, "JPEG", 90)) qFatal("no pictures");
        env.set("OS_NAME", "Windows 10");
        env.set("GEOCODING_URL", "http://127.0.0.1:9");
        env.set("SERVERPIC_FOLDER", "http://127.0.0.1:9/");
        env.set("TEST_PICTURE", pick.toUtf8());
        QList<PositionVO> records = StreetPositions::records(QStringLiteral("Back Lane"), 2);
        records[0].url = photo;
        if (!TestEnv::storeStartedBefore(1, records)) qFatal("cannot prepare the store");
        app = std::make_unique<AppHarness>(env);
        if (!app->startToHome(20000)) qFatal("no home screen");
    }

    // Brings `screen` to the front, the way its own buttons would.
    bool show(Screen screen)
    {
        if (screen == Screen::Scale_Screen) {
            // The editor is for a picture the user picked.
            Main::ms()->switchTo(Screen::Display_Screen);
            app->advance(1200);
            app->click(Main::ms()->current<Display_Screen>()->pictureBtn);
            app->advance(600);
            app->click(Main::ms()->current<Display_Screen>()->deviceBtn);
            return app->runUntil([] {
                auto *s = Main::ms()->current<Scale_Screen>();
                return s && !s->isLoading();
            });
        }
        Main::ms()->switchTo(screen);
        return true;
    }

    void open(Open what)
    {
        auto *list = Main::ms()->current<SavedPositions_Screen>();
        switch (what) {
        case Open::Nothing:
            return;
        case Open::Message:
            Main::ms()->on_Noti_Btn_Click();
            return;
        case Open::Name:
            return app->click(list->rows().at(0)->edit_btn);
        case Open::Photo:
            return app->click(list->rows().at(0)->fotopic);
        case Open::VCard:
            return app->click(list->rows().at(0)->vcard);
        case Open::Delete:
            return app->click(list->rows().at(0)->del_btn);
        case Open::Transfer:
            return app->click(list->transferBtn);
        case Open::Search:
            return app->click(Main::ms()->current<Places_Screen>()->searchBtn);
        case Open::Share:
            return app->click(Main::ms()->current<Position_Screen>()->row->share_btn);
        }
    }
};
} // namespace

class tst_BackKey : public QObject {
    Q_OBJECT

private slots:
    void everyScreenHasARow()
    {
        QSet<Screen> covered;
        for (const Row &row : kRows)
            covered.insert(row.screen);
        QCOMPARE(covered.size(), screenCount);
    }

    void onePressOnEachScreen_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kRows)); ++i)
            QTest::newRow(kRows[i].tag) << i;
    }
    void onePressOnEachScreen()
    {
        QFETCH(int, row);
        const Row &r = kRows[row];
        World w;
        QVERIFY(w.show(r.screen));
        if (r.slidIn) {
            w.app->advance(1200);
            w.open(r.open);
            w.app->advance(600);
        }
        QCOMPARE(Main::ms()->active_Screen, r.screen);
        QCOMPARE(isOpen(r.open), r.open != Open::Nothing);
        const QPointer<BaseScreen> before = Main::ms()->currentScreen();

        w.app->backKey();
        if (!r.leadsTo) {
            QCOMPARE(Messages::endRequests, 1);
            QCOMPARE(Main::ms()->active_Screen, r.screen);
            return;
        }
        QVERIFY(w.app->runUntil([&] { return Main::ms()->active_Screen == *r.leadsTo; }));
        w.app->advance(1200);
        QCOMPARE(Main::ms()->active_Screen, *r.leadsTo);
        QCOMPARE(Messages::endRequests, 0);
        if (*r.leadsTo == r.screen) {
            // The dialog closed and the screen stayed, the same object.
            QVERIFY(!isOpen(r.open));
            QCOMPARE(Main::ms()->currentScreen(), before.data());
        }
    }
};

QTEST_MAIN(tst_BackKey)
#include "tst_backkey.moc"
