#pragma once

#include "Items/Alerts/OpenFlag.h"
#include "display/DisplayObject.h"

#include <QList>
#include <QMetaObject>
#include <QString>

#include <functional>

class MyDarken;
class MyTextfield;
class My_balloon;
class Navibutton_Neu;
class Picture;

/**
 * The frame that every full-screen dialog shares. Owners make the dialog, set
 * its public fields, listen to it and add it to the screen manager; when it
 * comes onto the stage it builds itself:
 *
 * - a band of 480 × 610 at (0, 120), the only place where the dialog's
 *   content shows, holding the background picture (stretched to 480 × 800;
 *   the built-in picture when it cannot be loaded), the darkening, the red
 *   upper-cased header (480 × 80 at y 150), the upper-cased message
 *   (460 × 330 at (10, 240), word-wrapped, set smaller down to
 *   minMessageSize until it shows whole, cut at the bottom beyond that) and
 *   the buttons;
 * - the balloon of 100 × 100 at (370, 60), outside the band.
 *
 * It then slides up from y 800 in 0.5 s and emits on_Alertanimation_Complete().
 * Closing slides it down to y 800; at the end the screen manager removes the
 * open dialogs. When the dialog leaves the stage it stops listening to its
 * buttons and emits on_Removed_Complete().
 *
 * Dialogs derive from it, create their buttons in their constructor (so
 * owners can reach them before adding the dialog), and place them in
 * buildContent() with addButton().
 */
class AlertFrame : public DisplayObject {
    Q_OBJECT
public:
    ~AlertFrame() override;

    /** Header text (upper-cased when shown); "INFO" unless the owner sets one. */
    QString header = QStringLiteral("INFO");
    /** Message text (upper-cased when shown). */
    QString message;
    /** The picture shown behind the dialog; AppVars::backgroundurl when the dialog was made. */
    QString background_url;

    static constexpr int slideMs = 500;
    /** Pulse of the button that is expected next: tint 0xFFFF00 by 0.5, 0.8 s each way. */
    static constexpr QRgb pulseColor = 0xFFFF00;
    static constexpr double pulseAmount = 0.5;
    static constexpr int pulseMs = 800;
    static inline const QRectF band{0, 120, 480, 610};
    /** Smallest size a message is set at so that it shows whole; a longer one is cut. */
    static constexpr int minMessageSize = 24;

    /**
     * Ties the flag of `dialog` (one of the dialog flags of AppVars) to this dialog: true
     * now, false once the dialog starts to close or leaves the stage.
     */
    void setOpenFlag(AppDialog dialog) { m_openFlag.raise(dialog); }

    /** Whether the dialog has started to close (answered or sent away). */
    bool isClosing() const { return m_closing; }

    // The parts of the frame, null until the dialog has been on the stage.
    Picture *backgroundPicture() const { return m_background; }
    MyDarken *darkening() const { return m_darken; }
    MyTextfield *headerField() const { return m_header; }
    MyTextfield *messageField() const { return m_message; }
    My_balloon *balloon() const { return m_balloon; }
    /** The clipped band; content added here shows only inside it. */
    DisplayObject *window() const { return m_window; }

signals:
    void on_Alertanimation_Complete();
    void on_Removed_Complete();

protected:
    AlertFrame(int headerSize, QGraphicsItem *parent = nullptr);

    /**
     * The header as shown: in capitals by the rules of the app's language
     * (Greek capitals carry no accents, Turkish has a dotted capital I),
     * whatever language the device speaks.
     */
    virtual QString headerInCapitals() const;
    /** Text size of the message; 40 unless a dialog says otherwise. */
    virtual int messageSize() const { return 40; }
    /** Called after the frame is built, before the slide-in: place the dialog's own content. */
    virtual void buildContent() {}
    /** Called when the slide-out has ended, before the screen manager removes the dialogs. */
    virtual void slideOutEnded() {}

    /** Adds `item` inside the band, above the texts and earlier items. */
    void addToWindow(DisplayObject *item);
    /**
     * Adds `button` inside the band, centred at `centre` and scaled by
     * `scale`; `onClick` runs on each of its clicks until the dialog leaves
     * the stage.
     */
    void addButton(Navibutton_Neu *button, QPointF centre, double scale,
                   std::function<void()> onClick);
    /** Runs `onClick` on each click of `button` until the dialog leaves the stage. */
    void listen(DisplayObject *button, std::function<void()> onClick);
    /** Makes `button` (its picture) pulse for as long as the dialog is on the stage. */
    void pulse(Navibutton_Neu *button);
    /** Makes `target` pulse for as long as the dialog is on the stage (a text button's `bg`). */
    void pulse(QGraphicsObject *target);

    /**
     * One answer per dialog: true for the first answer only, false once an
     * answer was taken or the dialog has started to close.
     */
    bool takeAnswer();
    /**
     * Slides the dialog down to y 800 (linearly or with the default ease); at
     * the end the screen manager removes the open dialogs. Does nothing and
     * returns false when the dialog is already closing or off the stage.
     */
    bool slideOut(bool linear);

    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void build();
    void slidOut();
    void coverStatusLine(bool covered);

    int m_headerSize;
    OpenFlag m_openFlag;
    bool m_answered = false;
    bool m_closing = false;
    bool m_building = false;
    QList<QMetaObject::Connection> m_listeners;
    QList<QGraphicsObject *> m_pulsing;

    DisplayObject *m_window = nullptr;
    Picture *m_background = nullptr;
    MyDarken *m_darken = nullptr;
    MyTextfield *m_header = nullptr;
    MyTextfield *m_message = nullptr;
    My_balloon *m_balloon = nullptr;
};
