// Redirects of the geocoding service: an answer is taken only from the
// service that was asked. A redirect within the same scheme, host and port is
// followed; one to another port or host is not, and that other server is
// never asked.

#include "support/GeocodingServer.h"
#include "support/TestEnv.h"

#include "app/Settings.h"
#include "geocoding/GeocodingRequest.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

// Answers every request without "moved" in its query with a redirect to
// `location`, and one with it with a good answer naming `address`.
class Redirector : public QObject {
public:
    Redirector()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] { answer(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    QString location;
    int redirected = 0;

private:
    void answer(QTcpSocket *s)
    {
        m_pending[s] += s->readAll();
        const QByteArray req = m_pending[s];
        if (!req.contains("\r\n\r\n")) return;
        m_pending.remove(s);
        const QByteArray line = req.left(req.indexOf("\r\n"));
        QByteArray out;
        if (!line.contains("moved")) {
            ++redirected;
            out = "HTTP/1.1 302 Found\r\nLocation: " + location.toUtf8() +
                  "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        } else {
            const QByteArray body =
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GeocodeResponse><status>OK</status>"
                "<result><formatted_address>Same Origin Street 1</formatted_address></result>"
                "</GeocodeResponse>\n";
            out = "HTTP/1.1 200 OK\r\nContent-Type: application/xml\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        }
        s->write(out);
        s->disconnectFromHost();
    }
    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_pending;
};

} // namespace

class tst_RedirectsNet : public QObject {
    Q_OBJECT
private slots:
    void onlySameOriginRedirects_data();
    void onlySameOriginRedirects();
};

void tst_RedirectsNet::onlySameOriginRedirects_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("taken");
    QTest::newRow("same origin, another path") << "same" << true;
    QTest::newRow("another port on the same host") << "other-port" << false;
    QTest::newRow("another host") << "other-host" << false;
}

void tst_RedirectsNet::onlySameOriginRedirects()
{
    QFETCH(QString, target);
    QFETCH(bool, taken);
    TestEnv env;
    GeocodingServer other; // answers "OK" with its own address to anyone who asks
    Redirector service;
    const QString query = QStringLiteral("/maps/api/geocode/xml?latlng=1,2&moved=1");
    if (target == "same")
        service.location = query;
    else if (target == "other-port")
        service.location = other.url() + query;
    else
        service.location = QStringLiteral("http://localhost:%1").arg(other.port()) + query;
    qputenv("PINVALE_GEOCODING_URL", service.url().toUtf8());
    Settings::reload();

    GeocodingRequest request;
    QSignalSpy finished(&request, &GeocodingRequest::finished);
    QSignalSpy failed(&request, &GeocodingRequest::networkFailed);
    request.sendLatLng(1, 2);
    QTRY_VERIFY(finished.size() + failed.size() == 1);
    QCOMPARE(service.redirected, 1);
    if (taken) {
        QCOMPARE(finished.size(), 1);
        const auto answer = finished.first().first().value<GeocodingAnswer>();
        QCOMPARE(answer.formattedAddress, QStringLiteral("Same Origin Street 1"));
    } else {
        // No address from elsewhere, and elsewhere was never asked.
        const bool found =
            !finished.isEmpty() && finished.first().first().value<GeocodingAnswer>().found;
        QVERIFY(!found);
        QVERIFY(other.requests().isEmpty());
    }
    qunsetenv("PINVALE_GEOCODING_URL");
    Settings::reload();
}

QTEST_GUILESS_MAIN(tst_RedirectsNet)
#include "tst_redirects_net.moc"
