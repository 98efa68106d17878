#pragma once

#include <QGraphicsObject>
#include <QObject>
#include <QPointer>

#include <functional>

class QKeyEvent;

class DisplayObject;
class Stage;

/**
 * The keyboard road through the app: Tab and Shift+Tab move a visible focus
 * through the controls of the screen in reading order (round, so no screen
 * or dialog keeps it), Enter and Space press the focused control as a tap
 * does, the arrow keys move through the controls too and bring a list's rows
 * into view, Page Up and Page Down scroll a list by its window. Escape stays
 * the back key (handled by the root). The focus is shown only once a key has
 * moved it, so a pointer user never sees it.
 *
 * A control that a finger drags rather than taps (a slider, a picture to
 * place) takes keys of its own while it has the focus: giveKeys().
 */
class Keyboard : public QObject {
    Q_OBJECT
public:
    explicit Keyboard(Stage *stage);
    ~Keyboard() override;

    /** The focused control, or null. */
    DisplayObject *focused() const { return m_focus; }
    /** Moves the focus `step` controls on (negative: back), round the screen. */
    void move(int step);
    /** Presses the focused control. */
    void pressFocused();
    /** Forgets the focus (a new screen), keeping the frame hidden until the next key. */
    void reset();

    /** What a control does with a key of its own; true when the key was used. */
    using KeyHandler = std::function<bool(const QKeyEvent &)>;
    /**
     * Gives `item` keys of its own: while it has the focus, each key press
     * goes to `handler` first. Tab, Shift+Tab, Enter, Space and Escape stay
     * the keyboard's, so the focus always leaves the control again. The
     * handler lives as long as `item`.
     */
    static void giveKeys(DisplayObject *item, KeyHandler handler);

signals:
    /** The focus moved to `item` (for the screen reader). */
    void focusChanged(DisplayObject *item);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showFrame();
    void page(int direction);
    bool typing() const;
    bool ownKey(const QKeyEvent &key);

    Stage *m_stage;
    QPointer<DisplayObject> m_focus;
    class Frame;
    Frame *m_frame = nullptr;
};
