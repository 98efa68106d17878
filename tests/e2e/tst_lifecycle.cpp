// The real app binary, ended by the system: the state is written before the
// process goes, so nothing kept only in memory is lost.

#include "TestEnv.h"

#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/MySO.h"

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
        app.setProcessEnvironment(appEnvironment(env));
        app.start(QStringLiteral(PINVALE_APP_BINARY), {});
        QVERIFY(app.waitForStarted());
        // First start: the privacy notice holds back the start-up write.
        QTest::qWait(1500);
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
};

QTEST_GUILESS_MAIN(tst_Lifecycle)
#include "tst_lifecycle.moc"
