#include "eigeneKlasse/MySO.h"

// The store is JSON read and written with RapidJSON rather than QJsonDocument.
// Every write serialises the whole state including every saved position.
// With 10,000 positions QJsonDocument takes about 110 ms to build and write
// the text and 50 ms to read it back (it makes a tree of QJsonValue objects
// and converts every string twice). Here the record is streamed by
// RapidJSON's Writer into one UTF-8 buffer; write and restore both grow
// linearly (bench/bench_store.cpp). The writes run on the store's own file
// thread from a snapshot of the state (post()), so a store action costs the
// UI thread no file work at all. Reading is StoreReader's: a stream of
// events into the record, sound on any bytes.
#include "files/OwnFiles.h"
#include "store/StoreLimits.h"
#include "store/StoreReader.h"
#include "tasks/Tasks.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <mutex>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <type_traits>
#include <unistd.h>
#include <utility>
#include <vector>

Q_LOGGING_CATEGORY(lcStore, "pinvale.store")

namespace {

// A store of 100,000 real positions is a few dozen megabytes; the writer never
// writes more than the bounds allow. A file beyond them is not read into
// memory at all; it is treated as unreadable and kept.
constexpr qint64 kMaxStoreBytes = StoreLimits::maxStoreBytes;

/**
 * RapidJSON's writer with two additions for the store: texts are written as
 * UTF-8 straight from the QString's UTF-16, escaped on the way, so no UTF-8
 * copy of each field is made first (that copy and a second pass over it were
 * the larger part of a write); and member names, which are fixed ASCII
 * identifiers, are copied without being scanned for escapes. Commas, colons
 * and nesting stay with the writer.
 */
class StoreWriter : public rapidjson::Writer<rapidjson::StringBuffer> {
public:
    using Writer::Writer;

    /** A member name: a literal that needs no escaping. */
    template <size_t N> void Name(const char (&name)[N])
    {
        Prefix(rapidjson::kStringType);
        char *out = os_->Push(N + 1); // the quotes, no terminator
        *out++ = '"';
        std::memcpy(out, name, N - 1);
        out[N - 1] = '"';
        EndValue(true);
    }

    /** A text value; a text that was never set is null, so it comes back unset. */
    void Text(const QString &text)
    {
        if (text.isNull()) {
            Null();
            return;
        }
        // Never longer than the reader takes back; every road that fills a
        // text bounds it already, so this cut is only the last guard.
        if (text.size() > StoreLimits::maxTextLength) {
            clippedTexts = true;
            writeText(StoreLimits::clipped(text));
        } else {
            writeText(text);
        }
    }

    /** Set when a text had to be cut to the bound the reader takes. */
    bool clippedTexts = false;

private:
    void writeText(const QString &s)
    {
        Prefix(rapidjson::kStringType);
        const qsizetype n = s.size();
        // At most six bytes per UTF-16 unit (\u001F) and the two quotes.
        const size_t room = size_t(n) * 6 + 2;
        char *const start = os_->Push(room);
        char *out = start;
        *out++ = '"';
        const char16_t *p = reinterpret_cast<const char16_t *>(s.constData());
        const char16_t *const end = p + n;
        static const char hex[] = "0123456789ABCDEF";
        while (p != end) {
            const char16_t c = *p++;
            if (c < 0x80) {
                if (c >= 0x20 && c != u'"' && c != u'\\') {
                    *out++ = char(c);
                    continue;
                }
                *out++ = '\\';
                switch (c) {
                case u'"':
                    *out++ = '"';
                    break;
                case u'\\':
                    *out++ = '\\';
                    break;
                case u'\b':
                    *out++ = 'b';
                    break;
                case u'\f':
                    *out++ = 'f';
                    break;
                case u'\n':
                    *out++ = 'n';
                    break;
                case u'\r':
                    *out++ = 'r';
                    break;
                case u'\t':
                    *out++ = 't';
                    break;
                default:
                    *out++ = 'u';
                    *out++ = '0';
                    *out++ = '0';
                    *out++ = hex[c >> 4];
                    *out++ = hex[c & 0xF];
                }
            } else if (c < 0x800) {
                *out++ = char(0xC0 | (c >> 6));
                *out++ = char(0x80 | (c & 0x3F));
            } else if (c >= 0xD800 && c <= 0xDBFF && p != end && *p >= 0xDC00 && *p <= 0xDFFF) {
                const char32_t cp =
                    0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(*p++) - 0xDC00);
                *out++ = char(0xF0 | (cp >> 18));
                *out++ = char(0x80 | ((cp >> 12) & 0x3F));
                *out++ = char(0x80 | ((cp >> 6) & 0x3F));
                *out++ = char(0x80 | (cp & 0x3F));
            } else if (c >= 0xD800 && c <= 0xDFFF) {
                // A lone surrogate has no UTF-8 form; it becomes the
                // replacement character U+FFFD.
                *out++ = char(0xEF);
                *out++ = char(0xBF);
                *out++ = char(0xBD);
            } else {
                *out++ = char(0xE0 | (c >> 12));
                *out++ = char(0x80 | ((c >> 6) & 0x3F));
                *out++ = char(0x80 | (c & 0x3F));
            }
        }
        *out++ = '"';
        os_->Pop(room - size_t(out - start));
        EndValue(true);
    }

public:
    /** A number; JSON has no NaN or infinity, so an unset coordinate is null. */
    void Number(double d)
    {
        if (std::isfinite(d))
            Double(d);
        else
            Null();
    }
};

