#include "store/StoreReader.h"

#include "store/StoreLimits.h"

// Whitespace is skipped and strings are copied 16 bytes at a time where the
// processor allows it, which is most of the work of reading a store.
#if defined(__SSE4_2__)
#define RAPIDJSON_SSE42
#elif defined(__SSE2__)
#define RAPIDJSON_SSE2
#elif defined(__ARM_NEON)
#define RAPIDJSON_NEON
#endif
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

namespace {

// Numbers arrive as their text, so the library's own conversion (which
// crashed on long mantissas with extreme exponents, and misread others) is
// never used. The text is parsed in place, on a copy: strings are decoded
// where they stand and nothing goes through the library's own stack (whose
// first use adds an offset to a null pointer). Its descent is recursive, so
// the handler stops a text nested deeper than any store before the call
// stack can run out. The in-place stream stops at a NUL, so the caller
// refuses text that holds one.
constexpr unsigned kParseFlags =
    rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag;

// Far deeper than a store is ({"speichern":{"positionsarray":[{…}]}}), far
// shallower than what would strain the call stack.
constexpr int kMaxDepth = 256;

// A number beyond the range of a double stops the library with "number too
// big"; such a number is then read as null and parsing starts over. A text
// with more of them than this is not worth mending.
constexpr int kMaxNumberMends = 64;

// Repairs listed by name in the debug trace; the rest are only counted.
constexpr qsizetype kListedRepairs = 12;

using SizeType = rapidjson::SizeType;

bool isAscii(const char *s, SizeType n)
{
    unsigned char any = 0;
    for (SizeType i = 0; i < n; ++i)
        any |= static_cast<unsigned char>(s[i]);
    return any < 0x80;
}

bool same(const char *s, SizeType n, std::string_view name)
{
    return n == name.size() && std::memcmp(s, name.data(), n) == 0;
}

class Handler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Handler> {
public:
    Handler(StoreReader::Result &r, qsizetype textBytes, bool positions)
        : m_r(r), m_textBytes(textBytes), m_positions(positions)
    {
    }

    // --- scalars ----------------------------------------------------------
    bool Null() { return scalar(Kind::Null, nullptr, 0); }
    bool Bool(bool b)
    {
        m_bool = b;
        return scalar(Kind::Bool, nullptr, 0);
    }
    bool RawNumber(const char *s, SizeType n, bool) { return scalar(Kind::Number, s, n); }
    bool String(const char *s, SizeType n, bool) { return scalar(Kind::String, s, n); }
    // Never called with numbers taken as text; present for the interface.
    bool Int(int) { return scalar(Kind::Other, nullptr, 0); }
    bool Uint(unsigned) { return scalar(Kind::Other, nullptr, 0); }
    bool Int64(int64_t) { return scalar(Kind::Other, nullptr, 0); }
    bool Uint64(uint64_t) { return scalar(Kind::Other, nullptr, 0); }
    bool Double(double) { return scalar(Kind::Other, nullptr, 0); }

    // --- structure --------------------------------------------------------
    bool StartObject() { return open(true); }
    bool StartArray() { return open(false); }
    bool EndObject(SizeType) { return close(); }
    bool EndArray(SizeType) { return close(); }

    bool Key(const char *s, SizeType n, bool)
    {
        if (m_skip > 0) return true;
        switch (top()) {
        case Ctx::Root:
            m_slot = same(s, n, "speichern") ? Slot::Record : Slot::Unknown;
            if (m_slot == Slot::Unknown)
                note([&] { return QStringLiteral("an unknown member at the top"); });
            break;
        case Ctx::Record:
            m_slot = recordSlot(s, n);
            if (m_slot == Slot::Unknown)
                note([&] { return QStringLiteral("the unknown member \"%1\"").arg(text(s, n)); });
            break;
        case Ctx::Position:
            m_slot = positionSlot(s, n);
            if (m_slot == Slot::Unknown)
                note([&] {
                    return QStringLiteral("the unknown member \"%1\" of a position")
                        .arg(text(s, n));
                });
            break;
        default:
            break;
        }
        return true;
    }

