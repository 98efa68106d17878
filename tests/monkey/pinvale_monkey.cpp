// The monkey: seeded random taps, drags, keys and wheel turns into the whole
// app through its view, on the app's own deterministic clock, with the real
// geocoding and catalogue servers of the tests on loopback. It fails when
// Qt warns of an object used past its life (or of a parent, timer or
// connection of a dead or foreign object), and when the store the app leaves
// behind does not read back whole. A crash ends the process, so the seed is
// printed before each run: the run is replayed with the same seed and count.
//
//   pinvale-monkey --seeds 1,2,3 --events 400     a few fixed runs
//   pinvale-monkey --seed 7 --events 5000         one run again
//   pinvale-monkey --seconds 3600                 seeds 1, 2, … for an hour

#include "AppHarness.h"
#include "CatalogueServer.h"
#include "GeocodingServer.h"
#include "NetSandbox.h"
#include "StreetPositions.h"

#include "Main.h"
#include "Screens/MainScreen_handler.h"
#include "display/DisplayObject.h"
#include "display/Stage.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/Messages.h"
#include "pictures/PictureFile.h"
#include "store/StoreReader.h"
#include "tasks/Tasks.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <csignal>
#include <cstdio>
#include <memory>
#include <random>

#include <execinfo.h>
#include <unistd.h>

namespace {

// Warnings of Qt that say an object was used past its life, or handed to a
// parent, a timer or a connection it cannot have.
const char *const kLifetimeWarnings[] = {
    "QObject::setParent",
    "QObject: Cannot create children",
    "QObject::startTimer",
    "QObject::killTimer",
    "Timers cannot",
    "invalid nullptr parameter",
    "Unexpected nullptr parameter",
    "QGraphicsScene::addItem: item has already been added",
    "QGraphicsScene::removeItem: item",
    "QGraphicsItem::setParentItem",
    "QPropertyAnimation: you're trying to animate",
    "deleteLater",
    "destroyed while",
    "was destroyed",
    "QSocketNotifier: Can only be used with threads started with QThread",
};

QString g_failure;
// Where a crash happened, for the line the signal handler prints.
volatile quint32 g_seed = 0;
volatile int g_event = 0;

void onCrash(int sig)
{
    char line[160];
    const int n = std::snprintf(line, sizeof line,
                                "monkey: CRASHED (signal %d) with seed %u at event %d; replay: "
                                "pinvale-monkey --seed %u --events %d\n",
                                sig, unsigned(g_seed), g_event, unsigned(g_seed), g_event + 1);
    if (n > 0) [[maybe_unused]]
        auto w = ::write(STDERR_FILENO, line, size_t(n));
    void *frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, 64), STDERR_FILENO);
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}
QtMessageHandler g_previous = nullptr;
bool g_quiet = true;

void onMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg) {
        for (const char *pattern : kLifetimeWarnings)
            if (text.contains(QLatin1String(pattern)) && g_failure.isEmpty())
                g_failure = QStringLiteral("Qt warned: ") + text;
    }
    if (g_quiet && (type == QtDebugMsg || type == QtInfoMsg)) return;
    // QTest's note on a press that no widget took (a tap beside every control).
    if (g_quiet && text.startsWith(QLatin1String("Mouse event"))) return;
    if (g_previous) g_previous(type, context, text);
}

void say(const QString &line)
{
    std::fprintf(stderr, "monkey: %s\n", qPrintable(line));
    std::fflush(stderr);
}

// A small catalogue: pictures at the root and in a folder.
void makeCatalogue(const QString &root)
{
    QDir().mkpath(root + QStringLiteral("/animals"));
    const QList<std::pair<QString, QColor>> pictures = {
        {QStringLiteral("a.jpg"), QColor(200, 40, 40)},
        {QStringLiteral("b.jpg"), QColor(40, 160, 60)},
        {QStringLiteral("animals/cat.jpg"), QColor(40, 60, 200)},
    };
    for (const auto &[name, colour] : pictures) {
        QImage img(240, 400, QImage::Format_RGB32);
        img.fill(colour);
        img.save(root + QLatin1Char('/') + name, "JPEG", 80);
    }
}