void writePosition(StoreWriter &w, const PositionVO &p)
{
    w.StartObject();
    w.Name("adresse_unformated");
    w.Text(p.adresse_unformated);
    w.Name("adresse");
    w.Text(p.adresse);
    w.Name("breitengrad");
    w.Text(p.breitengrad);
    w.Name("laengengrad");
    w.Text(p.laengengrad);
    w.Name("genauigkeit");
    w.Text(p.genauigkeit);
    w.Name("zeit");
    w.Text(p.zeit);
    w.Name("datum");
    w.Text(p.datum);
    w.Name("letztlat");
    w.Number(p.letztlat);
    w.Name("letztlon");
    w.Number(p.letztlon);
    w.Name("url");
    w.Text(p.url);
    w.Name("myname_text");
    w.Text(p.myname_text);
    w.EndObject();
}

void writeRecord(StoreWriter &w, const Speicher &s)
{
    w.StartObject();
    w.Name("speichern");
    w.StartObject();
    w.Name("startcounter");
    w.Int(s.startcounter);
    w.Name("current_Language");
    w.Text(s.current_Language);
    w.Name("notification_intervall");
    w.Text(s.notification_intervall);
    w.Name("can_show_rec");
    w.Bool(s.can_show_rec);
    w.Name("darken");
    w.Number(s.darken);
    w.Name("backgroundurl");
    w.Text(s.backgroundurl);
    // Never more entries than the reader keeps; the roads that grow the
    // lists stop at the bounds already, so this is only the last guard.
    w.Name("positionsarray");
    w.StartArray();
    const qsizetype positions = StoreLimits::withinBounds(s.positionsarray);
    for (qsizetype i = 0; i < positions; ++i)
        writePosition(w, s.positionsarray.at(i));
    w.EndArray();
    w.Name("background_array_own");
    w.StartArray();
    const qsizetype own = std::min(s.background_array_own.size(), StoreLimits::maxOwnBackgrounds);
    for (qsizetype i = 0; i < own; ++i)
        w.Text(s.background_array_own.at(i));
    w.EndArray();
    w.EndObject();
    w.EndObject();
}

/**
 * The store text read, with a list no larger than the writer writes back.
 * A file within the reader's bounds can still hold more than that (a list
 * of bare records or of texts that are mended on the way grows when it is
 * written again): the positions beyond the list's bounds are left out like
 * any other repair, so the original is kept aside before the next write and
 * that write stays one the reader takes.
 */
StoreReader::Result parseWithinBounds(const QByteArray &bytes,
                                      StoreReader::Scope scope = StoreReader::Scope::Whole)
{
    StoreReader::Result r = StoreReader::parse(bytes, scope);
    QList<PositionVO> &list = r.record.positionsarray;
    const qsizetype keep = StoreLimits::withinBounds(list);
    if (keep < list.size()) {
        r.repairs.append(
            QStringLiteral("%1 positions beyond the bytes the list holds").arg(list.size() - keep));
        r.repairCount += list.size() - keep;
        list.resize(keep);
    }
    return r;
}

} // namespace

/** What a read of a readable store file gave, with the file's size and time to tell it again. */
struct MySO::Parsed {
    StoreReader::Result result;
    /** The text, when only the settings were read and there are positions to come. */
    QByteArray rest;
    qint64 size = -1;
    QDateTime modified;
};

