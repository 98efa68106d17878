#include "files/VcardFile.h"

#include "Sprache/Lang.h"
#include "files/FileFields.h"
#include "files/PositionExport.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>

#include <cmath>

using namespace FileFields;

namespace VcardFile {
namespace {

// A card holds a handful of properties; a longer one is no contact.
constexpr int kMaxLinesPerCard = 2000;

// --- writing ---------------------------------------------------------------

// Folds a content line at 75 bytes, never inside a UTF-8 sequence; each
// continuation begins with one blank.
QByteArray folded(const QString &line)
{
    const QByteArray u = line.toUtf8();
    if (u.size() <= 75) return u + "\r\n";
    QByteArray out;
    qsizetype from = 0;
    qsizetype room = 75;
    while (from < u.size()) {
        qsizetype end = std::min(u.size(), from + room);
        // Back off to the start of a character.
        while (end < u.size() && end > from && (uchar(u.at(end)) & 0xC0) == 0x80)
            --end;
        if (from > 0) out += ' ';
        out += u.mid(from, end - from) + "\r\n";
        from = end;
        room = 74;
    }
    return out;
}

// The one-line address in the components of ADR: the street first, the
// country last, what stands between as the locality. The parts are those the
// geocoder joined with ", "; an address that does not split cleanly goes
// whole into the street, so that reading it back joins the same text again.
QStringList adrComponents(const QString &address)
{
    QStringList c(7);
    const QStringList parts = address.split(QLatin1String(", "));
    bool clean = parts.size() >= 2;
    for (const QString &p : parts)
        if (p.isEmpty() || p.trimmed() != p) clean = false;
    if (!clean) {
        c[2] = address;
    } else if (parts.size() == 2) {
        c[2] = parts[0];
        c[3] = parts[1];
    } else {
        c[2] = parts.first();
        c[3] = parts.mid(1, parts.size() - 2).join(QLatin1String(", "));
        c[6] = parts.last();
    }
    for (QString &s : c)
        s = PositionExport::vcardText(s);
    return c;
}

// A map link with the comma between the numbers percent-encoded: in a vCard a
// bare comma separates values, and readers then keep only the latitude.
QString cardMapLink(double lat, double lon)
{
    QString link = PositionExport::mapLink(lat, lon);
    const qsizetype q = link.lastIndexOf(QLatin1String("?q="));
    const qsizetype comma = link.indexOf(QLatin1Char(','), q < 0 ? 0 : q);
    if (comma >= 0) link.replace(comma, 1, QLatin1String("%2C"));
    return link;
}

// The same position gives the same UID in every export, so that an address
// book updates its card instead of adding another.
QString uidOf(const PositionVO &r)
{
    static const QUuid ns(QStringLiteral("{6f1c0a52-6c1e-4f1e-9d3a-5d0c2b7e8a41}"));
    const QString key = PositionFormat::shortestDecimal(r.letztlat) + QLatin1Char(',') +
                        PositionFormat::shortestDecimal(r.letztlon) + QLatin1Char('|') + r.datum +
                        QLatin1Char(' ') + r.zeit + QLatin1Char('|') + r.myname_text;
    return QStringLiteral("urn:uuid:") +
           QUuid::createUuidV5(ns, key).toString(QUuid::WithoutBraces);
}

// --- reading ---------------------------------------------------------------

struct Property {
    QByteArray name;          // upper case, without group
    QList<QByteArray> params; // as written, upper case keys
    QByteArray rawValue;
    QString value; // decoded text, still escaped
};

QByteArray decodeQuotedPrintable(const QByteArray &in)
{
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        const char c = in.at(i);
        if (c != '=') {
            out += c;
            continue;
        }
        if (i + 2 < in.size()) {
            bool ok = false;
            const int v = in.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                out += char(v);
                i += 2;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// Text of `bytes` in the card's character set: CHARSET when given and known,
// else UTF-8, and Latin-1 for bytes that are no UTF-8 (older phones).
QString decodeText(const QByteArray &bytes, const QByteArray &charset)
{
    if (!charset.isEmpty()) {
        QStringDecoder d(charset.constData());
        if (d.isValid()) {
            const QString s = d(bytes);
            if (!d.hasError()) return s;
        }
        if (charset.compare("windows-1252", Qt::CaseInsensitive) == 0 ||
            charset.compare("iso-8859-1", Qt::CaseInsensitive) == 0 ||
            charset.compare("latin1", Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(bytes);
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString s = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : s;
}

// Splits `line` into name, parameters and value; false when it has no ":".
bool splitLine(const QByteArray &line, Property *p)
{
    qsizetype colon = -1;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line.at(i);
        if (c == '"')
            quoted = !quoted;
        else if (c == ':' && !quoted) {
            colon = i;
            break;
        }
    }
    if (colon < 0) return false;
    const QByteArray head = line.left(colon);
    p->rawValue = line.mid(colon + 1);
    QList<QByteArray> parts;
    QByteArray part;
    quoted = false;
    for (const char c : head) {
        if (c == '"') quoted = !quoted;
        if (c == ';' && !quoted) {
            parts.append(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.append(part);
    QByteArray name = parts.takeFirst().trimmed().toUpper();
    const qsizetype dot = name.lastIndexOf('.');
    if (dot >= 0) name = name.mid(dot + 1); // "item1.ADR"
    p->name = name;
    for (const QByteArray &param : parts) {
        const qsizetype eq = param.indexOf('=');
        p->params.append(eq < 0 ? param.trimmed().toUpper()
                                : param.left(eq).trimmed().toUpper() + '=' + param.mid(eq + 1));
    }
    return true;
}

QByteArray paramValue(const Property &p, const QByteArray &key)
{
    for (const QByteArray &param : p.params)
        if (param.startsWith(key + '=')) {
            QByteArray v = param.mid(key.size() + 1).trimmed();
            if (v.startsWith('"') && v.endsWith('"') && v.size() >= 2) v = v.mid(1, v.size() - 2);
            return v;
        }
    return {};
}

bool isQuotedPrintable(const Property &p)
{
    for (const QByteArray &param : p.params)
        if (param == "QUOTED-PRINTABLE" ||
            (param.startsWith("ENCODING=") &&
             param.mid(9).trimmed().compare("QUOTED-PRINTABLE", Qt::CaseInsensitive) == 0))
            return true;
    return false;
}

bool isBinary(const Property &p)
{
    for (const QByteArray &param : p.params) {
        const QByteArray v =
            param.startsWith("ENCODING=") ? param.mid(9).trimmed().toUpper() : param;
        if (v == "BASE64" || v == "B") return true;
    }
    return false;
}

QString unescape(QStringView v)
{
    QString out;
    out.reserve(v.size());
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (v[i] == QLatin1Char('\\') && i + 1 < v.size()) {
            const QChar n = v[++i];
            out.append(n == QLatin1Char('n') || n == QLatin1Char('N') ? QChar(QLatin1Char('\n'))
                                                                      : n);
        } else {
            out.append(v[i]);
        }
    }
    return out;
}

// Splits at `sep` where it is not escaped; the parts stay escaped.
QList<QStringView> splitUnescaped(QStringView v, QChar sep)
{
    QList<QStringView> parts;
    qsizetype from = 0;
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (v[i] == QLatin1Char('\\')) {
            ++i;
        } else if (v[i] == sep) {
            parts.append(v.mid(from, i - from));
            from = i + 1;
        }
    }
    parts.append(v.mid(from));
    return parts;
}

// The components of ADR on one line, in their order, empty ones left out. A
// component of a 3.0 or 4.0 card may be a list (values separated by ","),
// whose values join like the components.
QString addressOf(const QString &value, bool lists)
{
    QStringList parts;
    for (const QStringView component : splitUnescaped(value, QLatin1Char(';'))) {
        const QList<QStringView> values =
            lists ? splitUnescaped(component, QLatin1Char(',')) : QList<QStringView>{component};
        for (const QStringView v : values) {
            const QString text = unescape(v);
            if (!text.trimmed().isEmpty()) parts.append(text);
        }
    }
    return parts.join(QLatin1String(", "));
}

// GEO of every version: "geo:lat,lon[,alt][;u=…]" (4.0), "lat;lon" (3.0),
// "lat,lon" (2.1), also with the separator escaped ("47.42\;10.98").
bool readGeo(const QString &value, double *lat, double *lon)
{
    QString s = value.trimmed();
    QStringList parts;
    s.remove(QLatin1Char('\\'));
    if (s.startsWith(QLatin1String("geo:"), Qt::CaseInsensitive)) {
        s = s.mid(4);
        const qsizetype end = s.indexOf(QRegularExpression(QStringLiteral("[;?]")));
        if (end >= 0) s = s.left(end);
        parts = s.split(QLatin1Char(','));
    } else {
        parts = s.split(QRegularExpression(QStringLiteral("[;,]")));
    }
    return parts.size() >= 2 && readNumber(parts[0], lat) && readNumber(parts[1], lon);
}

// The position of a map link "…?q=lat,lon", the comma also percent-encoded or escaped.
bool readMapLink(const QString &value, double *lat, double *lon)
{
    QString link = value.trimmed();
    link.remove(QLatin1Char('\\'));
    const QUrl url(link);
    if (!url.isValid()) return false;
    const QString q = QUrlQuery(url).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded);
    const QStringList p = q.split(QLatin1Char(','));
    return p.size() == 2 && readNumber(p[0], lat) && readNumber(p[1], lon);
}

// The logical lines of the file: folded lines joined again (a line that
// begins with a blank or tab continues the one before), and so are the soft
// line breaks of quoted-printable values (a "=" at the end of the line).
QList<QByteArray> logicalLines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    QByteArray current;
    bool currentIsQp = false;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r')) line.chop(1);
        if (!current.isEmpty() && currentIsQp && current.endsWith('=')) {
            current.chop(1);
            current += line;
            continue;
        }
        if (!current.isEmpty() && (line.startsWith(' ') || line.startsWith('\t'))) {
            current += line.mid(1);
            continue;
        }
        if (!current.isEmpty()) lines.append(current);
        current = line;
        const qsizetype colon = current.indexOf(':');
        currentIsQp = colon > 0 && current.left(colon).toUpper().contains("QUOTED-PRINTABLE");
    }
    if (!current.isEmpty()) lines.append(current);
    return lines;
}

struct Card {
    QString version, fn, n, address, rev;
    double lat = NAN, lon = NAN;
    bool haveGeo = false;
    // The position of a map link, taken when the card has no GEO.
    double linkLat = NAN, linkLon = NAN;
    bool haveLink = false;
    int lines = 0;
};

void takeCard(const Card &card, Collector &c, int entry)
{
    if (!card.haveGeo && !card.haveLink) {
        c.skip(entry, Lang::own("file_vcard_no_position", "no position (GEO or a map link)"));
        return;
    }
    const double lat = card.haveGeo ? card.lat : card.linkLat;
    const double lon = card.haveGeo ? card.lon : card.linkLon;
    QString name = card.fn;
    if (name.trimmed().isEmpty()) name = card.n;
    c.take(lat, lon, c.text(name, "name", entry), c.text(card.address, "address", entry),
           readTime(card.rev), QString(), entry);
}

} // namespace

QByteArray write(const QList<PositionVO> &records)
{
    QByteArray out;
    for (const PositionVO &r : records) {
        if (!validLatLon(r.letztlat, r.letztlon)) continue;
        const QString name = PositionExport::vcardText(r.myname_text);
        out += folded(QStringLiteral("BEGIN:VCARD"));
        out += folded(QStringLiteral("VERSION:4.0"));
        out += folded(QStringLiteral("PRODID:-//Pinvale//Pinvale " PINVALE_VERSION "//EN"));
        out += folded(QStringLiteral("UID:") + uidOf(r));
        out += folded(QStringLiteral("FN:") + name);
        out += folded(QStringLiteral("N:;") + name + QStringLiteral(";;;"));
        const QString address = oneLineAddress(r);
        if (!address.isEmpty())
            out += folded(QStringLiteral("ADR:") + adrComponents(address).join(QLatin1Char(';')));
        // The comma of the geo: URI is escaped as in every other value: readers
        // that unescape all values alike (vobject, and so khard) would
        // otherwise keep only the latitude.
        out += folded(QStringLiteral("GEO:geo:") + PositionFormat::shortestDecimal(r.letztlat) +
                      QLatin1String("\\,") + PositionFormat::shortestDecimal(r.letztlon));
        out += folded(QStringLiteral("URL:") + cardMapLink(r.letztlat, r.letztlon));
        const QDateTime t = recordTime(r);
        if (t.isValid())
            out += folded(QStringLiteral("REV:") +
                          t.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")));
        out += folded(QStringLiteral("END:VCARD"));
    }
    return out;
}

PositionFiles::ImportResult read(const QByteArray &bytes)
{
    PositionFiles::ImportResult result;
    Collector c(result);
    int entry = 0;
    bool inCard = false;
    Card card;
    for (const QByteArray &line : logicalLines(bytes)) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.compare("BEGIN:VCARD", Qt::CaseInsensitive) == 0) {
            if (inCard) takeCard(card, c, entry); // a card without its end
            inCard = true;
            ++entry;
            card = Card();
            continue;
        }
        if (!inCard) continue;
        if (trimmed.compare("END:VCARD", Qt::CaseInsensitive) == 0) {
            inCard = false;
            takeCard(card, c, entry);
            continue;
        }
        if (++card.lines > kMaxLinesPerCard) continue;
        Property p;
        if (!splitLine(line, &p) || isBinary(p)) continue;
        const QByteArray raw =
            isQuotedPrintable(p) ? decodeQuotedPrintable(p.rawValue) : p.rawValue;
        const QString value = decodeText(raw, paramValue(p, "CHARSET"));
        if (p.name == "VERSION") {
            card.version = value.trimmed();
        } else if (p.name == "FN") {
            card.fn = unescape(value);
        } else if (p.name == "N" && card.n.isEmpty()) {
            const QList<QStringView> n = splitUnescaped(value, QLatin1Char(';'));
            QStringList given;
            for (int i : {3, 1, 2, 0, 4}) // prefix, given, additional, family, suffix
                if (i < n.size() && !unescape(n[i]).trimmed().isEmpty())
                    given.append(unescape(n[i]));
            card.n = given.join(QLatin1Char(' '));
        } else if (p.name == "ADR" && card.address.isEmpty()) {
            card.address = addressOf(value, card.version != QLatin1String("2.1"));
        } else if (p.name == "GEO" && !card.haveGeo) {
            card.haveGeo = readGeo(value, &card.lat, &card.lon);
        } else if (p.name == "URL" && !card.haveLink) {
            card.haveLink = readMapLink(value, &card.linkLat, &card.linkLon);
        } else if (p.name == "REV") {
            card.rev = value.trimmed();
        }
    }
    if (inCard) takeCard(card, c, entry);
    return result;
}

} // namespace VcardFile
