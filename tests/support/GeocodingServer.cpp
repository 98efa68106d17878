/*
 * Plays a geocoding web service on the loopback interface, so that clients can be tested against
 * good, broken, late and missing answers. Bytes gather in a buffer for each socket until the head
 * of the request is complete; it is then parsed, recorded and answered, at once or after the set
 * delay. The mode picks the answer, and the Ok and ZeroResults modes can also speak the Nominatim
 * format. It all runs on the event loop of the server's thread, so a test must keep that loop
 * turning while it waits.
 */
#include "GeocodingServer.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

// Requests are small GET lines; anything longer is not a client of ours.
constexpr qsizetype kMaxRequestHead = 64 * 1024;

// Fixed notation with seven decimals, never an exponent: -6.2376 becomes -6.2376000.
QString coordinate(double v)
{
    return QString::number(v, 'f', 7);
}

// The id depends on the address alone, so the same address has the same id in every answer. The 16
// bytes of the MD5 digest make 22 base64 characters without padding, 26 with the prefix.
QString placeId(const QString &address)
{
    const QByteArray digest =
        QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Md5)
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    return QStringLiteral("ChIJ") + QString::fromLatin1(digest);
}

// The parts of the one-line address as address components, roughly as the
// service types them: a street first, the country last, towns between.
void writeComponents(QString &out, const QString &formatted)
{
    const QStringList parts = formatted.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString part = parts[i].trimmed().toHtmlEscaped();
        // The last part is tested first, so an address of a single part is a country. "8 Merrion
        // Square N, Dublin 2, D02 XK12, Ireland" gives a route, two localities and a country.
        const char *type = i == parts.size() - 1 ? "country" : i == 0 ? "route" : "locality";
        // Both values go in with one arg() call, so a "%1" or "%2" within the address is not taken
        // for a placeholder.
        out += QStringLiteral("  <address_component>\n   <long_name>%1</long_name>\n"
                              "   <short_name>%1</short_name>\n   <type>%2</type>\n"
                              "   <type>political</type>\n  </address_component>\n")
                   .arg(part, QLatin1String(type));
    }
}

} // namespace

// The 5 MiB answer of the oversized modes, built once per test program. It is
// built when the first server is made, not while a request waits for it: in a
// slow build (sanitizers) building it could take longer than a test's short
// time-out, and the answer would arrive as a time-out instead.
static const QByteArray &oversizedAnswer()
{
    static const QByteArray big = GeocodingServer::bigAnswer(5 * 1024 * 1024);
    return big;
}

GeocodingServer::GeocodingServer(QObject *parent)
    : QObject(parent), m_server(new QTcpServer(this)), m_places(defaultPlaces())
{
    oversizedAnswer();
    // Port 0 lets the system choose a free port, so test programs can run side by side; url() and
    // port() tell which it was. A failure to listen only warns, and port() is then 0.
    if (!m_server->listen(QHostAddress::LocalHost, 0))
        qWarning("GeocodingServer: cannot listen: %s", qPrintable(m_server->errorString()));
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        // Takes every connection that is waiting, until null comes back. Each gets its empty
        // buffer before its signals are connected.
        while (QTcpSocket *s = m_server->nextPendingConnection()) {
            m_buffers.insert(s, {});
            connect(s, &QTcpSocket::readyRead, this, [this, s] { onReadable(s); });
            connect(s, &QTcpSocket::disconnected, this, [this, s] {
                // The buffer goes with its connection. The socket is deleted later because this
                // runs inside one of its own signals.
                m_buffers.remove(s);
                s->deleteLater();
            });
        }
    });
}

GeocodingServer::~GeocodingServer() = default;

QString GeocodingServer::url() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

quint16 GeocodingServer::port() const
{
    return m_server->serverPort();
}

// n is compared with all the requests recorded, not with those that arrive during the call, so it
// returns at once when there are already enough.
bool GeocodingServer::waitForRequests(int n, int timeoutMs)
{
    return QTest::qWaitFor([&] { return m_requests.size() >= n; }, timeoutMs);
}