/**
 * The file thread of one store: at most one write waiting and one running.
 * Only this thread writes the file once the first write was posted; the
 * other members of the store are touched by it only while a write runs, and
 * every other use of the store waits for the writes first (waitForWrites()).
 */
struct MySO::Queue {
    std::mutex mutex;
    /** The thread waits here for work. */
    std::condition_variable wake;
    /** flush() waits here for the thread to be idle. */
    std::condition_variable idle;
    /** The newest value not yet being written. */
    std::optional<Speicher> pending;
    /** Values that a newer one replaced: let go on the thread, where a last
     * reference to a long list costs the UI thread nothing. */
    std::vector<Speicher> dropped;
    bool busy = false;
    bool stop = false;
    /** Whether the last write that ended succeeded. */
    bool lastOk = true;
    std::thread thread;
};

namespace {
// Every open store, so that a read of a file waits for the writes that any
// other store object of the same path has queued.
std::mutex g_openMutex;
std::vector<MySO *> g_open;
} // namespace

MySO::MySO(const QString &name)
    : m_path(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') +
             name + QStringLiteral(".json"))
{
    const std::lock_guard lock(g_openMutex);
    g_open.push_back(this);
}

MySO::~MySO()
{
    {
        const std::lock_guard lock(g_openMutex);
        g_open.erase(std::remove(g_open.begin(), g_open.end(), this), g_open.end());
    }
    // The last value posted reaches the file before the store goes.
    if (m_queue && m_queue->thread.joinable()) {
        {
            const std::lock_guard lock(m_queue->mutex);
            m_queue->stop = true;
        }
        m_queue->wake.notify_one();
        m_queue->thread.join();
    }
    // The worker reads this store's members until it ends.
    if (m_ahead) m_ahead->waitForFinished();
    if (m_restAhead) m_restAhead->waitForFinished();
    // Its word that the positions are read goes with the notifier.
    m_restNotifier.reset();
}

void MySO::readAhead()
{
    waitForWrites();
    // While a read runs ahead, only the worker touches m_inspected.
    if (m_ahead || m_inspected) return;
    // Qt takes the first thread that needs its thread data as the main
    // thread. Before the application exists that could be the worker (its
    // first QFile), so the calling thread makes its claim first.
    QThread::currentThread();
    m_aheadDone = false;
    m_ahead = Tasks::run(Tasks::Queue::Parsing, [this] {
                  if (beforeReadAhead) beforeReadAhead();
                  return read(StoreReader::Scope::Settings);
              }).future();
}

void MySO::finishReadAhead()
{
    if (!m_ahead) return;
    if (waitingForReadAhead && !m_ahead->isFinished()) waitingForReadAhead();
    m_ahead->waitForFinished();
    m_cache = m_ahead->takeResult();
    m_ahead.reset();
    m_aheadDone = true;
}

bool MySO::setAside(const QString &reason)
{
    const QString base = m_path + QStringLiteral(".unreadable-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = base;
    for (int n = 1; QFileInfo(target).exists() || QFileInfo(target).isSymLink(); ++n)
        target = base + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(m_path, target)) {
        qCDebug(lcStore)
            << "store" << m_path << "is unreadable (" << reason
            << ") and could not be moved aside; it is left in place and not written over";
        m_blocked = true;
        return false;
    }
    qCDebug(lcStore) << "store" << m_path << "is unreadable (" << reason << "); kept as" << target;
    m_blocked = false;
    return true;
}

void MySO::removeStaleTemporaries()
{
    // An interrupted write leaves the temporary file of QSaveFile beside the
    // store (<name>.json.XXXXXX) where the file system has no anonymous
    // temporary files. One from before this run can never be finished; a
    // newer one may belong to another running instance and is left alone.
    static const QDateTime runStarted = QDateTime::currentDateTime();
    const QFileInfo store(m_path);
    QDirIterator it(store.absolutePath(), {store.fileName() + QStringLiteral(".??????")},
                    QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        const QFileInfo tmp(it.next());
        const QString suffix = tmp.fileName().mid(store.fileName().size() + 1);
        const bool random = std::all_of(suffix.cbegin(), suffix.cend(), [](QChar c) {
            return c.isLetterOrNumber() && c.unicode() < 0x80;
        });
        if (!random || tmp.isSymLink() || !tmp.isFile() || tmp.lastModified() >= runStarted)
            continue;
        if (QFile::remove(tmp.absoluteFilePath()))
            qCDebug(lcStore) << "removed the temporary file of an interrupted write:"
                             << tmp.fileName();
    }
}

