/*
 * Converts between a record's texts and the forms that position files carry, and gathers what a
 * reader took, skipped and remarked on. The free functions keep no changing state between calls,
 * so they can be used in any order; the parsing ones report failure through a false or invalid
 * result. Collector writes into an ImportResult that its creator owns and must keep alive: take()
 * checks the coordinates and either appends a record or goes to skip(), which counts the entry and
 * hands its reason to note().
 */
#include "files/FileFields.h"

#include "store/StoreLimits.h"

#include <QRegularExpression>
#include <QUrl>

#include <cmath>

namespace FileFields {
namespace {

// Bounds notes and warnings separately, so a flood of one cannot crowd out the other. Each list
// ends up with at most 31 lines: 30 real ones and the closing "…".
constexpr int kMaxNotes = 30;

// Character references of HTML that descriptions use; numeric ones are decoded apart.
QString namedEntity(QStringView name)
{
    static const std::pair<const char *, char16_t> known[] = {
        {"amp", u'&'},    {"lt", u'<'},     {"gt", u'>'},     {"quot", u'"'},   {"apos", u'\''},
        {"nbsp", u' '},   {"ndash", u'–'},  {"mdash", u'—'},  {"hellip", u'…'}, {"copy", u'©'},
        {"reg", u'®'},    {"deg", u'°'},    {"euro", u'€'},   {"auml", u'ä'},   {"ouml", u'ö'},
        {"uuml", u'ü'},   {"Auml", u'Ä'},   {"Ouml", u'Ö'},   {"Uuml", u'Ü'},   {"szlig", u'ß'},
        {"eacute", u'é'}, {"egrave", u'è'}, {"agrave", u'à'}, {"ccedil", u'ç'}, {"middot", u'·'},
        {"laquo", u'«'},  {"raquo", u'»'},  {"bull", u'•'},
    };
    // The comparison is case-sensitive, since "Auml" and "auml" are different letters. An unknown
    // name gives an empty string, which makes the caller keep the reference as text.
    for (const auto &[n, c] : known)
        if (name == QLatin1String(n)) return QString(QChar(c));
    return QString();
}

// Decodes "&…;" at `i` (which stands on the "&"); appends the character and
// returns the index after the reference, or appends the "&" alone.
qsizetype decodeReference(QStringView s, qsizetype i, QString &out)
{
    const qsizetype end = s.indexOf(QLatin1Char(';'), i + 1);
    // The name between "&" and ";" must have 1 to 11 characters, so a stray "&" does not swallow
    // text up to some distant semicolon.
    if (end > i + 1 && end - i <= 12) {
        const QStringView body = s.mid(i + 1, end - i - 1);
        if (body.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const uint code =
                body.size() > 1 && (body[1] == QLatin1Char('x') || body[1] == QLatin1Char('X'))
                    ? body.mid(2).toUInt(&ok, 16)
                    : body.mid(1).toUInt(&ok, 10);
            // Zero, surrogates and values above 0x10FFFF are no characters of their own. They fall
            // through to the end, where the "&" is written and the rest follows as ordinary text.
            if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
                const char32_t c = code;
                out += QString::fromUcs4(&c, 1);
                return end + 1;
            }
        } else {
            const QString c = namedEntity(body);
            if (!c.isEmpty()) {
                out += c;
                return end + 1;
            }
        }
    }
    out += QLatin1Char('&');
    return i + 1;
}

bool isBreakTag(QStringView tag)
{
    static const char *breaking[] = {"br", "p",  "div", "li",    "tr", "h1", "h2",         "h3",
                                     "h4", "h5", "h6",  "table", "ul", "ol", "blockquote", "hr"};
    for (const char *b : breaking)
        if (tag.compare(QLatin1String(b), Qt::CaseInsensitive) == 0) return true;
    return false;
}

} // namespace

bool validLatLon(double lat, double lon)
{
    return std::isfinite(lat) && std::isfinite(lon) && lat >= -90 && lat <= 90 && lon >= -180 &&
           lon <= 180;
}

