#include "eigeneKlasse/MySO.h"

// The store is JSON read and written with RapidJSON rather than QJsonDocument.
// Every write serialises the whole state including every saved position, and
// with 10,000 positions QJsonDocument needs about 100 ms each way (it builds a
// tree of QJsonValue/QString objects and converts every string twice), which
// the user feels at each store action. RapidJSON streams the record straight
// into one UTF-8 buffer with its Writer, and parses the file in place into a
// Document whose strings point into the read buffer; both stay well under
// 20 ms at 10,000 positions and grow linearly.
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
constexpr unsigned kParseFlags = rapidjson::kParseFullPrecisionFlag | rapidjson::kParseIterativeFlag;

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;
using Value = rapidjson::Value;

void writeText(Writer &w, const QString &s)
{
    // A text that was never set is written as null, so that it comes back
    // unset rather than as an empty text.
    if (s.isNull()) {
        w.Null();
        return;
    }
    const QByteArray utf8 = s.toUtf8();
    w.String(utf8.constData(), rapidjson::SizeType(utf8.size()));
}

void writeNumber(Writer &w, double d)
{
    // JSON has no NaN or infinity; an unset coordinate is null.
    if (std::isfinite(d))
        w.Double(d);
    else
        w.Null();
}

void writePosition(Writer &w, const PositionVO &p)
{
    w.StartObject();
    w.Key("adresse_unformated");
    writeText(w, p.adresse_unformated);
    w.Key("adresse");
    writeText(w, p.adresse);
    w.Key("breitengrad");
    writeText(w, p.breitengrad);
    w.Key("laengengrad");
    writeText(w, p.laengengrad);
    w.Key("genauigkeit");
    writeText(w, p.genauigkeit);
    w.Key("zeit");
    writeText(w, p.zeit);
    w.Key("datum");
    writeText(w, p.datum);
    w.Key("letztlat");
    writeNumber(w, p.letztlat);
    w.Key("letztlon");
    writeNumber(w, p.letztlon);
    w.Key("url");
    writeText(w, p.url);
    w.Key("myname_text");
    writeText(w, p.myname_text);
    w.EndObject();
}

void writeRecord(Writer &w, const Speicher &s)
{
    w.StartObject();
    w.Key(kKey);
    w.StartObject();
    w.Key("startcounter");
    w.Int(s.startcounter);
    w.Key("current_Language");
    writeText(w, s.current_Language);
    w.Key("notification_intervall");
    writeText(w, s.notification_intervall);
    w.Key("can_show_rec");
    w.Bool(s.can_show_rec);
    w.Key("darken");
    writeNumber(w, s.darken);
    w.Key("backgroundurl");
    writeText(w, s.backgroundurl);
    w.Key("positionsarray");
    w.StartArray();
    for (const PositionVO &p : s.positionsarray)
        writePosition(w, p);
    w.EndArray();
    w.Key("background_array_own");
    w.StartArray();
    for (const QString &path : s.background_array_own)
        writeText(w, path);
    w.EndArray();
    w.EndObject();
    w.EndObject();
}

QString textOf(const Value &v) { return QString::fromUtf8(v.GetString(), qsizetype(v.GetStringLength())); }

bool isNamed(const Value &name, const char *wanted) { return std::strcmp(name.GetString(), wanted) == 0; }

// Members are taken by name and only when they have the type of their field;
// anything else (null, a wrong type, an unknown name) leaves the target's value.
void restoreText(const Value &v, QString &field)
{
    if (v.IsString())
        field = textOf(v);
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
            if (v.IsBool())
                s.can_show_rec = v.GetBool();
        } else if (isNamed(name, "darken")) {
            if (v.IsNumber())
                s.darken = v.GetDouble();
        } else if (isNamed(name, "backgroundurl")) {
            restoreText(v, s.backgroundurl);
        } else if (isNamed(name, "positionsarray")) {
            if (!v.IsArray())
                continue;
            s.positionsarray.clear();
            s.positionsarray.reserve(qsizetype(v.Size()));
            for (const Value &entry : v.GetArray()) {
                if (entry.IsObject())
                    restorePosition(entry, s.positionsarray.emplace_back());
            }
        } else if (isNamed(name, "background_array_own")) {
            if (!v.IsArray())
                continue;
            s.background_array_own.clear();
            s.background_array_own.reserve(qsizetype(v.Size()));
            for (const Value &entry : v.GetArray()) {
                if (entry.IsString())
                    s.background_array_own.append(textOf(entry));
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
        qCDebug(lcStore) << "store" << m_path << "is unreadable (" << reason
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
        setAside(QStringLiteral("%1 at byte %2")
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
        if (!info.exists() || info.size() != parsed->size || info.lastModified() != parsed->modified)
            parsed.reset();
    }
    if (!parsed)
        parsed = read();
    if (parsed)
        restoreRecord(parsed->record(), target);
    return target;
}

bool MySO::speichern(const Speicher &value)
{
    m_cache.reset();
    // The file on disk has to be looked at before it is replaced: an
    // unreadable one is moved aside first, and while that is impossible
    // nothing is written over it.
    if (!m_inspected)
        read();
    if (m_blocked && QFileInfo::exists(m_path) && !setAside(QStringLiteral("still unreadable"))) {
        qCDebug(lcStore) << "store not written: the unreadable file is still in the way";
        return false;
    }
    m_blocked = false;

    rapidjson::StringBuffer buffer;
    buffer.Reserve(size_t(512 + value.positionsarray.size() * 400));
    Writer writer(buffer);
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
