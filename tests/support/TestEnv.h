#pragma once

// A fresh world for one test case: its own temporary home folder (so the
// app's data, config and documents folders are new and empty), Qt's test
// mode for standard paths, the global state at its defaults and fresh
// platform doubles. Create one at the start of each case.

#include "FakePlatform.h"

#include <QString>
#include <QTemporaryDir>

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

    /** The shared test data folder, or empty when it is absent (callers QSKIP). */
    static QString sharedTestData();

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
};
