/*
 * Puts the speech extension's help text together and logs it whenever a Speechutil is constructed.
 */
#include "speech/Speechutil.h"

#include <QLoggingCategory>

// Defined in SpeechModule.cpp; a second definition here would clash at link time.
Q_DECLARE_LOGGING_CATEGORY(lcSpeechBridge)

Speechutil::Speechutil(QObject *parent) : SpeechModule(parent)
{
    // During construction the virtual call reaches this class's own version, even for a derived
    // object. noquote() keeps line breaks from being printed as \n.
    qCDebug(lcSpeechBridge).noquote() << _Infotext();
}

QString Speechutil::_Infotext() const
{
    return banner(QStringLiteral("Speechutil")) +
           QStringLiteral("The speech extension has three modules:\n"
                          "Speech: one-shot recognition of a phrase after a prompt.\n"
                          "Command: continuous listening for spoken commands.\n"
                          "Text_To_Speech: speech output.\n"
                          "Diagnostics of every module: isSupported() (a native context is "
                          "there),\n"
                          "checkLib() (\"Lib is ok\" in the debug trace), checkNative() (the "
                          "native side\n"
                          "answers with message_from_native), Infotext (this kind of note).\n");
}
