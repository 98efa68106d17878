// The desktop's share sheet, e-mail composer and opener. A stand-in xdg-email
// on PATH records the arguments it receives, so the tests see exactly what
// the real one would get, and that outside text never becomes a command.

#include "support/TestEnv.h"

#include "platform/Platform.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>

namespace {

// Installs a recording xdg-email first on PATH for the life of the object.
class StandInMailer {
public:
    // PATH is saved in the initialiser list, before the body changes it, so the destructor can put
    // back exactly the old value. The script must be called xdg-email, because that is the name
    // looked up on PATH.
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
        // Closing writes out the buffered text. A script started while still open for writing
        // could be incomplete, or be refused by the system as busy.
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ExeOwner);
        // The folder goes in front so that it wins over an installed xdg-email. The old entries
        // stay, since the script itself needs mv from them.
        qputenv("PATH", folder.toUtf8() + ':' + m_oldPath);
    }
    ~StandInMailer() { qputenv("PATH", m_oldPath); }

    /** The arguments of the last start, once it has run; empty before. */
    QStringList arguments() const
    {
        // Until the rename there is no log and the list is empty. A run without arguments gives an
        // empty list too, so ran() is what tells the two apart.
        QFile f(m_log);
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList args;
        // Each argument ends in a NUL, so n arguments split into n + 1 parts: "a\0b\0" gives a, b
        // and an empty rest. The loop stops before that rest, while an empty argument in the
        // middle is kept.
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

// Except for the missing-program and refusal cases, these tests put a script of their own in front
// on PATH, start a hand-over and wait for the script, as the calls return before the launcher has
// finished.
class TestDesktopShare : public QObject {
    Q_OBJECT
private slots:
    void composerPassesEachValueAsOneArgument();
    void composerIsMissingWithoutXdgEmail();
    void shareTextGoesToClipboardAndMail();
    void shareFileAttachesIt();
    void openerRefusesOtherSchemes();
    void theOutcomeIsTheLaunchersAnswer_data();
    void theOutcomeIsTheLaunchersAnswer();
};

void TestDesktopShare::composerPassesEachValueAsOneArgument()
{
    TestEnv env;
    // The script is in place before the composer is made, so it does not matter whether PATH is
    // searched at creation or at sending.
    StandInMailer mailer(env.home());
    const auto composer = platform::createComposer();
    QVERIFY(composer->isSupported());

    // This file would appear if a shell expanded the body. Its absence is checked after the script
    // has run, since before that it would prove nothing.
    const QString trap = env.home() + "/pwned";
    const QString body = "Attachement: $(touch " + trap + ") `touch " + trap + "`; touch " + trap;
    const QString attachment = env.home() + "/Pinvale folder/Pinvale.csv";
    // Three recipients go in and two come out: the empty one is dropped. The others look like an
    // option and like a link with a query, yet each must arrive unchanged behind its own --to.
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
    // PATH holds nothing but the test's home here, so an xdg-email installed on the machine cannot
    // be found.
    qputenv("PATH", env.home().toUtf8());
    const auto composer = platform::createComposer();
    const bool supported = composer->isSupported();
    const bool sent = composer->email({}, "CSV-Data", "Attachement:", {});
    // PATH is restored before the checks, because a failing QVERIFY returns at once and would
    // leave the short PATH to the tests that follow.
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
    // The test writes no file here; what counts is that the path comes out unchanged as the value
    // of --attach.
    const QString photo = env.documents() + "/Pinvale/05_03_2016-09_07_03.jpg";
    QVERIFY(platform::createShareSheet()->shareFile(photo, "Main Street 1", "Main Street 1 link"));
    QTRY_VERIFY(mailer.ran());
    QCOMPARE(mailer.arguments(), QStringList({"--utf8", "--subject", "Main Street 1", "--body",
                                              "Main Street 1 link", "--attach", photo}));
}

// xdg-email and xdg-open end with a failure when the desktop has no program
// for the hand-over ("no method available", code 3): that is what the app
// tells the user, where a detached start would have said nothing.
void TestDesktopShare::theOutcomeIsTheLaunchersAnswer_data()
{
    QTest::addColumn<QString>("facility");
    QTest::addColumn<int>("exitCode");
    for (const char *f : {"mail", "share text", "share file", "open file"}) {
        QTest::addRow("%s, a program took it", f) << QString::fromLatin1(f) << 0;
        QTest::addRow("%s, no method available", f) << QString::fromLatin1(f) << 3;
    }
}

void TestDesktopShare::theOutcomeIsTheLaunchersAnswer()
{
    QFETCH(QString, facility);
    QFETCH(int, exitCode);
    TestEnv env;
    const QString launcher = facility == QLatin1String("open file") ? "xdg-open" : "xdg-email";
    QFile script(env.home() + '/' + launcher);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script ignores its arguments and ends at once, so the row's exit code alone decides the
    // outcome.
    script.write("#!/bin/sh\nexit " + QByteArray::number(exitCode) + "\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", env.home().toUtf8() + ':' + oldPath);
    const QString file = env.home() + "/Pinvale.csv";
    // openFile refuses a file that does not exist, so an empty one is made first.
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();

    // Counting the answers, rather than noting that one came, lets a second answer show up as 2.
    int answers = 0;
    bool handedOver = false;
    const platform::Outcome done = [&](bool ok) {
        ++answers;
        handedOver = ok;
    };
    bool started = false;
    if (facility == QLatin1String("mail"))
        started = platform::createComposer()->email({}, "CSV-Data", "Attachement:", {file}, done);
    else if (facility == QLatin1String("share text"))
        started = platform::createShareSheet()->shareText("I'm on my way", "text", done);
    else if (facility == QLatin1String("share file"))
        started = platform::createShareSheet()->shareFile(file, "photo", "text", done);
    else
        started = platform::createOpener()->openFile(file, done);
    // The return value tells only that the launcher was started. With exit code 3 it is still
    // true, and the failure comes later through the callback.
    QVERIFY(started);
    QTRY_COMPARE(answers, 1);
    QCOMPARE(handedOver, exitCode == 0);
    // The launcher has gone, and with it everything that could answer again.
    QTRY_VERIFY(QCoreApplication::instance()->findChildren<QProcess *>().isEmpty());
    QCOMPARE(answers, 1); // once only
    qputenv("PATH", oldPath);
}

void TestDesktopShare::openerRefusesOtherSchemes()
{
    TestEnv env;
    const auto opener = platform::createOpener();
    // The folder exists, so it can only be refused for its file scheme, not for being missing.
    QVERIFY(!opener->openUrl(QUrl::fromLocalFile(env.home())));
    QVERIFY(!opener->openUrl(QUrl("javascript:alert(1)")));
    QVERIFY(!opener->openUrl(QUrl()));
    QVERIFY(!opener->openFile(env.home() + "/missing.vcf"));
}

// The clipboard needs a GUI application object, which QTEST_MAIN creates and the guiless variant
// would not.
QTEST_MAIN(TestDesktopShare)
#include "tst_desktopshare.moc"
