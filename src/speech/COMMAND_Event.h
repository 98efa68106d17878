/*
 * Carries one report from Command to the handlers of its signals, as a type string with a text and
 * a list beside it.
 */
#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

/** A message of continuous listening (module Command). */
struct COMMAND_Event {
    static inline const QString VOICE_RECOGNIZED = QStringLiteral("Command_Voice_recognized");
    static inline const QString VOICE_ERROR = QStringLiteral("Command_Voice_error");
    static inline const QString COMMAND_READY = QStringLiteral("Command_ready");
    static inline const QString COMMAND_STOP_LISTENING = QStringLiteral("Command_stop_listening");
    static inline const QString COMMAND_LISTENING = QStringLiteral("Command_listening");
    static inline const QString COMMAND_DESTROY = QStringLiteral("Command_destroy");

    QString type;
    QString message;
    /* Command fills this only for VOICE_RECOGNIZED; its other events pass an empty list. */
    QStringList messagearray;
};

Q_DECLARE_METATYPE(COMMAND_Event)
