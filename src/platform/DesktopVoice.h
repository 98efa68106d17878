#pragma once

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>

class QTextToSpeech;

namespace platform {

/**
 * Speech output of the desktop through QtTextToSpeech (speech-dispatcher on
 * Linux). Texts and pauses are spoken one after the other; each spoken text
 * is reported as "Speech_Complete" with that text. Reports go out through
 * the `status` signal with the status codes of the speech extension.
 */
class DesktopVoice : public QObject {
    Q_OBJECT
public:
    explicit DesktopVoice(QObject *parent = nullptr);
    ~DesktopVoice() override;

    /** Starts the speech engine; "TTS_ready" or "TTS_fault" follows. */
    void init();
    void say(const QString &text);
    /** A pause of `ms` before whatever is said next. */
    void playSilence(int ms);
    /** Stops speaking and forgets what was waiting. */
    void stop();
    /** Ends the engine; "TTS_destroy" follows. */
    void destroy();
    /** Speaks in `code` ("de", "en_US", ...); false when the engine has no such language. */
    bool setLanguage(const QString &code);
    bool isLanguageSupported(const QString &code) const;
    /** 1 is the normal rate, 2 twice as fast, 0.5 half as fast. */
    void setSpeechRate(double rate);
    /** 1 is the normal pitch. */
    void setPitch(double pitch);
    void setDefaultLanguage();

    /** The engine's language that serves `code`, or the C locale when there is none. */
    static QLocale matchLocale(const QString &code, const QList<QLocale> &available);
    /** A factor around 1 (rate, pitch) on the engine's scale from -1 to 1, 0 normal. */
    static double engineScale(double factor);

signals:
    void status(const QString &code, const QString &level);

private:
    struct Item {
        QString text;
        int silenceMs = 0;
    };
    void next();
    void onState();
    bool ensureEngine();

    QTextToSpeech *m_tts = nullptr;
    QList<Item> m_queue;
    QString m_speaking;
    bool m_pausing = false;
    bool m_readySent = false;
    quint64 m_pauseGeneration = 0;
};

} // namespace platform
