// The desktop's native speech side with real recogniser programs (small
// shell scripts of this test's own), and its speech output where a speech
// server answers.

#include "platform/DesktopSpeechSide.h"
#include "platform/DesktopVoice.h"
#include "platform/Platform.h"
#include "platform/UiFacilities.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A recogniser script in `dir` with `body` after the shebang line.
QString script(const QTemporaryDir &dir, const QString &name, const QByteArray &body)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    // The empty path returned on failure means "no recogniser" once it is used as the setting, so
    // the test fails on its expected answer.
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write("#!/bin/sh\n" + body + "\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// The one status of one listen: (code, level).
std::pair<QString, QString> listenOnce(platform::DesktopSpeechSide &side, int maxResults = 1,
                                       const QString &prompt = QStringLiteral("What Place?"))
{
    // The spy exists before the calls. wait() counts only signals that arrive while it runs, so
    // the status has to come from the event loop and not from inside speech_listen.
    QSignalSpy status(&side, &platform::NativeContext::status);
    // speech_init comes first, because it brings the prompt and the number of results that the
    // recogniser finds in its environment when speech_listen starts it.
    side.call(QStringLiteral("speech_init"), {prompt, maxResults, false});
    side.call(QStringLiteral("speech_listen"), {});
    // Without a status in ten seconds both texts are empty, which matches no expected code.
    if (!status.wait(10000)) return {};
    // The listen is over once its recogniser process has gone (with it every
    // signal that could bring a second status, which would be a fault).
    if (!QTest::qWaitFor([&] { return side.findChildren<QProcess *>().isEmpty(); }, 10000))
        return {QStringLiteral("the recogniser process stays"), {}};
    // The count is returned in place of the code, so that the failed comparison in the calling
    // test prints it.
    if (status.size() != 1) return {QStringLiteral("%1 statuses").arg(status.size()), {}};
    return {status.first().at(0).toString(), status.first().at(1).toString()};
}
// The socket of a speech server that answers now, or empty. Only a running
// server counts: the test must not start one of its own.
QString runningSpeechServer()
{
    // The order matters: an address set in the environment is tried first, then the runtime
    // folder, then the cache folder, and the first server that answers is taken.
    QStringList paths;
    const QString address = qEnvironmentVariable("SPEECHD_ADDRESS");
    // The prefix is 12 characters long: "unix_socket:/run/s.sock" leaves "/run/s.sock". Addresses
    // of another kind are passed over.
    if (address.startsWith(QLatin1String("unix_socket:"))) paths << address.mid(12);
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        paths << qEnvironmentVariable("XDG_RUNTIME_DIR") +
                     QStringLiteral("/speech-dispatcher/speechd.sock");
    paths << QDir::homePath() + QStringLiteral("/.cache/speech-dispatcher/speechd.sock");
    for (const QString &path : paths) {
        // A server that takes the connection but does not answer is no help.
        QLocalSocket s;
        s.connectToServer(path);
        // Both waits block without an event loop. A path costs at most three seconds, one to
        // connect and two for the answer, so three dead paths take nine at worst.
        if (!s.waitForConnected(1000)) continue;
        s.write("HELP\r\n");
        if (s.waitForReadyRead(2000) && s.readAll().contains("OK")) return path;
    }
    return {};
}
} // namespace

// Most cases run a whole listen: the setting names a script, the side starts it as a process, and
// its output and exit code become one status. No recogniser has to be installed for that.
class TestDesktopSpeech : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test function and each data row. The setting is static, so without this a
    // script from a deleted folder would stay configured for the next case.
    void cleanup() { platform::Platform::configureSpeechCommand({}); }
    void commandWords_data();
    void commandWords();
    void supportFollowsTheSetting();
    void recognition_data();
    void recognition();
    void argumentsReachTheProgramUnchanged();
    void badCalls();
    void voiceHelpers();
    void speechOutput();
};

