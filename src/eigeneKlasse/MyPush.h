#pragma once

#include <QString>

/** Push notifications through the platform's hosted push service. */
class MyPush {
public:
    /** Registers for push when the platform supports it and notifications are available. */
    static void init();
    /** Sends the device tags; nothing until a token has been registered. */
    static void sendInfos();
    /**
     * The web address carried by a dismissed notification's payload: member
     * "extras", its member "custom" (itself a JSON text), its member "u".
     * Empty for a payload without it or of another shape.
     */
    static QString linkOfPayload(const QString &payload);

    static inline bool registered = false;
};