bool MySO::keepAside()
{
    const QString base = m_path + QStringLiteral(".repaired-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = base;
    for (int n = 1; QFileInfo(target).exists() || QFileInfo(target).isSymLink(); ++n)
        target = base + QLatin1Char('-') + QString::number(n);
    // A second name for the same bytes: the write that follows renames the
    // new store over the old name, and the original stays whole under this
    // one. Where the file system has no links, a copy does the same.
    const bool kept =
        ::link(QFile::encodeName(m_path).constData(), QFile::encodeName(target).constData()) == 0 ||
        QFile::copy(m_path, target);
    if (!kept) {
        qCDebug(lcStore) << "store not written: its original could not be kept aside as" << target;
        return false;
    }
    OwnFiles::makePrivate(target);
    qCDebug(lcStore) << "the original of the repaired store is kept as" << target;
    return true;
}

std::unique_ptr<MySO::Parsed> MySO::read(StoreReader::Scope scope)
{
    if (!m_inspected) removeStaleTemporaries();
    m_inspected = true;
    m_repairPending = false;
    const QFileInfo info(m_path);
    if (!info.exists() && !info.isSymLink()) {
        m_blocked = false;
        return nullptr;
    }

    auto parsed = std::make_unique<Parsed>();
    parsed->size = info.size();
    parsed->modified = info.lastModified();
    // Opened without waiting for a writer (a FIFO would block for good) and
    // read only when it is a regular file.
    const int fd =
        ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        setAside(QString::fromLocal8Bit(std::strerror(errno)));
        return nullptr;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        setAside(QStringLiteral("not a regular file"));
        return nullptr;
    }
    if (st.st_size > kMaxStoreBytes) {
        ::close(fd);
        setAside(QStringLiteral("%1 bytes, more than a store can hold").arg(qint64(st.st_size)));
        return nullptr;
    }
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        setAside(f.errorString());
        return nullptr;
    }
    // Never more than the limit, even when the file grows while it is read.
    // The buffer is the file's size and the reader's padding, so the reader
    // reads the text where it lies, and no more is reserved than the file
    // holds.
    QByteArray bytes;
    const qint64 expected = std::min<qint64>(st.st_size, kMaxStoreBytes) + 1;
    bytes.reserve(qsizetype(expected) + StoreReader::readPadding);
    bytes.resize(qsizetype(expected));
    qint64 got = 0;
    while (got < expected) {
        const qint64 n = f.read(bytes.data() + got, expected - got);
        if (n <= 0) break;
        got += n;
    }
    bytes.resize(qsizetype(got));
    // It grew while it was read: the rest, up to the limit.
    if (got == expected && f.error() == QFileDevice::NoError)
        bytes += f.read(kMaxStoreBytes + 1 - got);
    if (f.error() != QFileDevice::NoError || bytes.size() > kMaxStoreBytes) {
        setAside(f.error() != QFileDevice::NoError ? f.errorString()
                                                   : QStringLiteral("grew past the limit"));
        return nullptr;
    }
    f.close();

    parsed->result = parseWithinBounds(bytes, scope);
    if (!parsed->result.readable) {
        setAside(parsed->result.error);
        return nullptr;
    }
    if (scope == StoreReader::Scope::Settings &&
        (parsed->result.present & StoreReader::Positions)) {
        // The positions come later, from the same bytes; until then the
        // target's own stay as they are.
        parsed->result.present &= ~unsigned(StoreReader::Positions);
        parsed->rest = bytes;
    }
    if (parsed->result.repaired()) {
        // Reading left something out or mended it: the next write would lose
        // that for good, so the original bytes are kept aside first.
        m_repairPending = true;
        qCDebug(lcStore).noquote()
            << "store" << m_path << "read with" << parsed->result.repairCount
            << "repairs; its original is kept aside before the next write. Dropped or mended:"
            << parsed->result.repairs.join(QStringLiteral("; "))
            << (parsed->result.repairCount > parsed->result.repairs.size() ? "; …" : "");
    }
    m_blocked = false;
    return parsed;
}

// The positions are moved out of the finished read, never copied: a copy of
// a long list would cost the UI thread what the read ahead saved it.
static_assert(std::is_nothrow_move_constructible_v<StoreReader::Result>);

