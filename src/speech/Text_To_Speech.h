/*
 * Declares the speech output module: slots of work go out as plain methods, and their outcome
 * comes back as signals carrying a TTS_Event. Callers connect first, call init(), and speak once
 * TTS_ready has arrived.
 */
#pragma once

#include "speech/SpeechModule.h"
#include "speech/TTS_Event.h"

/** Speech output. The app does not use it. */
class Text_To_Speech : public SpeechModule {
    Q_OBJECT
public:
    /* Ready-made codes for setLanguage() and isLanguageSupported(); both take any string, so these
       are a convenience and not a closed set. */
    static inline const QString German = QStringLiteral("de");
    static inline const QString English_US = QStringLiteral("en_US");
    static inline const QString English_GB = QStringLiteral("en_GB");
    static inline const QString Spanish = QStringLiteral("es");
    static inline const QString Italian = QStringLiteral("it");
    static inline const QString French = QStringLiteral("fr");

    explicit Text_To_Speech(QObject *parent = nullptr);

    void init();
    void say(const QString &message);
    void playSilence(int milliseconds);
    void stop();
    void destroy();
    void setLanguage(const QString &language);
    bool isLanguageSupported(const QString &language);
    /** 1 is the normal rate. */
    void setSpeechRate(double rate);
    /** 1 is the normal pitch. */
    void setPitch(double pitch);
    /** Speaks in the device's default language. */
    void setDefaultLanguage();

signals:
    /* Connect before calling init(): Qt does not keep a signal for receivers that connect later. */
    void TTS_Speech_complete(const TTS_Event &event);
    void TTS_ready(const TTS_Event &event);
    void TTS_destroy(const TTS_Event &event);
    void TTS_fault(const TTS_Event &event);

protected:
    void onStatus(const QString &code, const QString &level) override;
    QString _Infotext() const override;
};
