// What the code below the screens asks of the user interface: a link of a
// second start, a new own background and a failed catalogue picture reach
// the user interface through its interface, and without one (a program
// without screens) they change the state and show nothing.

#include "support/TestEnv.h"

#include "app/UserInterface.h"
#include "eigeneKlasse/AppVars.h"
#include "links/LinkReceiver.h"
#include "pictures/OwnBackground.h"
#include "platform/LinkChannel.h"

#include <QDateTime>
#include <QFile>
#include <QTest>

namespace {
// A user interface that writes down what it was asked.
class RecordingInterface final : public UserInterface {
public:
    bool screen = true;
    QStringList asked;

    bool hasScreen() const override { return screen; }
    void showMessage(const QString &text) override { asked << QStringLiteral("message ") + text; }
    void reloadBackground() override { asked << QStringLiteral("background"); }
    QMetaObject::Connection whenBackgroundShown(QObject *, std::function<void()>) override
    {
        asked << QStringLiteral("when shown");
        return {};
    }
    void savedPositionsChanged() override { asked << QStringLiteral("positions"); }
    void showRequestScreen() override { asked << QStringLiteral("request screen"); }
    void showPlaceSearch() override { asked << QStringLiteral("place search"); }
    bool bringWindowToFront(const QByteArray &token) override
    {
        asked << QStringLiteral("front ") + QString::fromUtf8(token);
        return true;
    }
};
} // namespace

class tst_UserInterface : public QObject {
    Q_OBJECT

private slots:
    void linksWithoutAUserInterfaceOnlyChangeTheState()
    {
        TestEnv env;
        QVERIFY(!UserInterface::current());
        platform::LinkChannel channel;
        LinkReceiver receiver(&channel);
        QCOMPARE(receiver.handle("show"), QByteArray("refused: no window yet"));
        QVERIFY(receiver.handle("geo geo:48.1374,11.5755").startsWith("shown"));
        // The next request screen looks the linked position up.
        QVERIFY(AppVars::linked_position);
        QCOMPARE(AppVars::linked_lat, 48.1374);
        QVERIFY(!LinkReceiver::searchPlace(QStringLiteral("Dublin")));
        QVERIFY(!AppVars::comes_from_speech);
    }

    void linksReachTheScreensThroughTheInterface()
    {
        TestEnv env;
        RecordingInterface ui;
        QCOMPARE(UserInterface::current(), &ui);
        platform::LinkChannel channel;
        LinkReceiver receiver(&channel);
        QCOMPARE(receiver.handle("show", "token-1"), QByteArray("shown: the window is in front"));
        QVERIFY(receiver.handle("geo geo:48.1374,11.5755", "token-2").startsWith("shown"));
        QVERIFY(LinkReceiver::searchPlace(QStringLiteral("Dublin")));
        QVERIFY(AppVars::comes_from_speech);
        QCOMPARE(AppVars::speechString, QStringLiteral("Dublin"));
        QCOMPARE(ui.asked,
                 (QStringList{QStringLiteral("front token-1"), QStringLiteral("request screen"),
                              QStringLiteral("front token-2"), QStringLiteral("place search")}));
        // Before the first screen is up, nothing is switched.
        ui.screen = false;
        ui.asked.clear();
        QVERIFY(receiver.handle("geo geo:1,2").startsWith("shown"));
        QVERIFY(!LinkReceiver::searchPlace(QStringLiteral("Cork")));
        QCOMPARE(ui.asked, QStringList{QStringLiteral("front ")});
    }

    void aNewOwnBackgroundIsShownWhereThereIsAUserInterface()
    {
        TestEnv env;
        const OwnBackground::Written first =
            OwnBackground::write("not decoded here", QDateTime::currentDateTime());
        QVERIFY2(first.ok(), qPrintable(first.error));
        // Without a user interface the picture is entered all the same.
        QVERIFY(OwnBackground::enter(first.path));
        QCOMPARE(AppVars::background_array_own.value(0), AppVars::backgroundurl);
        {
            RecordingInterface ui;
            const OwnBackground::Written second =
                OwnBackground::write("not decoded here", QDateTime::currentDateTime());
            QVERIFY2(second.ok(), qPrintable(second.error));
            QVERIFY(OwnBackground::enter(second.path));
            QCOMPARE(ui.asked, QStringList{QStringLiteral("background")});
        }
        QVERIFY(!UserInterface::current());
    }
};

QTEST_GUILESS_MAIN(tst_UserInterface)
#include "tst_userinterface.moc"
