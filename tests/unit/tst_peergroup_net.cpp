// The peer group on real sockets: members on the loopback interface find
// each other by multicast announcements, post over TCP, notice who left, and
// keep to their own group.

#include "NetSandbox.h"

#include "platform/PeerGroup.h"
#include "platform/PeerWire.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>

#include <memory>

using platform::PeerGroup;
using Status = platform::PeerGroup::Status;

namespace {

/** One member with everything it reported. */
struct Member {
    explicit Member(const QString &group, int announceMs = 100, int idleMs = 10000)
    {
        platform::PeerGroupOptions o;
        o.group = group;
        o.interfaceName = QStringLiteral("lo");
        o.announceMs = announceMs;
        o.idleMs = idleMs;
        peer = platform::createPeerGroup(o);
        QObject::connect(peer.get(), &PeerGroup::status, peer.get(),
                         [this](Status kind, const QString &code, const QByteArray &message,
                                const PeerGroup::Neighbour &who) {
                             statuses.append(kind);
                             codes.append(code);
                             if (kind == Status::MessageReceived) {
                                 messages.append(message);
                                 senders.append(who);
                             }
                             if (kind == Status::NeighbourJoined) neighbours.append(who);
                         });
    }
    bool start()
    {
        peer->open();
        if (!QTest::qWaitFor([this] { return statuses.contains(Status::ConnectionReady); }, 5000))
            return false;
        peer->join();
        return QTest::qWaitFor([this] { return statuses.contains(Status::GroupJoined); }, 5000);
    }
    int count(Status s) const { return int(statuses.count(s)); }

    std::unique_ptr<PeerGroup> peer;
    QList<Status> statuses;
    QStringList codes;
    QList<QByteArray> messages;
    QList<PeerGroup::Neighbour> senders;
    QList<PeerGroup::Neighbour> neighbours;
};

/**
 * Hears every announcement on the group's address as the members on this
 * machine hear it: once it has heard a member's n-th announcement, every
 * member has had its earlier ones.
 */
struct Ear {
    QUdpSocket udp;
    QList<platform::peerwire::Announcement> heard;
    Ear()
    {
        if (!udp.bind(QHostAddress::AnyIPv4, 35353,
                      QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint) ||
            !udp.joinMulticastGroup(QHostAddress(QStringLiteral("224.255.0.0")),
                                    QNetworkInterface::interfaceFromName(QStringLiteral("lo"))))
            qFatal("cannot listen to the announcements: %s", qPrintable(udp.errorString()));
        QObject::connect(&udp, &QUdpSocket::readyRead, &udp, [this] {
            while (udp.hasPendingDatagrams()) {
                const QNetworkDatagram d = udp.receiveDatagram();
                if (const auto a = platform::peerwire::parseAnnouncement(d.data()))
                    heard.append(*a);
            }
        });
    }
    /** The announcements of `member` heard so far. */
    int from(const QString &member) const
    {
        return int(std::count_if(heard.cbegin(), heard.cend(),
                                 [&](const auto &a) { return a.member == member; }));
    }
};

} // namespace

class tst_PeerGroup : public QObject {
    Q_OBJECT

    QString m_group;

private slots:
    void initTestCase() { NetSandbox::enter(); }
    void init() { m_group = NetSandbox::uniqueGroup(QStringLiteral("PeerTest")); }

    void twoMembersFindEachOtherAndPost()
    {
        Member a(m_group), b(m_group);
        QVERIFY(a.start());
        QVERIFY(b.start());
        QCOMPARE(a.codes.mid(0, 2),
                 (QStringList{QStringLiteral("connection ready"), QStringLiteral("group joined")}));
        QTRY_COMPARE(a.count(Status::NeighbourJoined), 1);
        QTRY_COMPARE(b.count(Status::NeighbourJoined), 1);
        QCOMPARE(a.peer->neighbourCount(), 1);
        QCOMPARE(a.codes.at(a.statuses.indexOf(Status::NeighbourJoined)),
                 QStringLiteral("neighbour joined"));

        QCOMPARE(a.peer->post("{\"art\":\"positions\",\"positions\":[]}"), 1);
        QTRY_COMPARE(b.messages.size(), 1);
        QCOMPARE(b.messages.first(), QByteArray("{\"art\":\"positions\",\"positions\":[]}"));
        QCOMPARE(b.codes.at(b.statuses.indexOf(Status::MessageReceived)),
                 QStringLiteral("message received"));
        // Announcements go on, but a neighbour is reported once.
        Ear ear;
        QTRY_VERIFY(ear.from(b.peer->memberId()) >= 4);
        QCOMPARE(a.count(Status::NeighbourJoined), 1);
        QVERIFY(a.messages.isEmpty());
    }

