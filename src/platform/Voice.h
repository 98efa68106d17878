#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace platform {

/**
 * Speech output: texts and pauses spoken one after the other, reported
 * through `status` with the status codes of the speech extension. The
 * desktop's voice (DesktopVoice) speaks through QtTextToSpeech, which only
 * the user interface links; it installs the voice's maker
 * (installUiFacilities()), and the speech side asks it for a voice.
 */
class Voice : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /** Starts the speech engine; "TTS_ready" or "TTS_fault" follows. */
    virtual void init() = 0;
    virtual void say(const QString &text) = 0;
    /** A pause of `ms` before whatever is said next. */
    virtual void playSilence(int ms) = 0;
    /** Stops speaking and forgets what was waiting. */
    virtual void stop() = 0;
    /** Ends the engine; "TTS_destroy" follows. */
    virtual void destroy() = 0;
    /** Speaks in `code` ("de", "en_US", ...); false when the engine has no such language. */
    virtual bool setLanguage(const QString &code) = 0;
    virtual bool isLanguageSupported(const QString &code) const = 0;
    /** 1 is the normal rate, 2 twice as fast, 0.5 half as fast. */
    virtual void setSpeechRate(double rate) = 0;
    /** 1 is the normal pitch. */
    virtual void setPitch(double pitch) = 0;
    virtual void setDefaultLanguage() = 0;

signals:
    void status(const QString &code, const QString &level);
};

/** Makes a voice owned by `parent`. */
using VoiceMaker = std::function<Voice *(QObject *parent)>;

} // namespace platform
