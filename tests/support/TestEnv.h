#pragma once

// A fresh world for one test case: its own temporary home folder (so the
// app's data, config and documents folders are new and empty), Qt's test
// mode for standard paths, the global state at its defaults and fresh
// platform doubles. Create one at the start of each case.

#include "FakePlatform.h"

#include "VO/PositionVO.h"
#include "VO/Speicher.h"

#include <QList>

#include <QString>
#include <QTemporaryDir>
#include <QTest>

/**
 * Ends the calling test when the shared test data folder is absent: a skip on
 * a developer's machine, a failure in CI.
 */
#define SKIP_WITHOUT_SHARED_TESTDATA()                                                             \
    do {                                                                                           \
        if (TestEnv::sharedTestData().isEmpty()) {                                                 \
            if (TestEnv::sharedTestDataRequired())                                                 \
                QFAIL(TestEnv::sharedTestDataMissing().constData());                               \
            QSKIP("the shared test data is absent");                                               \
        }                                                                                          \
    } while (false)

class TestEnv {
public:
    TestEnv();
    ~TestEnv();
    TestEnv(const TestEnv &) = delete;
    TestEnv &operator=(const TestEnv &) = delete;

    QString home() const { return m_dir.path(); }
    /** The app's private folder (AppDataLocation), created. */
    QString appData() const;
    /** The user's documents folder, created. */
    QString documents() const;
    /** Path of the store file. */
    QString storeFile() const;

    FakePlatform fakes;

    /**
     * Sets the app setting `name` (as PINVALE_<name>, the way a user
     * overrides a setting) for this case; the destructor clears it. This is
     * the one way tests set settings.
     */
    void set(const char *name, const QByteArray &value);
    /** Takes the setting `name` back to what the config file or the build says. */
    void unset(const char *name);

    /**
     * Writes a store of a device that has started `startcounter` times before
     * (English, so no privacy notice and no tour on the next start), holding
     * `positions`; memory is then back at the defaults and the store closed,
     * so that the start-up reads and restores everything from the store.
     * Returns whether the write worked.
     */
    static bool storeStartedBefore(int startcounter, const QList<PositionVO> &positions = {});
    /**
     * Writes the state to the store as the app does (AppVars::speicherSO())
     * and waits for the file; whether the write succeeded.
     */
    static bool saveNow();
    /** The store as it is on disk now, read the way the next start reads it. */
    static Speicher stored();

    /**
     * The shared test data folder, or empty when it is absent: callers then
     * use SKIP_WITHOUT_SHARED_TESTDATA().
     */
    static QString sharedTestData();
    /**
     * Whether a missing shared test data folder fails the test instead of
     * skipping it: in CI (CI=true), where a run without the data would test
     * less than it claims while still reporting every test passed.
     */
    static bool sharedTestDataRequired();
    /** What a test says when the shared test data is missing under CI. */
    static QByteArray sharedTestDataMissing();

private:
    static void clearSettings();
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
};
