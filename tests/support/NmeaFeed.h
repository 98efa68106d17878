#pragma once

// NMEA 0183 input for tests, read by the real QtPositioning NMEA source:
// sentence builders with correct checksums, recorded files for simulation
// mode, the gpsd recordings of the shared test data, and a loopback TCP
// feeder that a "nmea:socket://" source connects to, so a test can hand the
// app one reading at the moment it chooses.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

class NmeaFeed : public QObject {
    Q_OBJECT
public:
    /** One fix. Horizontal accuracy in QtPositioning = 2 x hdop x UERE. */
    struct Reading {
        double lat = 0;
        double lon = 0;
        double hdop = 1;
        QDateTime utc;
        int satellites = 8;
    };

    /** "$" + body + "*" + checksum (two upper-case hex digits) + CR LF. */
    static QByteArray sentence(const QByteArray &body);
    /** The checksum of a sentence body: XOR of its bytes. */
    static quint8 checksum(const QByteArray &body);
    /** A GGA sentence (fix quality 1) of the reading. */
    static QByteArray gga(const Reading &r);
    /** An RMC sentence (status A) of the reading; it carries the date. */
    static QByteArray rmc(const Reading &r);
    /** RMC then GGA of one reading, the order a receiver sends them. */
    static QByteArray sentences(const Reading &r);
    /** Readings at one place, one per HDOP, `stepMs` apart from `start` (default 2024-05-01 10:00
     * UTC). */
    static QList<Reading> series(double lat, double lon, const QList<double> &hdops,
                                 int stepMs = 100, QDateTime start = {});
    /** Writes the readings as a recording for simulation mode. */
    static bool writeFile(const QString &path, const QList<Reading> &readings);
    /**
     * The gpsd recording `name` (for example "ublox-lea-4h.log") from the
     * shared test data without its '#' comment lines, written into `dir`.
     * Returns the new file's path, or empty when the test data is absent
     * (callers QSKIP then).
     */
    static QString strippedGpsdLog(const QString &name, const QString &dir);

    /** A feeder listening on 127.0.0.1 at a free port. */
    explicit NmeaFeed(QObject *parent = nullptr);
    ~NmeaFeed() override;

    /** The POSITION_SOURCE value that reads from this feeder. */
    QString positionSource() const;
    quint16 port() const;
    /** Connected readers at this moment. */
    int clients() const;
    /** Waits (processing events) until at least `n` readers are connected. */
    bool waitForClients(int n, int timeoutMs = 5000);
    /** Sends one reading to every connected reader. */
    void push(const Reading &r);
    /** Sends raw bytes (sentences of a recording) to every connected reader. */
    void pushRaw(const QByteArray &bytes);

signals:
    void clientConnected();

private:
    QTcpServer *m_server;
    QList<QTcpSocket *> m_clients;
};