bool readNumber(QStringView s, double *out)
{
    bool ok = false;
    const double v = s.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

QDateTime recordTime(const PositionVO &r)
{
    const QDate d = QDate::fromString(r.datum, QStringLiteral("dd.MM.yyyy"));
    const QTime t = QTime::fromString(r.zeit, QStringLiteral("HH:mm:ss"));
    if (!d.isValid()) return {};
    // A valid date with an unreadable time still counts, as midnight; without a date there is no
    // moment at all.
    return QDateTime(d, t.isValid() ? t : QTime(0, 0), Qt::LocalTime);
}

QString isoUtc(const QDateTime &t)
{
    // Qt::ISODate writes whole seconds, so milliseconds are lost here.
    return t.toUTC().toString(Qt::ISODate);
}

QDateTime readTime(const QString &text)
{
    const QString s = text.trimmed();
    if (s.isEmpty() || s.size() > 40) return {};
    QDateTime t = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (t.isValid()) return t;
    // GDAL writes "2026/03/14 08:26:53+00": the zone in hours.
    static const QRegularExpression gdal(
        QStringLiteral("^(\\d{4})/(\\d\\d)/(\\d\\d)[ "
                       "T](\\d\\d:\\d\\d:\\d\\d(?:\\.\\d+)?)([+-]\\d\\d)(?::?(\\d\\d))?$"));
    const QRegularExpressionMatch z = gdal.match(s);
    // Rebuilds the text as ISO 8601 so that Qt applies the zone: "2026/03/14 08:26:53+00" has no
    // minutes in the sixth capture and becomes "2026-03-14T08:26:53+00:00".
    if (z.hasMatch()) {
        const QString minutes = z.captured(6).isEmpty() ? QStringLiteral("00") : z.captured(6);
        t = QDateTime::fromString(z.captured(1) + QLatin1Char('-') + z.captured(2) +
                                      QLatin1Char('-') + z.captured(3) + QLatin1Char('T') +
                                      z.captured(4) + z.captured(5) + QLatin1Char(':') + minutes,
                                  Qt::ISODateWithMs);
        if (t.isValid()) return t;
    }
    static const char *formats[] = {"yyyy/MM/dd HH:mm:ss",     "yyyy-MM-dd HH:mm:ss",
                                    "yyyy/MM/dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss.zzz",
                                    "yyyy/MM/ddTHH:mm:ss",     "yyyy/MM/dd",
                                    "dd.MM.yyyy HH:mm:ss"};
    // None of these patterns has a zone, so the result is local time; the date-only one gives
    // midnight.
    for (const char *f : formats) {
        t = QDateTime::fromString(s, QLatin1String(f));
        if (t.isValid()) return t;
    }
    // The compact form of vCard times: 20260314T082653Z.
    static const QRegularExpression compact(QStringLiteral("^(\\d{8})T(\\d{6})(Z?)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = compact.match(s);
    if (m.hasMatch()) {
        t = QDateTime(QDate::fromString(m.captured(1), QStringLiteral("yyyyMMdd")),
                      QTime::fromString(m.captured(2), QStringLiteral("HHmmss")),
                      m.captured(3).isEmpty() ? Qt::LocalTime : Qt::UTC);
        if (t.isValid()) return t;
    }
    return {};
}

QString oneLineAddress(const PositionVO &r)
{
    if (!r.adresse_unformated.isEmpty()) return r.adresse_unformated;
    QString a = r.adresse;
    return a.replace(QLatin1Char('\n'), QLatin1Char(','));
}

QString photoLink(const QString &url)
{
    // Only a leading slash marks a path. Encoding turns a blank into "%20", which photoPath()
    // undoes through toLocalFile().
    if (url.startsWith(QLatin1Char('/')))
        return QUrl::fromLocalFile(url).toString(QUrl::FullyEncoded);
    return url;
}

QString photoPath(const QString &link)
{
    const QUrl u(link);
    return u.isLocalFile() ? u.toLocalFile() : QString();
}

// Characters gather in `run` and are written in one go. The run must be flushed before each
// carriage return, or the reference would land ahead of the text before it: "a\rb" goes out as
// "a", "&#13;", "b".
void writeXmlText(QXmlStreamWriter &w, const QString &ns, const QString &name, const QString &text)
{
    w.writeStartElement(ns, name);
    QString run;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (u == u'\r') {
            if (!run.isEmpty()) w.writeCharacters(run);
            run.clear();
            w.writeEntityReference(QStringLiteral("#13"));
            continue;
        }
        // A valid pair is copied whole, because the check below treats every single surrogate as
        // not allowed.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            run += c;
            run += text.at(++i);
            continue;
        }
        const bool allowed = u == u'\t' || u == u'\n' || (u >= 0x20 && u < 0xD800) ||
                             (u >= 0xE000 && u != 0xFFFE && u != 0xFFFF);
        run += allowed ? c : QChar(QChar::ReplacementCharacter);
    }
    if (!run.isEmpty()) w.writeCharacters(run);
    w.writeEndElement();
}

bool looksLikeHtml(const QString &text)
{
    static const QRegularExpression markup(
        QStringLiteral("<\\s*/?\\s*[A-Za-z!][^>]*>|&(#\\d+|#[xX][0-9A-Fa-f]+|[A-Za-z]+);"));
    return markup.match(text).hasMatch();
}

QString htmlToText(const QString &html)
{
    // Plain text leaves here untouched, so its blanks and empty lines survive; only markup gets
    // the folding below.
    if (!looksLikeHtml(html)) return html;
    QString flat;
    flat.reserve(html.size());
    const QStringView s(html);
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar c = s[i];
        if (c == QLatin1Char('<')) {
            // Comments are handled before tags because they may contain ">" themselves. One that
            // is never closed drops the rest of the text.
            if (s.mid(i).startsWith(QLatin1String("<!--"))) {
                const qsizetype end = s.indexOf(QLatin1String("-->"), i + 4);
                i = end < 0 ? s.size() : end + 3;
                continue;
            }
            const qsizetype end = s.indexOf(QLatin1Char('>'), i + 1);
            if (end < 0) {
                flat += c; // a lone "<" is text
                ++i;
                continue;
            }
            QStringView tag = s.mid(i + 1, end - i - 1).trimmed();
            const bool closing = tag.startsWith(QLatin1Char('/'));
            if (closing) tag = tag.mid(1).trimmed();
            qsizetype n = 0;
            // The name stops at the first character that is no letter or digit, so "br/" gives
            // "br" and "p class=x" gives "p".
            while (n < tag.size() && (tag[n].isLetterOrNumber()))
                ++n;
            const QStringView tagName = tag.left(n);
            i = end + 1;
            if (!closing && (tagName.compare(QLatin1String("script"), Qt::CaseInsensitive) == 0 ||
                             tagName.compare(QLatin1String("style"), Qt::CaseInsensitive) == 0)) {
                const QString close = QLatin1String("</") + tagName.toString();
                const qsizetype stop = s.indexOf(close, i, Qt::CaseInsensitive);
                // Stops on the closing tag, not after it; the next round reads that as an ordinary
                // closing tag.
                i = stop < 0 ? s.size() : stop;
                continue;
            }
            // Opening and closing tags both break the line: "<p>a</p><p>b</p>" becomes
            // "\na\n\nb\n", which the folding below reduces to "a\nb". Other named tags leave a
            // blank, so the words on either side stay apart.
            if (isBreakTag(tagName))
                flat += QLatin1Char('\n');
            else if (!tagName.isEmpty())
                flat += QLatin1Char(' ');
        } else if (c == QLatin1Char('&')) {
            // Decoded characters go straight to `flat` and are not scanned again: "&amp;lt;" ends
            // as "&lt;", and a decoded "<" never starts a tag.
            i = decodeReference(s, i, flat);
        } else {
            flat += c;
            ++i;
        }
    }
    // Blanks inside a line fold into one; empty lines go.
    QStringList lines;
    for (const QString &line : flat.split(QLatin1Char('\n'))) {
        const QString folded = line.simplified();
        if (!folded.isEmpty()) lines.append(folded);
    }
    return lines.join(QLatin1Char('\n'));
}

