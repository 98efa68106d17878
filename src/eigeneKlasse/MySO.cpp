#include "eigeneKlasse/MySO.h"

// The store is JSON read and written with RapidJSON rather than QJsonDocument.
// Every write serialises the whole state including every saved position, on
// the UI thread. With 10,000 positions QJsonDocument takes about 110 ms to
// build and write the text and 50 ms to read it back (it makes a tree of
// QJsonValue objects and converts every string twice), which the user feels
// at each store action. Here the record is streamed by RapidJSON's Writer
// into one UTF-8 buffer, and the file is parsed in place into a Document
// whose strings point into the read buffer; write and restore both stay well
// under 20 ms at 10,000 positions and grow linearly (bench/bench_store.cpp).
//
// The parser scans whitespace and copies strings 16 bytes at a time where the
// processor allows it, which is most of the work of reading a store.
#if defined(__SSE4_2__)
#define RAPIDJSON_SSE42
#elif defined(__SSE2__)
#define RAPIDJSON_SSE2
#elif defined(__ARM_NEON)
#define RAPIDJSON_NEON
#endif
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cmath>
#include <cstring>
#include <limits>

Q_LOGGING_CATEGORY(lcStore, "pinvale.store")

namespace {

constexpr char kKey[] = "speichern";

// A store of 10,000 positions is a few megabytes. A file far beyond any real
// store is not read into memory at all; it is treated as unreadable and kept.
constexpr qint64 kMaxStoreBytes = 256LL * 1024 * 1024;

// Full precision: the default parser may be a unit in the last place off, and
// a coordinate must read back exactly as it was written. Iterative: a file of
// deeply nested brackets must not exhaust the stack.
constexpr unsigned kParseFlags =
    rapidjson::kParseFullPrecisionFlag | rapidjson::kParseIterativeFlag;

using Value = rapidjson::Value;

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
    void Text(const QString &s)
    {
        if (s.isNull()) {
            Null();
            return;
        }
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
#if defined(__SSE2__)
            // Eight units at a time while they are plain ASCII that needs no
            // escaping, which is nearly all of an address or a date.
            while (end - p >= 8) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
                const __m128i ascii = _mm_cmpeq_epi16(
                    _mm_and_si128(v, _mm_set1_epi16(short(0xFF80))), _mm_setzero_si128());
                const __m128i special =
                    _mm_or_si128(_mm_cmplt_epi16(v, _mm_set1_epi16(0x20)),
                                 _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16('"')),
                                              _mm_cmpeq_epi16(v, _mm_set1_epi16('\\'))));
                // Every lane must be ASCII and not special, else the run ends here.
                if (_mm_movemask_epi8(_mm_andnot_si128(special, ascii)) != 0xFFFF) break;
                _mm_storel_epi64(reinterpret_cast<__m128i *>(out), _mm_packus_epi16(v, v));
                out += 8;
                p += 8;
            }
            if (p == end) break;
#endif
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
    w.Name("positionsarray");
    w.StartArray();
    for (const PositionVO &p : s.positionsarray)
        writePosition(w, p);
    w.EndArray();
    w.Name("background_array_own");
    w.StartArray();
    for (const QString &path : s.background_array_own)
        w.Text(path);
    w.EndArray();
    w.EndObject();
    w.EndObject();
}

QString textOf(const Value &v)
{
    return QString::fromUtf8(v.GetString(), qsizetype(v.GetStringLength()));
}

bool isNamed(const Value &name, const char *wanted)
{
    return std::strcmp(name.GetString(), wanted) == 0;
}

// Members are taken by name and only when they have the type of their field;
// anything else (null, a wrong type, an unknown name) leaves the target's value.
void restoreText(const Value &v, QString &field)
{
    if (v.IsString()) field = textOf(v);
}

void restorePosition(const Value &stored, PositionVO &p)
{
    for (auto m = stored.MemberBegin(); m != stored.MemberEnd(); ++m) {
        const char *name = m->name.GetString();
        if (m->value.IsString())
            p.setText(name, textOf(m->value));
        else if (m->value.IsNumber())
            p.setNumber(name, m->value.GetDouble());
    }
}

