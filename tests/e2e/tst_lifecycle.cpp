// The real app binary, ended by the system: the state is written before the
// process goes, so nothing kept only in memory is lost.

#include "TestEnv.h"

#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/MySO.h"
#include "store/StoreReader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <csignal>

class tst_Lifecycle : public QObject {
    Q_OBJECT

private:
    static QProcessEnvironment appEnvironment(const TestEnv &env)
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("HOME"), env.home());
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        e.insert(QStringLiteral("PINVALE_POSITION_SOURCE"), QStringLiteral("none"));
        e.insert(QStringLiteral("PINVALE_OS_NAME"), QStringLiteral("Android 14"));
        // Nothing listens here: the address lookup fails at once.
        e.insert(QStringLiteral("PINVALE_GEOCODING_URL"), QStringLiteral("http://127.0.0.1:9"));
        e.remove(QStringLiteral("XDG_DATA_HOME"));
        e.remove(QStringLiteral("XDG_CONFIG_HOME"));
        return e;
    }

private slots:
    void endedBySystemWritesTheStateFirst_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void endedBySystemWritesTheStateFirst()
    {
        QFETCH(int, signal);
        TestEnv env;
        // The app writes into the real (non-test) folders of its own HOME.
        QStandardPaths::setTestModeEnabled(false);
        const QString store = env.home() + QStringLiteral("/.local/share/Pinvale/kestmoor.json");

        QProcess app;
        QProcessEnvironment e = appEnvironment(env);
        // The stage says when its first frame is on the screen.
        e.insert(QStringLiteral("QT_LOGGING_RULES"),
                 QStringLiteral("qt.qpa.*=false;pinvale.stage.info=true"));
        app.setProcessEnvironment(e);
        app.start(QStringLiteral(PINVALE_APP_BINARY), {});
        QVERIFY(app.waitForStarted());
        // First start: the privacy notice holds back the start-up write, also
        // once the first frame is shown.
        QByteArray err;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         err += app.readAllStandardError();
                         return err.contains("first frame shown") ||
                                app.state() != QProcess::Running;
                     },
                     30000),
                 err.constData());
        QCOMPARE(app.state(), QProcess::Running);
        QVERIFY(!QFile::exists(store));

        ::kill(pid_t(app.processId()), signal);
        QVERIFY(app.waitForFinished(10000));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);
        QVERIFY2(QFile::exists(store), qPrintable(app.readAllStandardError()));
        QFile f(store);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray json = f.readAll();
        QVERIFY(json.contains("\"startcounter\":0"));
        QStandardPaths::setTestModeEnabled(true);
    }

    void endedWhileTheStoreIsReadLosesNothing()
    {
        // The store is read on a worker thread while the window is made; the
        // system ending the app at once, in the middle of that, leaves every
        // position in the store.
        TestEnv env;
        QList<PositionVO> list;
        for (int i = 0; i < 5000; ++i) {
            PositionVO p;
            p.adresse_unformated = QStringLiteral("%1 Dock Road, Limerick, Ireland").arg(i);
            p.myname_text = QStringLiteral("berth %1").arg(i);
            list.append(p);
        }
        QVERIFY(TestEnv::storeStartedBefore(2, list));
        QFile written(env.storeFile());
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray before = written.readAll();
        const QString dir = env.home() + QStringLiteral("/.local/share/Pinvale");
        QVERIFY(QDir().mkpath(dir));
        const QString store = dir + QStringLiteral("/kestmoor.json");
        QFile f(store);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(before), before.size());
        f.close();

        QProcess app;
        app.setProcessEnvironment(appEnvironment(env));
        app.start(QStringLiteral(PINVALE_APP_BINARY), {});
        QVERIFY(app.waitForStarted());
        ::kill(pid_t(app.processId()), SIGTERM);
        QVERIFY(app.waitForFinished(10000));

        QVERIFY(QFile::exists(store));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const StoreReader::Result r = StoreReader::parse(f.readAll());
        QVERIFY2(r.readable, qPrintable(r.error));
        QCOMPARE(r.record.positionsarray.size(), 5000);
        QCOMPARE(r.record.positionsarray.constLast().myname_text, QStringLiteral("berth 4999"));
        // Either the start had not got as far as counting, or it was counted.
        QVERIFY2(r.record.startcounter == 2 || r.record.startcounter == 3,
                 qPrintable(QString::number(r.record.startcounter)));
        QCOMPARE(QDir(dir).entryList({QStringLiteral("*.unreadable-*")}, QDir::Files),
                 QStringList());
    }
};

QTEST_GUILESS_MAIN(tst_Lifecycle)
#include "tst_lifecycle.moc"
