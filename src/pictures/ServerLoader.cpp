/*
 * Runs one HTTP request at a time. get() and both post() overloads drop the request in flight,
 * build a new one and pass its reply to start(), which connects it. Bytes gather in m_incoming and
 * move to m_data only after a finish without error, so data() keeps the last completed answer
 * while another loads or fails. Failures go through fail(), which drops the reply before it emits
 * ioError().
 */
#include "pictures/ServerLoader.h"

#include "eigeneKlasse/AppVars.h"

#include <QHttpMultiPart>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

Q_LOGGING_CATEGORY(lcServerLoader, "pinvale.catalogue.loader")

ServerLoader::ServerLoader(QObject *parent) : QObject(parent) {}

ServerLoader::~ServerLoader()
{
    // The reply belongs to the network access manager, not to this object, and would otherwise run
    // on after the loader is gone.
    abort();
}

QNetworkRequest ServerLoader::request(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Pinvale/%1").arg(QStringLiteral(PINVALE_VERSION)));
    // Answers are taken only from the server asked: a redirect to another
    // scheme, host or port ends the request.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    return request;
}

void ServerLoader::get(const QUrl &url)
{
    abort();
    QNetworkRequest r = request(url);
    // Counts time without progress, not the whole transfer; when it runs out, Qt aborts the reply
    // and onFinished() sees OperationCanceledError.
    r.setTransferTimeout(m_timeoutMs);
    start(AppVars::networkAccess().get(r));
}

void ServerLoader::post(const QUrl &url, const QByteArray &body, const QByteArray &contentType)
{
    abort();
    QNetworkRequest r = request(url);
    r.setTransferTimeout(m_timeoutMs);
    r.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    start(AppVars::networkAccess().post(r, body));
}

void ServerLoader::post(const QUrl &url, QHttpMultiPart *multiPart)
{
    abort();
    QNetworkRequest r = request(url);
    r.setTransferTimeout(m_timeoutMs);
    QNetworkReply *reply = AppVars::networkAccess().post(r, multiPart);
    // The form must live as long as the reply that reads from it; as its child it is deleted along
    // with it.
    multiPart->setParent(reply);
    start(reply);
}

void ServerLoader::start(QNetworkReply *reply)
{
    m_reply = reply;
    m_incoming.clear();
    // One timer serves all requests: it is made on first need and restarted here. Unlike the
    // transfer time-out, arriving bytes do not extend it.
    if (m_totalMs > 0) {
        if (!m_total) {
            m_total = new QTimer(this);
            m_total->setSingleShot(true);
            connect(m_total, &QTimer::timeout, this, [this] {
                if (m_reply)
                    fail(
                        QStringLiteral("the answer took longer than %1 s").arg(m_totalMs / 1000.0));
            });
        }
        m_total->start(m_totalMs);
    }
    // Refuses by the announced length before the body is gathered: with the default limit of
    // 4,194,304 bytes, a length of 5,000,000 ends here. An answer without a length is caught in
    // onReadyRead().
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        if (reply != m_reply) return;
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_maxBytes)
            fail(QStringLiteral("the answer announces %1 bytes, more than %2")
                     .arg(length.toLongLong())
                     .arg(m_maxBytes));
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (reply == m_reply) onReadyRead();
    });
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this, reply](qint64 done, qint64 total) {
                if (reply == m_reply && done > 0) emit progress(done, total);
            });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        if (reply == m_reply) onFinished();
    });
}

void ServerLoader::abort()
{
    if (m_total) m_total->stop();
    if (!m_reply) return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    // QNetworkReply::abort() emits finished() itself; with m_reply cleared and the connections cut
    // beforehand, that cannot reach onFinished().
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void ServerLoader::fail(const QString &why)
{
    abort();
    m_incoming.clear();
    qCDebug(lcServerLoader) << "request failed:" << why;
    emit ioError(why);
}

void ServerLoader::onReadyRead()
{
    if (!m_reply->isOpen()) return; // closed by a time-out or an abort
    // Asks for one byte beyond the limit, which is enough to notice an excess without storing
    // more. With a limit of 10 and 8 bytes gathered it reads at most 3, and 11 is too large.
    m_incoming += m_reply->read(m_maxBytes + 1 - m_incoming.size());
    if (m_incoming.size() > m_maxBytes)
        fail(QStringLiteral("the answer is larger than %1 bytes").arg(m_maxBytes));
}

void ServerLoader::onFinished()
{
    // Takes what is still buffered in the reply, before it is released below.
    onReadyRead();
    if (!m_reply) return; // cut off for its size just now
    QNetworkReply *reply = m_reply;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (reply->error() != QNetworkReply::NoError) {
        // Our own abort() disconnects first, so a cancelled reply that gets here was ended by the
        // transfer time-out.
        const QString why = reply->error() == QNetworkReply::OperationCanceledError
                                ? QStringLiteral("the transfer stalled")
                                : reply->errorString();
        fail(why);
        return;
    }
    // Cleared before complete(), so that isRunning() is already false in its slots and they may
    // start the next request.
    m_reply = nullptr;
    if (m_total) m_total->stop();
    reply->disconnect(this);
    reply->deleteLater();
    m_status = status.toInt();
    m_data = std::exchange(m_incoming, {});
    emit complete();
}
