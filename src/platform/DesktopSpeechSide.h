#pragma once

#include "platform/NativeExtensions.h"
#include "platform/Voice.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>

class QProcess;

namespace platform {

/**
 * The desktop's native side of the speech extension. Recognition runs the
 * recogniser program of the SPEECH_COMMAND setting (a program and its
 * arguments, never a shell): the program records what the user says and
 * prints its candidate texts on standard output, one a line, best first. A
 * run that ends with code 0 and at least one non-blank line is recognised;
 * anything else (another exit code, a crash, no text, no end within the
 * time-out) is "not recognised". Each listen gives exactly one status.
 *
 * The prompt and the number of results wanted reach the program in the
 * environment variables PINVALE_SPEECH_PROMPT and PINVALE_SPEECH_MAX_RESULTS.
 * Speech output goes through the voice of setVoiceMaker() (the desktop's is
 * DesktopVoice); without one, every "tts_" function fails. Continuous
 * listening for commands is not offered on the desktop.
 */
class DesktopSpeechSide final : public NativeContext {
    Q_OBJECT
public:
    /** The extension id this side answers for. */
    static inline const QString extensionId = QStringLiteral("com.quenlar.Speechutil");
    /** Longest a recogniser run may take. */
    static constexpr int listenTimeoutMs = 30'000;
    /** Most bytes of recogniser output that are read; the rest is ignored. */
    static constexpr qsizetype maxOutputBytes = 64 * 1024;
    /** Separator of candidate texts in a recognition status. */
    static inline const QString separator = QStringLiteral("#%?");

    DesktopSpeechSide();
    ~DesktopSpeechSide() override;

    QVariant call(const QString &name, const QVariantList &args) override;

    /** The program and arguments of a SPEECH_COMMAND value; empty when it names no program. */
    static QStringList recogniserCommand(const QString &commandLine);
    /** Whether `commandLine` names a program that can be run. */
    static bool recogniserAvailable(const QString &commandLine);
    /** The candidates of recogniser output: trimmed non-blank lines, at most `max`. */
    static QStringList candidates(const QByteArray &output, int max);

    /** Makes the voice of speech output (installUiFacilities() installs the desktop's). */
    static void setVoiceMaker(VoiceMaker make);

private:
    void listen();
    void finishListening(int exitCode, bool crashed);
    void report(const QString &code, const QString &level);
    static void expectArgs(const QString &name, const QVariantList &args, int count);

    QString m_prompt = QStringLiteral("Speak now");
    int m_maxResults = 1;
    bool m_websearch = false;
    QPointer<QProcess> m_process;
    QByteArray m_output;
    QTimer m_timeout;
    Voice *m_voice = nullptr;
};

} // namespace platform
