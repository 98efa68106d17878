/*
 * Turns each public call into a named native call, and each status that comes back through
 * onStatus() into one typed signal. Results do not return from the calls themselves:
 * start_Listening() only starts the work, and the text arrives later as a status. The two
 * directions share _asarr, which start_Listening() sets and onStatus() reads.
 */
#include "speech/Command.h"

Command::Command(QObject *parent) : SpeechModule(parent) {}

bool Command::command_is_Supported()
{
    // An invalid QVariant converts to false, so an empty answer counts as not supported.
    return callNative(QStringLiteral("command_support")).toBool();
}

void Command::init()
{
    callNative(QStringLiteral("command_init"));
}

void Command::start_Listening(int maxResults, bool as_array, bool websearch)
{
    // Stored before the native call, so a status that arrives during that call is already read in
    // the new form. The native side is not told of it.
    _asarr = as_array;
    callNative(QStringLiteral("command_listen"), {maxResults, websearch});
}

void Command::stop_Listening()
{
    callNative(QStringLiteral("command_stop"));
}

void Command::destroy()
{
    callNative(QStringLiteral("command_destroy"));
}

// The codes come without the prefix that the event types carry: "VOICE_ERROR" is emitted with the
// type "Command_Voice_error". A code that matches none of the branches emits nothing here.
void Command::onStatus(const QString &code, const QString &level)
{
    if (code == QLatin1String("VOICE_RECOGNIZED")) {
        const Result r = recognitionResult(level, _asarr);
        emit Command_Voice_recognized({COMMAND_Event::VOICE_RECOGNIZED, r.message, r.messagearray});
    } else if (code == QLatin1String("VOICE_ERROR")) {
        // For all codes but VOICE_RECOGNIZED, level is passed on unchanged as the message.
        emit Command_Voice_error({COMMAND_Event::VOICE_ERROR, level, {}});
    } else if (code == QLatin1String("COMMAND_READY")) {
        emit Command_ready({COMMAND_Event::COMMAND_READY, level, {}});
    } else if (code == QLatin1String("COMMAND_STOP_LISTENING")) {
        emit Command_stop_listening({COMMAND_Event::COMMAND_STOP_LISTENING, level, {}});
    } else if (code == QLatin1String("COMMAND_LISTENING")) {
        emit Command_listening({COMMAND_Event::COMMAND_LISTENING, level, {}});
    } else if (code == QLatin1String("COMMAND_DESTROY")) {
        emit Command_destroy({COMMAND_Event::COMMAND_DESTROY, level, {}});
    }
}

QString Command::_Infotext() const
{
    return banner(QStringLiteral("Command")) +
           QStringLiteral(
               "Needs in the package declaration: the permission to record audio.\n"
               "command_is_Supported(): whether continuous listening is available.\n"
               "init(): prepares listening; Command_ready follows.\n"
               "start_Listening(maxResults, as_array, websearch): listens until stopped.\n"
               "stop_Listening(), destroy(): end listening, release the recogniser.\n"
               "Events: Command_Voice_recognized, Command_Voice_error, Command_ready,\n"
               "Command_stop_listening, Command_listening, Command_destroy, "
               "message_from_native.\n"
               "Sample:\n"
               "  auto *c = new Command;\n"
               "  connect(c, &Command::Command_Voice_recognized, [](const COMMAND_Event &e) {\n"
               "      qDebug() << e.message; });\n"
               "  if (c->command_is_Supported()) { c->init(); c->start_Listening(); }\n");
}