QString Collector::text(const QString &s, const char *what, int entry)
{
    if (s.size() <= PositionFiles::maxTextChars) return s;
    note(QStringLiteral("entry %1: %2 cut to %3 characters")
             .arg(entry)
             .arg(QLatin1String(what))
             .arg(PositionFiles::maxTextChars));
    return StoreLimits::clipped(s);
}

void Collector::skip(int entry, const QString &why)
{
    // The count goes on after the notes are full, so it stays exact when reasons are no longer
    // listed.
    ++m_r.skipped;
    note(QStringLiteral("entry %1 skipped: %2").arg(entry).arg(why));
}

void Collector::note(const QString &line)
{
    if (m_r.notes.size() < kMaxNotes)
        m_r.notes.append(line);
    else if (m_r.notes.size() == kMaxNotes)
        m_r.notes.append(QStringLiteral("…"));
}

void Collector::warn(const QString &line)
{
    if (m_r.warnings.size() < kMaxNotes)
        m_r.warnings.append(line);
    else if (m_r.warnings.size() == kMaxNotes)
        m_r.warnings.append(QStringLiteral("…"));
}

// Name and address are passed on as they come: text() is not called here, so a reader that wants
// the cut and its note calls it first.
void Collector::take(double lat, double lon, const QString &name, const QString &address,
                     const QDateTime &when, const QString &photo, int entry)
{
    if (!validLatLon(lat, lon)) {
        skip(entry, QStringLiteral("coordinates missing or out of range"));
        return;
    }
    m_r.records.append(PositionFiles::makeRecord(lat, lon, name, address, when, photo));
}

} // namespace FileFields