    void aJoiningMemberAsksAndIsAnsweredAtOnce()
    {
        // Announcements once a minute: only the question on joining and its
        // answer can make both know each other now.
        Member a(m_group, 60000), b(m_group, 60000);
        QVERIFY(a.start());
        QVERIFY(b.start());
        QTRY_COMPARE_WITH_TIMEOUT(a.count(Status::NeighbourJoined), 1, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(b.count(Status::NeighbourJoined), 1, 3000);
        // Who joined, as the status says: its id, its address and its name.
        QCOMPARE(b.neighbours.first().member, a.peer->memberId());
        QCOMPARE(b.neighbours.first().address, QHostAddress(QHostAddress::LocalHost));
        QCOMPARE(b.neighbours.first().host, QSysInfo::machineHostName());
        // A third one is answered by both.
        Member c(m_group, 60000);
        QVERIFY(c.start());
        QTRY_COMPARE_WITH_TIMEOUT(c.peer->neighbourCount(), 2, 3000);
    }

    void aPostToOneNeighbourReachesOnlyIt()
    {
        Member a(m_group), b(m_group), c(m_group);
        QVERIFY(a.start() && b.start() && c.start());
        QTRY_COMPARE(a.peer->neighbourCount(), 2);
        QVERIFY(a.peer->postTo(b.peer->memberId(), "for b"));
        QVERIFY(!a.peer->postTo(QStringLiteral("nobody"), "for nobody"));
        QTRY_COMPARE(b.messages, QList<QByteArray>{"for b"});
        // The sender of a message is named with it: its address and its name
        // (three members on one machine share the address, so which of them
        // sent it is not told).
        QCOMPARE(b.senders.first().address, QHostAddress(QHostAddress::LocalHost));
        QCOMPARE(b.senders.first().host, QSysInfo::machineHostName());
        // Every post of a has ended and every message that came has been read.
        QTRY_VERIFY(a.peer->outgoingCount() == 0 && b.peer->incomingCount() == 0 &&
                    c.peer->incomingCount() == 0);
        QVERIFY(c.messages.isEmpty());
    }

    void aMemberOfTheFirstVersionStillTakesPart()
    {
        // A member as the first version of the protocol speaks it: four
        // fields in its announcement, never a question, and it posts as soon
        // as it hears someone, so it may post before its own announcement.
        Member a(m_group);
        QVERIFY(a.start());
        const QHostAddress old(QStringLiteral("127.0.0.2"));
        QTcpServer inbox;
        QVERIFY(inbox.listen(old, 0));
        QUdpSocket udp;
        QVERIFY(udp.bind(old, 0));
        udp.setMulticastInterface(QNetworkInterface::interfaceFromName(QStringLiteral("lo")));
        const QByteArray announcement =
            QStringLiteral(R"({"group":"%1","member":"0123456789abcdef","port":%2,"version":1})")
                .arg(m_group)
                .arg(inbox.serverPort())
                .toUtf8();
        QTcpSocket early;
        QVERIFY(early.bind(old, 0));
        early.connectToHost(QHostAddress::LocalHost, a.peer->listenPort());
        QVERIFY(early.waitForConnected(3000));
        early.write(platform::peerwire::frame("early"));
        QVERIFY(early.waitForBytesWritten(3000));
        // Taken in, and held unread until its sender is heard.
        QTRY_COMPARE(a.peer->incomingCount(), 1);
        QCoreApplication::processEvents();
        QVERIFY(a.messages.isEmpty());
        udp.writeDatagram(announcement, QHostAddress(QStringLiteral("224.255.0.0")), 35353);
        QTRY_COMPARE(a.count(Status::NeighbourJoined), 1);
        QTRY_COMPARE(a.messages, QList<QByteArray>{"early"});
        QCOMPARE(a.senders.first().address, old);
        QVERIFY(a.senders.first().host.isEmpty());
        // Posts to it are framed as they always were.
        QVERIFY(a.peer->postTo(QStringLiteral("0123456789abcdef"), "to the old one"));
        QTRY_VERIFY(inbox.hasPendingConnections());
        QTcpSocket *in = inbox.nextPendingConnection();
        QTRY_VERIFY(in->bytesAvailable() >= 4 + 14);
        QCOMPARE(in->readAll(), platform::peerwire::frame("to the old one"));
        // And what the new member announces holds the four fields the old
        // one reads, with the same types and version.
        const QByteArray ours = platform::peerwire::encodeAnnouncement(
            {m_group, QStringLiteral("ab"), 4000, 1, QStringLiteral("host"), true});
        const QJsonObject o = QJsonDocument::fromJson(ours).object();
        QVERIFY(o.value(QLatin1String("group")).isString());
        QVERIFY(o.value(QLatin1String("member")).isString());
        QCOMPARE(o.value(QLatin1String("port")).toDouble(), 4000.0);
        QCOMPARE(o.value(QLatin1String("version")).toDouble(), 1.0);
        QVERIFY(ours.size() <= platform::peerwire::kMaxAnnouncementBytes);
    }

    void forgedAnnouncementsAreCapped()
    {
        Member a(m_group);
        QVERIFY(a.start());
        QUdpSocket udp;
        QVERIFY(udp.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0));
        udp.setMulticastInterface(QNetworkInterface::interfaceFromName(QStringLiteral("lo")));
        // 3,000 members from one machine in one burst, several times over.
        for (int round = 0; round < 3; ++round) {
            for (int i = 0; i < 3000; ++i)
                udp.writeDatagram(
                    platform::peerwire::encodeAnnouncement(
                        {m_group, QStringLiteral("f%1-%2").arg(round).arg(i), 9, 1, {}, false}),
                    QHostAddress(QStringLiteral("224.255.0.0")), 35353);
            QTest::qWait(300);
            QVERIFY(a.peer->neighbourCount() <= platform::PeerGroupOptions().maxNeighbours);
        }
        QVERIFY(a.count(Status::NeighbourJoined) > 0);
        // Each joined one second's worth at a time at most.
        QVERIFY2(a.count(Status::NeighbourJoined) <= platform::PeerGroupOptions().maxNeighbours,
                 qPrintable(QString::number(a.count(Status::NeighbourJoined))));
        // A post to them all goes out a few connections at a time.
        const int posted = a.peer->post("x");
        QVERIFY(posted > 0);
        QVERIFY(a.peer->outgoingCount() <= 1); // all behind one address
    }

