#pragma once

#include "speech/SPEECH_Event.h"
#include "speech/SpeechModule.h"

/**
 * One-shot recognition of a spoken phrase after a prompt: init(), then
 * listen(); the native side shows its speech input and answers with exactly
 * one of the two events.
 */
class Speech : public SpeechModule {
    Q_OBJECT
public:
    explicit Speech(QObject *parent = nullptr);

    /** Whether recognition is available on the device (asks the native side). */
    bool speech_is_Supported();
    /** Prepares the next recognition; `as_array` stays here and decides the result's form. */
    void init(const QString &prombt = QStringLiteral("Speak now"), int maxResults = 1,
              bool as_array = false, bool websearch = false);
    /** Starts the recognition prepared by init(). */
    void listen();

signals:
    void SPEECH_Voice_recognized(const SPEECH_Event &event);
    void SPEECH_Voice_not_recognized(const SPEECH_Event &event);

protected:
    void onStatus(const QString &code, const QString &level) override;
    QString _Infotext() const override;

private:
    bool _asarr = false;
};
