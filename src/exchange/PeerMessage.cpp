#include "exchange/PeerMessage.h"

// The reader is RapidJSON's SAX parser rather than a document: it keeps only
// the records it builds and stops at the first record past the limit. The
// text is parsed in place, on a copy, with numbers handed over as their text:
// strings are decoded where they stand and nothing goes through the library's
// own stack (whose first use adds an offset to a null pointer) or its number
// conversion (which fails on long mantissas with extreme exponents); numbers
// are converted by std::from_chars, exactly. The library's descent is
// recursive, so the handler stops at a depth no message needs.
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace PeerMessage {

namespace {

constexpr unsigned kParseFlags = rapidjson::kParseValidateEncodingFlag |
                                 rapidjson::kParseInsituFlag |
                                 rapidjson::kParseNumbersAsStringsFlag;
// A message is three levels deep ({"positions":[{…}]}); values nested deeper
// than this are no part of one.
constexpr int kMaxDepth = 64;

void writeText(rapidjson::Writer<rapidjson::StringBuffer> &w, const QString &s)
{
    if (s.isNull()) {
        w.Null();
        return;
    }
    const QByteArray utf8 = s.toUtf8();
    w.String(utf8.constData(), rapidjson::SizeType(utf8.size()));
}

/**
 * Follows the nesting of the message: depth 1 is the message object, 2 the
 * list "positions", 3 one record. Values anywhere else are skipped.
 */
class Handler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Handler> {
public:
    enum class Top { Other, Art, Positions };

    bool Null() { return scalar(); }
    bool Bool(bool) { return scalar(); }
    bool Int(int i) { return number(i); }
    bool Uint(unsigned u) { return number(u); }
    bool Int64(int64_t i) { return number(double(i)); }
    bool Uint64(uint64_t u) { return number(double(u)); }
    bool Double(double d) { return number(d); }
    bool RawNumber(const char *s, rapidjson::SizeType n, bool)
    {
        double d = 0;
        const auto [end, ec] = std::from_chars(s, s + n, d);
        // A number beyond the range of a double fits no field: like a wrong type.
        if (ec != std::errc() || end != s + n) return scalar();
        return number(d);
    }
    bool String(const char *s, rapidjson::SizeType n, bool)
    {
        if (depth == 0) return rootIsNoObject();
        if (depth == 1 && top == Top::Art) {
            art = QString::fromUtf8(s, qsizetype(std::min<qsizetype>(n, kMaxTextBytes)));
            artIsText = true;
        } else if (depth == 1 && top == Top::Positions) {
            positionsIsList = false;
        } else if (depth == 3 && inRecord) {
            message.positions.back().setText(key.c_str(), cappedText(s, n));
        }
        return true;
    }
    bool Key(const char *s, rapidjson::SizeType n, bool)
    {
        if (depth == 1) {
            const std::string_view k(s, n);
            top = k == "art" ? Top::Art : k == "positions" ? Top::Positions : Top::Other;
            if (top == Top::Art) artIsText = false;
        } else if (depth == 3 && inRecord) {
            key.assign(s, n);
        }
        return true;
    }
    bool StartObject()
    {
        if (depth >= kMaxDepth) return nestedTooDeep();
        if (depth == 1 && top == Top::Positions) positionsIsList = false;
        if (depth == 2 && inPositions) {
            if (message.positions.size() >= kMaxRecords) {
                tooMany = true;
                return false;
            }
            message.positions.emplace_back();
            inRecord = true;
        }
        if (depth == 1 && top == Top::Art) artIsText = false;
        ++depth;
        return true;
    }
    bool EndObject(rapidjson::SizeType)
    {
        --depth;
        if (inRecord && depth == 2) inRecord = false;
        return true;
    }
    bool StartArray()
    {
        if (depth == 0) return rootIsNoObject();
        if (depth >= kMaxDepth) return nestedTooDeep();
        if (depth == 1 && top == Top::Positions) {
            // A second list under the same name replaces the first.
            message.positions.clear();
            positionsIsList = true;
            inPositions = true;
        } else if (depth == 1 && top == Top::Art) {
            artIsText = false;
        }
        ++depth;
        return true;
    }
    bool EndArray(rapidjson::SizeType)
    {
        --depth;
        if (inPositions && depth == 1) inPositions = false;
        return true;
    }

    SendPosition message;
    QString art;
    bool artIsText = false;
    bool positionsIsList = false;
    bool tooMany = false;
    bool noObject = false;
    bool tooDeep = false;

private:
    bool nestedTooDeep()
    {
        tooDeep = true;
        return false;
    }
    bool rootIsNoObject()
    {
        noObject = true;
        return false;
    }
    bool scalar()
    {
        if (depth == 0) return rootIsNoObject();
        if (depth == 1 && top == Top::Art) artIsText = false;
        if (depth == 1 && top == Top::Positions) positionsIsList = false;
        return true;
    }
    bool number(double d)
    {
        if (depth == 3 && inRecord) {
            message.positions.back().setNumber(key.c_str(), d);
            return true;
        }
        return scalar();
    }
    /** `n` bytes of UTF-8 cut to the cap, never inside a character. */
    static qsizetype cut(const char *s, qsizetype n)
    {
        if (n <= kMaxTextBytes) return n;
        qsizetype len = kMaxTextBytes;
        while (len > 0 && (static_cast<unsigned char>(s[len]) & 0xC0) == 0x80)
            --len;
        return len;
    }
    static QString cappedText(const char *s, rapidjson::SizeType n)
    {
        QString text = QString::fromUtf8(s, cut(s, qsizetype(n)));
        // An escaped lone surrogate ("\udc00") comes out of the reader as
        // three bytes that are no UTF-8, each of which becomes a replacement
        // character of three bytes: such a text can grow past the cap.
        if (text.size() * 3 > kMaxTextBytes) {
            const QByteArray utf8 = text.toUtf8();
            if (utf8.size() > kMaxTextBytes)
                text = QString::fromUtf8(utf8.constData(), cut(utf8.constData(), utf8.size()));
        }
        return text;
    }

    int depth = 0;
    Top top = Top::Other;
    bool inPositions = false;
    bool inRecord = false;
    std::string key;
};

} // namespace

QByteArray encode(const SendPosition &message)
{
    rapidjson::StringBuffer buffer;
    buffer.Reserve(size_t(64 + message.positions.size() * 400));
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    w.Key("art");
    writeText(w, message.art);
    w.Key("positions");
    w.StartArray();
    for (const PositionVO &p : message.positions) {
        w.StartObject();
        for (const PositionVO::TextField &f : PositionVO::textFields) {
            if (f.member == &PositionVO::url)
                continue; // in field order below, after the coordinates
            if (f.member == &PositionVO::myname_text) continue;
            w.Key(f.name);
            writeText(w, p.*f.member);
        }
        for (const PositionVO::NumberField &f : PositionVO::numberFields) {
            w.Key(f.name);
            const double d = p.*f.member;
            // JSON has no NaN: an unset coordinate goes as null and comes back unset.
            if (std::isfinite(d))
                w.Double(d);
            else
                w.Null();
        }
        w.Key("url");
        writeText(w, p.url);
        w.Key("myname_text");
        writeText(w, p.myname_text);
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    return QByteArray(buffer.GetString(), qsizetype(buffer.GetSize()));
}

Decoded decode(QByteArrayView bytes)
{
    Decoded out;
    // JSON text holds no raw NUL, and the reader would take one for the end.
    if (bytes.contains('\0')) {
        out.reason = QStringLiteral("not JSON");
        return out;
    }
    Handler h;
    // Parsed in place, on a copy that ends in NULs: the UTF-8 check of a
    // character cut off at the end reads up to three bytes past its start,
    // which must still lie inside the buffer.
    QByteArray work = bytes.toByteArray();
    work.append(4, '\0');
    rapidjson::InsituStringStream stream(work.data());
    rapidjson::Reader reader;
    const rapidjson::ParseResult ok = reader.Parse<kParseFlags>(stream, h);
    if (h.tooMany) {
        out.reason = QStringLiteral("more than %1 positions").arg(kMaxRecords);
        return out;
    }
    if (h.noObject) {
        out.reason = QStringLiteral("not a message");
        return out;
    }
    if (h.tooDeep) {
        out.reason = QStringLiteral("nested deeper than %1 levels").arg(kMaxDepth);
        return out;
    }
    if (!ok) {
        out.reason = QStringLiteral("not JSON (%1 at byte %2)")
                         .arg(QString::fromUtf8(rapidjson::GetParseError_En(ok.Code())))
                         .arg(ok.Offset());
        return out;
    }
    if (!h.artIsText || h.art != QLatin1String("positions")) {
        out.result = Decoded::Result::OtherKind;
        return out;
    }
    if (!h.positionsIsList) {
        out.reason = QStringLiteral("no list of positions");
        return out;
    }
    out.result = Decoded::Result::Positions;
    out.message = std::move(h.message);
    out.message.art = h.art;
    return out;
}

} // namespace PeerMessage
