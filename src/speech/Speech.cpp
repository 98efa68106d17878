#include "speech/Speech.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSpeech, "pinvale.speech")

bool Speech::speech_is_Supported() const { return false; }

void Speech::init(const QString &prompt) { qCDebug(lcSpeech) << "no recogniser for prompt" << prompt; }

void Speech::listen() { qCDebug(lcSpeech) << "listen: no recogniser on this platform"; }
