#pragma once

// A loopback HTTP/1.1 server that answers like the geocoding service's XML
// output (path /maps/api/geocode/xml), for reverse lookups and forward
// searches alike, and records every request it was sent. Besides good
// answers it can refuse, send garbage, cut an answer short, send far too
// much, send a body of the test's own, or accept a connection and never
// answer.
//
// Forward mode: once places are set for search texts (setForwardPlaces), a
// request with an "address" is answered with the places of exactly that
// text, and with ZERO_RESULTS for any other text, as the service does.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrlQuery>

class QTcpServer;
class QTcpSocket;

class GeocodingServer : public QObject {
    Q_OBJECT
public:
    enum class Mode {
        Ok,                  ///< status OK with the configured places
        ZeroResults,         ///< status ZERO_RESULTS, no result
        RequestDenied,       ///< status REQUEST_DENIED with an error_message
        Garbage,             ///< a body that is not XML at all
        Truncated,           ///< a good answer cut off in the middle (Content-Length fits the cut)
        Oversized,           ///< a well-formed answer of about 5 MiB, Content-Length given
        OversizedUndeclared, ///< the same, without Content-Length (ends when the server closes)
        Stall,               ///< reads the request and never answers
        Raw,                 ///< status 200 with the body given to setRawAnswer()
    };

    /** Which service the server answers like. */
    enum class Format {
        Google,    ///< /maps/api/geocode/xml
        Nominatim, ///< /reverse and /search of OpenStreetMap's Nominatim, XML output
    };

    /** One result of an answer. */
    struct Place {
        QString formattedAddress;
        double lat = 0;
        double lng = 0;
        QString type = QStringLiteral("street_address");
    };

    /** One request as it arrived. */
    struct Request {
        QByteArray method;
        /** Decoded path, for example "/maps/api/geocode/xml". */
        QString path;
        /** The query as it was sent, still encoded. */
        QByteArray rawQuery;
        /** The query decoded as the service does it (a "+" is a blank). */
        QUrlQuery query;
        /** Header names in lower case. */
        QHash<QByteArray, QByteArray> headers;
    };

    /** Listens at once on 127.0.0.1 at a free port; answers with Mode::Ok and defaultPlaces(). */
    explicit GeocodingServer(QObject *parent = nullptr);
    ~GeocodingServer() override;

    /** "http://127.0.0.1:<port>", the value for the GEOCODING_URL setting. */
    QString url() const;
    quint16 port() const;

    void setMode(Mode mode) { m_mode = mode; }
    /** Answers from now on in the format of `format` (Google unless set). */
    void setFormat(Format format) { m_format = format; }
    Mode mode() const { return m_mode; }
    /** The results of Mode::Ok answers, first one first. */
    void setPlaces(const QList<Place> &places) { m_places = places; }
    /** Forward mode: the results of Mode::Ok answers to a search for `text`. */
    void setForwardPlaces(const QString &text, const QList<Place> &places)
    {
        m_forward.insert(text, places);
    }
    /** The body of Mode::Raw answers. */
    void setRawAnswer(const QByteArray &body) { m_raw = body; }
    /** The error_message of Mode::RequestDenied answers. */
    void setErrorMessage(const QString &text) { m_errorMessage = text; }
    /** Holds each answer back for `ms` milliseconds after the request has arrived. */
    void setAnswerDelay(int ms) { m_delayMs = ms; }

    /** Every request so far, oldest first. */
    const QList<Request> &requests() const { return m_requests; }
    /** Waits (processing events) until at least `n` requests have arrived. */
    bool waitForRequests(int n, int timeoutMs = 5000);
    /** Connections that are open at this moment (a stalled one stays open until the client drops
     * it). */
    int openConnections() const { return int(m_buffers.size()); }

    /** An answer document as the service writes it. */
    static QByteArray answerXml(const QString &status, const QList<Place> &places,
                                const QString &errorMessage = {});
    /** A Nominatim reverse answer for `place`, or its "Unable to geocode" error when null. */
    static QByteArray nominatimReverseXml(const Place *place);
    /** A Nominatim search answer listing `places`. */
    static QByteArray nominatimSearchXml(const QList<Place> &places);
    /** One place in Dublin at 53.3385, -6.2376 (the app's default position). */
    static QList<Place> defaultPlaces();
    /** A well-formed OK answer with many results, at least `minBytes` long. */
    static QByteArray bigAnswer(qsizetype minBytes);

signals:
    void requestReceived();

private:
    void onReadable(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Request &request);
    void answerNow(QTcpSocket *socket, const Request &request);
    static void respond(QTcpSocket *socket, int code, const QByteArray &type,
                        const QByteArray &body, bool declareLength = true);

    QTcpServer *m_server;
    Mode m_mode = Mode::Ok;
    Format m_format = Format::Google;
    void answerNominatim(QTcpSocket *socket, const Request &request);
    int m_delayMs = 0;
    QList<Place> m_places;
    QHash<QString, QList<Place>> m_forward;
    QByteArray m_raw;
    QString m_errorMessage = QStringLiteral("The provided API key is invalid.");
    QList<Request> m_requests;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};