void MySO::readRestAhead()
{
    if (!m_restPending || m_restResult || m_restAhead) return;
    // The end of the read is told to the waiters through the notifier, on
    // this thread; the result itself stays in the future for finishRest().
    if (!m_restNotifier) m_restNotifier = std::make_unique<QObject>();
    // The result is shared, so finishRest() reads it out of the future:
    // taking it (takeResult()) would reset the future while the worker may
    // still be telling the waiters that it ended.
    auto task = Tasks::run(Tasks::Queue::Parsing, [bytes = m_rest] {
        if (beforeRestRead) beforeRestRead();
        return std::make_shared<StoreReader::Result>(parseWithinBounds(bytes));
    });
    m_restAhead = task.future();
    task.then(m_restNotifier.get(), [this] { runRestWaiters(); });
}

void MySO::whenRestRead(std::function<void()> work)
{
    if (!work) return;
    readRestAhead();
    const bool waiting =
        m_restPending && !m_restResult && m_restAhead && !m_restAhead->isFinished();
    if (!waiting) {
        work();
        return;
    }
    m_restWaiters.push_back(std::move(work));
}

void MySO::runRestWaiters()
{
    std::vector<std::function<void()>> waiters = std::move(m_restWaiters);
    m_restWaiters.clear();
    for (const std::function<void()> &work : waiters)
        work();
}

void MySO::finishRest()
{
    if (!m_restPending || m_restResult) return;
    if (waitingForRest && (!m_restAhead || !m_restAhead->isFinished())) waitingForRest();
    if (m_restAhead) {
        m_restAhead->waitForFinished();
        m_restResult = std::move(*m_restAhead->result());
        m_restAhead.reset();
    } else {
        m_restResult = parseWithinBounds(m_rest);
    }
    m_rest = QByteArray();
    const StoreReader::Result &r = *m_restResult;
    if (r.repaired()) {
        // As for any read with repairs: the original is kept aside before
        // the next write.
        m_repairPending = true;
        qCDebug(lcStore).noquote()
            << "store" << m_path << "read with" << r.repairCount
            << "repairs; its original is kept aside before the next write. Dropped or mended:"
            << r.repairs.join(QStringLiteral("; "))
            << (r.repairCount > r.repairs.size() ? "; …" : "");
    }
}

Speicher &MySO::holeRest(Speicher &target)
{
    waitForWrites();
    finishReadAhead();
    finishRest();
    if (!m_restPending) return target;
    m_restPending = false;
    if (m_restResult->readable && (m_restResult->present & StoreReader::Positions))
        target.positionsarray = std::move(m_restResult->record.positionsarray);
    m_restResult.reset();
    return target;
}

bool MySO::daten_vorhanden()
{
    waitForWrites();
    finishReadAhead();
    finishRest();
    // The read ahead counts as this call's own read; a later call reads again.
    if (!std::exchange(m_aheadDone, false)) m_cache = read();
    return m_cache != nullptr;
}

Speicher &MySO::holeSO(Speicher &target)
{
    waitForWrites();
    finishReadAhead();
    finishRest();
    m_aheadDone = false;
    std::unique_ptr<Parsed> parsed = std::move(m_cache);
    // What daten_vorhanden() just read is used only if the file is still the
    // one it read; otherwise the file is read again.
    if (parsed) {
        const QFileInfo info(m_path);
        if (!info.exists() || info.size() != parsed->size ||
            info.lastModified() != parsed->modified)
            parsed.reset();
    }
    if (!parsed) parsed = read();
    if (parsed) {
        StoreReader::apply(parsed->result, target);
        // Positions of an earlier read ahead that nobody took are stale now.
        m_restPending = !parsed->rest.isNull();
        m_rest = std::move(parsed->rest);
        m_restResult.reset();
    }
    return target;
}