void TestDesktopSpeech::commandWords_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("words");
    // Spaces at the ends and doubled spaces separate words but do not make empty ones.
    QTest::newRow("plain") << QStringLiteral("  rec  --lang en ")
                           << QStringList{"rec", "--lang", "en"};
    // Within single quotes nothing is special: the backslash, the double quotes and $x all stay as
    // written.
    QTest::newRow("single quotes") << QStringLiteral(R"('/opt/my rec' 'a \ "b" $x')")
                                   << QStringList{"/opt/my rec", R"(a \ "b" $x)"};
    // Within double quotes a backslash frees the next quote. The empty pair in x""y does not split
    // the word, so the result is xy.
    QTest::newRow("double quotes")
        << QStringLiteral(R"(rec "it's \"so\"" x""y)") << QStringList{"rec", R"(it's "so")", "xy"};
    QTest::newRow("backslash") << QStringLiteral(R"(my\ rec \;)") << QStringList{"my rec", ";"};
    // A pair of quotes with nothing between them is a word of its own, so an empty argument can be
    // passed on.
    QTest::newRow("empty word") << QStringLiteral("rec ''") << QStringList{"rec", ""};
    // An unclosed quote spoils the whole setting: the list is empty and does not even hold the
    // word rec before it.
    QTest::newRow("open quote") << QStringLiteral("rec 'oops") << QStringList();
    QTest::newRow("nothing") << QStringLiteral(" \t ") << QStringList();
    // An empty word is allowed as an argument but not as the program; here the whole list comes
    // back empty although x follows.
    QTest::newRow("no program") << QStringLiteral("'' x") << QStringList();
}

void TestDesktopSpeech::commandWords()
{
    QFETCH(QString, setting);
    QFETCH(QStringList, words);
    QCOMPARE(platform::DesktopSpeechSide::recogniserCommand(setting), words);
}