    bool sawRecord() const { return m_sawRecord; }
    const QString &fatal() const { return m_fatal; }

private:
    enum class Ctx { Top, Root, Record, Positions, Position, Backgrounds, Done };
    enum class Kind { Null, Bool, Number, String, Other };
    // What the value after the last key is for: a record member, a position
    // field (text index or number index), or nothing.
    enum class Slot {
        None,
        Unknown,
        Record,
        StartCounter,
        Language,
        Notification,
        CanShowRec,
        Darken,
        BackgroundUrl,
        Positions,
        OwnBackgrounds,
        PosText,
        PosNumber,
    };

    Ctx top() const { return m_stack.empty() ? Ctx::Top : m_stack.back(); }

    static const char *nameOf(Slot slot)
    {
        switch (slot) {
        case Slot::StartCounter:
            return "startcounter";
        case Slot::Language:
            return "current_Language";
        case Slot::Notification:
            return "notification_intervall";
        case Slot::CanShowRec:
            return "can_show_rec";
        case Slot::Darken:
            return "darken";
        case Slot::BackgroundUrl:
            return "backgroundurl";
        case Slot::Positions:
            return "positionsarray";
        case Slot::OwnBackgrounds:
            return "background_array_own";
        default:
            return "a member";
        }
    }

    Slot recordSlot(const char *s, SizeType n)
    {
        if (same(s, n, "startcounter")) return Slot::StartCounter;
        if (same(s, n, "current_Language")) return Slot::Language;
        if (same(s, n, "notification_intervall")) return Slot::Notification;
        if (same(s, n, "can_show_rec")) return Slot::CanShowRec;
        if (same(s, n, "darken")) return Slot::Darken;
        if (same(s, n, "backgroundurl")) return Slot::BackgroundUrl;
        if (same(s, n, "positionsarray")) return Slot::Positions;
        if (same(s, n, "background_array_own")) return Slot::OwnBackgrounds;
        return Slot::Unknown;
    }

    Slot positionSlot(const char *s, SizeType n)
    {
        for (int i = 0; i < int(std::size(PositionVO::textFields)); ++i) {
            if (same(s, n, PositionVO::textFields[i].name)) {
                m_field = i;
                return Slot::PosText;
            }
        }
        for (int i = 0; i < int(std::size(PositionVO::numberFields)); ++i) {
            if (same(s, n, PositionVO::numberFields[i].name)) {
                m_field = i;
                return Slot::PosNumber;
            }
        }
        return Slot::Unknown;
    }

    // The text of a repair is made only when it is listed: a crafted file
    // may call for millions of them.
    template <typename MakeText> void note(MakeText &&make)
    {
        if (m_r.repairCount++ < kListedRepairs) m_r.repairs.append(make());
    }

    // Invalid UTF-8 becomes U+FFFD, and the file is then one that was mended.
    // Plain ASCII, most of a store, needs no check.
    QString text(const char *s, SizeType n)
    {
        if (isAscii(s, n)) return QString::fromLatin1(s, qsizetype(n));
        QString t = m_utf8(QByteArrayView(s, qsizetype(n)));
        if (m_utf8.hasError()) {
            m_utf8.resetState();
            note([&] { return QStringLiteral("bytes that are not UTF-8"); });
        }
        return t;
    }

    QString boundedText(const char *s, SizeType n, const char *what)
    {
        QString t = text(s, n);
        if (t.size() > StoreLimits::maxTextLength) {
            t = StoreLimits::clipped(t);
            note([&] {
                return QStringLiteral("a text of %1 longer than %2 characters")
                    .arg(QLatin1String(what))
                    .arg(StoreLimits::maxTextLength);
            });
        }
        return t;
    }

    // The whole token must be a number a double can hold.
    bool toDouble(const char *s, SizeType n, double &out)
    {
        double d = 0;
        const auto [end, ec] = std::from_chars(s, s + n, d);
        if (ec != std::errc() || end != s + n) {
            note([&] {
                return QStringLiteral("the number %1, which no double can hold")
                    .arg(QString::fromLatin1(s, std::min<qsizetype>(n, 40)));
            });
            return false;
        }
        out = d;
        return true;
    }