// The store as it is on disk reads back whole: readable, nothing mended, and
// nothing kept aside as unreadable or repaired.
QString storeProblem(const TestEnv &env)
{
    AppVars::flushStore();
    QFile f(env.storeFile());
    if (!f.exists()) return {};
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("the store cannot be opened");
    const StoreReader::Result r = StoreReader::parse(f.readAll());
    if (!r.readable) return QStringLiteral("the store does not read back: ") + r.error;
    if (r.repaired())
        return QStringLiteral("the store reads back only mended: ") +
               r.repairs.join(QStringLiteral("; "));
    const QStringList aside =
        QDir(env.appData())
            .entryList({QStringLiteral("*.unreadable-*"), QStringLiteral("*.repaired-*")},
                       QDir::Files);
    if (!aside.isEmpty())
        return QStringLiteral("the app kept a store aside: ") + aside.join(QStringLiteral(", "));
    return {};
}

class Monkey {
public:
    Monkey(quint32 seed, const QString &geocoding, const QString &catalogue)
        : m_rng(seed), m_geocoding(geocoding), m_catalogue(catalogue)
    {
    }

    // Runs `events` events; empty when all went well, else what failed.
    QString run(int events)
    {
        TestEnv env;
        env.set("OS_NAME", "Windows 10");
        env.set("GEOCODING_URL", m_geocoding.toUtf8());
        env.set("SERVERPIC_FOLDER", m_catalogue.toUtf8());
        env.set("PEER_INTERFACE", "lo");
        if (!TestEnv::storeStartedBefore(1, StreetPositions::records(QStringLiteral("Monkey"), 12)))
            return QStringLiteral("cannot prepare the store");
        QString failed;
        int ends = 0;
        auto app = start(env);
        for (m_event = 0; m_event < events && failed.isEmpty(); ++m_event) {
            g_event = m_event;
            act(*app);
            if (!g_failure.isEmpty()) failed = g_failure;
            if (Messages::endRequests > 0) {
                // The app ended itself (the back key on the home screen): it
                // wrote the store; a new run must find it whole.
                app.reset();
                settle();
                if (failed.isEmpty()) failed = storeProblem(env);
                ++ends;
                app = start(env);
            }
        }
        app.reset();
        settle();
        if (failed.isEmpty()) failed = g_failure;
        if (failed.isEmpty()) failed = storeProblem(env);
        QStringList seen;
        for (int sc : std::as_const(m_seen))
            seen.append(screenName(Screen(sc)));
        seen.sort();
        say(QStringLiteral("  %1 events, %2 ends of the app, screens seen: %3")
                .arg(m_event)
                .arg(ends)
                .arg(seen.join(QStringLiteral(", "))));
        return failed;
    }
    int event() const { return m_event; }

private:
    static void settle()
    {
        Tasks::waitForIdle();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<AppHarness> start(TestEnv &env)
    {
        auto app = std::make_unique<AppHarness>(env);
        app->start();
        app->advance(600);
        return app;
    }

    int pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(m_rng); }
    QPointF anywhere() { return QPointF(pick(0, 479), pick(0, 799)); }

    // A control that takes presses, shown on the stage now, or none.
    const DisplayObject *someControl(const AppHarness &app)
    {
        QList<const DisplayObject *> controls;
        for (QGraphicsItem *item : app.stage->scene()->items()) {
            auto *d = dynamic_cast<DisplayObject *>(item);
            if (d && !d->hitArea().isEmpty() && AppHarness::isShown(d)) {
                const QPointF c = AppHarness::centreOf(d);
                if (c.x() >= 0 && c.x() < 480 && c.y() >= 0 && c.y() < 800) controls.append(d);
            }
        }
        return controls.isEmpty() ? nullptr : controls.at(pick(0, int(controls.size()) - 1));
    }

