#include "TestEnv.h"

#include "app/Settings.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/MySO.h"
#include "tasks/Tasks.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

TestEnv::TestEnv() : m_oldHome(qgetenv("HOME"))
{
    QCoreApplication::setApplicationName(QStringLiteral("Pinvale"));
    QCoreApplication::setOrganizationName(QString());
    // A developer's own settings must not leak into a test: every PINVALE_*
    // variable goes, and positions come from nowhere unless a test says so.
    clearSettings();
    qputenv("PINVALE_POSITION_SOURCE", "none");
    qputenv("HOME", m_dir.path().toUtf8());
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DOCUMENTS_DIR");
    QStandardPaths::setTestModeEnabled(true);
    Settings::reload();
    AppVars::resetForTests();
    fakes = FakePlatform::install();
}

TestEnv::~TestEnv()
{
    // The case's work off the UI thread ends, and its results are handed
    // over, before its folder goes: no write of this case lands in the next.
    Tasks::waitForIdle();
    AppVars::resetForTests();
    clearSettings();
    qputenv("HOME", m_oldHome);
    Settings::reload();
}

void TestEnv::clearSettings()
{
    for (const QString &entry : QProcess::systemEnvironment()) {
        const QString name = entry.section(QLatin1Char('='), 0, 0);
        if (name.startsWith(QLatin1String("PINVALE_"))) qunsetenv(name.toLocal8Bit().constData());
    }
}

void TestEnv::set(const char *name, const QByteArray &value)
{
    qputenv(QByteArray("PINVALE_") + name, value);
    Settings::reload();
}

void TestEnv::unset(const char *name)
{
    qunsetenv(QByteArray(QByteArray("PINVALE_") + name).constData());
    Settings::reload();
}

bool TestEnv::storeStartedBefore(int startcounter, const QList<PositionVO> &positions)
{
    AppVars::stateForTests().startcounter = startcounter;
    AppVars::stateForTests().current_Language = QStringLiteral("en");
    AppVars::stateForTests().positionarr = positions;
    const bool ok = saveNow();
    AppVars::stateForTests().startcounter = 0;
    AppVars::stateForTests().current_Language.clear();
    AppVars::stateForTests().positionarr.clear();
    // The next start opens the store anew, as a new run of the app would.
    AppVars::closeStoreForTests();
    return ok;
}

bool TestEnv::saveNow()
{
    return AppVars::speicherSO() && AppVars::flushStore();
}

Speicher TestEnv::stored()
{
    Speicher s;
    MySO(QStringLiteral("kestmoor")).holeSO(s);
    return s;
}

QString TestEnv::appData() const
{
    const QString p = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(p);
    return p;
}

QString TestEnv::documents() const
{
    const QString p = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(p);
    return p;
}

QString TestEnv::storeFile() const
{
    return appData() + QStringLiteral("/kestmoor.json");
}

QString TestEnv::sharedTestData()
{
    const QString p = QStringLiteral(PINVALE_SHARED_TESTDATA);
    return QDir(p).exists() ? QDir(p).canonicalPath() : QString();
}

bool TestEnv::sharedTestDataRequired()
{
    return qEnvironmentVariable("CI") == QLatin1String("true");
}

QByteArray TestEnv::sharedTestDataMissing()
{
    return QByteArray("the shared test data folder " PINVALE_SHARED_TESTDATA
                      " is missing; CI (CI=true) runs every test with it: put it there or "
                      "configure with -DPINVALE_SHARED_TESTDATA=<folder>");
}