    void flag(unsigned bit, const char *name)
    {
        if (m_r.present & bit)
            note([&] { return QStringLiteral("\"%1\" given twice").arg(QLatin1String(name)); });
        m_r.present |= bit;
    }

    void wrongType(const char *member)
    {
        note([&] { return QStringLiteral("\"%1\" of the wrong type").arg(QLatin1String(member)); });
    }

    bool scalar(Kind kind, const char *s, SizeType n)
    {
        if (m_skip > 0) return true;
        const Slot slot = std::exchange(m_slot, Slot::None);
        Speicher &rec = m_r.record;
        switch (top()) {
        case Ctx::Top:
            m_fatal = QStringLiteral("the top level is not an object");
            return false;
        case Ctx::Root:
            if (slot == Slot::Record) {
                m_fatal = QStringLiteral("no object under \"speichern\"");
                return false;
            }
            return true;
        case Ctx::Positions:
            note([&] { return QStringLiteral("an entry of the list that is not a position"); });
            return true;
        case Ctx::Backgrounds:
            if (kind == Kind::String) {
                if (rec.background_array_own.size() < StoreLimits::maxOwnBackgrounds)
                    rec.background_array_own.append(boundedText(s, n, "an own picture"));
                else
                    note([&] {
                        return QStringLiteral("an own picture beyond the %1 kept")
                            .arg(StoreLimits::maxOwnBackgrounds);
                    });
            } else {
                note([&] { return QStringLiteral("an own picture that is not a text"); });
            }
            return true;
        case Ctx::Position:
            return positionScalar(slot, kind, s, n);
        case Ctx::Record:
            break;
        case Ctx::Done:
            return true;
        }

        // A member of the record. Null carries nothing (the writer writes an
        // unset text or number so) and leaves the default.
        if (kind == Kind::Null || slot == Slot::Unknown || slot == Slot::None) return true;
        switch (slot) {
        case Slot::StartCounter: {
            if (kind != Kind::Number) {
                wrongType("startcounter");
                break;
            }
            int v = 0;
            const auto [end, ec] = std::from_chars(s, s + n, v);
            if (ec == std::errc() && end == s + n) {
                flag(StoreReader::StartCounter, "startcounter");
                rec.startcounter = v;
                break;
            }
            // A writer that keeps every number as a double gives 3.0.
            double d = 0;
            if (!toDouble(s, n, d)) break;
            if (d == std::floor(d) && d >= std::numeric_limits<int>::min() &&
                d <= std::numeric_limits<int>::max()) {
                flag(StoreReader::StartCounter, "startcounter");
                rec.startcounter = int(d);
            } else {
                note([&] {
                    return QStringLiteral("a start counter that is no whole number in range");
                });
            }
            break;
        }
        case Slot::Darken:
            if (kind != Kind::Number) {
                wrongType("darken");
            } else if (double d = 0; toDouble(s, n, d)) {
                flag(StoreReader::Darken, "darken");
                rec.darken = d;
            }
            break;
        case Slot::CanShowRec:
            if (kind != Kind::Bool) {
                wrongType("can_show_rec");
            } else {
                flag(StoreReader::CanShowRec, "can_show_rec");
                rec.can_show_rec = m_bool;
            }
            break;
        case Slot::Language:
        case Slot::Notification:
        case Slot::BackgroundUrl: {
            const char *name = nameOf(slot);
            if (kind != Kind::String) {
                wrongType(name);
                break;
            }
            QString &field = slot == Slot::Language       ? rec.current_Language
                             : slot == Slot::Notification ? rec.notification_intervall
                                                          : rec.backgroundurl;
            flag(slot == Slot::Language       ? StoreReader::Language
                 : slot == Slot::Notification ? StoreReader::NotificationInterval
                                              : StoreReader::BackgroundUrl,
                 name);
            field = boundedText(s, n, name);
            break;
        }
        case Slot::Positions:
        case Slot::OwnBackgrounds:
            wrongType(nameOf(slot));
            break;
        default:
            break;
        }
        return true;
    }