QList<GeocodingServer::Place> GeocodingServer::defaultPlaces()
{
    return {{QStringLiteral("8 Merrion Square N, Dublin 2, D02 XK12, Ireland"), 53.3385, -6.2376,
             QStringLiteral("street_address")}};
}

QByteArray GeocodingServer::answerXml(const QString &status, const QList<Place> &places,
                                      const QString &errorMessage)
{
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GeocodeResponse>\n"
                                 " <status>%1</status>\n")
                      .arg(status.toHtmlEscaped());
    if (!errorMessage.isEmpty())
        out += QStringLiteral(" <error_message>%1</error_message>\n")
                   .arg(errorMessage.toHtmlEscaped());
    for (const Place &p : places) {
        out += QStringLiteral(
                   " <result>\n  <type>%1</type>\n  <formatted_address>%2</formatted_address>\n")
                   .arg(p.type.toHtmlEscaped(), p.formattedAddress.toHtmlEscaped());
        writeComponents(out, p.formattedAddress);
        // The viewport reaches 0.0013 degrees to each side of the point: latitude 53.3385 gives
        // 53.3372 to 53.3398. All seven values go in with one arg() call, which keeps percent
        // signs in them from being replaced.
        out += QStringLiteral("  <geometry>\n   <location>\n    <lat>%1</lat>\n    <lng>%2</lng>\n"
                              "   </location>\n   <location_type>ROOFTOP</location_type>\n"
                              "   <viewport>\n    <southwest>\n     <lat>%3</lat>\n"
                              "     <lng>%4</lng>\n    </southwest>\n    <northeast>\n"
                              "     <lat>%5</lat>\n     <lng>%6</lng>\n    </northeast>\n"
                              "   </viewport>\n  </geometry>\n  <place_id>%7</place_id>\n"
                              " </result>\n")
                   .arg(coordinate(p.lat), coordinate(p.lng), coordinate(p.lat - 0.0013),
                        coordinate(p.lng - 0.0013), coordinate(p.lat + 0.0013),
                        coordinate(p.lng + 0.0013), placeId(p.formattedAddress));
    }
    out += QStringLiteral("</GeocodeResponse>\n");
    return out.toUtf8();
}

QByteArray GeocodingServer::bigAnswer(qsizetype minBytes)
{
    // Each result is about 1.3 kB; a few more than needed, then the real size.
    QList<Place> places;
    QByteArray doc;
    // For 5 MiB this starts with 5242880 / 1200 = 4369 places. The minimum of 1 means that even a
    // size of 0 gives an answer with a result.
    qsizetype count = qMax<qsizetype>(1, minBytes / 1200);
    for (;;) {
        while (places.size() < count) {
            const int i = int(places.size());
            // Place 25 is "26 Grafton Street, Dublin 2, D02 V025, Ireland" at 53.3025, -6.2575. As
            // 1000 and 997 share no factor, a pair of coordinates returns only after 997000
            // places.
            places.append({QStringLiteral("%1 Grafton Street, Dublin %2, D02 V%3, Ireland")
                               .arg(i + 1)
                               .arg(i % 24 + 1)
                               .arg(i % 1000, 3, 10, QLatin1Char('0')),
                           53.3 + (i % 1000) * 1e-4, -6.26 + (i % 997) * 1e-4,
                           QStringLiteral("street_address")});
        }
        doc = answerXml(QStringLiteral("OK"), places);
        if (doc.size() >= minBytes) return doc;
        // A tenth more and one: 4369 grows to 4806. The extra one keeps counts below 10 growing,
        // without which the loop would not end. Places already made are kept, and only the
        // document is written anew.
        count += count / 10 + 1;
    }
}

