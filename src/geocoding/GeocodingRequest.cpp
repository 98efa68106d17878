#include "geocoding/GeocodingRequest.h"

#include "VO/PositionVO.h"
#include "app/Settings.h"
#include "eigeneKlasse/AppVars.h"
#include "geocoding/GooglePlaces.h"
#include "geocoding/NominatimAnswer.h"
#include "geocoding/NominatimPlaces.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrlQuery>

Q_LOGGING_CATEGORY(lcGeocoding, "pinvale.geocoding")

using namespace std::chrono_literals;

namespace {

std::chrono::milliseconds g_defaultTimeout = 15s;

// The public Nominatim allows one request a second from an app; the clock
// is shared by every request object of the app.
QElapsedTimer g_lastNominatimRequest;
constexpr qint64 kNominatimIntervalMs = 1000;

const QString kRedacted = QStringLiteral("REDACTED");

QString serviceKey()
{
    return Settings::value("GEOCODING_KEY");
}

bool isLocalHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress a(host);
    return !a.isNull() && a.isLoopback();
}

} // namespace

// QUrlQuery leaves "+" as it is, and the service (like every form decoder)
// reads a "+" in a query as a blank: "5+7" would arrive as "5 7". Every value
// is therefore percent-encoded in full before it goes into the query, which
// QUrlQuery then keeps as it is.
QString GeocodingRequest::queryValue(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QUrl GeocodingRequest::serviceEndpoint(const QString &address, const QString &endpointPath)
{
    QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return {};
    QString base = url.path();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    url.setPath(base + endpointPath);
    return url;
}

QUrl GeocodingRequest::serviceUrl(QUrlQuery query)
{
    QUrl url = serviceEndpoint(Settings::value("GEOCODING_URL"), GeocodingRequest::path);
    if (url.isEmpty()) return {};
    const QString scheme = url.scheme().toLower();
    const QString key = serviceKey();
    if (!key.isEmpty()) {
        // A key in a plain-text request to another machine could be read on
        // the way; without it the service refuses, which the app survives.
        if (scheme == QLatin1String("https") || isLocalHost(url.host()))
            query.addQueryItem(QStringLiteral("key"), queryValue(key));
        else
            qCDebug(lcGeocoding) << "service key withheld: plain HTTP to" << url.host();
    }
    url.setQuery(query);
    return url;
}

namespace {

// Failures of the connection or the transfer itself, as opposed to an HTTP
// answer that carries an error status (that one is read like any answer).
bool isTransportError(QNetworkReply::NetworkError e)
{
    return (e >= QNetworkReply::ConnectionRefusedError &&
            e <= QNetworkReply::UnknownNetworkError) ||
           (e >= QNetworkReply::ProxyConnectionRefusedError &&
            e <= QNetworkReply::UnknownProxyError);
}

} // namespace

GeocodingRequest::GeocodingRequest(QObject *parent)
    : QObject(parent), m_timeout(g_defaultTimeout), m_service(service())
{
    if (m_service == Service::Nominatim)
        m_provider = std::make_shared<NominatimPlaces>();
    else
        m_provider = std::make_shared<GooglePlaces>();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &GeocodingRequest::onTimeout);
    m_pace.setSingleShot(true);
    connect(&m_pace, &QTimer::timeout, this, [this] { get(m_pendingUrl); });
}

GeocodingRequest::~GeocodingRequest()
{
    dropReply();
}

void GeocodingRequest::setDefaultTimeout(std::chrono::milliseconds t)
{
    g_defaultTimeout = t;
}

std::chrono::milliseconds GeocodingRequest::defaultTimeout()
{
    return g_defaultTimeout;
}

GeocodingRequest::Service GeocodingRequest::service()
{
    return Settings::value("GEOCODING_PROVIDER")
                       .trimmed()
                       .compare(QLatin1String("nominatim"), Qt::CaseInsensitive) == 0
               ? Service::Nominatim
               : Service::Google;
}

