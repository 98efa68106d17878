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

#include <simdjson.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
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

    // The names of a position's fields with their lengths, measured once:
    // every member of every position is looked up here.
    struct FieldName {
        std::string_view name;
        Slot slot;
        int field;
    };
    static constexpr size_t kFieldNames =
        std::size(PositionVO::textFields) + std::size(PositionVO::numberFields);

    static const std::array<FieldName, kFieldNames> &fieldNames()
    {
        static const std::array<FieldName, kFieldNames> names = [] {
            std::array<FieldName, kFieldNames> all{};
            size_t k = 0;
            for (int i = 0; i < int(std::size(PositionVO::textFields)); ++i)
                all[k++] = {PositionVO::textFields[i].name, Slot::PosText, i};
            for (int i = 0; i < int(std::size(PositionVO::numberFields)); ++i)
                all[k++] = {PositionVO::numberFields[i].name, Slot::PosNumber, i};
            return all;
        }();
        return names;
    }

    Slot positionSlot(const char *s, SizeType n)
    {
        // Positions are written with their members in one order, so the
        // search starts after the member found last.
        const std::array<FieldName, kFieldNames> &names = fieldNames();
        for (size_t k = 0; k < kFieldNames; ++k) {
            const size_t i = (m_lastName + 1 + k) % kFieldNames;
            if (same(s, n, names[i].name)) {
                m_lastName = i;
                m_field = names[i].field;
                return names[i].slot;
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
    size_t m_lastName = kFieldNames - 1;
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

// --- The fast reading ------------------------------------------------------
//
// simdjson finds where every token of the text starts (a vectorised pass
// over the whole text, which also refuses bytes that are not UTF-8) and its
// on-demand iterator checks the brackets, commas and colons between them.
// Every token is then checked here as RapidJSON checks it, and the same
// events, with the same decoded bytes, go to the same Handler. So a text that
// this reading takes gives exactly the Result of the reference reading. Any
// text it does not take whole (damaged, a number beyond a double, invalid
// UTF-8, a handler that stops) is read again by the reference reading, which
// decides how it is mended or why it is refused.

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

const char *trimEnd(const char *begin, const char *end)
{
    while (end > begin && isJsonSpace(end[-1]))
        --end;
    return end;
}

// The first byte in [p, end) that is a quote, a backslash or a control
// character (below 0x20), or end. Reads whole blocks of 16 bytes, so up to
// 15 bytes past `end` must be readable: the text's padding.
const char *firstSpecial(const char *p, const char *end)
{
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i lastControl = _mm_set1_epi8(0x1F);
    for (; p < end; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        // min(v, 0x1F) == v exactly for the unsigned bytes up to 0x1F.
        const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(v, lastControl), v);
        const __m128i hit = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, backslash)), control);
        const int mask = _mm_movemask_epi8(hit);
        if (mask != 0) return std::min(p + __builtin_ctz(unsigned(mask)), end);
    }
    return end;
#else
    for (; p < end; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"' || c == '\\' || c < 0x20) return p;
    }
    return end;
#endif
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool hex4(const char *&p, const char *limit, unsigned &codepoint)
{
    if (limit - p < 4) return false;
    codepoint = 0;
    for (int i = 0; i < 4; ++i) {
        const int h = hexDigit(p[i]);
        if (h < 0) return false;
        codepoint = (codepoint << 4) | unsigned(h);
    }
    p += 4;
    return true;
}