void GeocodingServer::onReadable(QTcpSocket *socket)
{
    QByteArray &buf = m_buffers[socket];
    buf += socket->readAll();
    // The whole buffer is searched each time, so the blank line is found even when it arrives
    // split over two reads.
    const qsizetype end = buf.indexOf("\r\n\r\n");
    if (end < 0) {
        // abort() can emit disconnected at once, and that handler removes this buffer; buf must
        // not be used after it.
        if (buf.size() > kMaxRequestHead) socket->abort();
        return;
    }
    const QByteArray head = buf.left(end);
    buf.clear();
    // Later bytes on this connection are ignored: each answer closes it.
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);

    // Lines end in CR LF; the split leaves the CR, which trimmed() takes off below.
    const QList<QByteArray> lines = head.split('\n');
    // value() gives an empty array for a missing part, so a malformed request line leaves fields
    // empty rather than reading past the list.
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    Request r;
    r.method = requestLine.value(0);
    const QByteArray target = requestLine.value(1);
    const qsizetype q = target.indexOf('?');
    r.path = QUrl::fromPercentEncoding(q < 0 ? target : target.left(q));
    // rawQuery keeps the bytes as they were sent, for checks of the client's encoding. In query,
    // "Dublin+2" reads as "Dublin 2", while "%2B" stays a real plus because the replacement comes
    // before any percent decoding.
    r.rawQuery = q < 0 ? QByteArray() : target.mid(q + 1);
    // A form decoder, like the service's: "+" stands for a blank.
    r.query = QUrlQuery(QString::fromLatin1(QByteArray(r.rawQuery).replace('+', "%20")));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        // Splits at the first colon, so "Host: localhost:8080" keeps its port in the value. Names
        // are stored in lower case and must be looked up that way; a line without a name is
        // skipped.
        if (colon > 0)
            r.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    // Recorded before the answer, so that requests which are delayed or stalled count too. With a
    // delay, requestReceived is emitted before the answer goes out.
    m_requests.append(r);
    answer(socket, r);
    emit requestReceived();
}

void GeocodingServer::answer(QTcpSocket *socket, const Request &request)
{
    // A delayed answer uses the mode and places in force when the timer fires, not those at the
    // time of the request. The lambda copies the request, as the caller's is gone by then.
    if (m_delayMs <= 0) {
        answerNow(socket, request);
        return;
    }
    // The socket is the context: a client that hung up meanwhile gets nothing.
    QTimer::singleShot(m_delayMs, socket, [this, socket, request] { answerNow(socket, request); });
}

// Null stands for no match and gives an error element in place of a result.
QByteArray GeocodingServer::nominatimReverseXml(const Place *place)
{
    QString out =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<reversegeocode "
                       "timestamp=\"Thu, 24 Dec 26 10:00:00 +0000\" attribution=\"Data © "
                       "OpenStreetMap contributors, ODbL 1.0. http://osm.org/copyright\">");
    if (place)
        out += QStringLiteral("<result place_id=\"1\" lat=\"%1\" lon=\"%2\">%3</result>")
                   .arg(coordinate(place->lat), coordinate(place->lng),
                        place->formattedAddress.toHtmlEscaped());
    else
        out += QStringLiteral("<error>Unable to geocode</error>");
    return (out + QStringLiteral("</reversegeocode>\n")).toUtf8();
}

QByteArray GeocodingServer::nominatimSearchXml(const QList<Place> &places)
{
    QString out =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<searchresults "
                       "timestamp=\"Thu, 24 Dec 26 10:00:00 +0000\" attribution=\"Data © "
                       "OpenStreetMap contributors, ODbL 1.0. http://osm.org/copyright\">");
    int id = 0;
    for (const Place &p : places)
        out += QStringLiteral("<place place_id=\"%1\" lat=\"%2\" lon=\"%3\" display_name=\"%4\" "
                              "class=\"place\" type=\"house\"/>")
                   .arg(++id)
                   .arg(coordinate(p.lat), coordinate(p.lng), p.formattedAddress.toHtmlEscaped());
    return (out + QStringLiteral("</searchresults>\n")).toUtf8();
}

