#include "TestEnv.h"

#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

TestEnv::TestEnv() : m_oldHome(qgetenv("HOME"))
{
    QCoreApplication::setApplicationName(QStringLiteral("Pinvale"));
    QCoreApplication::setOrganizationName(QString());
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
    AppVars::resetForTests();
    qputenv("HOME", m_oldHome);
    Settings::reload();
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

QString TestEnv::storeFile() const { return appData() + QStringLiteral("/kestmoor.json"); }

QString TestEnv::sharedTestData()
{
    const QString p = QStringLiteral(PINVALE_SHARED_TESTDATA);
    return QDir(p).exists() ? QDir(p).canonicalPath() : QString();
}
