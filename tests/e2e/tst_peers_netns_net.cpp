// Two phones on two machines, as near as one machine gets: two network
// namespaces joined by a veth pair, each with a member of the group in a
// process of its own. The importer picks its network itself (every network
// that is up and can multicast), the exporter is given its interface. Needs
// root and iproute2; skipped otherwise.

#include "TestPosition.h"
#include "eigeneKlasse/PeerConnection_neu.h"
#include "exchange/PeerMessage.h"
#include "platform/PeerGroup.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <unistd.h>

using Status = platform::PeerGroup::Status;

namespace {

QList<PositionVO> records(int n)
{
    QList<PositionVO> out;
    for (int i = 1; i <= n; ++i) {
        out.append(
            TestPosition().shownAs(QStringLiteral("Far Street %1").arg(i)).coordinates(50 + i, 8));
    }
    return out;
}

/**
 * One member in a process of its own: "export IFACE N" posts N records to
 * every neighbour that joins; "import" prints what the first message held
 * and ends. Both end by themselves after 20 s.
 */
int runPeer(const QStringList &args)
{
    platform::PeerGroupOptions o;
    o.interfaceName = args.value(1);
    auto group = platform::createPeerGroup(o);
    const bool exporter = args.value(0) == QLatin1String("export");
    SendPosition message;
    message.positions = records(args.value(2).toInt());
    const QByteArray bytes = PeerMessage::encode(message);
    QObject::connect(group.get(), &platform::PeerGroup::status, group.get(),
                     [&](Status kind, const QString &code, const QByteArray &received) {
                         std::fprintf(stderr, "%s\n", qPrintable(code));
                         if (kind == Status::ConnectionReady) group->join();
                         if (kind == Status::Failed && !group->neighbourCount())
                             QCoreApplication::exit(2);
                         if (kind == Status::NeighbourJoined && exporter) group->post(bytes);
                         if (kind == Status::MessageReceived && !exporter) {
                             const auto d = PeerMessage::decode(received);
                             std::printf("received %d %s\n", int(d.message.positions.size()),
                                         qPrintable(d.message.positions.value(0).adresse));
                             std::fflush(stdout);
                             QCoreApplication::exit(0);
                         }
                     });
    group->open();
    QTimer::singleShot(20000, [] { QCoreApplication::exit(3); });
    return QCoreApplication::exec();
}

bool run(const QStringList &args, QString *out = nullptr)
{
    QProcess p;
    p.start(QStringLiteral("ip"), args);
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (out) *out = QString::fromLocal8Bit(p.readAllStandardError());
        return false;
    }
    return true;
}

} // namespace

class tst_PeersNetns : public QObject {
    Q_OBJECT

    QString m_a, m_b;

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("ip")).isEmpty())
            QSKIP("iproute2 is not installed");
        const QString id = QString::number(QCoreApplication::applicationPid());
        m_a = QStringLiteral("pva") + id;
        m_b = QStringLiteral("pvb") + id;
        QString why;
        if (!run({QStringLiteral("netns"), QStringLiteral("add"), m_a}, &why)) {
            m_a.clear();
            QSKIP(qPrintable(QStringLiteral("no network namespaces here: ") + why.trimmed()));
        }
        QVERIFY(run({"netns", "add", m_b}));
        // The veth ends are named after the namespaces; both fit the 15-character limit.
        QVERIFY(run({"link", "add", m_a, "type", "veth", "peer", "name", m_b}));
        QVERIFY(run({"link", "set", m_a, "netns", m_a}));
        QVERIFY(run({"link", "set", m_b, "netns", m_b}));
        QVERIFY(run({"-n", m_a, "addr", "add", "10.77.0.1/24", "dev", m_a}));
        QVERIFY(run({"-n", m_b, "addr", "add", "10.77.0.2/24", "dev", m_b}));
        for (const QString &ns : {m_a, m_b}) {
            QVERIFY(run({"-n", ns, "link", "set", ns, "up"}));
            QVERIFY(run({"-n", ns, "link", "set", "lo", "up"}));
        }
    }

    void cleanupTestCase()
    {
        // Deleting a namespace takes its end of the veth pair, and so the pair.
        if (!m_a.isEmpty()) run({"netns", "del", m_a});
        if (!m_b.isEmpty()) run({"netns", "del", m_b});
    }

    void aListCrossesFromOneNamespaceToTheOther()
    {
        const QString self = QCoreApplication::applicationFilePath();
        QProcess importer, exporter;
        importer.start(QStringLiteral("ip"), {"netns", "exec", m_b, self, "--peer", "import", ""});
        QVERIFY(importer.waitForStarted());
        exporter.start(QStringLiteral("ip"),
                       {"netns", "exec", m_a, self, "--peer", "export", m_a, "3"});
        QVERIFY(exporter.waitForStarted());
        QVERIFY2(importer.waitForFinished(25000), "the importer heard nothing");
        exporter.kill();
        exporter.waitForFinished(3000);
        const QByteArray out = importer.readAllStandardOutput();
        const QByteArray said = importer.readAllStandardError();
        QVERIFY2(importer.exitCode() == 0,
                 qPrintable(QString::fromLocal8Bit(said + "\n" + exporter.readAllStandardError())));
        QCOMPARE(out.trimmed(), QByteArray("received 3 Far Street 1"));
        // The importer heard the exporter's announcement over the veth pair.
        QVERIFY(said.contains("neighbour joined"));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.value(1) == QLatin1String("--peer")) return runPeer(args.mid(2));
    tst_PeersNetns t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_peers_netns_net.moc"