    void threeMembersEachReachTheOthers()
    {
        Member a(m_group), b(m_group), c(m_group);
        QVERIFY(a.start() && b.start() && c.start());
        QTRY_COMPARE(a.peer->neighbourCount(), 2);
        QTRY_COMPARE(b.peer->neighbourCount(), 2);
        QTRY_COMPARE(c.peer->neighbourCount(), 2);
        const QByteArray big(3 * 1024 * 1024, 'x'); // more than one socket buffer
        QCOMPARE(a.peer->post(big), 2);
        QTRY_COMPARE(b.messages.size(), 1);
        QTRY_COMPARE(c.messages.size(), 1);
        QCOMPARE(b.messages.first(), big);
        QCOMPARE(c.messages.first(), big);
        QCOMPARE(c.peer->post("from c"), 2);
        QTRY_COMPARE(a.messages, QList<QByteArray>{"from c"});
        QTRY_COMPARE(b.messages.size(), 2);
    }

    void aMemberThatGoesSilentHasLeft()
    {
        Member a(m_group), b(m_group);
        QVERIFY(a.start() && b.start());
        QTRY_COMPARE(a.peer->neighbourCount(), 1);
        b.peer->leave(); // no more announcements, but the port stays open
        QTRY_COMPARE_WITH_TIMEOUT(a.count(Status::NeighbourLeft), 1, 3000);
        QCOMPARE(a.peer->neighbourCount(), 0);
        QCOMPARE(a.codes.last(), QStringLiteral("neighbour left"));
    }

    void aRefusedConnectionMeansTheNeighbourLeft()
    {
        // Announcements once a minute: only the refused connection can tell.
        Member a(m_group, 60000), b(m_group, 60000);
        QVERIFY(a.start() && b.start());
        QTRY_COMPARE(a.peer->neighbourCount(), 1);
        b.peer->close();
        QCOMPARE(a.peer->post("anyone?"), 1);
        QTRY_COMPARE_WITH_TIMEOUT(a.count(Status::NeighbourLeft), 1, 3000);
        QCOMPARE(a.peer->neighbourCount(), 0);
    }