    bool positionScalar(Slot slot, Kind kind, const char *s, SizeType n)
    {
        if (m_current == nullptr || kind == Kind::Null) return true;
        if (slot == Slot::PosText) {
            const PositionVO::TextField &f = PositionVO::textFields[m_field];
            if (kind != Kind::String) {
                wrongType(f.name);
                return true;
            }
            if (m_posSeen & (1u << m_field))
                note([&] {
                    return QStringLiteral("\"%1\" given twice").arg(QLatin1String(f.name));
                });
            m_posSeen |= 1u << m_field;
            m_current->*f.member = boundedText(s, n, f.name);
        } else if (slot == Slot::PosNumber) {
            const PositionVO::NumberField &f = PositionVO::numberFields[m_field];
            if (kind != Kind::Number) {
                wrongType(f.name);
                return true;
            }
            double d = 0;
            if (toDouble(s, n, d)) m_current->*f.member = d;
        }
        return true;
    }

    bool open(bool object)
    {
        if (qsizetype(m_stack.size()) + m_skip >= kMaxDepth) {
            m_fatal = QStringLiteral("nested deeper than %1 levels").arg(kMaxDepth);
            return false;
        }
        if (m_skip > 0) {
            ++m_skip;
            return true;
        }
        const Slot slot = std::exchange(m_slot, Slot::None);
        switch (top()) {
        case Ctx::Top:
            if (!object) {
                m_fatal = QStringLiteral("the top level is not an object");
                return false;
            }
            m_stack.push_back(Ctx::Root);
            return true;
        case Ctx::Root:
            if (slot == Slot::Record) {
                if (!object) {
                    m_fatal = QStringLiteral("no object under \"speichern\"");
                    return false;
                }
                if (m_sawRecord) {
                    note([&] { return QStringLiteral("a second \"speichern\""); });
                    break;
                }
                m_sawRecord = true;
                m_stack.push_back(Ctx::Record);
                return true;
            }
            break;
        case Ctx::Record:
            if (slot == Slot::Positions && !object) {
                flag(StoreReader::Positions, "positionsarray");
                m_r.record.positionsarray.clear();
                // A position takes at least 150 bytes of text as the writer
                // writes it; room for more than the text can hold is never made.
                if (m_positions)
                    m_r.record.positionsarray.reserve(
                        std::min<qsizetype>(StoreLimits::maxPositions, m_textBytes / 150));
                m_stack.push_back(Ctx::Positions);
                return true;
            }
            if (slot == Slot::OwnBackgrounds && !object) {
                flag(StoreReader::OwnBackgrounds, "background_array_own");
                m_r.record.background_array_own.clear();
                m_stack.push_back(Ctx::Backgrounds);
                return true;
            }
            if (slot != Slot::Unknown) wrongType(nameOf(slot));
            break;
        case Ctx::Positions:
            if (!object) {
                note([&] { return QStringLiteral("an entry of the list that is not a position"); });
                break;
            }
            // Only the settings are wanted: the position is passed over whole.
            if (!m_positions) break;
            if (m_r.record.positionsarray.size() >= StoreLimits::maxPositions) {
                note([&] {
                    return QStringLiteral("a position beyond the %1 kept")
                        .arg(StoreLimits::maxPositions);
                });
                break;
            }
            m_current = &m_r.record.positionsarray.emplace_back();
            m_posSeen = 0;
            m_stack.push_back(Ctx::Position);
            return true;
        case Ctx::Position:
            if (slot == Slot::PosText) wrongType(PositionVO::textFields[m_field].name);
            if (slot == Slot::PosNumber) wrongType(PositionVO::numberFields[m_field].name);
            break;
        case Ctx::Backgrounds:
            note([&] { return QStringLiteral("an own picture that is not a text"); });
            break;
        case Ctx::Done:
            break;
        }
        // Anything else is passed over whole, however deep it goes.
        m_skip = 1;
        return true;
    }

