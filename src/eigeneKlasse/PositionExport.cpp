/*
 * Builds the texts and bytes that carry a stored position out of the app: map links, share texts,
 * the CSV list and a single vCard, plus the folder and file names for them. Both link functions go
 * through linkOn(), and the share texts and the vCard embed the link that comes out of it.
 * csvContent() and vcardContent() write a default name back into unnamed records, so a caller that
 * must keep its records unchanged passes a copy. Of the functions here only exportFolder() touches
 * the disk, by creating the folder it returns.
 */
#include "eigeneKlasse/PositionExport.h"

#include "Sprache/Lang.h"
#include "eigeneKlasse/AppVars.h"

#include <QDir>
#include <QLoggingCategory>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcPositionExport, "pinvale.export.format")

namespace PositionExport {
namespace {

QString linkOn(const QString &base, double lat, double lon)
{
    return base + QLatin1String("/maps?q=") + PositionFormat::shortestDecimal(lat) +
           QLatin1Char(',') + PositionFormat::shortestDecimal(lon);
}

// The list exports rename an unnamed record in place, so that the list shows
// the name the file carried; it reaches the store with the next full write.
const QString &defaultName()
{
    static const QString name = QStringLiteral("VCard");
    return name;
}

} // namespace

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
    const QLatin1String sep("; ");
    // Counted in characters: 1 for the byte order mark, and per record the six texts plus 14,
    // which covers five separators of 2 and the 3 of ";\r\n". A default name put in below can
    // exceed the estimate; that only costs a reallocation, since append() still grows the text.
    qsizetype estimate = 1;
    for (const PositionVO &r : std::as_const(list))
        estimate += r.datum.size() + r.zeit.size() + r.myname_text.size() + r.adresse.size() +
                    r.breitengrad.size() + r.laengengrad.size() + 14;

    QString text;
    text.reserve(estimate);
    text.append(QChar(0xFEFF));
    for (PositionVO &r : list) {
        // The literal text "null" counts as unnamed here, just like an empty name.
        if (r.myname_text.isEmpty() || r.myname_text == QLatin1String("null"))
            r.myname_text = defaultName();
        text.append(r.datum).append(sep).append(r.zeit).append(sep).append(r.myname_text);
        text.append(sep);
        // The start of the address is remembered so that the replacement touches this field alone
        // and not the line ends of earlier rows. The pointers are taken after the append because
        // appending may move the buffer. "A\nB" is written as "A/B", which keeps each record on
        // one line.
        const qsizetype from = text.size();
        text.append(r.adresse);
        QChar *c = text.data() + from;
        QChar *const end = text.data() + text.size();
        for (; c != end; ++c) {
            if (*c == QLatin1Char('\n')) *c = QLatin1Char('/');
        }
        text.append(sep).append(r.breitengrad).append(sep).append(r.laengengrad);
        text.append(QLatin1String(";\r\n"));
    }
    return text.toUtf8();
}

QByteArray vcardContent(PositionVO &record)
{
    if (record.myname_text.isEmpty()) record.myname_text = defaultName();
    const QString &name = record.myname_text;
    const QLatin1String crlf("\r\n");
    // The address goes into the third component of ADR, the one readVcard() picks. The map link
    // precedes the download link, and readVcard() keeps the first URL that yields coordinates.
    const QString text = QLatin1String("BEGIN:VCARD") + crlf + QLatin1String("VERSION:2.1") + crlf +
                         QLatin1String("N:;") + name + QLatin1String(";;;") + crlf +
                         QLatin1String("FN:") + name + crlf + QLatin1String("ADR;HOME:;;") +
                         record.adresse_unformated + QLatin1String(";;;;") + crlf +
                         QLatin1String("URL:") + mapLink(record.letztlat, record.letztlon) + crlf +
                         QLatin1String("URL:") + AppVars::downloadUrl() + crlf +
                         QLatin1String("NOTE: SERVICE FROM: ") + AppVars::Application_name + crlf +
                         QLatin1String("END:VCARD");
    return text.toUtf8();
}

QString exportFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder = documents + QLatin1Char('/') + AppVars::shortname;
    // A folder that cannot be made is not an error here: the write that
    // follows fails and reports it to the user with the system's reason.
    if (!QDir().mkpath(folder))
        qCDebug(lcPositionExport) << "could not create the export folder" << folder;
    return folder;
}

QString csvFileName()
{
    return AppVars::shortname + QLatin1String(".csv");
}

QString vcardFileName()
{
    // Only the file ending depends on the mode; vcardContent() builds the same card for both.
    return AppVars::shortname +
           (AppVars::mode == AppVars::Mode::Web ? QLatin1String(".txt") : QLatin1String(".vcf"));
}

} // namespace PositionExport
