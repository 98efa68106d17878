/*
 * Reads a "geo:" link into a GeoLink and writes one back as text. parse() bounds and decodes the
 * text, splits it at the first "?" and takes the point and parameters from the part before it. A
 * query starting with "q=" can then replace that point or name a place. The helpers return false
 * on bad input, and fail() passes the reason to the caller.
 */
#include "links/GeoLink.h"

#include "VO/PositionVO.h"

#include <QStringList>
#include <QUrl>

#include <cmath>

namespace {

bool number(QStringView s, double *out)
{
    bool ok = false;
    const double v = s.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

bool fail(QString *why, const QString &text)
{
    if (why) *why = text;
    return false;
}

// "lat,lon[,alt]" into the link; false when either is no number in range.
bool coordinates(QStringView s, GeoLink *out)
{
    const auto parts = s.split(QLatin1Char(','));
    if (parts.size() < 2 || parts.size() > 3) return false;
    double lat = 0, lon = 0;
    if (!number(parts[0], &lat) || !number(parts[1], &lon)) return false;
    if (lat < -90 || lat > 90 || lon < -180 || lon > 180) return false;
    // Written only once both numbers have passed, so a failed call leaves the link as it was.
    out->lat = lat;
    out->lon = lon;
    return true;
}

} // namespace

bool GeoLink::parse(const QString &text, GeoLink *out, QString *why)
{
    // Checked on the raw text, surrounding blanks included, so that the decoding and splitting
    // below work on a bounded length.
    if (text.size() > maxChars)
        return fail(why, QStringLiteral("the link is longer than %1 characters").arg(maxChars));
    const QString t = text.trimmed();
    if (!t.startsWith(QLatin1String("geo:"), Qt::CaseInsensitive))
        return fail(why, QStringLiteral("not a geo: link"));
    // Parameters and the query may be percent-encoded by the sender.
    const QString body = QUrl::fromPercentEncoding(t.mid(4).toUtf8());
    const qsizetype q = body.indexOf(QLatin1Char('?'));
    const QStringView path = QStringView(body).left(q < 0 ? body.size() : q);
    const QStringView query = q < 0 ? QStringView() : QStringView(body).mid(q + 1);

    const auto params = path.split(QLatin1Char(';'));
    // Filled step by step and copied to the caller at the very end, so a refused link leaves *out
    // untouched.
    GeoLink link;
    if (!coordinates(params[0], &link))
        return fail(why, QStringLiteral("the link holds no latitude and longitude in range"));
    // Part 0 holds the coordinates. Parameters other than "crs" and "u" are ignored, and of
    // several "u" the last one counts.
    for (qsizetype i = 1; i < params.size(); ++i) {
        const QStringView p = params[i].trimmed();
        if (p.startsWith(QLatin1String("crs="), Qt::CaseInsensitive) &&
            p.mid(4).compare(QLatin1String("wgs84"), Qt::CaseInsensitive) != 0)
            return fail(why, QStringLiteral("coordinates of another reference system than WGS 84"));
        if (p.startsWith(QLatin1String("u="), Qt::CaseInsensitive)) {
            double u = 0;
            if (!number(p.mid(2), &u) || u < 0 || u > maxUncertainty)
                return fail(why,
                            QStringLiteral("the uncertainty is not a number of metres up to %1")
                                .arg(maxUncertainty));
            link.uncertainty = u;
        }
    }
    // "geo:0,0?q=lat,lon(Label)": the query names the point.
    if (query.startsWith(QLatin1String("q="))) {
        QStringView v = query.mid(2);
        // "48.1374,11.5755(Label)" is cut to "48.1374,11.5755"; a place name loses its label the
        // same way.
        const qsizetype label = v.indexOf(QLatin1Char('('));
        if (label >= 0) v = v.left(label);
        // Starts as a copy so that an uncertainty given before the "?" survives when the query
        // supplies the point.
        GeoLink fromQuery = link;
        // A query that is no coordinate pair counts as a name only at 0,0: "geo:48.1,11.5?q=Cafe"
        // stays the point 48.1,11.5.
        if (coordinates(v, &fromQuery)) {
            link = fromQuery;
        } else if (link.lat == 0 && link.lon == 0) {
            // A place by name: "+" stands for a blank, as in a web form.
            QString name = v.toString();
            name.replace(QLatin1Char('+'), QLatin1Char(' '));
            for (QChar &c : name)
                if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
            // Runs after the replacements, so blanks made from "+" and control characters collapse
            // too: "A++B" becomes "A B". An empty "q=" at 0,0 ends up empty here and is refused.
            name = name.simplified();
            if (name.isEmpty()) return fail(why, QStringLiteral("the link names no place"));
            if (name.size() > maxPlaceChars)
                return fail(why, QStringLiteral("the place name is longer than %1 characters")
                                     .arg(maxPlaceChars));
            link.place = name;
        }
    }
    *out = link;
    return true;
}

// A place takes precedence, and its coordinates and uncertainty are not written. "%" has to be
// encoded because parse() decodes the text first: "100% Bio" gives "geo:0,0?q=100%25 Bio".
QString GeoLink::toString() const
{
    // Readable as it stands; only "%" is written encoded, so that the text reads back the same.
    if (!place.isEmpty())
        return QStringLiteral("geo:0,0?q=") +
               QString(place).replace(QLatin1Char('%'), QLatin1String("%25"));
    QString s = QStringLiteral("geo:") + PositionFormat::shortestDecimal(lat) + QLatin1Char(',') +
                PositionFormat::shortestDecimal(lon);
    if (uncertainty >= 0) s += QStringLiteral(";u=") + PositionFormat::shortestDecimal(uncertainty);
    return s;
}
