#pragma once

#include "display/DisplayObject.h"

#include <QAbstractAnimation>
#include <QImage>
#include <QPointF>
#include <QPointer>

class MyDarken;
class MyMultitouch;
class MyStatusbarDevice;
class My_balloon;
class Picture;

/**
 * The picture editor: the picked picture on black, placed by dragging, the
 * wheel (zoom; with Shift, turn) and the quarter-turn button; confirm saves
 * the screen as a 480 × 800 JPEG own background and makes it current, cancel
 * discards the picture. Either way the display settings come back, new.
 */
class Scale_Screen : public DisplayObject {
    Q_OBJECT
public:
    Scale_Screen();
    ~Scale_Screen() override;

    DisplayObject *layer = nullptr;  ///< black rectangle and picture holder
    DisplayObject *holder = nullptr; ///< at the screen centre, turned and scaled
    Picture *pic = nullptr;
    MyMultitouch *hint = nullptr;
    MyStatusbarDevice *column = nullptr;
    My_balloon *balloon = nullptr;

    /** The cancel button and the back key. */
    void on_Cancel_Click();
    void on_Ok_Click();

    /** Draws the layer as it stands into a 480 × 800 picture, black where the picture does not
     * reach. */
    QImage render() const;

    static constexpr int slideMs = 500;
    static constexpr double columnX = 50, columnHiddenX = -100, columnY = 270;
    static constexpr int idleMs = 3000;

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;
    bool sceneEventFilter(QGraphicsItem *watched, QEvent *event) override;

private:
    void onLoaded(bool ok);
    void bob(int moves);
    void showColumn();
    void restartIdle();
    void onTick();
    void save();

    bool m_finished = false; ///< confirm or cancel has run: the other never does
    bool m_held = false;
    QPointF m_grab, m_pointer;
    QPointer<QAbstractAnimation> m_idle;
};
