#pragma once

#include "geocoding/GeocodingAnswer.h"
#include "geocoding/PlaceAnswer.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <memory>

class PlaceProvider;
class QNetworkReply;
class QUrlQuery;

/**
 * One request to the geocoding service: the reverse lookup of a coordinate
 * pair (XML output, addresses in English), or the forward search for a text,
 * whose address and answer a PlaceProvider defines (GooglePlaces unless one
 * is set).
 *
 * The answer is read up to 4 MiB; a larger one is cut off and counts as an
 * answer without a usable address. An answer that does not come within the
 * time-out counts as a network failure. The service key (setting
 * GEOCODING_KEY) is sent only when set, only over HTTPS or to this machine,
 * and never written to the debug trace or into an error text.
 *
 * At most one request is in flight: sending again, or abort(), drops the
 * earlier one, whose answer then never arrives.
 */
class GeocodingRequest : public QObject {
    Q_OBJECT
public:
    /** Largest answer body that is read. */
    static constexpr qint64 maxAnswerBytes = 4 * 1024 * 1024;
    /** Path of the XML endpoint below the GEOCODING_URL setting. */
    static inline const QString path = QStringLiteral("/maps/api/geocode/xml");

    /** The address service: Google's Geocoding API or OpenStreetMap's Nominatim (setting
     * GEOCODING_PROVIDER). */
    enum class Service { Google, Nominatim };
    /** The service the setting GEOCODING_PROVIDER names ("google" unless "nominatim"). */
    static Service service();

    explicit GeocodingRequest(QObject *parent = nullptr);
    ~GeocodingRequest() override;

    /** Reverse lookup: the address of (lat, lon). */
    void sendLatLng(double lat, double lon);
    /** Forward search: places that match `address`, answered by placesFound(). */
    void sendAddress(const QString &address);
    /** The service of forward searches from now on (the geocoding service unless set). */
    void setProvider(std::shared_ptr<const PlaceProvider> provider);
    /** Drops the request in flight; no signal follows for it. */
    void abort();
    /** Whether a request is in flight. */
    bool isRunning() const;

    /** Time-out of this request object (default: defaultTimeout()). */
    void setTimeout(std::chrono::milliseconds t) { m_timeout = t; }
    std::chrono::milliseconds timeout() const { return m_timeout; }
    /** Time-out given to request objects made from now on (15 s unless changed; tests shorten it).
     */
    static void setDefaultTimeout(std::chrono::milliseconds t);
    static std::chrono::milliseconds defaultTimeout();

    /** The reverse-lookup address for (lat, lon), key included when one is set and may be sent. */
    static QUrl reverseUrl(double lat, double lon);
    /** The forward-search address for `address` at the geocoding service. */
    static QUrl forwardUrl(const QString &address);
    /**
     * The geocoding service's XML endpoint with `query` and, when set and
     * allowed (HTTPS or this machine), the key; invalid when the setting
     * GEOCODING_URL is no web address.
     */
    static QUrl serviceUrl(QUrlQuery query);
    /**
     * The endpoint `endpointPath` (beginning with "/") below the service
     * address `address`, whose own path is kept without its trailing "/";
     * empty when `address` is no web address (http or https, with a host).
     */
    static QUrl serviceEndpoint(const QString &address, const QString &endpointPath);
    /** `value` percent-encoded in full, as a query value that every form decoder reads back
     * unchanged. */
    static QString queryValue(const QString &value);
    /** `url` as text with the value of its "key" query item replaced, for the debug trace. */
    static QString redactedUrl(const QUrl &url);
    /**
     * `text` with the value of every "key" query item replaced, and `secret`
     * (plain or percent-encoded) replaced where it stands as a word of its
     * own; inside a longer word it stays, so a short key leaves the text readable.
     */
    static QString redact(const QString &text, const QString &secret);

signals:
    /** The service answered a reverse lookup; `answer.found` tells whether it holds a usable
     * address. */
    void finished(const GeocodingAnswer &answer);
    /** The service answered a forward search; `answer.ok` tells whether it was accepted. */
    void placesFound(const PlaceAnswer &answer);
    /** No answer: no connection, a broken transfer or the time-out. `reason` holds no secret. */
    void networkFailed(const QString &reason);

private:
    enum class Kind { Reverse, Forward };
    void start(const QUrl &url, Kind kind);
    void get(const QUrl &url);
    void emitAnswer(const QByteArray &body);
    void onReadyRead();
    void onFinished();
    void onTimeout();
    void cutOffTooLarge();
    void dropReply();
    void failLater(const QString &reason);

    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    QTimer m_timer;
    // Holds a request back while the service's rate limit says so.
    QTimer m_pace;
    QUrl m_pendingUrl;
    std::chrono::milliseconds m_timeout;
    Service m_service = Service::Google;
    Kind m_kind = Kind::Reverse;
    std::shared_ptr<const PlaceProvider> m_provider;
    // Counts started and dropped requests, so that a failure queued for a
    // request that was dropped meanwhile is not reported.
    quint64 m_generation = 0;
};
