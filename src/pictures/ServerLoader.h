#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>

class QHttpMultiPart;
class QTimer;
class QNetworkRequest;

/**
 * One loader of server-script requests and downloads: it sends a request
 * through the app's one network access manager, gathers the answer and
 * reports completion, progress and input/output errors.
 *
 * The answer is read up to a byte limit (maxBytes()); a larger answer, or one
 * that announces a larger length, is cut off and reported as an input/output
 * error, so a hostile server cannot fill the memory. A transfer that makes no
 * progress within the time-out is an input/output error too, and so is one
 * that has not ended within its total time, when one is set (a server that
 * sends a byte now and then never stalls). Loading again
 * drops the request in flight; its answer never arrives.
 */
class ServerLoader : public QObject {
    Q_OBJECT
public:
    /** The byte limit unless set: listings and script answers. */
    static constexpr qint64 defaultMaxBytes = 4 * 1024 * 1024;
    /** Milliseconds without progress after which a transfer fails, unless set. */
    static constexpr int defaultTimeoutMs = 30'000;

    explicit ServerLoader(QObject *parent = nullptr);
    ~ServerLoader() override;

    void setMaxBytes(qint64 bytes) { m_maxBytes = bytes; }
    qint64 maxBytes() const { return m_maxBytes; }
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    /** Milliseconds a request may take in all, from sending to its last byte; 0: no bound. */
    void setTotalTimeoutMs(int ms) { m_totalMs = ms; }
    int totalTimeoutMs() const { return m_totalMs; }

    /** GET of `url`. */
    void get(const QUrl &url);
    /** POST of `body` with the content type `contentType` to `url`. */
    void post(const QUrl &url, const QByteArray &body, const QByteArray &contentType);
    /** POST of a multipart form; the loader takes `multiPart` over. */
    void post(const QUrl &url, QHttpMultiPart *multiPart);
    /** Drops the request in flight; no signal follows for it. */
    void abort();
    bool isRunning() const { return m_reply != nullptr; }

    /** The answer of the last completed request. */
    const QByteArray &data() const { return m_data; }
    /** The HTTP status of the last completed request, 0 when none came. */
    int statusCode() const { return m_status; }

signals:
    /** The answer has arrived completely; data() holds it. */
    void complete();
    /** `loaded` of `total` bytes have arrived; total is -1 while unknown. */
    void progress(qint64 loaded, qint64 total);
    /** The request failed: no connection, an HTTP error, too large or stalled. */
    void ioError(const QString &why);

private:
    void start(QNetworkReply *reply);
    void fail(const QString &why);
    void onReadyRead();
    void onFinished();
    static QNetworkRequest request(const QUrl &url);

    QPointer<QNetworkReply> m_reply;
    QByteArray m_data;
    QByteArray m_incoming;
    int m_status = 0;
    qint64 m_maxBytes = defaultMaxBytes;
    int m_timeoutMs = defaultTimeoutMs;
    int m_totalMs = 0;
    QTimer *m_total = nullptr;
};