QUrl GeocodingRequest::reverseUrl(double lat, double lon)
{
    if (service() == Service::Nominatim) return NominatimPlaces::reverseUrl(lat, lon);
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("latlng"), PositionFormat::shortestDecimal(lat) +
                                                 QLatin1Char(',') +
                                                 PositionFormat::shortestDecimal(lon));
    q.addQueryItem(QStringLiteral("language"), QStringLiteral("en"));
    q.addQueryItem(QStringLiteral("sensor"), QStringLiteral("false"));
    return serviceUrl(q);
}

QUrl GeocodingRequest::forwardUrl(const QString &address)
{
    return GooglePlaces().searchUrl(address);
}

void GeocodingRequest::setProvider(std::shared_ptr<const PlaceProvider> provider)
{
    if (provider) m_provider = std::move(provider);
}

QString GeocodingRequest::redact(const QString &text, const QString &secret)
{
    // The key travels as the value of the query item "key": that value goes
    // wherever a request's address appears in the text.
    static const QRegularExpression keyItem(QStringLiteral("([?&;]key=)[^&#\\s\"']*"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    out.replace(keyItem, QStringLiteral("\\1") + kRedacted);
    if (secret.isEmpty()) return out;
    // Anywhere else the key goes only where it stands as a word of its own,
    // never inside a longer word: a short key ("k") would otherwise turn
    // every "k" of the text into the marker and leave nothing readable.
    const QString encoded = queryValue(secret);
    for (const QString &form : {secret, encoded}) {
        const QRegularExpression word(QStringLiteral("(?<![A-Za-z0-9_\\-])") +
                                          QRegularExpression::escape(form) +
                                          QStringLiteral("(?![A-Za-z0-9_\\-])"),
                                      form == secret ? QRegularExpression::NoPatternOption
                                                     : QRegularExpression::CaseInsensitiveOption);
        out.replace(word, kRedacted);
    }
    return out;
}

QString GeocodingRequest::redactedUrl(const QUrl &url)
{
    QUrl copy = url;
    QUrlQuery q(copy);
    auto items = q.queryItems(QUrl::FullyEncoded);
    for (auto &item : items) {
        if (item.first == QLatin1String("key")) item.second = kRedacted;
    }
    q.setQueryItems(items);
    copy.setQuery(q);
    // Also catches the key where it should never be (in the path, say).
    return redact(copy.toString(QUrl::FullyEncoded), serviceKey());
}

void GeocodingRequest::sendLatLng(double lat, double lon)
{
    start(reverseUrl(lat, lon), Kind::Reverse);
}

void GeocodingRequest::sendAddress(const QString &address)
{
    start(m_provider->searchUrl(address), Kind::Forward);
}

bool GeocodingRequest::isRunning() const
{
    return !m_reply.isNull() || m_timer.isActive();
}

void GeocodingRequest::start(const QUrl &url, Kind kind)
{
    abort();
    ++m_generation;
    m_kind = kind;
    if (!url.isValid()) {
        failLater(QStringLiteral("the geocoding service address is not a web address"));
        return;
    }
    // One deadline for the whole exchange (waiting for the rate limit,
    // connecting, waiting, reading), so a server that sends a byte now and
    // then cannot keep the request open.
    m_timer.start(m_timeout);
    if (m_service == Service::Nominatim && g_lastNominatimRequest.isValid() &&
        g_lastNominatimRequest.elapsed() < kNominatimIntervalMs) {
        m_pendingUrl = url;
        m_pace.start(int(kNominatimIntervalMs - g_lastNominatimRequest.elapsed()));
        return;
    }
    get(url);
}

void GeocodingRequest::get(const QUrl &url)
{
    if (m_service == Service::Nominatim) g_lastNominatimRequest.start();
    QNetworkRequest request(url);
    // The User-Agent names the app and its version, as Nominatim's usage
    // policy asks of every client.
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Pinvale/%1").arg(QStringLiteral(PINVALE_VERSION)));
    // The address is taken only from the service asked: a redirect to
    // another scheme, host or port ends the request without an answer.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    qCDebug(lcGeocoding) << "GET" << redactedUrl(url);
    m_body.clear();
    m_reply = AppVars::networkAccess().get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > maxAnswerBytes) cutOffTooLarge();
    });
    connect(m_reply, &QNetworkReply::readyRead, this, &GeocodingRequest::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &GeocodingRequest::onFinished);
}

