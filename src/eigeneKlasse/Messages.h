#pragma once

#include <QString>

class Alert_Rate;
struct PositionVO;

/**
 * The app-level prompts and the app's ending: the exit procedure with the
 * rating prompt on every third start, the store link, and the reminder that
 * the device shows after the app has ended.
 */
class Messages {
public:
    /** Set when the exit procedure starts; cleared whenever a home screen is built. */
    static inline bool exitscreenisshown = false;

    /** The exit procedure run by the back key on the main screens. */
    static void exit_Screen();
    /** The normal ending: reminders, store, end. */
    static void on_exit_yes();
    /** Opens the app's page in the store (the store app on a phone, the browser in the trial). */
    static void rateApp();
    /** Schedules the reminder of the newest stored position, or cancels it. */
    static void set_notis();

    /** The reminder's text for a stored position: its address, or its coordinates when it has none.
     */
    static QString reminderBody(const PositionVO &position);

    /** The rating prompt while it is open (null otherwise). */
    static Alert_Rate *ratePrompt();

    /** Between the "Yes" answer and the ending. */
    static constexpr int rateDelayMs = 3000;
    /** The reminder's id, and the one cancelled with it. */
    static constexpr int reminderId = 100;
    static constexpr int otherReminderId = 200;
    static constexpr int reminderSeconds = 2;

    /** How often the app was asked to end in this run (tests read it). */
    static inline int endRequests = 0;
    /** Back to the state of a fresh run (tests). */
    static void resetForTests();

private:
    static void endApp();
    static void onNever();
    static void onLater();
    static void onYes();
};