void GeocodingServer::answerNominatim(QTcpSocket *socket, const Request &request)
{
    const QByteArray xml = "text/xml; charset=UTF-8";
    const bool reverse = request.path == QLatin1String("/reverse");
    if (!reverse && request.path != QLatin1String("/search")) {
        respond(socket, 404, "text/html; charset=UTF-8", "<html><body>Not Found</body></html>\n");
        return;
    }
    if (m_mode == Mode::ZeroResults) {
        respond(socket, 200, xml, reverse ? nominatimReverseXml(nullptr) : nominatimSearchXml({}));
        return;
    }
    // The coordinates asked for are not looked at: the first place is the answer to any reverse
    // request, and an empty list means no match.
    if (reverse) {
        respond(socket, 200, xml,
                nominatimReverseXml(m_places.isEmpty() ? nullptr : &m_places.first()));
        return;
    }
    // With no forward table, every search gets m_places. With one, the decoded text must match a
    // key exactly; any other text gives an empty result list.
    const QString text = request.query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded);
    respond(socket, 200, xml,
            nominatimSearchXml(m_forward.isEmpty() ? m_places : m_forward.value(text)));
}

void GeocodingServer::answerNow(QTcpSocket *socket, const Request &request)
{
    if (m_format == Format::Nominatim && (m_mode == Mode::Ok || m_mode == Mode::ZeroResults)) {
        answerNominatim(socket, request);
        return;
    }
    if (request.path != QLatin1String("/maps/api/geocode/xml")) {
        respond(socket, 404, "text/html; charset=UTF-8",
                "<html><body><h1>404 Not Found</h1></body></html>\n");
        return;
    }
    const QByteArray xml = "application/xml; charset=UTF-8";
    switch (m_mode) {
    case Mode::Ok: {
        const QString address =
            request.query.queryItemValue(QStringLiteral("address"), QUrl::FullyDecoded);
        // The table serves only requests with an address parameter; those without one, such as a
        // reverse lookup, get m_places. An address not in the table is ZERO_RESULTS, but one
        // entered with an empty list is OK without results.
        if (!m_forward.isEmpty() && request.query.hasQueryItem(QStringLiteral("address"))) {
            const auto it = m_forward.constFind(address);
            if (it == m_forward.cend())
                respond(socket, 200, xml, answerXml(QStringLiteral("ZERO_RESULTS"), {}));
            else
                respond(socket, 200, xml, answerXml(QStringLiteral("OK"), *it));
            return;
        }
        respond(socket, 200, xml, answerXml(QStringLiteral("OK"), m_places));
        return;
    }
    case Mode::Raw:
        respond(socket, 200, xml, m_raw);
        return;
    case Mode::ZeroResults:
        respond(socket, 200, xml, answerXml(QStringLiteral("ZERO_RESULTS"), {}));
        return;
    case Mode::RequestDenied:
        respond(socket, 200, xml, answerXml(QStringLiteral("REQUEST_DENIED"), {}, m_errorMessage));
        return;
    case Mode::Garbage:
        // The HTTP status is still 200, so a client can tell the failure only from the body, whose
        // control characters are not allowed in XML 1.0.
        respond(socket, 200, xml, "Service temporarily unavailable\n\x01\x02{\"not\": xml}\n");
        return;
    case Mode::Truncated: {
        // The declared length is that of the cut body, so the transfer looks complete and only the
        // XML breaks off.
        const QByteArray full = answerXml(QStringLiteral("OK"), m_places);
        respond(socket, 200, xml, full.left(full.size() / 2));
        return;
    }
    case Mode::Oversized:
    case Mode::OversizedUndeclared: {
        // Both modes send the same bytes. With a declared length a client can refuse from the
        // header alone; without it, it has to count what arrives.
        respond(socket, 200, xml, oversizedAnswer(), m_mode == Mode::Oversized);
        return;
    }
    case Mode::Stall:
        return; // the connection stays open until the client gives up
    }
}

void GeocodingServer::respond(QTcpSocket *socket, int code, const QByteArray &type,
                              const QByteArray &body, bool declareLength)
{
    const QByteArray reason = code == 200 ? "OK" : code == 404 ? "Not Found" : "Error";
    QByteArray head = "HTTP/1.1 " + QByteArray::number(code) + ' ' + reason + "\r\n" +
                      "Content-Type: " + type + "\r\n" + "Connection: close\r\n";
    if (declareLength) head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    socket->write(head + "\r\n");
    socket->write(body);
    // Closes once everything is written; without a length the end of the
    // connection is the end of the body.
    socket->disconnectFromHost();
}
