/*
 * Runs recognition in two steps: init() hands over the settings, and listen() starts with no
 * arguments of its own, so it relies on the init() before it. The outcome comes back through
 * onStatus(), which emits one of two signals.
 */
#include "speech/Speech.h"

Speech::Speech(QObject *parent) : SpeechModule(parent) {}

bool Speech::speech_is_Supported()
{
    return callNative(QStringLiteral("speech_support")).toBool();
}

void Speech::init(const QString &prombt, int maxResults, bool as_array, bool websearch)
{
    // Kept on this side only, and set before the native call. Calling init() again before a
    // pending result arrives changes the form in which that result is delivered.
    _asarr = as_array;
    callNative(QStringLiteral("speech_init"), {prombt, maxResults, websearch});
}

void Speech::listen()
{
    callNative(QStringLiteral("speech_listen"));
}

void Speech::onStatus(const QString &code, const QString &level)
{
    if (code == QLatin1String("VOICE_RECOGNIZED")) {
        // The same level string serves both forms; _asarr tells recognitionResult() which one to
        // build.
        const Result r = recognitionResult(level, _asarr);
        emit SPEECH_Voice_recognized({SPEECH_Event::VOICE_RECOGNIZED, r.message, r.messagearray});
    } else if (code == QLatin1String("VOICE_NOT_RECOGNIZED")) {
        // Here level is the reason and goes out as it came, with an empty list even if as_array
        // was set.
        emit SPEECH_Voice_not_recognized({SPEECH_Event::VOICE_NOT_RECOGNIZED, level, {}});
    }
}

QString Speech::_Infotext() const
{
    return banner(QStringLiteral("Speech")) +
           QStringLiteral(
               "Needs in the package declaration: the native speech input activity of the\n"
               "recogniser.\n"
               "speech_is_Supported(): whether recognition is available on the device.\n"
               "init(prombt, maxResults, as_array, websearch): prepares the next recognition.\n"
               "listen(): shows the speech input; one event follows.\n"
               "isSupported(), checkLib(), checkNative(): diagnostics.\n"
               "Events: SPEECH_Voice_recognized (message, or messagearray with as_array),\n"
               "SPEECH_Voice_not_recognized (message: the reason), message_from_native.\n"
               "Sample:\n"
               "  auto *s = new Speech;\n"
               "  connect(s, &Speech::SPEECH_Voice_recognized, [](const SPEECH_Event &e) {\n"
               "      qDebug() << e.message; });\n"
               "  if (s->speech_is_Supported()) { s->init(\"What Place?\"); s->listen(); }\n");
}
