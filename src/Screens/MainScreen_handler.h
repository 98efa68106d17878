#pragma once

#include "Screens/BaseScreen.h"
#include "app/UserInterface.h"
#include "display/DisplayObject.h"

#include <QPointer>
#include <QString>

class Darken_Screen;
class Werbung_O_Screen;
class Status_Screen;
class QAbstractAnimation;
class Notipic;
class Micropic;
class PictureLoader;

/**
 * The screen manager: owns the display layers (background, darkening, the one
 * screen in front, title bars, status line, hint and microphone buttons) and
 * switches screens. Dialogs are added on top of it by their owners;
 * entferneWindows() closes the open message and yes/no dialogs together.
 * It is the user interface that the code below the screens asks for
 * messages, the background and the screens of links (UserInterface).
 */
class MainScreen_handler : public DisplayObject, public UserInterface {
    Q_OBJECT
public:
    MainScreen_handler();
    ~MainScreen_handler() override;

    /** Builds the layers and the request screen. Called once at start-up. */
    void activate();
    /** Replaces the screen in front by a newly built screen of that kind. */
    void switchTo(Screen screen);
    /** Removes every open Alert_OK and Alert_Yes, then emits on_windows_entfernt(). */
    void entferneWindows();
    /** The hint button's action: a message dialog with Lang.server_choose. */
    void on_Noti_Btn_Click();
    /** The microphone button's action. */
    void on_Micro_Click();

    /** The screen in front. */
    Screen active_Screen = Screen::Request_Screen;

    /** The screen in front, or null before the first one is built. */
    BaseScreen *currentScreen() const { return m_current; }
    /**
     * The screen in front when it is an `S` (Places_Screen, say), otherwise
     * null. This is how the rest of the app reaches a screen and its dialogs.
     */
    template <class S> S *current() const { return qobject_cast<S *>(m_current.data()); }

    DisplayObject *background_holder = nullptr;
    Darken_Screen *darken_Screen = nullptr;
    DisplayObject *screenLayer = nullptr;
    Werbung_O_Screen *werbung_O_Screen = nullptr;
    Status_Screen *status_Screen = nullptr;
    PictureLoader *pictureLoader = nullptr;
    Notipic *noti = nullptr;
    Micropic *micro = nullptr;

    /**
     * Gives the background and its darkening the stage's backdrop transform,
     * so that in fit mode they cover the margins beside the design area too.
     */
    void fitBackdrop();

    /** A recognised spoken text: searched on the place search, or put into its open dialog. */
    void onSpeechRecognized(const QString &text);
    void onSpeechNotRecognized();
    /**
     * Whether the recogniser listens: from a press on the microphone until
     * its answer. Meanwhile the microphone pulses and the status line says so.
     */
    bool isListening() const { return m_listening; }
    /** The status text while the recogniser listens. */
    static QString listeningText();
    /** The status text when nothing was recognised. */
    static QString notRecognisedText();
    /** The status text when speech input could not be started. */
    static QString notStartedText();
    /**
     * Tells on the status line when no mail program took a shared text, and
     * that it is on the clipboard all the same.
     */
    static void tellShared(bool handedOver);

    // What the code below the screens asks of them.
    bool hasScreen() const override;
    void showMessage(const QString &text) override;
    void reloadBackground() override;
    QMetaObject::Connection whenBackgroundShown(QObject *context,
                                                std::function<void()> then) override;
    void savedPositionsChanged() override;
    void showRequestScreen() override;
    void showPlaceSearch() override;
    bool bringWindowToFront(const QByteArray &token) override;

signals:
    void on_windows_entfernt();

private:
    // The manager of the running app, reached everywhere through Main::ms().
    friend class Main;
    static inline MainScreen_handler *s_running = nullptr;

    /** Builds a fresh screen of that kind; it is the screen in front from then on. */
    BaseScreen *build(Screen screen);
    /** Puts `text` into the input of the place search's open dialog. */
    void intoSearchDialog(const QString &text);
    void listeningStarted();
    /** Ends the listening state; `status` (when given) goes on the status line. */
    void listeningEnded(const QString &status = {});
    QPointer<BaseScreen> m_current;
    bool m_activated = false;
    bool m_listening = false;
    QPointer<QAbstractAnimation> m_listeningPulse;
    QString m_statusBeforeListening;
};
