/*
 * Answers the app's named speech calls on a desktop. call() checks the name and arguments, then
 * either runs the external recogniser set in Platform::speechCommand() or passes a tts_ call to a
 * Voice made on first use. A non-null m_process means that listening is under way; a normal end, a
 * failed start and the time-out each clear it and report one result. Results do not come back from
 * call() but through the status() signal, which report() queues.
 */
#include "platform/DesktopSpeechSide.h"

#include "platform/Platform.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcNativeSpeech, "pinvale.platform.speech")

namespace platform {
namespace {
// Holds the one maker shared by all objects, built on first use. Until setVoiceMaker() fills it,
// it is empty, and tts_ calls throw.
VoiceMaker &voiceMaker()
{
    static VoiceMaker make;
    return make;
}
} // namespace

// Must run before the first tts_ call: an object that already has its voice keeps it.
void DesktopSpeechSide::setVoiceMaker(VoiceMaker make)
{
    voiceMaker() = std::move(make);
}

DesktopSpeechSide::DesktopSpeechSide()
{
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        if (!m_process) return;
        qCDebug(lcNativeSpeech) << "the recogniser gave no answer within" << listenTimeoutMs
                                << "ms";
        // Cleared and disconnected before the kill, because waitForFinished() would otherwise
        // deliver finished() to finishListening() and a second result would be reported for the
        // same listening.
        QProcess *p = m_process;
        m_process = nullptr;
        p->disconnect(this);
        p->kill();
        p->waitForFinished(1000);
        p->deleteLater();
        report(QStringLiteral("VOICE_NOT_RECOGNIZED"), QStringLiteral("no answer in time"));
    });
}

DesktopSpeechSide::~DesktopSpeechSide()
{
    if (QProcess *p = m_process.data()) {
        // Cut first, so that the handlers do not run on an object that is being destroyed; the
        // killed program then gets up to a second to end.
        p->disconnect(this);
        p->kill();
        p->waitForFinished(1000);
        delete p;
    }
}

QStringList DesktopSpeechSide::recogniserCommand(const QString &commandLine)
{
    // Words as a shell reads them: blanks separate, '...' keeps everything
    // as it stands, "..." and a backslash keep the next characters together.
    // Nothing is expanded and nothing runs: a ";" or "$(...)" is plain text.
    QStringList words;
    QString word;
    // Tells an empty quoted word from no word at all: rec '' x gives three words, the second one
    // empty, while two blanks in a row add none.
    bool inWord = false;
    // Null outside quotes, otherwise the quote character that is open.
    QChar quote;
    for (qsizetype i = 0; i < commandLine.size(); ++i) {
        const QChar c = commandLine.at(i);
        // Tested before the backslash, which therefore stays an ordinary character between single
        // quotes.
        if (quote == QLatin1Char('\'')) {
            if (c == quote)
                quote = QChar();
            else
                word += c;
        } else if (c == QLatin1Char('\\') && i + 1 < commandLine.size() &&
                   (quote.isNull() || QStringLiteral("\"\\$`").contains(commandLine.at(i + 1)))) {
            // Outside quotes any next character is taken as it stands; between double quotes only
            // the four listed ones are, so "a\n" keeps its backslash. A backslash at the very end
            // also stays.
            word += commandLine.at(++i);
            inWord = true;
        } else if (quote == QLatin1Char('"')) {
            if (c == quote)
                quote = QChar();
            else
                word += c;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // Opens a quote without ending the word: my' 'prog is the single word "my prog".
            quote = c;
            inWord = true;
        } else if (c.isSpace()) {
            if (inWord) words.append(std::exchange(word, {}));
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (!quote.isNull()) return {}; // an open quote: the setting means something else than it says
    // The last word has no blank after it that would have appended it in the loop.
    if (inWord) words.append(word);
    // The first word is the program to start, so an empty one makes the whole command unusable.
    if (words.isEmpty() || words.constFirst().isEmpty()) return {};
    return words;
}

bool DesktopSpeechSide::recogniserAvailable(const QString &commandLine)
{
    const QStringList parts = recogniserCommand(commandLine);
    if (parts.isEmpty()) return false;
    const QString program = parts.constFirst();
    // A name with a slash is taken as a path and checked directly, with no expansion of "~"; a
    // bare name is looked up in the PATH.
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo f(program);
        return f.isFile() && f.isExecutable();
    }
    return !QStandardPaths::findExecutable(program).isEmpty();
}

QStringList DesktopSpeechSide::candidates(const QByteArray &output, int max)
{
    QStringList out;
    const QStringList lines = QString::fromUtf8(output).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // Counts kept candidates, not lines: with max 2, a blank line followed by "one", "two" and
        // "three" gives "one" and "two".
        if (out.size() >= max) break;
        // The separator inside a candidate would split it in two on the app side.
        const QString text = line.trimmed().replace(separator, QStringLiteral(" "));
        if (!text.isEmpty()) out.append(text);
    }
    return out;
}

