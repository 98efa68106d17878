#pragma once

#include "platform/Voice.h"

#include <QList>
#include <QLocale>
#include <QString>

class QTextToSpeech;

namespace platform {

/**
 * Speech output of the desktop through QtTextToSpeech (speech-dispatcher on
 * Linux). Texts and pauses are spoken one after the other; each spoken text
 * is reported as "Speech_Complete" with that text. Reports go out through
 * the `status` signal with the status codes of the speech extension.
 */
class DesktopVoice final : public Voice {
    Q_OBJECT
public:
    explicit DesktopVoice(QObject *parent = nullptr);
    ~DesktopVoice() override;

    void init() override;
    void say(const QString &text) override;
    void playSilence(int ms) override;
    void stop() override;
    void destroy() override;
    bool setLanguage(const QString &code) override;
    bool isLanguageSupported(const QString &code) const override;
    void setSpeechRate(double rate) override;
    void setPitch(double pitch) override;
    void setDefaultLanguage() override;

    /** The engine's language that serves `code`, or the C locale when there is none. */
    static QLocale matchLocale(const QString &code, const QList<QLocale> &available);
    /** A factor around 1 (rate, pitch) on the engine's scale from -1 to 1, 0 normal. */
    static double engineScale(double factor);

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
