#include "files/CsvFile.h"

#include "Sprache/Lang.h"
#include "files/FileFields.h"

#include <QRegularExpression>

#include <cmath>

using namespace FileFields;

namespace CsvFile {
namespace {

// A header longer than this is no header of positions.
constexpr int kMaxColumns = 256;

// One record from `pos` on, fields split at `sep` outside double quotes. A
// quote opens a quoted field only at the start of the field (blanks before it
// allowed, as the app's own "; " leaves them); inside, a doubled quote is one
// quote and line breaks belong to the field.
QStringList splitRecord(const QString &text, qsizetype &pos, QChar sep)
{
    QStringList fields;
    QString field;
    bool quoted = false, wasQuoted = false;
    auto endField = [&] {
        fields.append(field);
        field.clear();
        wasQuoted = false;
    };
    bool any = false;
    while (pos < text.size()) {
        const QChar ch = text.at(pos++);
        any = true;
        if (quoted) {
            if (ch == QLatin1Char('"')) {
                if (pos < text.size() && text.at(pos) == QLatin1Char('"')) {
                    field.append(ch);
                    ++pos;
                } else {
                    quoted = false;
                }
            } else {
                field.append(ch);
            }
        } else if (ch == QLatin1Char('"') && !wasQuoted && field.trimmed().isEmpty()) {
            field.clear();
            quoted = wasQuoted = true;
        } else if (ch == sep) {
            endField();
        } else if (ch == QLatin1Char('\n')) {
            break;
        } else if (ch == QLatin1Char('\r')) {
            if (pos < text.size() && text.at(pos) == QLatin1Char('\n')) ++pos;
            break;
        } else {
            field.append(ch);
        }
    }
    if (any && (!field.isEmpty() || wasQuoted || !fields.isEmpty())) endField();
    return fields;
}

bool blankRecord(const QStringList &fields)
{
    for (const QString &f : fields)
        if (!f.trimmed().isEmpty()) return false;
    return true;
}

// "lat: 53.5000" or a bare number.
bool readLabelledNumber(const QString &field, double *out)
{
    QString s = field.trimmed();
    const qsizetype colon = s.indexOf(QLatin1Char(':'));
    if (colon >= 0) s = s.mid(colon + 1);
    return readNumber(s, out);
}

// The app's dialect: each field after the first begins with the blank of
// "; ", which is not part of the text.
QString ownField(const QString &f, bool first)
{
    return !first && f.startsWith(QLatin1Char(' ')) ? f.mid(1) : f;
}

void readOwnDialect(const QString &text, Collector &c)
{
    qsizetype pos = 0;
    int entry = 0;
    while (pos < text.size()) {
        const QStringList f = splitRecord(text, pos, QLatin1Char(';'));
        if (blankRecord(f)) continue;
        ++entry;
        // date; time; name; address (lines joined by "/"); latitude; longitude
        double lat = NAN, lon = NAN;
        if (f.size() < 6 || !readLabelledNumber(f[4], &lat) || !readLabelledNumber(f[5], &lon)) {
            c.skip(entry,
                   QStringLiteral("not a line of date; time; name; address; latitude; longitude"));
            continue;
        }
        const QDate d = QDate::fromString(f[0].trimmed(), QStringLiteral("dd.MM.yyyy"));
        const QTime t = QTime::fromString(f[1].trimmed(), QStringLiteral("HH:mm:ss"));
        const QDateTime when =
            d.isValid() ? QDateTime(d, t.isValid() ? t : QTime(0, 0)) : QDateTime();
        QString address = c.text(ownField(f[3], false), "address", entry);
        address.replace(QLatin1Char('/'), QLatin1Char(','));
        c.take(lat, lon, c.text(ownField(f[2], false), "name", entry), address, when, QString(),
               entry);
    }
}

// The columns a header names; -1 for those it lacks.
struct Columns {
    int lat = -1, lon = -1, name = -1, address = -1, time = -1, date = -1, wkt = -1;
    bool usable() const { return (lat >= 0 && lon >= 0) || wkt >= 0; }
};

Columns columnsOf(const QStringList &header)
{
    Columns c;
    auto is = [](const QString &h, std::initializer_list<const char *> names) {
        for (const char *n : names)
            if (h == QLatin1String(n)) return true;
        return false;
    };
    // Exact names first, so "lat" wins over "y" when a file has both.
    for (int i = 0; i < header.size() && i < kMaxColumns; ++i) {
        const QString h = header[i].trimmed().toLower();
        if (c.lat < 0 && is(h, {"lat", "latitude"}))
            c.lat = i;
        else if (c.lon < 0 && is(h, {"lon", "lng", "long", "longitude"}))
            c.lon = i;
        else if (c.name < 0 && is(h, {"name", "title"}))
            c.name = i;
        else if (c.address < 0 && is(h, {"address", "desc", "description", "adresse"}))
            c.address = i;
        else if (c.time < 0 && is(h, {"time", "datetime", "timestamp", "utc_time"}))
            c.time = i;
        else if (c.date < 0 && is(h, {"date", "utc_date"}))
            c.date = i;
        else if (c.wkt < 0 && h == QLatin1String("wkt"))
            c.wkt = i;
    }
    // GDAL writes the coordinates of points as X and Y.
    for (int i = 0; i < header.size() && i < kMaxColumns; ++i) {
        const QString h = header[i].trimmed().toLower();
        if (c.lat < 0 && h == QLatin1String("y")) c.lat = i;
        if (c.lon < 0 && h == QLatin1String("x")) c.lon = i;
    }
    return c;
}

// "POINT (lon lat)" as GDAL writes a geometry as text.
bool readWktPoint(const QString &wkt, double *lat, double *lon)
{
    static const QRegularExpression point(
        QStringLiteral("^\\s*POINT\\s*Z?\\s*\\(\\s*(\\S+)\\s+(\\S+)(\\s+\\S+)?\\s*\\)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = point.match(wkt);
    return m.hasMatch() && readNumber(m.capturedView(1), lon) && readNumber(m.capturedView(2), lat);
}

void readHeaderDialect(const QString &text, qsizetype pos, QChar sep, const Columns &col,
                       Collector &c)
{
    int entry = 0;
    while (pos < text.size()) {
        const QStringList f = splitRecord(text, pos, sep);
        if (blankRecord(f)) continue;
        ++entry;
        double lat = NAN, lon = NAN;
        const bool haveNumbers =
            col.lat >= 0 && col.lon >= 0
                ? readNumber(f.value(col.lat), &lat) && readNumber(f.value(col.lon), &lon)
                : readWktPoint(f.value(col.wkt), &lat, &lon);
        if (!haveNumbers) {
            c.skip(entry, Lang::own("file_csv_no_coordinates",
                                    "no readable latitude and longitude in this record"));
            continue;
        }
        QDateTime when;
        if (col.time >= 0 && col.date >= 0)
            when = readTime(f.value(col.date).trimmed() + QLatin1Char(' ') +
                            f.value(col.time).trimmed());
        if (!when.isValid() && col.time >= 0) when = readTime(f.value(col.time));
        if (!when.isValid() && col.date >= 0) when = readTime(f.value(col.date));
        const QString name = col.name >= 0 ? c.text(f.value(col.name), "name", entry) : QString();
        const QString address =
            col.address >= 0 ? c.text(f.value(col.address), "address", entry) : QString();
        c.take(lat, lon, name, address, when, QString(), entry);
    }
}

} // namespace

PositionFiles::ImportResult read(const QByteArray &bytes)
{
    PositionFiles::ImportResult result;
    Collector c(result);
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);

    // A first record that names a latitude and a longitude column is a
    // header; the separator is the one that splits it so.
    for (const QChar sep : {QLatin1Char(','), QLatin1Char(';'), QLatin1Char('\t')}) {
        qsizetype pos = 0;
        QStringList header;
        while (pos < text.size() && blankRecord(header))
            header = splitRecord(text, pos, sep);
        const Columns col = columnsOf(header);
        if (col.usable()) {
            readHeaderDialect(text, pos, sep, col, c);
            return result;
        }
    }
    readOwnDialect(text, c);
    return result;
}

} // namespace CsvFile