// Demands the exact count and throws NativeError otherwise; call() uses it before it acts on the
// arguments.
void DesktopSpeechSide::expectArgs(const QString &name, const QVariantList &args, int count)
{
    if (args.size() != count)
        throw NativeError(
            QStringLiteral("%1 takes %2 arguments, not %3").arg(name).arg(count).arg(args.size()));
}

QVariant DesktopSpeechSide::call(const QString &name, const QVariantList &args)
{
    if (name == QLatin1String("speech_support")) {
        expectArgs(name, args, 0);
        return recogniserAvailable(Platform::speechCommand());
    }
    if (name == QLatin1String("speech_init")) {
        expectArgs(name, args, 3);
        bool ok = false;
        const int max = args.at(1).toInt(&ok);
        if (!ok || max < 1)
            throw NativeError(
                QStringLiteral("speech_init: the number of results must be 1 or more"));
        // Stored only after the check, so a refused speech_init leaves the earlier settings in
        // force.
        m_prompt = args.at(0).toString();
        m_maxResults = max;
        m_websearch = args.at(2).toBool(); // a desktop recogniser has no web search to switch
        return {};
    }
    if (name == QLatin1String("speech_listen")) {
        expectArgs(name, args, 0);
        listen();
        return {};
    }
    if (name == QLatin1String("checkNative")) {
        report(QStringLiteral("DATA_CHANGED"),
               QStringLiteral("desktop speech side: recogniser %1, speech output through "
                              "QtTextToSpeech")
                   .arg(recogniserAvailable(Platform::speechCommand())
                            ? QStringLiteral("available")
                            : QStringLiteral("not set up (SPEECH_COMMAND)")));
        return {};
    }
    // Must stand before the prefix test below, which would throw for this name as well.
    if (name == QLatin1String("command_support")) return false;
    if (name.startsWith(QLatin1String("command_")))
        throw NativeError(
            QStringLiteral("%1: continuous listening is not offered on the desktop").arg(name));

    // The voice is made before the rest of the name is looked at, so even an unknown tts_ name
    // creates it.
    if (name.startsWith(QLatin1String("tts_")) && !m_voice) {
        const VoiceMaker &make = voiceMaker();
        if (!make) throw NativeError(QStringLiteral("%1: this program has no voice").arg(name));
        m_voice = make(this);
        connect(m_voice, &Voice::status, this, &DesktopSpeechSide::status);
    }
    // value() gives an invalid QVariant for a missing index where at() would assert.
    const auto text = [&](int i) { return args.value(i).toString(); };
    const auto number = [&](int i) {
        bool ok = false;
        const double v = args.value(i).toDouble(&ok);
        if (!ok) throw NativeError(QStringLiteral("%1: the argument is no number").arg(name));
        return v;
    };
    if (name == QLatin1String("tts_init")) {
        expectArgs(name, args, 0);
        m_voice->init();
    } else if (name == QLatin1String("tts_say")) {
        expectArgs(name, args, 1);
        m_voice->say(text(0));
    } else if (name == QLatin1String("tts_playSilence")) {
        expectArgs(name, args, 1);
        // Bounded while still a double, since a value outside the range of int must not be cast:
        // -5 becomes 0 and 90000 becomes 60000.
        m_voice->playSilence(int(qBound(0.0, number(0), 60'000.0)));
    } else if (name == QLatin1String("tts_stop")) {
        expectArgs(name, args, 0);
        m_voice->stop();
    } else if (name == QLatin1String("tts_destroy")) {
        expectArgs(name, args, 0);
        m_voice->destroy();
    } else if (name == QLatin1String("tts_setLanguage")) {
        expectArgs(name, args, 1);
        m_voice->setLanguage(text(0));
    } else if (name == QLatin1String("tts_isLanguageSupported")) {
        expectArgs(name, args, 1);
        return m_voice->isLanguageSupported(text(0));
    } else if (name == QLatin1String("tts_setSpeechRate")) {
        expectArgs(name, args, 1);
        m_voice->setSpeechRate(number(0));
    } else if (name == QLatin1String("tts_setPitch")) {
        expectArgs(name, args, 1);
        m_voice->setPitch(number(0));
    } else if (name == QLatin1String("tts_setDefault")) {
        expectArgs(name, args, 0);
        m_voice->setDefaultLanguage();
    } else {
        // Unknown names of every kind end here, whether or not they begin with tts_.
        throw NativeError(QStringLiteral("no native function %1").arg(name));
    }
    return {};
}

// Code and level are captured by value because the lambda runs from the event loop, after the
// caller's strings may be gone.
void DesktopSpeechSide::report(const QString &code, const QString &level)
{
    // Status messages come after the call that caused them, as on a phone.
    QMetaObject::invokeMethod(
        this, [this, code, level] { emit status(code, level); }, Qt::QueuedConnection);
}

void DesktopSpeechSide::listen()
{
    // A second request is refused and leaves the running one untouched.
    if (m_process) {
        report(QStringLiteral("VOICE_NOT_RECOGNIZED"), QStringLiteral("still listening"));
        return;
    }
    const QStringList command = recogniserCommand(Platform::speechCommand());
    if (command.isEmpty()) {
        report(QStringLiteral("VOICE_NOT_RECOGNIZED"), QStringLiteral("no recogniser set up"));
        return;
    }
    auto *p = new QProcess(this);
    // Set before start(), because the failed-start handler compares m_process with p and would
    // otherwise ignore the error.
    m_process = p;
    m_output.clear();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PINVALE_SPEECH_PROMPT"), m_prompt);
    env.insert(QStringLiteral("PINVALE_SPEECH_MAX_RESULTS"), QString::number(m_maxResults));
    p->setProcessEnvironment(env);
    // A recogniser that reads its input gets end-of-file at once instead of waiting for the
    // terminal.
    p->setStandardInputFile(QProcess::nullDevice());
    // Error text goes to the app's own stderr, so it cannot turn up among the candidates.
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(p, &QProcess::readyReadStandardOutput, this, [this, p] {
        const QByteArray chunk = p->readAllStandardOutput();
        // The pipe is always emptied, but no more than maxOutputBytes is kept: with room for 10
        // bytes, a chunk of 30 adds its first 10.
        m_output += chunk.left(std::max<qsizetype>(0, maxOutputBytes - m_output.size()));
    });
    connect(p, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus s) {
        finishListening(exitCode, s == QProcess::CrashExit);
    });
    connect(p, &QProcess::errorOccurred, this, [this, p](QProcess::ProcessError e) {
        // After a crash finished() comes as well and reports it; only a failed start has no
        // finished(), so it is settled here.
        if (e != QProcess::FailedToStart || m_process != p) return;
        qCDebug(lcNativeSpeech) << "the recogniser cannot be started:" << p->errorString();
        m_timeout.stop();
        m_process = nullptr;
        p->deleteLater();
        report(QStringLiteral("VOICE_NOT_RECOGNIZED"), QStringLiteral("recogniser not started"));
    });
    qCDebug(lcNativeSpeech) << "listening with" << command.constFirst();
    // Started before the process, so that a failure reported from within start() finds the timer
    // running and stops it.
    m_timeout.start(listenTimeoutMs);
    // Program and arguments go over separately with no shell between them, so the words arrive
    // just as recogniserCommand() split them.
    p->start(command.constFirst(), command.mid(1));
}

void DesktopSpeechSide::finishListening(int exitCode, bool crashed)
{
    QProcess *p = m_process;
    if (!p) return;
    m_timeout.stop();
    m_process = nullptr;
    // Collects output not yet delivered through readyReadStandardOutput, under the same limit.
    const QByteArray rest = p->readAllStandardOutput();
    m_output += rest.left(std::max<qsizetype>(0, maxOutputBytes - m_output.size()));
    p->deleteLater();
    if (crashed || exitCode != 0) {
        // The exit code means nothing after a crash, so -1 is logged in its place.
        qCDebug(lcNativeSpeech) << "the recogniser ended with" << (crashed ? -1 : exitCode);
        report(QStringLiteral("VOICE_NOT_RECOGNIZED"),
               crashed ? QStringLiteral("recogniser crashed")
                       : QStringLiteral("recogniser ended with code %1").arg(exitCode));
        return;
    }
    const QStringList found = candidates(m_output, m_maxResults);
    m_output.clear();
    if (found.isEmpty()) {
        report(QStringLiteral("VOICE_NOT_RECOGNIZED"), QStringLiteral("nothing recognised"));
        return;
    }
    // candidates() replaced the separator inside each text, so splitting the joined string gives
    // back exactly the candidates found.
    report(QStringLiteral("VOICE_RECOGNIZED"), found.join(separator));
}

} // namespace platform