void restoreRecord(const Value &stored, Speicher &s)
{
    for (auto m = stored.MemberBegin(); m != stored.MemberEnd(); ++m) {
        const Value &name = m->name;
        const Value &v = m->value;
        if (isNamed(name, "startcounter")) {
            if (v.IsInt()) {
                s.startcounter = v.GetInt();
            } else if (v.IsNumber()) {
                // A writer that keeps every number as a double gives 3.0.
                const double d = v.GetDouble();
                if (d == std::floor(d) && d >= std::numeric_limits<int>::min() &&
                    d <= std::numeric_limits<int>::max())
                    s.startcounter = int(d);
            }
        } else if (isNamed(name, "current_Language")) {
            restoreText(v, s.current_Language);
        } else if (isNamed(name, "notification_intervall")) {
            restoreText(v, s.notification_intervall);
        } else if (isNamed(name, "can_show_rec")) {
            if (v.IsBool()) s.can_show_rec = v.GetBool();
        } else if (isNamed(name, "darken")) {
            if (v.IsNumber()) s.darken = v.GetDouble();
        } else if (isNamed(name, "backgroundurl")) {
            restoreText(v, s.backgroundurl);
        } else if (isNamed(name, "positionsarray")) {
            if (!v.IsArray()) continue;
            s.positionsarray.clear();
            s.positionsarray.reserve(qsizetype(v.Size()));
            for (const Value &entry : v.GetArray()) {
                if (entry.IsObject()) restorePosition(entry, s.positionsarray.emplace_back());
            }
        } else if (isNamed(name, "background_array_own")) {
            if (!v.IsArray()) continue;
            s.background_array_own.clear();
            s.background_array_own.reserve(qsizetype(v.Size()));
            for (const Value &entry : v.GetArray()) {
                if (entry.IsString()) s.background_array_own.append(textOf(entry));
            }
        }
    }
}

} // namespace

/** A readable store file, parsed in place: the document's strings point into `bytes`. */
struct MySO::Parsed {
    QByteArray bytes;
    rapidjson::Document doc;
    qint64 size = -1;
    QDateTime modified;

    const Value &record() const { return doc[kKey]; }
};

MySO::MySO(const QString &name)
    : m_path(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') +
             name + QStringLiteral(".json"))
{
}

MySO::~MySO() = default;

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

std::unique_ptr<MySO::Parsed> MySO::read()
{
    m_inspected = true;
    const QFileInfo info(m_path);
    if (!info.exists() && !info.isSymLink()) {
        m_blocked = false;
        return nullptr;
    }

    auto parsed = std::make_unique<Parsed>();
    parsed->size = info.size();
    parsed->modified = info.lastModified();
    if (parsed->size > kMaxStoreBytes) {
        setAside(QStringLiteral("%1 bytes, more than a store can hold").arg(parsed->size));
        return nullptr;
    }
    QFile f(m_path);
    if (!f.open(QIODevice::ReadOnly)) {
        setAside(f.errorString());
        return nullptr;
    }
    parsed->bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        setAside(f.errorString());
        return nullptr;
    }
    f.close();

    // JSON text never holds a raw NUL, and the in-place parser would take one
    // for the end of the text and ignore what follows.
    if (parsed->bytes.contains('\0')) {
        setAside(QStringLiteral("a NUL byte in the text"));
        return nullptr;
    }
    parsed->doc.ParseInsitu<kParseFlags>(parsed->bytes.data());
    if (parsed->doc.HasParseError()) {
        setAside(
            QStringLiteral("%1 at byte %2")
                .arg(QString::fromUtf8(rapidjson::GetParseError_En(parsed->doc.GetParseError())))
                .arg(parsed->doc.GetErrorOffset()));
        return nullptr;
    }
    if (!parsed->doc.IsObject()) {
        setAside(QStringLiteral("the top level is not an object"));
        return nullptr;
    }
    const auto it = parsed->doc.FindMember(kKey);
    if (it == parsed->doc.MemberEnd() || !it->value.IsObject()) {
        setAside(QStringLiteral("no object under \"speichern\""));
        return nullptr;
    }
    m_blocked = false;
    return parsed;
}

bool MySO::daten_vorhanden()
{
    m_cache = read();
    return m_cache != nullptr;
}

Speicher &MySO::holeSO(Speicher &target)
{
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
    if (parsed) restoreRecord(parsed->record(), target);
    return target;
}

bool MySO::speichern(const Speicher &value)
{
    m_cache.reset();
    // The file on disk has to be looked at before it is replaced: an
    // unreadable one is moved aside first, and while that is impossible
    // nothing is written over it.
    if (!m_inspected) read();
    if (m_blocked && QFileInfo::exists(m_path) && !setAside(QStringLiteral("still unreadable"))) {
        qCDebug(lcStore) << "store not written: the unreadable file is still in the way";
        return false;
    }
    m_blocked = false;

    rapidjson::StringBuffer buffer;
    buffer.Reserve(size_t(512 + value.positionsarray.size() * 400));
    StoreWriter writer(buffer);
    writeRecord(writer, value);

    const QString dir = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(dir)) {
        qCDebug(lcStore) << "store not written: cannot create folder" << dir;
        return false;
    }
    // QSaveFile writes a temporary file beside the store, syncs it and renames
    // it over the store, so the store is either the old or the new content.
    QSaveFile f(m_path);
    if (!f.open(QIODevice::WriteOnly)) {
        qCDebug(lcStore) << "store not written:" << m_path << f.errorString();
        return false;
    }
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
    return true;
}