// UTF-8 of any code point up to 0x10FFFF, a lone surrogate included (which
// the Handler then takes for bytes that are not UTF-8), as RapidJSON
// writes it.
void appendUtf8(std::string &out, unsigned cp)
{
    if (cp <= 0x7F) {
        out += char(cp);
    } else if (cp <= 0x7FF) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp <= 0xFFFF) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Decodes the text of a string that starts at `p` (just after its opening
// quote) and lies before `limit`, escapes and all, by RapidJSON's rules;
// returns its closing quote, or nullptr when the text is no string that
// ends before `limit`.
const char *decodeString(const char *p, const char *limit, std::string &out)
{
    out.clear();
    for (;;) {
        const char *q = firstSpecial(p, limit);
        out.append(p, q);
        p = q;
        if (p >= limit) return nullptr;
        if (*p == '"') return p;
        if (*p != '\\' || limit - p < 2) return nullptr; // a control character, or a cut escape
        const char e = p[1];
        p += 2;
        switch (e) {
        case '"':
        case '\\':
        case '/':
            out += e;
            break;
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'u': {
            unsigned cp = 0;
            if (!hex4(p, limit, cp)) return nullptr;
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                unsigned low = 0;
                if (limit - p < 2 || p[0] != '\\' || p[1] != 'u') return nullptr;
                p += 2;
                if (!hex4(p, limit, low) || low < 0xDC00 || low > 0xDFFF) return nullptr;
                cp = (((cp - 0xD800) << 10) | (low - 0xDC00)) + 0x10000;
            }
            appendUtf8(out, cp);
            break;
        }
        default:
            return nullptr;
        }
    }
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A number token as RapidJSON takes it, and one it can take without a
// mend: its "number too big" needs an exponent above 308 or an integer part
// of more than 300 digits, which are left to the reference reading.
bool plainNumber(const char *b, const char *e)
{
    const char *p = b;
    if (p < e && *p == '-') ++p;
    const char *integer = p;
    if (p < e && *p == '0') {
        ++p;
    } else if (p < e && *p >= '1' && *p <= '9') {
        while (p < e && isDigit(*p))
            ++p;
    } else {
        return false;
    }
    if (p - integer > 300) return false;
    if (p < e && *p == '.') {
        const char *fraction = ++p;
        while (p < e && isDigit(*p))
            ++p;
        if (p == fraction) return false;
    }
    if (p < e && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negative = false;
        if (p < e && (*p == '+' || *p == '-')) negative = *p++ == '-';
        const char *digits = p;
        long exponent = 0;
        while (p < e && isDigit(*p)) {
            if (exponent < 100000) exponent = exponent * 10 + (*p - '0');
            ++p;
        }
        if (p == digits || (!negative && exponent > 308)) return false;
    }
    return p == e;
}

class FastReader {
public:
    explicit FastReader(Handler &handler) : m_h(handler) {}

    /** False when the text is left to the reference reading. */
    bool read(const char *text, size_t size, size_t allocated)
    {
        simdjson::ondemand::parser parser;
        simdjson::ondemand::document doc;
        if (parser.iterate(text, size, allocated).get(doc) != simdjson::SUCCESS) return false;
        simdjson::ondemand::json_type type{};
        if (doc.type().get(type) != simdjson::SUCCESS ||
            type != simdjson::ondemand::json_type::object)
            return false;
        simdjson::ondemand::object root;
        if (doc.get_object().get(root) != simdjson::SUCCESS || !object(root)) return false;
        // Nothing but blanks after the record.
        const char *after = nullptr;
        return doc.current_location().get(after) == simdjson::OUT_OF_BOUNDS;
    }

private:
    bool value(simdjson::ondemand::value v)
    {
        using simdjson::ondemand::json_type;
        json_type type{};
        if (v.type().get(type) != simdjson::SUCCESS) return false;
        if (type != json_type::object && type != json_type::array) {
            // A value that is not read through the iterator is passed over
            // by it, and the iterator takes a string before a colon for a
            // member name ("[\"a\":1]" would pass). The token after every
            // value read here is therefore never a colon; a comma or bracket
            // there is checked by the iterator itself.
            const std::string_view token = v.raw_json_token();
            if (token.data()[token.size()] == ':') return false;
        }
        switch (type) {
        case json_type::object: {
            simdjson::ondemand::object o;
            return v.get_object().get(o) == simdjson::SUCCESS && object(o);
        }
        case json_type::array: {
            simdjson::ondemand::array a;
            return v.get_array().get(a) == simdjson::SUCCESS && array(a);
        }
        case json_type::string:
            return string(v.raw_json_token());
        case json_type::number: {
            const std::string_view token = v.raw_json_token();
            const char *b = token.data();
            const char *e = trimEnd(b, b + token.size());
            return plainNumber(b, e) && m_h.RawNumber(b, SizeType(e - b), false);
        }
        case json_type::boolean:
        case json_type::null: {
            const std::string_view token = v.raw_json_token();
            const std::string_view word(
                token.data(),
                size_t(trimEnd(token.data(), token.data() + token.size()) - token.data()));
            if (word == "null") return m_h.Null();
            if (word == "true") return m_h.Bool(true);
            if (word == "false") return m_h.Bool(false);
            return false;
        }
        }
        return false;
    }

    bool object(simdjson::ondemand::object o)
    {
        if (!m_h.StartObject()) return false;
        for (auto member : o) {
            simdjson::ondemand::field field;
            if (std::move(member).get(field) != simdjson::SUCCESS) return false;
            simdjson::ondemand::value &v = field.value();
            if (!key(field.key().raw(), v.raw_json_token().data())) return false;
            if (!value(v)) return false;
        }
        return m_h.EndObject(0);
    }

    bool array(simdjson::ondemand::array a)
    {
        if (!m_h.StartArray()) return false;
        for (auto element : a) {
            simdjson::ondemand::value v;
            if (std::move(element).get(v) != simdjson::SUCCESS || !value(v)) return false;
        }
        return m_h.EndArray(0);
    }

    // A string value: exactly one string, then blanks.
    bool string(std::string_view token)
    {
        const char *b = token.data();
        const char *e = trimEnd(b, b + token.size());
        if (e - b < 2 || *b != '"' || e[-1] != '"') return false;
        const char *close = e - 1;
        const char *first = b + 1;
        const char *special = firstSpecial(first, e);
        if (special == close) return m_h.String(first, SizeType(close - first), false);
        if (*special == '"' || decodeString(first, e, m_scratch) != close) return false;
        return m_h.String(m_scratch.data(), SizeType(m_scratch.size()), false);
    }

    // A member name from `start` (just after its quote) up to the value at
    // `valueStart`: the name, its closing quote, blanks, the colon, blanks.
    bool key(const char *start, const char *valueStart)
    {
        if (valueStart <= start) return false;
        const char *special = firstSpecial(start, valueStart);
        const char *close = nullptr;
        bool ok = true;
        if (special < valueStart && *special == '"') {
            close = special;
            ok = m_h.Key(start, SizeType(close - start), false);
        } else {
            close = decodeString(start, valueStart, m_scratch);
            if (close == nullptr) return false;
            ok = m_h.Key(m_scratch.data(), SizeType(m_scratch.size()), false);
        }
        const char *p = close + 1;
        while (p < valueStart && isJsonSpace(*p))
            ++p;
        if (p >= valueStart || *p != ':') return false;
        ++p;
        while (p < valueStart && isJsonSpace(*p))
            ++p;
        return ok && p == valueStart;
    }

    Handler &m_h;
    std::string m_scratch;
};

bool readFast(const QByteArray &bytes, StoreReader::Scope scope, StoreReader::Result &out)
{
    StoreReader::Result r;
    Handler handler(r, bytes.size(), scope == StoreReader::Scope::Whole);
    // simdjson reads whole blocks past the end of the text (and never
    // writes to it): a text with that room free after it is read where it
    // lies, any other from a copy that has it.
    static_assert(StoreReader::readPadding >= qsizetype(simdjson::SIMDJSON_PADDING));
    simdjson::padded_string copy;
    const char *text = bytes.constData();
    // (Qt 6.4 has no const data_ptr(); asking for the free space changes nothing.)
    if (const_cast<QByteArray &>(bytes).data_ptr().freeSpaceAtEnd() < StoreReader::readPadding) {
        copy = simdjson::padded_string(bytes.constData(), size_t(bytes.size()));
        text = copy.data();
    }
    FastReader reader(handler);
    if (!reader.read(text, size_t(bytes.size()), size_t(bytes.size()) + simdjson::SIMDJSON_PADDING))
        return false;
    if (!handler.fatal().isEmpty() || !handler.sawRecord()) return false;
    r.readable = true;
    out = std::move(r);
    return true;
}

} // namespace

StoreReader::Result StoreReader::parse(const QByteArray &bytes, Scope scope)
{
    // A NUL is refused by the reference reading, with its own reason.
    if (!bytes.contains('\0')) {
        Result r;
        if (readFast(bytes, scope, r)) return r;
    }
    return parseReference(bytes, scope);
}

StoreReader::Result StoreReader::parseReference(const QByteArray &bytes, Scope scope)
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
