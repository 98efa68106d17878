#pragma once

#include "Screens/BaseScreen.h"

#include <QAbstractAnimation>
#include <QImage>
#include <QPointer>

class MyDarken;
class MyMultitouch;
class MyStatusbarDevice;
class My_balloon;
class PictureHolder;
class QGraphicsSceneWheelEvent;

/**
 * The picture editor: the picked picture on black, placed by dragging, two
 * fingers (pinch zooms, twist turns), the wheel (zoom; with Shift, turn) and
 * the quarter-turn button; confirm saves the screen as a 480 × 800 JPEG own
 * background and makes it current, cancel discards the picture. Either way
 * the display settings come back, new.
 *
 * A tap anywhere (on the picture too: only a drag moves it) slides the
 * control column in; 3 s without one slide it out again.
 */
class Scale_Screen : public BaseScreen {
    Q_OBJECT
public:
    Scale_Screen();
    ~Scale_Screen() override;

    DisplayObject *layer = nullptr; ///< black rectangle and picture holder
    QPointer<PictureHolder> holder; ///< at the screen centre; the gestures act on it
    MyMultitouch *hint = nullptr;
    MyStatusbarDevice *column = nullptr;
    My_balloon *balloon = nullptr;

    /** The cancel button and the back key. */
    void on_Cancel_Click();
    void onBackKey() override { on_Cancel_Click(); }
    void on_Ok_Click();

    /** Whether the picture is still being read. */
    bool isLoading() const { return m_loading; }

    /** Draws the layer as it stands into a 480 × 800 picture, black where the picture does not
     * reach. */
    QImage render() const;

    static constexpr int slideMs = 500;
    static constexpr double columnX = 50, columnHiddenX = -100, columnY = 270;
    static constexpr int idleMs = 3000;

protected:
    void onAddedToStage() override;
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;

private:
    void onLoaded(bool ok);
    void bob(int moves);
    void showColumn();
    void restartIdle();
    void save();

    bool m_finished = false; ///< confirm or cancel has run: the other never does
    bool m_loading = true;
    QPointer<QAbstractAnimation> m_idle;
};
