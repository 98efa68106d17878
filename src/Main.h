#pragma once

#include "display/DisplayObject.h"

#include <functional>

class MainScreen_handler;
class Ticker;
class Stage;
class Alert_Policy;

/**
 * The root object: decides the run mode, runs the start-up sequence behind
 * the first-start privacy notice, routes the hardware back key and lowers the
 * drawing quality while the app is in the background.
 */
class Main : public DisplayObject {
    Q_OBJECT
public:
    Main();
    ~Main() override;

    /** The screen manager (made before the root object, as the app's code loads). */
    static MainScreen_handler *ms();
    /** The tick source. */
    static Ticker *ticker();
    /** The running root object, or null. */
    static Main *instance();

    /** Start-up, once the root object is on the stage. */
    void onAdd();
    /** The rest of the start-up after the privacy notice (or at once on later starts). */
    void onAddweiter();
    /** Routes one press of the back key; always consumes it. */
    void onNativeKeydown();
    void on_native_Activate();
    void on_native_Deactivate();
    void onNetworkChanged();
    /** Subscribes to reachability changes and determines the network type. */
    void followNetwork();
    void onPolicy_OK();
    void on_Policy_moreInfo();

    /** The privacy notice while it is shown (null otherwise). */
    Alert_Policy *policy() const { return m_policy; }
    /** Whether the persisted state was restored in this run (then it may be written back). */
    bool stateRestored() const { return m_stateRestored; }

    /** Writes the state before the app ends by the system or the window closes. */
    void saveBeforeEnd();

    /**
     * Runs `work` once the stage has shown its first frame, or at once when
     * it has (or when there is no stage). Work that the first frame does not
     * need waits so, and the user sees the window sooner. Nothing runs once
     * `context` is gone.
     */
    static void afterFirstFrame(QObject *context, std::function<void()> work);

    /** The partner-privacy page for language `code`. */
    static QString partnerPrivacyUrl(const QString &code);

protected:
    void onAddedToStage() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    /** Whether `watched` is the app's window or a widget inside it (not a dialog's window). */
    bool isOwnWindow(const QObject *watched) const;

private:
    Stage *stage() const;
    bool m_started = false;
    bool m_stateRestored = false;
    Alert_Policy *m_policy = nullptr;
};