void GeocodingRequest::onReadyRead()
{
    if (!m_reply) return;
    m_body += m_reply->read(maxAnswerBytes + 1 - m_body.size());
    if (m_body.size() > maxAnswerBytes) cutOffTooLarge();
}

void GeocodingRequest::cutOffTooLarge()
{
    qCDebug(lcGeocoding) << "answer larger than" << maxAnswerBytes << "bytes, cut off";
    dropReply();
    const QString problem = QStringLiteral("answer larger than 4 MiB");
    if (m_kind == Kind::Forward)
        emit placesFound(PlaceAnswer::unusable(problem));
    else
        emit finished(GeocodingAnswer::unusable(problem));
}

void GeocodingRequest::onFinished()
{
    if (!m_reply) return;
    onReadyRead();
    if (!m_reply) // cut off for its size just now
        return;
    const QNetworkReply::NetworkError error = m_reply->error();
    const QVariant httpStatus = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QString errorText = redact(m_reply->errorString(), serviceKey());
    const QByteArray body = std::exchange(m_body, {});
    dropReply();

    if (error != QNetworkReply::NoError && (!httpStatus.isValid() || isTransportError(error))) {
        qCDebug(lcGeocoding) << "request failed:" << errorText;
        emit networkFailed(errorText);
        return;
    }
    if (error != QNetworkReply::NoError)
        qCDebug(lcGeocoding) << "the service answered with an error:" << errorText;
    qCDebug(lcGeocoding) << "HTTP" << httpStatus.toInt() << body.size() << "bytes";
    emitAnswer(body);
}

void GeocodingRequest::emitAnswer(const QByteArray &body)
{
    if (m_kind == Kind::Forward) {
        const PlaceAnswer answer = m_provider->parseAnswer(body);
        qCDebug(lcGeocoding) << "status" << answer.status << answer.matches.size() << "places,"
                             << answer.skipped << "results without address or point"
                             << (answer.ok ? QString() : redact(answer.problem, serviceKey()));
        emit placesFound(answer);
        return;
    }
    const GeocodingAnswer answer = m_service == Service::Nominatim
                                       ? NominatimAnswer::parseReverse(body)
                                       : GeocodingAnswer::parse(body);
    qCDebug(lcGeocoding) << "status" << answer.status
                         << (answer.found ? QString() : redact(answer.problem, serviceKey()));
    emit finished(answer);
}

void GeocodingRequest::onTimeout()
{
    if (!m_reply) return;
    const auto seconds = std::chrono::duration<double>(m_timeout).count();
    const QString reason = QStringLiteral("no answer within %1 s").arg(seconds);
    qCDebug(lcGeocoding) << "request failed:" << reason;
    dropReply();
    emit networkFailed(reason);
}

void GeocodingRequest::abort()
{
    if (isRunning()) qCDebug(lcGeocoding) << "request dropped";
    ++m_generation;
    dropReply();
}

void GeocodingRequest::dropReply()
{
    m_timer.stop();
    m_pace.stop();
    m_body.clear();
    if (QNetworkReply *reply = m_reply.data()) {
        m_reply = nullptr;
        // Disconnected first: abort() would report finished() at once.
        reply->disconnect(this);
        // A finished reply must not be aborted again: Qt would report its
        // error a second time.
        if (!reply->isFinished()) reply->abort();
        reply->deleteLater();
    }
}

void GeocodingRequest::failLater(const QString &reason)
{
    // Reported from the event loop, so the caller sees the same order of
    // events as with a real request: first it sent, then the failure came.
    qCDebug(lcGeocoding) << "request failed:" << reason;
    const quint64 generation = m_generation;
    QMetaObject::invokeMethod(
        this,
        [this, generation, reason] {
            if (generation == m_generation) emit networkFailed(reason);
        },
        Qt::QueuedConnection);
}
