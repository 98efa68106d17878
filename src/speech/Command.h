/*
 * Declares a module whose methods send requests to the native side and whose signals report what
 * comes back. Each signal carries a COMMAND_Event, so one handler can serve several of them and
 * tell them apart by type.
 */
#pragma once

#include "speech/COMMAND_Event.h"
#include "speech/SpeechModule.h"

/** Continuous listening for spoken commands. The app does not use it. */
class Command : public SpeechModule {
    Q_OBJECT
public:
    explicit Command(QObject *parent = nullptr);

    bool command_is_Supported();
    void init();
    void start_Listening(int maxResults = 5, bool as_array = false, bool websearch = false);
    void stop_Listening();
    void destroy();

signals:
    void Command_Voice_recognized(const COMMAND_Event &event);
    void Command_Voice_error(const COMMAND_Event &event);
    void Command_ready(const COMMAND_Event &event);
    void Command_stop_listening(const COMMAND_Event &event);
    void Command_listening(const COMMAND_Event &event);
    void Command_destroy(const COMMAND_Event &event);

protected:
    void onStatus(const QString &code, const QString &level) override;
    QString _Infotext() const override;

private:
    /* Holds for every result until the next start_Listening() replaces it. */
    bool _asarr = false;
};
