#pragma once

#include "display/DisplayObject.h"
#include "display/Tween.h"

#include <QPointF>
#include <QPointer>

class QAbstractAnimation;
class QGraphicsSceneMouseEvent;

/**
 * The kinetic scrolling list. Owners add their rows to `mc`, one below the
 * other, and may set `mc`'s y themselves. The content is seen through a
 * window of 460 × windowHeight at x 10 (`listholder`, which clips it).
 *
 * A press anywhere on the list stops a running throw; dragging moves the
 * content vertically with the pointer (y kept within [-H, 0], H the content
 * height); a release throws it on with the release velocity until it rests
 * within [-max(0, H - windowHeight), 0]. The mouse wheel scrolls the
 * content within that range, wheelStep per notch. Rows take their own presses: a
 * still tap reaches the row under the pointer, a press that turns into a
 * drag does not.
 *
 * The list draws what its content holds. An owner of a very long list keeps
 * only the rows near the window in the content (the saved list does), so the
 * list itself never hides or skips rows.
 */
class MyList : public DisplayObject {
    Q_OBJECT
public:
    /** 540 for the lists of rows, 560 for the picture server browser. */
    explicit MyList(int windowHeight = 540, QGraphicsItem *parent = nullptr);
    ~MyList() override;

    DisplayObject *listholder = nullptr;
    DisplayObject *mc = nullptr;

    int windowHeight() const { return m_window; }
    /** Whether a finger (or the mouse) is down on the list. */
    bool isDragging() const { return m_down; }
    /** Whether a throw is running. */
    bool isThrowing() const { return !m_throw.isNull(); }
    /** The lower end of the rest range of mc.y: -max(0, H - windowHeight). */
    double restMin() const;

    /** Throw parameters. */
    static constexpr double resistance = 200;
    static constexpr double minThrowSeconds = 0.25;
    static constexpr double maxThrowSeconds = 10;
    static constexpr double overshootSeconds = 1;
    /** Pointer travel (design units) after which a press is a drag and no longer a tap. */
    static constexpr double tapSlop = 8;
    /** Throw speed (units per second) above which a press only stops the throw. */
    static constexpr double catchSpeed = 150;
    /** How far one notch of the mouse wheel scrolls the content. */
    static constexpr double wheelStep = 80;

protected:
    bool sceneEventFilter(QGraphicsItem *watched, QEvent *event) override;
    void onRemovedFromStage() override;

private:
    struct Sample {
        double pos = 0;
        qint64 ms = 0;
    };
    void press(const QPointF &scenePos);
    void wheel(int delta);
    bool move(const QPointF &scenePos);
    bool release();
    void sample();
    void stopThrow();
    double throwSpeedNow() const;
    double pointerY(const QPointF &scenePos) const;
    double measureContent() const;

    int m_window;
    bool m_down = false;
    bool m_dragged = false; // moved beyond the tap slop: the row does not get the tap
    bool m_caught = false;  // the press stopped a fast throw: no tap either
    const QEvent *m_lastPress = nullptr;
    QPointF m_lastPressPos;
    double m_pressPointer = 0, m_pressY = 0, m_contentH = 0;
    Sample m_older, m_newer;
    QAbstractAnimation *m_frames = nullptr;

    QPointer<QAbstractAnimation> m_throw;
    Tween::ThrowPlan m_plan{};
    double m_throwStart = 0;
    qint64 m_throwStartMs = 0;
};