    void act(AppHarness &app)
    {
        if (MainScreen_handler *ms = Main::ms()) m_seen.insert(int(ms->active_Screen));
        QWidget *vp = app.stage->viewport();
        const int roll = pick(0, 99);
        if (roll < 30) {
            app.click(anywhere());
        } else if (roll < 55) {
            if (const DisplayObject *c = someControl(app)) app.click(AppHarness::centreOf(c));
        } else if (roll < 70) {
            app.drag(anywhere(), anywhere(), pick(30, 900), pick(2, 12));
        } else if (roll < 80) {
            static const Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Backspace,
                                           Qt::Key_Tab,    Qt::Key_Up,     Qt::Key_Down,
                                           Qt::Key_A,      Qt::Key_Z,      Qt::Key_5,
                                           Qt::Key_Space,  Qt::Key_Back,   Qt::Key_Enter};
            const Qt::Key key = keys[pick(0, int(std::size(keys)) - 1)];
            QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : vp;
            // The back key on the home screen ends the app; not every time,
            // so that the other screens get their share.
            if (key == Qt::Key_Escape || key == Qt::Key_Back) {
                if (pick(0, 3) == 0) QTest::keyClick(target, key);
            } else {
                QTest::keyClick(target, key);
            }
        } else if (roll < 90) {
            const QPoint at = app.stage->toViewport(anywhere());
            const Qt::KeyboardModifiers mods =
                pick(0, 2) == 0 ? Qt::ShiftModifier : Qt::KeyboardModifiers();
            QWheelEvent wheel(at, vp->mapToGlobal(at), QPoint(), QPoint(0, pick(-3, 3) * 120),
                              Qt::NoButton, mods, Qt::NoScrollPhase, false);
            QApplication::sendEvent(vp, &wheel);
        } else if (roll < 94) {
            // Now and then straight to a screen, as the app's own buttons go,
            // so that every screen gets its turn.
            const int s = pick(0, screenCount - 1);
            if (Main::ms()) Main::ms()->switchTo(Screen(s));
        } else {
            app.advance(pick(500, 4000));
        }
        QCoreApplication::processEvents();
        app.advance(pick(16, 700));
    }

    std::mt19937 m_rng;
    QString m_geocoding, m_catalogue;
    int m_event = 0;
    QSet<int> m_seen;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QStandardPaths::setTestModeEnabled(true);
    NetSandbox::enter(); // the exchange's multicast stays in a network of its own where it can
    QApplication qapp(argc, argv);
    QList<quint32> seeds;
    int events = 400;
    qint64 seconds = 0;
    const QStringList args = qapp.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        const QString value = i + 1 < args.size() ? args[i + 1] : QString();
        if (a == QLatin1String("--seed")) {
            seeds = {value.toUInt()};
            ++i;
        } else if (a == QLatin1String("--seeds")) {
            seeds.clear();
            for (const QString &s : value.split(QLatin1Char(',')))
                seeds.append(s.toUInt());
            ++i;
        } else if (a == QLatin1String("--events")) {
            events = value.toInt();
            ++i;
        } else if (a == QLatin1String("--seconds")) {
            seconds = value.toLongLong();
            ++i;
        } else if (a == QLatin1String("--verbose")) {
            g_quiet = false;
        } else {
            say(QStringLiteral("unknown argument %1; use --seed N, --seeds A,B, --events N, "
                               "--seconds S, --verbose")
                    .arg(a));
            return 2;
        }
    }
    if (seeds.isEmpty()) seeds = {1};
    g_previous = qInstallMessageHandler(onMessage);
    // The sanitizers print their own report; without them the crash says where it was.
    std::signal(SIGSEGV, onCrash);
    std::signal(SIGBUS, onCrash);
    std::signal(SIGFPE, onCrash);

    GeocodingServer geo;
    QTemporaryDir tree;
    makeCatalogue(tree.path());
    CatalogueServer catalogue(tree.path());
    if (!catalogue.listen()) {
        say(QStringLiteral("the catalogue server cannot listen"));
        return 2;
    }

    QElapsedTimer clock;
    clock.start();
    for (qsizetype k = 0;; ++k) {
        quint32 seed;
        if (k < seeds.size())
            seed = seeds[k];
        else if (seconds > 0 && clock.elapsed() < seconds * 1000)
            seed = seeds.last() + quint32(k - seeds.size() + 1);
        else
            break;
        say(QStringLiteral("seed %1, %2 events (replay: --seed %1 --events %2)")
                .arg(seed)
                .arg(events));
        g_seed = seed;
        Monkey monkey(seed, geo.url(), catalogue.url());
        const QString failed = monkey.run(events);
        if (!failed.isEmpty()) {
            say(QStringLiteral("FAILED with seed %1 at event %2: %3")
                    .arg(seed)
                    .arg(monkey.event())
                    .arg(failed));
            say(QStringLiteral("replay: pinvale-monkey --seed %1 --events %2 --verbose")
                    .arg(seed)
                    .arg(monkey.event()));
            return 1;
        }
        g_failure.clear();
    }
    say(QStringLiteral("clean after %1 s").arg(clock.elapsed() / 1000));
    return 0;
}
