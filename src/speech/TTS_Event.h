#pragma once

#include <QMetaType>
#include <QString>

/** A message of speech output (module Text_To_Speech). */
struct TTS_Event {
    static inline const QString TTS_SPEECH_COMPLETE = QStringLiteral("TTS_Speech_complete");
    static inline const QString TTS_READY = QStringLiteral("TTS_ready");
    static inline const QString TTS_DESTROY = QStringLiteral("TTS_destroy");
    static inline const QString TTS_FAULT = QStringLiteral("TTS_fault");

    QString type;
    /** The native side's level text: the text just spoken, the fault, ... */
    QString message;
};

Q_DECLARE_METATYPE(TTS_Event)