    bool close()
    {
        if (m_skip > 0) {
            --m_skip;
            return true;
        }
        if (top() == Ctx::Position) m_current = nullptr;
        if (!m_stack.empty()) m_stack.pop_back();
        if (m_stack.empty()) m_stack.push_back(Ctx::Done);
        return true;
    }

    StoreReader::Result &m_r;
    const qsizetype m_textBytes;
    const bool m_positions;
    std::vector<Ctx> m_stack;
    Slot m_slot = Slot::None;
    int m_field = 0;
    unsigned m_posSeen = 0;
    bool m_bool = false;
    long m_skip = 0;
    bool m_sawRecord = false;
    PositionVO *m_current = nullptr;
    QString m_fatal;
    QStringDecoder m_utf8{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
};

// Replaces the number that starts at `at` by null, padded with blanks.
bool mendNumber(QByteArray &text, size_t at)
{
    if (at >= size_t(text.size())) return false;
    const auto isNumberChar = [](char c) {
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
    };
    size_t end = at;
    while (end < size_t(text.size()) && isNumberChar(text[qsizetype(end)]))
        ++end;
    if (end - at < 4) return false;
    char *p = text.data() + at;
    std::memcpy(p, "null", 4);
    std::memset(p + 4, ' ', end - at - 4);
    return true;
}

} // namespace

StoreReader::Result StoreReader::parse(const QByteArray &bytes, Scope scope)
{
    // JSON text never holds a raw NUL, and the reader would take one for the
    // end of the text and ignore what follows.
    if (bytes.contains('\0')) {
        Result r;
        r.error = QStringLiteral("a NUL byte in the text");
        return r;
    }
    QByteArray source = bytes; // mended in a copy of its own when a number has to go
    int mends = 0;
    for (;;) {
        Result r;
        Handler handler(r, bytes.size(), scope == Scope::Whole);
        rapidjson::Reader reader;
        // Parsed in place. The vector scans read whole aligned blocks of 16
        // bytes, up to 15 past the terminating NUL, so the copy has room for
        // them.
        QByteArray work;
        work.reserve(source.size() + 32);
        work.append(QByteArrayView(source));
        rapidjson::InsituStringStream in(work.data());
        const rapidjson::ParseResult ok = reader.Parse<kParseFlags>(in, handler);
        // The offset counts in the original text: the in-place reader reads
        // ahead of where it writes.
        if (ok.Code() == rapidjson::kParseErrorNumberTooBig && mends < kMaxNumberMends &&
            mendNumber(source, ok.Offset())) {
            ++mends;
            continue;
        }
        if (!handler.fatal().isEmpty()) {
            r.error = handler.fatal();
        } else if (ok.IsError()) {
            r.error = QStringLiteral("%1 at byte %2")
                          .arg(QString::fromUtf8(rapidjson::GetParseError_En(ok.Code())))
                          .arg(ok.Offset());
        } else if (!handler.sawRecord()) {
            r.error = QStringLiteral("no object under \"speichern\"");
        }
        if (!r.error.isEmpty()) {
            Result failed;
            failed.error = r.error;
            return failed;
        }
        r.readable = true;
        for (int i = 0; i < mends; ++i) {
            if (r.repairCount++ < kListedRepairs)
                r.repairs.append(QStringLiteral("a number beyond the range of a double"));
        }
        return r;
    }
}

void StoreReader::apply(const Result &result, Speicher &target)
{
    const Speicher &s = result.record;
    const unsigned p = result.present;
    if (p & StartCounter) target.startcounter = s.startcounter;
    if (p & Language) target.current_Language = s.current_Language;
    if (p & NotificationInterval) target.notification_intervall = s.notification_intervall;
    if (p & CanShowRec) target.can_show_rec = s.can_show_rec;
    if (p & Darken) target.darken = s.darken;
    if (p & BackgroundUrl) target.backgroundurl = s.backgroundurl;
    if (p & Positions) target.positionsarray = s.positionsarray;
    if (p & OwnBackgrounds) target.background_array_own = s.background_array_own;
}