void MySO::post(Speicher value)
{
    // A read still running ahead looks at the file first, as it would have
    // had it run on this thread.
    finishReadAhead();
    // The positions of a read ahead count as read before the file is
    // replaced: a store that they had to mend keeps its original.
    finishRest();
    m_aheadDone = false;
    m_cache.reset();

    if (!m_queue) {
        auto q = std::make_unique<Queue>();
        try {
            q->thread = std::thread([this, raw = q.get()] {
                Queue &queue = *raw;
                std::unique_lock lock(queue.mutex);
                for (;;) {
                    queue.wake.wait(lock, [&] {
                        return queue.stop || queue.pending || !queue.dropped.empty();
                    });
                    std::vector<Speicher> dropped = std::move(queue.dropped);
                    queue.dropped.clear();
                    std::optional<Speicher> next = std::move(queue.pending);
                    queue.pending.reset();
                    if (next) queue.busy = true;
                    lock.unlock();
                    dropped.clear();
                    bool ok = true;
                    if (next) {
                        ok = write(*next);
                        next.reset();
                    }
                    lock.lock();
                    if (queue.busy) {
                        queue.busy = false;
                        queue.lastOk = ok;
                    }
                    if (!queue.pending) queue.idle.notify_all();
                    if (queue.stop && !queue.pending && queue.dropped.empty()) return;
                }
            });
        } catch (const std::system_error &e) {
            // No thread to be had: this store writes on the calling thread.
            qCDebug(lcStore) << "store written on the calling thread:" << e.what();
        }
        m_queue = std::move(q);
    }
    Queue &q = *m_queue;
    if (!q.thread.joinable()) {
        q.lastOk = write(value);
        return;
    }
    {
        const std::lock_guard lock(q.mutex);
        if (q.pending) q.dropped.push_back(std::move(*q.pending));
        q.pending = std::move(value);
    }
    q.wake.notify_one();
}

bool MySO::flush()
{
    if (!m_queue) return true;
    Queue &q = *m_queue;
    std::unique_lock lock(q.mutex);
    q.idle.wait(lock, [&] { return !q.pending && !q.busy; });
    return q.lastOk;
}

void MySO::flushAll()
{
    const std::lock_guard lock(g_openMutex);
    for (MySO *so : g_open)
        so->flush();
}

void MySO::waitForWrites()
{
    flush();
    const std::lock_guard lock(g_openMutex);
    for (MySO *so : g_open)
        if (so != this && so->m_path == m_path) so->flush();
}

bool MySO::speichern(const Speicher &value)
{
    post(value);
    return flush();
}

bool MySO::write(const Speicher &value)
{
    if (beforeWrite) beforeWrite();
    // The file on disk has to be looked at before it is replaced: an
    // unreadable one is moved aside first, and while that is impossible
    // nothing is written over it.
    if (!m_inspected) read();
    if (m_blocked && QFileInfo::exists(m_path) && !setAside(QStringLiteral("still unreadable"))) {
        qCDebug(lcStore) << "store not written: the unreadable file is still in the way";
        return false;
    }
    m_blocked = false;
    // A store that reading had to mend keeps its original bytes.
    if (m_repairPending && QFileInfo::exists(m_path) && !keepAside()) return false;

    rapidjson::StringBuffer buffer;
    buffer.Reserve(
        size_t(512 + std::min(value.positionsarray.size(), StoreLimits::maxPositions) * 400));
    StoreWriter writer(buffer);
    writeRecord(writer, value);
    if (writer.clippedTexts ||
        StoreLimits::withinBounds(value.positionsarray) < value.positionsarray.size() ||
        value.background_array_own.size() > StoreLimits::maxOwnBackgrounds)
        qCDebug(lcStore) << "store written within its bounds: texts, positions or own pictures "
                            "beyond them were left out";

    const QString dir = QFileInfo(m_path).absolutePath();
    if (!OwnFiles::makePrivateFolder(dir)) {
        qCDebug(lcStore) << "store not written: cannot create folder" << dir;
        return false;
    }
    // QSaveFile writes a temporary file beside the store, syncs it and renames
    // it over the store, so the store is either the old or the new content.
    QSaveFile f(m_path);
    // Never fall back to writing the store in place: a write that breaks off
    // would destroy the previous content.
    f.setDirectWriteFallback(false);
    if (!f.open(QIODevice::WriteOnly)) {
        qCDebug(lcStore) << "store not written:" << m_path << f.errorString();
        return false;
    }
    // Where the user has been is for the user alone, whatever the umask.
    OwnFiles::makePrivate(f.handle());
    const qint64 size = qint64(buffer.GetSize());
    if (f.write(buffer.GetString(), size) != size) {
        qCDebug(lcStore) << "store not written:" << m_path << f.errorString();
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        qCDebug(lcStore) << "store not written:" << m_path << f.errorString();
        return false;
    }
    m_repairPending = false;
    return true;
}