    void membersOfAnotherGroupAreNoNeighbours()
    {
        Member a(m_group), other(m_group + QStringLiteral("-other"));
        Ear ear;
        QVERIFY(a.start() && other.start());
        // Each has had several announcements of the other.
        QTRY_VERIFY(ear.from(a.peer->memberId()) >= 4 && ear.from(other.peer->memberId()) >= 4);
        QCOMPARE(a.count(Status::NeighbourJoined), 0);
        QCOMPARE(other.count(Status::NeighbourJoined), 0);
    }

    void aClosedMemberReportsNothingMore()
    {
        Member a(m_group), b(m_group);
        QVERIFY(a.start() && b.start());
        QTRY_COMPARE(b.peer->neighbourCount(), 1);
        a.peer->post("late");
        a.peer->close();
        b.peer->close();
        const qsizetype seen = b.statuses.size();
        // Every socket of both has gone, with whatever was under way.
        QTRY_VERIFY(a.peer->findChildren<QAbstractSocket *>().isEmpty() &&
                    b.peer->findChildren<QAbstractSocket *>().isEmpty());
        QCOMPARE(b.statuses.size(), seen);
        QCOMPARE(a.peer->listenPort(), quint16(0));
    }

    void hostileBytesOnTheWire_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("code");
        QTest::newRow("truncated frame")
            << peerwire().left(12) << QStringLiteral("message refused: incomplete");
        QByteArray huge(4, '\xff');
        huge.append("{\"art\":");
        QTest::newRow("length prefix of 4 GiB")
            << huge << QStringLiteral("message refused: larger than 16 MiB");
        QByteArray over(4, '\0');
        over[0] = 1;
        over[3] = 1; // 16 MiB + 1
        QTest::newRow("one byte over 16 MiB")
            << over << QStringLiteral("message refused: larger than 16 MiB");
    }
    void hostileBytesOnTheWire()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, code);
        Member a(m_group), b(m_group);
        QVERIFY(a.start() && b.start());
        QTRY_COMPARE(a.peer->neighbourCount(), 1);
        QTcpSocket raw;
        raw.connectToHost(QHostAddress::LocalHost, a.peer->listenPort());
        QVERIFY(raw.waitForConnected(3000));
        raw.write(bytes);
        QVERIFY(raw.waitForBytesWritten(3000));
        if (code.endsWith(QLatin1String("incomplete"))) raw.disconnectFromHost();
        QTRY_VERIFY(a.codes.contains(code));
        QVERIFY(a.messages.isEmpty());
        // The member goes on: a good message still arrives.
        QTRY_COMPARE(b.peer->neighbourCount(), 1);
        QCOMPARE(b.peer->post("after"), 1);
        QTRY_COMPARE(a.messages, QList<QByteArray>{"after"});
    }

    void aConnectionThatSendsNothingIsClosed()
    {
        Member a(m_group, 100, 300), b(m_group);
        QVERIFY(a.start() && b.start());
        QTRY_COMPARE(a.peer->neighbourCount(), 1);
        QTcpSocket raw;
        raw.connectToHost(QHostAddress::LocalHost, a.peer->listenPort());
        QVERIFY(raw.waitForConnected(3000));
        raw.write(QByteArray(2, '\0')); // half a length prefix, then nothing
        QTRY_VERIFY(a.codes.contains(QStringLiteral("message refused: nothing sent for 0.3 s")));
        QTRY_COMPARE(raw.state(), QAbstractSocket::UnconnectedState);
        QVERIFY(a.messages.isEmpty());
    }

    void aSenderOutsideTheGroupIsNotHeard()
    {
        // Nobody here has announced 127.0.0.1 yet: the message waits for an
        // announcement that never comes, then is dropped.
        Member a(m_group);
        QVERIFY(a.start());
        QTcpSocket raw;
        raw.connectToHost(QHostAddress::LocalHost, a.peer->listenPort());
        QVERIFY(raw.waitForConnected(3000));
        raw.write(platform::peerwire::frame("{}"));
        QTRY_VERIFY_WITH_TIMEOUT(
            a.codes.contains(QStringLiteral("message refused: the sender is not in the group")),
            3000);
        QVERIFY(a.messages.isEmpty());
    }

    void announcementsAreReadWithCare_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("ask");
        QTest::newRow("good") << QByteArray(
                                     R"({"group":"G","member":"ab","port":4000,"version":1})")
                              << true << QString() << false;
        QTest::newRow("port 0") << QByteArray(R"({"group":"G","member":"ab","port":0,"version":1})")
                                << false << QString() << false;
        QTest::newRow("port 65536")
            << QByteArray(R"({"group":"G","member":"ab","port":65536,"version":1})") << false
            << QString() << false;
        QTest::newRow("port text")
            << QByteArray(R"({"group":"G","member":"ab","port":"80","version":1})") << false
            << QString() << false;
        QTest::newRow("fraction") << QByteArray(
                                         R"({"group":"G","member":"ab","port":80.5,"version":1})")
                                  << false << QString() << false;
        QTest::newRow("no member") << QByteArray(R"({"group":"G","port":4000,"version":1})")
                                   << false << QString() << false;
        QTest::newRow("array") << QByteArray("[1,2]") << false << QString() << false;
        QTest::newRow("garbage") << QByteArray("\x01\x02\x03") << false << QString() << false;
        QTest::newRow("too long") << QByteArray(600, ' ') << false << QString() << false;
        QTest::newRow("name and question")
            << QByteArray(
                   R"({"group":"G","member":"ab","port":4000,"version":1,"host":"kitchen","ask":true})")
            << true << "kitchen" << true;
        QTest::newRow("name with a line break")
            << QByteArray(R"({"group":"G","member":"ab","port":4000,"version":1,"host":"a\nb"})")
            << true << "" << false;
        QTest::newRow("name with a direction mark")
            << withHost(QStringLiteral("ab\u202e").toUtf8()) << true << "" << false;
        QTest::newRow("name not text, question not yes/no")
            << QByteArray(
                   R"({"group":"G","member":"ab","port":4000,"version":1,"host":5,"ask":"yes"})")
            << true << "" << false;
        QTest::newRow("name of 64 characters")
            << withHost(QByteArray(64, 'h')) << true << QString(64, u'h') << false;
        QTest::newRow("name of 65 characters")
            << withHost(QByteArray(65, 'h')) << true << "" << false;
    }
    void announcementsAreReadWithCare()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(bool, valid);
        QFETCH(QString, host);
        QFETCH(bool, ask);
        const auto a = platform::peerwire::parseAnnouncement(datagram);
        QCOMPARE(a.has_value(), valid);
        if (valid) {
            QCOMPARE(a->group, QStringLiteral("G"));
            QCOMPARE(a->port, quint16(4000));
            QCOMPARE(a->host, host);
            QCOMPARE(a->ask, ask);
        }
    }

    void aForgedAnnouncementOfOwnIdOrOtherVersionIsIgnored()
    {
        Member a(m_group);
        QVERIFY(a.start());
        QUdpSocket s;
        QVERIFY(s.bind(QHostAddress::AnyIPv4, 0));
        s.setMulticastInterface(QNetworkInterface::interfaceFromName(QStringLiteral("lo")));
        s.setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
        const QHostAddress group(QStringLiteral("224.255.0.0"));
        s.writeDatagram(platform::peerwire::encodeAnnouncement(
                            {m_group, a.peer->memberId(), 4000, 1, {}, false}),
                        group, 35353);
        s.writeDatagram(platform::peerwire::encodeAnnouncement(
                            {m_group, QStringLiteral("y"), 4000, 2, {}, false}),
                        group, 35353);
        // A good one last: once it is taken, the two before it have been read.
        s.writeDatagram(platform::peerwire::encodeAnnouncement(
                            {m_group, QStringLiteral("x"), 4000, 1, {}, false}),
                        group, 35353);
        QTRY_COMPARE(a.count(Status::NeighbourJoined), 1);
        QCOMPARE(a.neighbours.first().member, QStringLiteral("x"));
        QCOMPARE(a.peer->neighbourCount(), 1);
    }

private:
    /** A good announcement naming the host `host` (JSON text, unquoted). */
    static QByteArray withHost(const QByteArray &host)
    {
        return QByteArray("{\"group\":\"G\",\"member\":\"ab\",\"port\":4000,\"version\":1,"
                          "\"host\":\"") +
               host + QByteArray("\"}");
    }
    static QByteArray peerwire()
    {
        return platform::peerwire::frame("{\"art\":\"positions\",\"positions\":[]}");
    }
};

QTEST_GUILESS_MAIN(tst_PeerGroup)
#include "tst_peergroup_net.moc"
