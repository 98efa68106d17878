// The desktop's share sheet, e-mail composer and opener. A stand-in xdg-email
// on PATH records the arguments it receives, so the tests see exactly what
// the real one would get, and that outside text never becomes a command.

#include "support/TestEnv.h"

#include "platform/Platform.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTest>

namespace {

// Installs a recording xdg-email first on PATH for the life of the object.
class StandInMailer {
public:
    explicit StandInMailer(const QString &folder)
        : m_folder(folder), m_oldPath(qgetenv("PATH")), m_log(folder + "/argv")
    {
        QFile script(folder + "/xdg-email");
        if (!script.open(QIODevice::WriteOnly)) qFatal("cannot write the stand-in xdg-email");
        // Each argument ends in a NUL byte; written aside and renamed, so the
        // log appears complete.
        script.write("#!/bin/sh\n"
                     "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$0.tmp\"\n"
                     "mv \"$0.tmp\" \"" +
                     m_log.toUtf8() + "\"\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ExeOwner);
        qputenv("PATH", folder.toUtf8() + ':' + m_oldPath);
    }
    ~StandInMailer() { qputenv("PATH", m_oldPath); }

    /** The arguments of the last start, once it has run; empty before. */
    QStringList arguments() const
    {
        QFile f(m_log);
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList args;
        const QList<QByteArray> parts = f.readAll().split('\0');
        for (qsizetype i = 0; i + 1 < parts.size(); ++i)
            args << QString::fromUtf8(parts[i]);
        return args;
    }
    bool ran() const { return QFileInfo::exists(m_log); }

private:
    QString m_folder;
    QByteArray m_oldPath;
    QString m_log;
};

} // namespace

class TestDesktopShare : public QObject {
    Q_OBJECT
private slots:
    void composerPassesEachValueAsOneArgument();
    void composerIsMissingWithoutXdgEmail();
    void shareTextGoesToClipboardAndMail();
    void shareFileAttachesIt();
    void openerRefusesOtherSchemes();
};

void TestDesktopShare::composerPassesEachValueAsOneArgument()
{
    TestEnv env;
    StandInMailer mailer(env.home());
    const auto composer = platform::createComposer();
    QVERIFY(composer->isSupported());

    const QString trap = env.home() + "/pwned";
    const QString body = "Attachement: $(touch " + trap + ") `touch " + trap + "`; touch " + trap;
    const QString attachment = env.home() + "/Pinvale folder/Pinvale.csv";
    QVERIFY(composer->email({QString(), "--attach=/etc/passwd", "mailto:x@y?attach=/etc/passwd"},
                            "CSV-Data", body, {attachment}));
    QTRY_VERIFY(mailer.ran());
    QCOMPARE(
        mailer.arguments(),
        QStringList({"--utf8", "--subject", "CSV-Data", "--body", body, "--attach", attachment,
                     "--to", "--attach=/etc/passwd", "--to", "mailto:x@y?attach=/etc/passwd"}));
    QVERIFY(!QFileInfo::exists(trap));
}

void TestDesktopShare::composerIsMissingWithoutXdgEmail()
{
    TestEnv env;
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", env.home().toUtf8());
    const auto composer = platform::createComposer();
    const bool supported = composer->isSupported();
    const bool sent = composer->email({}, "CSV-Data", "Attachement:", {});
    qputenv("PATH", oldPath);
    QVERIFY(!supported);
    QVERIFY(!sent);
}

void TestDesktopShare::shareTextGoesToClipboardAndMail()
{
    TestEnv env;
    StandInMailer mailer(env.home());
    const QString text = "I'm on my way\n\nMy position\nMain Street 1\n Sampletown";
    QVERIFY(platform::createShareSheet()->shareText("I'm on my way", text));
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
    QTRY_VERIFY(mailer.ran());
    QCOMPARE(mailer.arguments(),
             QStringList({"--utf8", "--subject", "I'm on my way", "--body", text}));
}

void TestDesktopShare::shareFileAttachesIt()
{
    TestEnv env;
    StandInMailer mailer(env.home());
    const QString photo = env.documents() + "/Pinvale/05_03_2016-09_07_03.jpg";
    QVERIFY(platform::createShareSheet()->shareFile(photo, "Main Street 1", "Main Street 1 link"));
    QTRY_VERIFY(mailer.ran());
    QCOMPARE(mailer.arguments(), QStringList({"--utf8", "--subject", "Main Street 1", "--body",
                                              "Main Street 1 link", "--attach", photo}));
}

void TestDesktopShare::openerRefusesOtherSchemes()
{
    TestEnv env;
    const auto opener = platform::createOpener();
    QVERIFY(!opener->openUrl(QUrl::fromLocalFile(env.home())));
    QVERIFY(!opener->openUrl(QUrl("javascript:alert(1)")));
    QVERIFY(!opener->openUrl(QUrl()));
    QVERIFY(!opener->openFile(env.home() + "/missing.vcf"));
}

QTEST_MAIN(TestDesktopShare)
#include "tst_desktopshare.moc"
