/*
 * Connects a speech module to its native context in both directions. Calls go out through
 * callNative(), which makes the context first when there is none; status messages come back
 * through dispatch(), which handles one shared code itself and leaves the others to the subclass's
 * onStatus().
 */
#include "speech/SpeechModule.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSpeechBridge, "pinvale.speech")

SpeechModule::SpeechModule(QObject *parent) : QObject(parent)
{
    ensureContext();
}

SpeechModule::~SpeechModule() = default;

bool SpeechModule::ensureContext()
{
    // Returning early keeps it to one connect() per context; a second would run dispatch() twice
    // for each status.
    if (m_context) return true;
    m_context = platform::NativeExtensions::createContext(extensionId);
    if (!m_context) return false;
    connect(m_context.get(), &platform::NativeContext::status, this, &SpeechModule::dispatch);
    return true;
}

QVariant SpeechModule::callNative(const QString &name, const QVariantList &args)
{
    if (!ensureContext())
        throw platform::NativeError(
            QStringLiteral("no native context of %1 for %2").arg(extensionId, name));
    return m_context->call(name, args);
}

void SpeechModule::dispatch(const QString &code, const QString &level)
{
    if (code == QLatin1String("DATA_CHANGED")) {
        emit message_from_native(level);
        return;
    }
    onStatus(code, level);
}

void SpeechModule::checkLib() const
{
    qCDebug(lcSpeechBridge) << "Lib is ok";
}

void SpeechModule::checkNative()
{
    callNative(QStringLiteral("checkNative"));
}

SpeechModule::Result SpeechModule::recognitionResult(const QString &level, bool asArray)
{
    Result r;
    if (asArray) {
        // "a#%?b" gives the list "a", "b" here and the message "a,b" below; an empty level still
        // gives a list of one empty text.
        r.messagearray = level.split(separator);
        r.message = arrayMessage;
    } else {
        r.message = QString(level).replace(separator, QStringLiteral(","));
    }
    return r;
}

QString SpeechModule::banner(const QString &module)
{
    return QStringLiteral("******** %1 ********\n"
                          "Quenlar 2012, version 1.0.0\n")
        .arg(module);
}
