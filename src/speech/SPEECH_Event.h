#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

/** A result of one-shot recognition (module Speech). */
struct SPEECH_Event {
    static inline const QString VOICE_RECOGNIZED = QStringLiteral("SPEECH_Voice_recognized");
    static inline const QString VOICE_NOT_RECOGNIZED =
        QStringLiteral("SPEECH_Voice_not_recognized");

    QString type;
    /** The recognised text (candidates joined by ","), or the native side's reason. */
    QString message;
    /** The candidates in their order, when a list was asked for; empty otherwise. */
    QStringList messagearray;
};

Q_DECLARE_METATYPE(SPEECH_Event)
