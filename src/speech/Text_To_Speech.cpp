/*
 * Turns speech output requests into native calls and native status codes into Qt signals. Each
 * request is a single callNative() with its arguments in a fixed order, so a platform::NativeError
 * goes straight to the caller. Results such as readiness or a fault do not come back from the
 * call; they arrive later through onStatus(), which wraps the level text in a TTS_Event.
 */
#include "speech/Text_To_Speech.h"

Text_To_Speech::Text_To_Speech(QObject *parent) : SpeechModule(parent) {}

void Text_To_Speech::init()
{
    // Returning from here does not mean the engine can speak; wait for TTS_ready before the first
    // say().
    callNative(QStringLiteral("tts_init"));
}

void Text_To_Speech::say(const QString &message)
{
    callNative(QStringLiteral("tts_say"), {message});
}

void Text_To_Speech::playSilence(int milliseconds)
{
    callNative(QStringLiteral("tts_playSilence"), {milliseconds});
}

void Text_To_Speech::stop()
{
    callNative(QStringLiteral("tts_stop"));
}

void Text_To_Speech::destroy()
{
    callNative(QStringLiteral("tts_destroy"));
}

void Text_To_Speech::setLanguage(const QString &language)
{
    callNative(QStringLiteral("tts_setLanguage"), {language});
}

bool Text_To_Speech::isLanguageSupported(const QString &language)
{
    // The one request whose return value is used. toBool() turns an invalid QVariant into false,
    // so an empty answer reads as not supported.
    return callNative(QStringLiteral("tts_isLanguageSupported"), {language}).toBool();
}

void Text_To_Speech::setSpeechRate(double rate)
{
    // Passed on unchanged: no range is enforced on this side, and the same goes for the pitch.
    callNative(QStringLiteral("tts_setSpeechRate"), {rate});
}

void Text_To_Speech::setPitch(double pitch)
{
    callNative(QStringLiteral("tts_setPitch"), {pitch});
}

void Text_To_Speech::setDefaultLanguage()
{
    callNative(QStringLiteral("tts_setDefault"));
}

void Text_To_Speech::onStatus(const QString &code, const QString &level)
{
    // The native code differs here from the event type: "Speech_Complete" comes in,
    // "TTS_Speech_complete" goes out. The comparison is case-sensitive, and a code that matches no
    // branch emits nothing.
    if (code == QLatin1String("Speech_Complete"))
        emit TTS_Speech_complete({TTS_Event::TTS_SPEECH_COMPLETE, level});
    else if (code == QLatin1String("TTS_ready"))
        emit TTS_ready({TTS_Event::TTS_READY, level});
    else if (code == QLatin1String("TTS_destroy"))
        emit TTS_destroy({TTS_Event::TTS_DESTROY, level});
    else if (code == QLatin1String("TTS_fault"))
        emit TTS_fault({TTS_Event::TTS_FAULT, level});
}

QString Text_To_Speech::_Infotext() const
{
    return banner(QStringLiteral("Text_To_Speech")) +
           QStringLiteral(
               "Needs in the package declaration: nothing beyond the extension itself.\n"
               "init(): starts the speech engine; TTS_ready follows (TTS_fault when it cannot).\n"
               "say(message), playSilence(milliseconds): spoken one after the other.\n"
               "stop(), destroy(): stop speaking, release the engine (TTS_destroy).\n"
               "setLanguage(code), isLanguageSupported(code): German \"de\", English_US "
               "\"en_US\",\n"
               "English_GB \"en_GB\", Spanish \"es\", Italian \"it\", French \"fr\".\n"
               "setSpeechRate(rate), setPitch(pitch): 1 is normal. setDefaultLanguage().\n"
               "Events: TTS_Speech_complete (message: the text spoken), TTS_ready, "
               "TTS_destroy,\n"
               "TTS_fault, message_from_native.\n"
               "Sample:\n"
               "  auto *t = new Text_To_Speech;\n"
               "  connect(t, &Text_To_Speech::TTS_ready, [t] { t->say(\"Hello\"); });\n"
               "  t->init();\n");
}
