/*
 * Turns readings into NMEA sentences and hands them out in two ways: written to a file, or pushed
 * to the TCP clients connected to a loopback server. Both ways use the same RMC and GGA pair per
 * reading. The live way needs a running event loop, since clients are taken in and dropped by
 * signals.
 */
#include "NmeaFeed.h"

#include "TestEnv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <cmath>

namespace {

// ddmm.mmmmm (or dddmm.mmmmm) and the hemisphere letter. The minutes are
// rounded in whole units of 1e-5 minutes first, so 59.999995 minutes become
// the next degree instead of an invalid "60.00000".
QByteArray angle(double value, int degreeDigits, char positive, char negative)
{
    // 53.3385 with two degree digits gives 320031000 units: 53 degrees, rest 2031000, so
    // "5320.31000,N". The sign is dropped here and comes back as the letter.
    const long long units = std::llround(std::fabs(value) * 60.0 * 100000.0);
    const long long degrees = units / (60LL * 100000);
    const long long rest = units % (60LL * 100000);
    const QByteArray text = QByteArray::number(degrees).rightJustified(degreeDigits, '0') +
                            QByteArray::number(rest / 100000).rightJustified(2, '0') + '.' +
                            QByteArray::number(rest % 100000).rightJustified(5, '0');
    return text + ',' + (value < 0 ? negative : positive);
}

// Hundredths are cut, not rounded, so 999 ms gives ".99" and never a three-digit 100.
QByteArray utcTime(const QDateTime &utc)
{
    const QTime t = utc.toUTC().time();
    return t.toString(QStringLiteral("HHmmss")).toLatin1() + '.' +
           QByteArray::number(t.msec() / 10).rightJustified(2, '0');
}

QDateTime defaultStart()
{
    return QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC);
}

} // namespace

// XOR over the bytes between "$" and "*", both left out.
quint8 NmeaFeed::checksum(const QByteArray &body)
{
    quint8 sum = 0;
    for (char c : body)
        sum ^= quint8(c);
    return sum;
}

// The body "A" becomes "$A*41" and a line end; a sum below 16 gets a leading zero.
QByteArray NmeaFeed::sentence(const QByteArray &body)
{
    return '$' + body + '*' +
           QByteArray::number(checksum(body), 16).toUpper().rightJustified(2, '0') + "\r\n";
}

QByteArray NmeaFeed::gga(const Reading &r)
{
    return sentence("GPGGA," + utcTime(r.utc) + ',' + angle(r.lat, 2, 'N', 'S') + ',' +
                    angle(r.lon, 3, 'E', 'W') + ",1," +
                    QByteArray::number(r.satellites).rightJustified(2, '0') + ',' +
                    QByteArray::number(r.hdop, 'f', 2) + ",12.0,M,50.0,M,,");
}

QByteArray NmeaFeed::rmc(const Reading &r)
{
    // Taken in UTC like the time: 00:30 on 2 May at UTC+2 must be sent as 1 May, 22:30.
    const QByteArray date = r.utc.toUTC().date().toString(QStringLiteral("ddMMyy")).toLatin1();
    return sentence("GPRMC," + utcTime(r.utc) + ",A," + angle(r.lat, 2, 'N', 'S') + ',' +
                    angle(r.lon, 3, 'E', 'W') + ",0.0,0.0," + date + ",,,A");
}

QByteArray NmeaFeed::sentences(const Reading &r)
{
    // RMC carries the date, GGA only a time of day besides hdop and satellites, so a reader going
    // in order knows the date first.
    return rmc(r) + gga(r);
}

QList<NmeaFeed::Reading> NmeaFeed::series(double lat, double lon, const QList<double> &hdops,
                                          int stepMs, QDateTime start)
{
    if (!start.isValid()) start = defaultStart();
    QList<Reading> out;
    // One reading per hdop, all at the same place: three values with a step of 1000 fall on
    // 10:00:00, 10:00:01 and 10:00:02 from the default start.
    for (qsizetype i = 0; i < hdops.size(); ++i)
        out.append({lat, lon, hdops[i], start.addMSecs(i * qint64(stepMs)), 8});
    return out;
}

bool NmeaFeed::writeFile(const QString &path, const QList<Reading> &readings)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    for (const Reading &r : readings)
        f.write(sentences(r));
    return f.flush();
}

// Returns an empty string when the shared data or either file cannot be opened. `dir` must exist
// and must not be the source folder, because opening the output empties it before the input is
// read.
QString NmeaFeed::strippedGpsdLog(const QString &name, const QString &dir)
{
    const QString shared = TestEnv::sharedTestData();
    if (shared.isEmpty()) return {};
    QFile in(shared + QStringLiteral("/nmea/") + name);
    if (!in.open(QIODevice::ReadOnly)) return {};
    const QString outPath = QDir(dir).filePath(name);
    QFile out(outPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    while (!in.atEnd()) {
        const QByteArray line = in.readLine();
        if (!line.startsWith('#')) out.write(line);
    }
    return out.flush() ? outPath : QString();
}

NmeaFeed::NmeaFeed(QObject *parent) : QObject(parent), m_server(new QTcpServer(this))
{
    // Port 0 lets the system choose a free one; port() tells which.
    if (!m_server->listen(QHostAddress::LocalHost, 0))
        qWarning("NmeaFeed: cannot listen: %s", qPrintable(m_server->errorString()));
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *s = m_server->nextPendingConnection()) {
            // Listed before clientConnected() goes out, so a slot on it already finds the client
            // counted and can push.
            m_clients.append(s);
            connect(s, &QTcpSocket::disconnected, this, [this, s] {
                m_clients.removeOne(s);
                s->deleteLater();
            });
            emit clientConnected();
        }
    });
}

NmeaFeed::~NmeaFeed() = default;

QString NmeaFeed::positionSource() const
{
    return QStringLiteral("nmea:socket://127.0.0.1:%1").arg(port());
}

quint16 NmeaFeed::port() const
{
    return m_server->serverPort();
}

int NmeaFeed::clients() const
{
    return int(m_clients.size());
}

// Counts clients connected now, not all that ever came.
bool NmeaFeed::waitForClients(int n, int timeoutMs)
{
    return QTest::qWaitFor([&] { return clients() >= n; }, timeoutMs);
}

void NmeaFeed::push(const Reading &r)
{
    pushRaw(sentences(r));
}

void NmeaFeed::pushRaw(const QByteArray &bytes)
{
    // Nothing is kept for later: bytes pushed before a client is listed never reach it, so call
    // waitForClients() first.
    for (QTcpSocket *s : std::as_const(m_clients)) {
        s->write(bytes);
        s->flush();
    }
}
