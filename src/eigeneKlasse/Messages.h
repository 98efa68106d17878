#pragma once

/** The app's ending. */
class Messages {
public:
    /** Set when the exit procedure starts; cleared whenever a home screen is built. */
    static inline bool exitscreenisshown = false;

    /** The exit procedure run by the back key on the main screens. */
    static void exit_Screen();

    /** How often the app was asked to end in this run (tests read it). */
    static inline int endRequests = 0;

private:
    static void endApp();
};
