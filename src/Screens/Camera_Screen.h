#pragma once

#include "Screens/BaseScreen.h"

#include <QImage>
#include <QPointer>
#include <QString>

class Bildholer;
class MyAdresse;
class MyDarken;
class MyStatusbar;
class My_balloon;
class Myshrinkingtext;
class Picture;
class PictureHolder;
class QAbstractAnimation;
class QGraphicsScene;

/**
 * The photo screen: takes a picture with the camera or picks one from the
 * gallery, lets the user place it with the fingers (or the mouse) and turn
 * the address caption, and stores the screen as a small JPEG attached to the
 * current position or to a stored one.
 *
 * Three layers, bottom to top: the picture (a black backdrop with the picture
 * holder), the caption and the control column. The column slides in on a tap
 * and hides after 3 s without one.
 */
class Camera_Screen : public BaseScreen {
    Q_OBJECT
public:
    /** Where the screen is in its course. */
    enum class Phase { Waiting, Editing, Storing, Leaving };

    Camera_Screen();
    ~Camera_Screen() override;

    /** Cancel: by the cancel button, the back key, a cancelled camera or gallery. */
    void on_Cancel_Click();
    void onBackKey() override { on_Cancel_Click(); }

    /** The caption text for the position the photo is for. */
    static QString captionText();

    /**
     * The photo of what `scene` shows in the 480 × 800 design area: portrait
     * 480 × 800, or landscape 800 × 480 with the screen turned a quarter
     * counter-clockwise (a screen point (x, y) lands at (y, 480 − x)).
     */
    static QImage renderPhoto(QGraphicsScene &scene, bool landscape);

    Phase phase() const { return m_phase; }

    int sun_rotation = 0;

    DisplayObject *pictureLayer = nullptr;
    DisplayObject *captionLayer = nullptr;
    DisplayObject *controlLayer = nullptr;
    MyDarken *backdrop = nullptr;
    QPointer<PictureHolder> holder;
    MyAdresse *caption = nullptr;
    MyStatusbar *statusbar = nullptr;
    Myshrinkingtext *band = nullptr;
    My_balloon *balloon = nullptr;
    Bildholer *bildholer = nullptr;
    /** The stored photo, shown a moment after storing before the list comes. */
    Picture *composed = nullptr;

    /** The control column's x when shown and when hidden. */
    static constexpr double columnShownX = 430, columnHiddenX = 580;
    /** How long the stored photo is shown before the list comes. */
    static constexpr int composedMs = 1200;

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;

private:
    void obtainPicture();
    void onPictureArrived();
    void onPictureError(const QString &why);
    void rebuildCaption();
    void onRotateCaption();
    void onAcceleration(double x);
    void showColumn();
    void restartIdle();
    void onConfirm();
    void store();
    void attach(const QString &url);
    void showComposed(const QString &path, bool landscape);
    bool canAttach(QString *message) const;
    void endListeners();
    void showMessage(const QString &text);
    void setOverlaysVisible(bool on);

    Phase m_phase = Phase::Waiting;
    bool m_orientationFromSensor = false;
    QPointer<QAbstractAnimation> m_idle;
    bool m_listening = false;
};