void TestDesktopSpeech::supportFollowsTheSetting()
{
    QTemporaryDir dir;
    const QString ok = script(dir, QStringLiteral("rec"), "echo Dublin");
    QFile plain(dir.filePath(QStringLiteral("not-executable")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    platform::DesktopSpeechSide side;
    // The same side is asked again after each change, so the answer has to follow the setting and
    // cannot be fixed when the side is made.
    const auto supported = [&](const QString &setting) {
        platform::Platform::configureSpeechCommand(setting);
        return side.call(QStringLiteral("speech_support"), {}).toBool();
    };
    QVERIFY(!supported(QString()));
    QVERIFY(!supported(QStringLiteral("   ")));
    QVERIFY(!supported(dir.filePath(QStringLiteral("missing"))));
    QVERIFY(!supported(plain.fileName()));
    // A folder normally carries the execute bit as well, so a check of that bit alone would take
    // it for a program.
    QVERIFY(!supported(dir.path())); // a folder
    QVERIFY(supported(ok));
    // The quoted path is taken apart from its arguments before the program is looked for; as one
    // name the setting would not be found.
    QVERIFY(supported(QStringLiteral("'%1' --lang en").arg(ok)));
    QVERIFY(supported(QStringLiteral("sh -c true"))); // found on the PATH
    QVERIFY(!side.call(QStringLiteral("command_support"), {}).toBool());
}

void TestDesktopSpeech::recognition_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("maxResults");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("level");

    const QString yes = QStringLiteral("VOICE_RECOGNIZED");
    const QString no = QStringLiteral("VOICE_NOT_RECOGNIZED");
    QTest::newRow("one phrase") << QByteArray("echo 'Dublin Castle'") << 1 << yes
                                << QStringLiteral("Dublin Castle");
    // Lines are trimmed and empty ones skipped, then the first two are joined with "#%?".
    // Dubrovnik is the third and is cut off by maxResults.
    QTest::newRow("best first, as many as asked")
        << QByteArray("printf '  Dublin \\n\\nDublin Port\\nDubrovnik\\n'") << 2 << yes
        << QStringLiteral("Dublin#%?Dublin Port");
    // The octal codes are the two UTF-8 bytes of the letter ü; the backslashes are doubled so that
    // the shell's printf receives them.
    QTest::newRow("UTF-8") << QByteArray("printf 'M\\303\\274nchen\\n'") << 1 << yes
                           << QStringLiteral("M\u00FCnchen");
    // Left as it is, the text would read as two candidates, so the separator inside it becomes a
    // space.
    QTest::newRow("the separator inside a candidate")
        << QByteArray("echo 'a#%?b'") << 3 << yes << QStringLiteral("a b");
    QTest::newRow("the prompt reaches the program")
        << QByteArray("echo \"$PINVALE_SPEECH_PROMPT/$PINVALE_SPEECH_MAX_RESULTS\"") << 1 << yes
        << QStringLiteral("What Place?/1");
    QTest::newRow("no text") << QByteArray("echo '   '") << 1 << no
                             << QStringLiteral("nothing recognised");
    // Text already printed counts for nothing when the program ends with a code other than 0.
    QTest::newRow("exit code 1") << QByteArray("echo Dublin; exit 1") << 1 << no
                                 << QStringLiteral("recogniser ended with code 1");
    QTest::newRow("killed") << QByteArray("kill -9 $$") << 1 << no
                            << QStringLiteral("recogniser crashed");
}

void TestDesktopSpeech::recognition()
{
    QFETCH(QByteArray, body);
    QFETCH(int, maxResults);
    QFETCH(QString, code);
    QFETCH(QString, level);
    QTemporaryDir dir;
    platform::Platform::configureSpeechCommand(script(dir, QStringLiteral("rec"), body));
    platform::DesktopSpeechSide side;
    // dir removes its folder at the end of the scope, so it has to outlive the run; on success
    // listenOnce returns once the process has gone.
    const auto [gotCode, gotLevel] = listenOnce(side, maxResults);
    QCOMPARE(gotCode, code);
    QCOMPARE(gotLevel, level);
}

// The setting is split into program and arguments, never given to a shell:
// quotes group, and ";" or "$(...)" are plain text.
void TestDesktopSpeech::argumentsReachTheProgramUnchanged()
{
    QTemporaryDir dir;
    // Each argument is printed with a bar behind it, so the grouping can be read off: "two words|"
    // is one argument, where a split would give "two|words|".
    const QString rec = script(dir, QStringLiteral("rec"), "printf '%s|' \"$@\"; echo");
    platform::DesktopSpeechSide side;
    platform::Platform::configureSpeechCommand(
        QStringLiteral("'%1' 'two words' ';' '$(touch %2)'").arg(rec, dir.filePath("x")));
    const auto [code, level] = listenOnce(side);
    QCOMPARE(code, QStringLiteral("VOICE_RECOGNIZED"));
    QCOMPARE(level, QStringLiteral("two words|;|$(touch %1)|").arg(dir.filePath("x")));
    QVERIFY(!QFile::exists(dir.filePath("x")));

    // A program that is not there, and no program at all: not recognised.
    platform::Platform::configureSpeechCommand(dir.filePath(QStringLiteral("missing")));
    // A program that cannot be started still brings a status, and the same side can listen again
    // afterwards.
    QCOMPARE(listenOnce(side).first, QStringLiteral("VOICE_NOT_RECOGNIZED"));
    platform::Platform::configureSpeechCommand({});
    QCOMPARE(listenOnce(side).second, QStringLiteral("no recogniser set up"));
}

void TestDesktopSpeech::badCalls()
{
    platform::DesktopSpeechSide side;
    // Wrong calls throw straight from call() and are not reported as a status. The cases cover an
    // unknown name, missing arguments, a count of 0, the command side, and text where a number is
    // needed.
    QVERIFY_THROWS_EXCEPTION(platform::NativeError, side.call(QStringLiteral("speech_fly"), {}));
    QVERIFY_THROWS_EXCEPTION(platform::NativeError,
                             side.call(QStringLiteral("speech_init"), {QStringLiteral("x")}));
    QVERIFY_THROWS_EXCEPTION(platform::NativeError, side.call(QStringLiteral("speech_init"),
                                                              {QStringLiteral("x"), 0, false}));
    QVERIFY_THROWS_EXCEPTION(platform::NativeError, side.call(QStringLiteral("command_init"), {}));
    QVERIFY_THROWS_EXCEPTION(platform::NativeError,
                             side.call(QStringLiteral("tts_setPitch"), {QStringLiteral("high")}));

    // checkNative answers later with DATA_CHANGED.
    QSignalSpy status(&side, &platform::NativeContext::status);
    side.call(QStringLiteral("checkNative"), {});
    // A status sent from inside the call would already be counted here, so this proves that the
    // answer is deferred.
    QCOMPARE(status.size(), 0);
    QVERIFY(status.wait());
    QCOMPARE(status.first().at(0).toString(), QStringLiteral("DATA_CHANGED"));
}

void TestDesktopSpeech::voiceHelpers()
{
    // The order is part of the test: Austria stands before Germany, so taking the first German
    // entry for "de" would give the wrong one.
    const QList<QLocale> available{QLocale(QLocale::English, QLocale::UnitedKingdom),
                                   QLocale(QLocale::English, QLocale::UnitedStates),
                                   QLocale(QLocale::German, QLocale::Austria),
                                   QLocale(QLocale::German, QLocale::Germany)};
    using platform::DesktopVoice;
    QCOMPARE(DesktopVoice::matchLocale(QStringLiteral("en_US"), available), available.at(1));
    QCOMPARE(DesktopVoice::matchLocale(QStringLiteral("en_GB"), available), available.at(0));
    QCOMPARE(DesktopVoice::matchLocale(QStringLiteral("de"), available), available.at(3));
    QCOMPARE(DesktopVoice::matchLocale(QStringLiteral("fr"), available), QLocale::c());
    // A country that is not on the list is not replaced by another one of the same language; the C
    // locale stands for "no match".
    QCOMPARE(DesktopVoice::matchLocale(QStringLiteral("en_AU"), available), QLocale::c());
    QCOMPARE(DesktopVoice::matchLocale(QStringLiteral("??"), available), QLocale::c());
    // The values fit a base-two logarithm held between -1 and 1: 2 gives 1 and 0.5 gives -1, while
    // 10 would give about 3.3 and is cut to 1. For 0 and NaN the result is the neutral 0.
    QCOMPARE(DesktopVoice::engineScale(1), 0.0);
    QCOMPARE(DesktopVoice::engineScale(2), 1.0);
    QCOMPARE(DesktopVoice::engineScale(0.5), -1.0);
    QCOMPARE(DesktopVoice::engineScale(10), 1.0);
    QCOMPARE(DesktopVoice::engineScale(0), 0.0);
    QCOMPARE(DesktopVoice::engineScale(qQNaN()), 0.0);
}

// Real speech output needs a running speech server with a voice and a sound
// output; without one there is nothing to hear and the case is skipped.
void TestDesktopSpeech::speechOutput()
{
    if (runningSpeechServer().isEmpty()) QSKIP("no speech server is running");
    // The voice is the user interface's, which installs it as the app does.
    platform::installUiFacilities();
    platform::DesktopSpeechSide side;
    QSignalSpy status(&side, &platform::NativeContext::status);
    side.call(QStringLiteral("tts_init"), {});
    QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty(), 10000);
    const QString first = status.first().at(0).toString();
    if (first != QLatin1String("TTS_ready"))
        QSKIP(qPrintable(QStringLiteral("the speech server is not ready: %1 %2")
                             .arg(first, status.first().at(1).toString())));
    // From here the list counts only what the spoken texts bring, which the indexes below rely on.
    status.clear();
    side.call(QStringLiteral("tts_setSpeechRate"), {2.0});
    side.call(QStringLiteral("tts_say"), {QStringLiteral("one")});
    side.call(QStringLiteral("tts_playSilence"), {100});
    side.call(QStringLiteral("tts_say"), {QStringLiteral("two")});
    if (!QTest::qWaitFor([&] { return status.size() >= 2; }, 15000))
        QSKIP("the speech server does not speak here (no sound output?)");
    QCOMPARE(status.at(0).at(0).toString(), QStringLiteral("Speech_Complete"));
    QCOMPARE(status.at(0).at(1).toString(), QStringLiteral("one"));
    // The second status belongs to the second text, so the silence in between sends none of its
    // own.
    QCOMPARE(status.at(1).at(1).toString(), QStringLiteral("two"));
    side.call(QStringLiteral("tts_destroy"), {});
    // This status is there as soon as the call returns, so it is checked without waiting.
    QCOMPARE(status.last().at(0).toString(), QStringLiteral("TTS_destroy"));
}

// This creates a QCoreApplication only, so the tests need no display.
QTEST_GUILESS_MAIN(TestDesktopSpeech)
#include "tst_desktopspeech.moc"
