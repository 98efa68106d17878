#pragma once

#include <QObject>
#include <QString>

/**
 * One-shot recognition of a spoken phrase through the maker's native speech
 * extension. Desktop builds have no native side, so recognition is reported
 * as unsupported and nothing is ever listened to.
 */
class Speech : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    /** Whether the native recogniser is present and usable. */
    bool speech_is_Supported() const;
    /** Prepares the recogniser with the prompt shown to the user. */
    void init(const QString &prompt);
    /** Starts listening; the result arrives as one of the signals below. */
    void listen();

signals:
    void SPEECH_Voice_recognized(const QString &text);
    void SPEECH_Voice_not_recognized();
};
