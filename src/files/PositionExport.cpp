#include "files/PositionExport.h"

#include "files/OwnFiles.h"

#include "Sprache/Lang.h"
#include "eigeneKlasse/AppVars.h"

#include <QDir>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

Q_LOGGING_CATEGORY(lcPositionExport, "pinvale.export.format")

namespace PositionExport {
namespace {

QString linkOn(const QString &base, double lat, double lon)
{
    return base + QLatin1String("/maps?q=") + PositionFormat::shortestDecimal(lat) +
           QLatin1Char(',') + PositionFormat::shortestDecimal(lon);
}

// The list exports rename an unnamed record in place, so that the list shows
// the name the file carried; the export flow then writes the store.
const QString &defaultName()
{
    static const QString name = QStringLiteral("VCard");
    return name;
}

// A CSV field is quoted when it holds the separator, a quote or a line break;
// its quotes are doubled inside (RFC 4180). The fields after the first begin
// with the blank of "; ", which goes inside the quotes, so that a reader sees
// the same field text whether or not the field had to be quoted. An address's
// line breaks become "/" before the test.
void appendCsvField(QString &text, bool blank, QStringView field, bool linesToSlash)
{
    const auto special = [linesToSlash](QChar c) {
        return c == QLatin1Char(';') || c == QLatin1Char('"') || c == QLatin1Char('\r') ||
               (c == QLatin1Char('\n') && !linesToSlash);
    };
    const bool quote = std::any_of(field.begin(), field.end(), special);
    if (quote) text.append(QLatin1Char('"'));
    if (blank) text.append(QLatin1Char(' '));
    const qsizetype from = text.size();
    if (!quote) {
        text.append(field);
    } else {
        for (QChar c : field) {
            if (c == QLatin1Char('"')) text.append(c);
            text.append(c);
        }
    }
    if (linesToSlash) std::replace(text.begin() + from, text.end(), QChar(u'\n'), QChar(u'/'));
    if (quote) text.append(QLatin1Char('"'));
}

QString oneLineAddress(const PositionVO &record)
{
    if (!record.adresse_unformated.isNull()) return record.adresse_unformated;
    QStringList lines = record.adresse.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString &line : lines)
        line = line.trimmed();
    lines.removeAll(QString());
    return lines.join(QLatin1String(", "));
}

} // namespace

QString vcardText(const QString &value)
{
    const auto special = [](QChar c) {
        return c == QLatin1Char('\\') || c == QLatin1Char(';') || c == QLatin1Char(',') ||
               c == QLatin1Char('\n') || c == QLatin1Char('\r');
    };
    if (std::none_of(value.cbegin(), value.cend(), special)) return value;
    QString out;
    out.reserve(value.size() + 8);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < value.size() &&
                value.at(i + 1) == QLatin1Char('\n'))
                ++i;
            out.append(QLatin1String("\\n"));
        } else {
            if (special(c)) out.append(QLatin1Char('\\'));
            out.append(c);
        }
    }
    return out;
}

// The one-line address of the vCard. Records of older stores have none (the
// field is unset): their display address then serves, its lines joined by
// ", " as the geocoder wrote them.
QString mapLink(double lat, double lon)
{
    return linkOn(AppVars::maps_Url(), lat, lon);
}

QString photoMapLink(double lat, double lon)
{
    return linkOn(AppVars::photomaps_Url(), lat, lon);
}

QString positionShareText(const QString &preset, const QString &address, double lat, double lon)
{
    return preset + QLatin1String("\n\n") + Lang::my_postion + QLatin1Char('\n') + address +
           QLatin1String("\n\nMap:\n") + mapLink(lat, lon) + QLatin1String("\n\nSERVICE FROM ") +
           AppVars::Application_name + QLatin1Char('\n') + AppVars::downloadUrl();
}

QString rowShareText(const PositionVO &record)
{
    return record.adresse + QLatin1String("\n\nMap:\n") +
           mapLink(record.letztlat, record.letztlon) + QLatin1String("\n\nSERVICE FROM ") +
           AppVars::Application_name + QLatin1Char('\n') + AppVars::downloadUrl();
}

QString photoShareText(const PositionVO &record)
{
    return record.adresse + QLatin1Char(' ') + photoMapLink(record.letztlat, record.letztlon) +
           QLatin1String("\nService from ") + AppVars::Application_name + QLatin1String(":\n") +
           AppVars::downloadUrl();
}

QByteArray csvContent(QList<PositionVO> &list)
{
    // The whole file is built as one QString and encoded once: the byte order
    // mark is U+FEFF at its start, which UTF-8 turns into EF BB BF.
    qsizetype estimate = 1;
    for (const PositionVO &r : std::as_const(list))
        estimate += r.datum.size() + r.zeit.size() + r.myname_text.size() + r.adresse.size() +
                    r.breitengrad.size() + r.laengengrad.size() + 14;

    QString text;
    text.reserve(estimate);
    text.append(QChar(0xFEFF));
    for (PositionVO &r : list) {
        if (r.myname_text.isEmpty() || r.myname_text == QLatin1String("null"))
            r.myname_text = defaultName();
        appendCsvField(text, false, r.datum, false);
        text.append(QLatin1Char(';'));
        appendCsvField(text, true, r.zeit, false);
        text.append(QLatin1Char(';'));
        appendCsvField(text, true, r.myname_text, false);
        text.append(QLatin1Char(';'));
        appendCsvField(text, true, r.adresse, true);
        text.append(QLatin1Char(';'));
        appendCsvField(text, true, r.breitengrad, false);
        text.append(QLatin1Char(';'));
        appendCsvField(text, true, r.laengengrad, false);
        text.append(QLatin1String(";\r\n"));
    }
    return text.toUtf8();
}

QByteArray vcardContent(PositionVO &record)
{
    if (record.myname_text.isEmpty()) record.myname_text = defaultName();
    const QString name = vcardText(record.myname_text);
    const QLatin1String crlf("\r\n");
    // The links are URIs, not text values: they go in unescaped.
    const QString text = QLatin1String("BEGIN:VCARD") + crlf + QLatin1String("VERSION:2.1") + crlf +
                         QLatin1String("N:;") + name + QLatin1String(";;;") + crlf +
                         QLatin1String("FN:") + name + crlf + QLatin1String("ADR;HOME:;;") +
                         vcardText(oneLineAddress(record)) + QLatin1String(";;;;") + crlf +
                         QLatin1String("URL:") + mapLink(record.letztlat, record.letztlon) + crlf +
                         QLatin1String("URL:") + AppVars::downloadUrl() + crlf +
                         QLatin1String("NOTE: SERVICE FROM: ") +
                         vcardText(AppVars::Application_name) + crlf + QLatin1String("END:VCARD");
    return text.toUtf8();
}

QString exportFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder = documents + QLatin1Char('/') + AppVars::shortname;
    // A folder that cannot be made is not an error here: the write that
    // follows fails and reports it to the user with the system's reason. The
    // folder holds the photos and exports, so it is the user's alone (0700).
    if (!OwnFiles::makePrivateFolder(folder))
        qCDebug(lcPositionExport) << "could not create the export folder" << folder;
    return folder;
}

QString csvFileName()
{
    return AppVars::shortname + QLatin1String(".csv");
}

QString vcardFileName()
{
    return AppVars::shortname +
           (AppVars::mode == AppVars::Mode::Web ? QLatin1String(".txt") : QLatin1String(".vcf"));
}

} // namespace PositionExport
