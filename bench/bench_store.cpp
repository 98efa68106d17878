// How long writing and restoring the store take. Every store action writes
// the whole state, every saved position included: the UI thread only hands a
// snapshot to the store's file thread (BM_StoreActionUiThread, goal 1 ms at
// 100,000 positions), which then writes it (BM_speicherSO: hand-over and the
// wait for the file). The restore runs once at start-up; both grow linearly
// with the list.
//
// The write includes the data sync and rename of the atomic save, so its time
// depends on the disk under the temporary folder.

#include "Sprache/Lang.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/MySO.h"
#include "store/StoreReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <cmath>
#include <cstring>

namespace {

/** A saved position as users make them: a street address, some named, some with a photo. */
PositionVO sample(int i)
{
    PositionVO r;
    const double lat = 53.3385 + i * 1.37e-5;
    const double lon = -6.2376 - i * 2.11e-5;
    if (i % 10 == 3) {
        r.adresse_unformated = QStringLiteral("Stephansplatz %1, 1010 Wien, Österreich").arg(i);
    } else if (i % 10 == 7) {
        r.adresse_unformated = QStringLiteral("東京都千代田区丸の内%1丁目, 日本").arg(i % 9 + 1);
    } else {
        r.adresse_unformated =
            QStringLiteral("%1 Main Street, D02 X285 Sampletown, Co. Dublin, Ireland").arg(i);
    }
    r.adresse = QString(r.adresse_unformated).replace(QLatin1Char(','), QLatin1Char('\n'));
    r.letztlat = lat;
    r.letztlon = lon;
    r.breitengrad = QStringLiteral("lat: ") + QString::number(lat, 'f', 4);
    r.laengengrad = QStringLiteral("lon: ") + QString::number(lon, 'f', 4);
    r.genauigkeit = QStringLiteral("accuracy: %1 meter").arg(5 + i % 40);
    r.datum = QStringLiteral("%1.%2.2016")
                  .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                  .arg(1 + i % 12, 2, 10, QLatin1Char('0'));
    r.zeit = QStringLiteral("14:%1:05").arg(i % 60, 2, 10, QLatin1Char('0'));
    if (i % 4 == 0)
        r.url = QStringLiteral("/home/user/Documents/Pinvale/%1_14_11_05.jpg")
                    .arg(r.datum)
                    .replace(QLatin1Char('.'), QLatin1Char('_'));
    if (i % 3 == 0) r.myname_text = QStringLiteral("Parking %1").arg(i);
    return r;
}

void fillState(int n)
{
    AppVars::resetForTests();
    AppVars::stateForTests().current_Language = QStringLiteral("en");
    AppVars::stateForTests().startcounter = 12;
    AppVars::stateForTests().background_array_own = {
        QStringLiteral("/home/user/.local/share/Pinvale/own_2.jpg"),
        QStringLiteral("/home/user/.local/share/Pinvale/own_1.jpg")};
    AppVars::stateForTests().positionarr.reserve(n);
    for (int i = 0; i < n; ++i)
        AppVars::stateForTests().positionarr.append(sample(i));
}

/** The state written and on disk. */
bool saveAndWait()
{
    return AppVars::speicherSO() && AppVars::flushStore();
}

qint64 storeBytes()
{
    return QFileInfo(AppVars::mySO().path()).size();
}

void BM_speicherSO(benchmark::State &state)
{
    fillState(int(state.range(0)));
    for (auto _ : state) {
        const bool ok = AppVars::speicherSO() && AppVars::flushStore();
        if (!ok) {
            state.SkipWithError("the store could not be written");
            break;
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
    state.SetBytesProcessed(int64_t(state.iterations()) * storeBytes());
    state.counters["file_bytes"] = double(storeBytes());
}
BENCHMARK(BM_speicherSO)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// What a store action costs the UI thread: the user renames a position and
// the state goes to the store. Arg 1 = 0: the previous write has ended (the
// usual case: actions come seconds apart); 1: it still runs, so the first
// change of the list copies it away from the snapshot being written.
void BM_StoreActionUiThread(benchmark::State &state)
{
    const int n = int(state.range(0));
    const bool overlapping = state.range(1) != 0;
    fillState(n);
    if (!saveAndWait()) {
        state.SkipWithError("the store could not be written");
        return;
    }
    int round = 0;
    for (auto _ : state) {
        AppVars::stateForTests().positionarr[round % n].myname_text =
            QStringLiteral("renamed %1").arg(round);
        AppVars::speicherSO();
        ++round;
        if (!overlapping) {
            state.PauseTiming();
            AppVars::flushStore();
            state.ResumeTiming();
        }
    }
    AppVars::flushStore();
    state.SetLabel(overlapping ? "previous write still running" : "previous write ended");
}
// A fixed count: each round waits, untimed, for a whole write of the list.
BENCHMARK(BM_StoreActionUiThread)
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

void BM_holeSO(benchmark::State &state)
{
    const int n = int(state.range(0));
    fillState(n);
    if (!saveAndWait()) {
        state.SkipWithError("the store could not be written");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        AppVars::stateForTests().positionarr = QList<PositionVO>();
        state.ResumeTiming();
        AppVars::holeSO();
        benchmark::DoNotOptimize(AppVars::positionarr.data());
    }
    if (AppVars::positionarr.size() != n) state.SkipWithError("the restore lost positions");
    state.SetItemsProcessed(int64_t(state.iterations()) * n);
    state.SetBytesProcessed(int64_t(state.iterations()) * storeBytes());
}
BENCHMARK(BM_holeSO)->Arg(10)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

/** The store file's bytes, as the app wrote them for `n` positions; empty when the write failed. */
QByteArray writtenStore(int n)
{
    fillState(n);
    if (!saveAndWait()) return {};
    QFile f(AppVars::mySO().path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The reader alone on the bytes in memory, without the file: Arg 1 = 0 the
// store's reading, 1 the reference reading that damaged texts go to.
void BM_StoreReader(benchmark::State &state)
{
    const int n = int(state.range(0));
    const bool reference = state.range(1) != 0;
    const QByteArray bytes = writtenStore(n);
    qsizetype read = 0;
    for (auto _ : state) {
        StoreReader::Result r =
            reference ? StoreReader::parseReference(bytes) : StoreReader::parse(bytes);
        state.PauseTiming();
        read = r.record.positionsarray.size();
        r = StoreReader::Result();
        state.ResumeTiming();
    }
    if (read != n) state.SkipWithError("the read lost positions");
    state.SetLabel(reference ? "reference reading" : "store reading");
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_StoreReader)
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

// The anchor of the store read: a plain simdjson program reads the same file
// into the same records, every text a QString, every number a double, with no
// checks beyond simdjson's own. The store read's goal is 1.2 times this.
// Arg 1 = 1: the floor below it, each text made a QString and let go at once
// (the same parse and conversions, no records kept).
void BM_reference_simdjson_read(benchmark::State &state)
{
    const int n = int(state.range(0));
    const bool textsOnly = state.range(1) != 0;
    fillState(n);
    if (!saveAndWait()) {
        state.SkipWithError("the store could not be written");
        return;
    }
    const std::string path = AppVars::mySO().path().toStdString();
    simdjson::ondemand::parser parser;
    qsizetype read = 0;
    QList<PositionVO> list;
    for (auto _ : state) {
        // As for the store read: the list of the round before goes untimed.
        state.PauseTiming();
        list = QList<PositionVO>();
        state.ResumeTiming();
        simdjson::padded_string text;
        if (simdjson::padded_string::load(path).get(text) != simdjson::SUCCESS) {
            state.SkipWithError("the store could not be read");
            break;
        }
        simdjson::ondemand::document doc;
        simdjson::ondemand::array positions;
        size_t count = 0;
        if (parser.iterate(text).get(doc) != simdjson::SUCCESS ||
            doc["speichern"]["positionsarray"].get_array().get(positions) != simdjson::SUCCESS ||
            positions.count_elements().get(count) != simdjson::SUCCESS) {
            state.SkipWithError("the store is no JSON");
            break;
        }
        if (!textsOnly) list.reserve(qsizetype(count));
        qsizetype entries = 0;
        PositionVO scratch;
        for (auto entry : positions) {
            simdjson::ondemand::object o;
            if (entry.get_object().get(o) != simdjson::SUCCESS) continue;
            ++entries;
            PositionVO &p = textsOnly ? scratch : list.emplace_back();
            for (auto member : o) {
                simdjson::ondemand::field f;
                if (std::move(member).get(f) != simdjson::SUCCESS) break;
                std::string_view key;
                if (f.unescaped_key().get(key) != simdjson::SUCCESS || key.size() > 31) break;
                char name[32];
                std::memcpy(name, key.data(), key.size());
                name[key.size()] = '\0';
                std::string_view text_;
                double number = 0;
                if (f.value().get_string().get(text_) == simdjson::SUCCESS) {
                    QString t = QString::fromUtf8(text_.data(), qsizetype(text_.size()));
                    if (textsOnly)
                        benchmark::DoNotOptimize(t.constData());
                    else
                        p.setText(name, t);
                } else if (f.value().get_double().get(number) == simdjson::SUCCESS) {
                    p.setNumber(name, number);
                }
            }
        }
        read = entries;
        benchmark::DoNotOptimize(list.data());
    }
    if (read != n) state.SkipWithError("the anchor lost positions");
    state.SetLabel(textsOnly ? "texts only, no records" : "the same records");
}
BENCHMARK(BM_reference_simdjson_read)
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

// For comparison only: the same record through QJsonDocument, which the store
// does not use because of these figures.
QJsonValue jsonText(const QString &s)
{
    return s.isNull() ? QJsonValue() : QJsonValue(s);
}
QJsonValue jsonNumber(double d)
{
    return std::isfinite(d) ? QJsonValue(d) : QJsonValue();
}

QByteArray viaQJson(const QList<PositionVO> &list)
{
    QJsonArray positions;
    for (const PositionVO &p : list) {
        QJsonObject o;
        for (const auto &f : PositionVO::textFields)
            o.insert(QLatin1String(f.name), jsonText(p.*f.member));
        for (const auto &f : PositionVO::numberFields)
            o.insert(QLatin1String(f.name), jsonNumber(p.*f.member));
        positions.append(o);
    }
    QJsonObject record;
    record.insert(QStringLiteral("positionsarray"), positions);
    return QJsonDocument(QJsonObject{{QStringLiteral("speichern"), record}})
        .toJson(QJsonDocument::Compact);
}

void BM_reference_QJsonDocument_write(benchmark::State &state)
{
    fillState(int(state.range(0)));
    for (auto _ : state) {
        const QByteArray bytes = viaQJson(AppVars::positionarr);
        benchmark::DoNotOptimize(bytes.constData());
    }
}
BENCHMARK(BM_reference_QJsonDocument_write)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_reference_QJsonDocument_read(benchmark::State &state)
{
    fillState(int(state.range(0)));
    const QByteArray bytes = viaQJson(AppVars::positionarr);
    for (auto _ : state) {
        const QJsonArray positions = QJsonDocument::fromJson(bytes)
                                         .object()
                                         .value(QStringLiteral("speichern"))
                                         .toObject()
                                         .value(QStringLiteral("positionsarray"))
                                         .toArray();
        QList<PositionVO> list;
        list.reserve(positions.size());
        for (const QJsonValue &v : positions) {
            const QJsonObject o = v.toObject();
            PositionVO &p = list.emplace_back();
            for (auto it = o.begin(); it != o.end(); ++it) {
                const QByteArray name = it.key().toUtf8();
                if (it->isString())
                    p.setText(name.constData(), it->toString());
                else if (it->isDouble())
                    p.setNumber(name.constData(), it->toDouble());
            }
        }
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_reference_QJsonDocument_read)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Pinvale"));
    // Never the real home: the store goes to a temporary folder that goes
    // away with the run.
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    qputenv("HOME", home.path().toUtf8());
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    QStandardPaths::setTestModeEnabled(true);
    Lang::select_lang(Lang::indexOfCode(QStringLiteral("en")));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    AppVars::resetForTests();
    return 0;
}
