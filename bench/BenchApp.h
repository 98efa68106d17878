#pragma once

// What the app's benchmarks share: the positions of a long list, and the
// whole app offscreen in a home folder of its own.

#include "Main.h"
#include "VO/PositionVO.h"
#include "app/Settings.h"
#include "display/Stage.h"
#include "eigeneKlasse/AppVars.h"

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <memory>
#include <utility>

/**
 * Position `i` of a long list: "<i> Harbour Road, Dun Laoghaire, Co. Dublin,
 * Ireland" a metre or so apart from its neighbours near 53.29 N, 6.13 W,
 * taken 06.07.2015 at 14:11:05; every third one is named "Car park level
 * <i mod 7>", the others "VCard".
 */
inline PositionVO benchPosition(int i)
{
    PositionVO r;
    r.adresse_unformated =
        QStringLiteral("%1 Harbour Road, Dun Laoghaire, Co. Dublin, Ireland").arg(i);
    r.adresse = PositionFormat::displayAddress(r.adresse_unformated);
    r.letztlat = 53.29 + i * 1e-5;
    r.letztlon = -6.13 - i * 1e-5;
    r.breitengrad = PositionFormat::latitudeText(r.letztlat);
    r.laengengrad = PositionFormat::longitudeText(r.letztlon);
    r.genauigkeit = QStringLiteral("accuracy: 12 meter");
    r.datum = QStringLiteral("06.07.2015");
    r.zeit = QStringLiteral("14:11:05");
    r.myname_text =
        i % 3 ? QStringLiteral("VCard") : QStringLiteral("Car park level %1").arg(i % 7);
    return r;
}

/**
 * The whole app offscreen: a home folder of its own, Qt's test paths, no
 * position source, a desktop trial, a geocoding address where nothing
 * listens, and the settings in `more` (name without PINVALE_, value); then
 * the stage of 480 × 800 with the root object on it.
 */
using BenchSettings = std::initializer_list<std::pair<const char *, QByteArray>>;

/** The environment every benchmark's app starts in (see BenchApp). */
inline void benchEnvironment(const QTemporaryDir &home, BenchSettings more = {})
{
    qputenv("HOME", home.path().toUtf8());
    qputenv("PINVALE_POSITION_SOURCE", "none");
    qputenv("PINVALE_OS_NAME", "Windows 10");
    qputenv("PINVALE_GEOCODING_URL", "http://127.0.0.1:9");
    for (const auto &[name, value] : more)
        qputenv(QByteArray("PINVALE_") + name, value);
    QStandardPaths::setTestModeEnabled(true);
    Settings::reload();
}

/** A device that has started before: no privacy notice, no tour. */
inline void benchStartedBefore()
{
    AppVars::resetForTests();
    AppVars::stateForTests().startcounter = 5;
    AppVars::stateForTests().current_Language = QStringLiteral("en");
    AppVars::speicherSO();
    AppVars::flushStore();
    AppVars::resetForTests();
}

struct BenchApp {
    QTemporaryDir home;
    Stage stage;

    explicit BenchApp(BenchSettings more = {})
    {
        benchEnvironment(home, more);
        stage.resize(480, 800);
        stage.setRoot(new Main);
    }
};

/**
 * The one `App` (a BenchApp of the program's own) of a benchmark program:
 * made on first use, so that only the benchmarks that need it pay for it,
 * and dropped by runAppBenchmarks() before the application object goes.
 */
template <typename App> std::unique_ptr<App> &benchAppSlot()
{
    static std::unique_ptr<App> slot;
    return slot;
}

template <typename App> App &benchApp()
{
    std::unique_ptr<App> &slot = benchAppSlot<App>();
    if (!slot) slot = std::make_unique<App>();
    return *slot;
}

/**
 * The main() of a benchmark program of the whole app, whose app is `App`:
 * offscreen unless QT_QPA_PLATFORM names a platform (tools/bench.sh runs the
 * programs with shown windows on an X server).
 */
template <typename App> int runAppBenchmarks(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pinvale"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    benchAppSlot<App>().reset();
    return 0;
}
