#pragma once

#include "display/DisplayObject.h"
#include "pictures/PictureFile.h"

#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QSizeF>
#include <QString>

/**
 * The picture holder of the photo screen and the background editor: one
 * picture, fitted proportionally inside 480 × 800 and centred on the
 * holder's origin, then turned by a starting rotation about its centre,
 * scaled by a starting scale and offset by a starting offset. Those starting
 * values stay as they are; the gestures act on the holder alone:
 *
 * - drag (mouse or one finger): once the pointer has moved more than
 *   tapSlop from where it was pressed, the holder follows it, the point
 *   grabbed staying under it; a press on the picture goes no further;
 * - tap: a press and release on the picture within tapSlop and tapMs is no
 *   drag but a tap on the screen, reported by tapped() (a double click is
 *   two taps, never a zoom);
 * - pinch (two fingers, or the mouse wheel): the holder's scale;
 * - twist (two fingers, or the wheel with Shift): the holder's rotation;
 * - quarterTurn(): 90° more, for the rotate-picture button;
 * - keys, while the keyboard's focus is on the picture (see key()).
 *
 * The picture is decoded off the UI thread, only as large as it is shown at
 * the starting scale (a 12 MP camera picture never decodes whole), with its
 * EXIF orientation applied; a JPEG cut short, a file that is no picture, a
 * picture too large and what is no regular file end in failed().
 */
class PictureHolder : public DisplayObject {
    Q_OBJECT
public:
    explicit PictureHolder(QGraphicsItem *parent = nullptr);
    ~PictureHolder() override;

    /** The starting transform of the picture inside the holder. */
    struct Start {
        double rotation = 0;
        double scale = 1;
        QPointF offset;
        /**
         * The rotation is meant for a camera's raw frame: landscape pixels as
         * the sensor took them, without a word of which way up they are. A
         * picture whose EXIF says its orientation (the decoder turns it
         * upright), and one stored higher than wide, start unturned.
         */
        bool rawFramesOnly = false;
    };

    /**
     * Whether a picture is such a raw camera frame: no EXIF orientation
     * (`exifOrientation` -1) and wider than high as stored.
     */
    static bool isRawFrame(int exifOrientation, const QSize &stored);

    /** The rotation the picture was turned by at the start (what Start said, or 0 for a picture
     * that needs no turn). */
    double startRotation() const { return m_start.rotation; }

    /**
     * Starts loading the picture at `pathOrUrl` with the starting transform
     * `start`; ends in loaded() or failed(). `deviceScale` is how many device
     * pixels one design unit takes (0: taken from the view showing the holder).
     */
    void load(const QString &pathOrUrl, const Start &start, double deviceScale = 0);

    /**
     * The pixel size to decode a picture of natural size `natural` at, so that
     * it is sharp when fitted inside 480 × 800 and scaled by `startScale` on a
     * device of `deviceScale` pixels per unit.
     */
    static QSize coverSize(const QSize &natural, double startScale, double deviceScale);

    /**
     * What load() does on its worker: checks and decodes the picture at
     * `pathOrUrl` for a starting scale of `startScale`. Blocking.
     */
    static PictureFile::Result decode(const QString &pathOrUrl, double startScale,
                                      double deviceScale);
    /** Shows a decoded picture at once (what load() does when the decode has ended). */
    void setPicture(const PictureFile::Result &decoded, const Start &start);

    /** Whether a picture is shown. */
    bool isLoaded() const { return !m_image.isNull(); }
    /** The decoded picture. */
    const QImage &image() const { return m_image; }
    /** The picture's rectangle, fitted, before the starting transform (centred on the origin). */
    QRectF pictureRect() const { return m_rect; }

    /** How far (scene units) a pointer may move and still make a tap, not a drag. */
    static constexpr double tapSlop = 8;
    /** How long (ms of the app's clock) a press may last and still make a tap. */
    static constexpr qint64 tapMs = 500;

    /** Drag, pinch and twist on or off (off until the owner turns them on). */
    void setGesturesEnabled(bool on);
    bool gesturesEnabled() const { return m_enabled; }
    /** Whether the picture is held by a pointer now. */
    bool isHeld() const { return m_held; }

    void pinch(double factor);
    void twist(double degrees);
    void quarterTurn();
    /** A turn of the mouse wheel: zooms, or with Shift turns (only with gestures on). */
    void wheel(QPoint angleDelta, Qt::KeyboardModifiers modifiers);

    /** How far (scene units) one arrow key moves the picture. */
    static constexpr double keyStep = 10;
    /**
     * The keyboard's road to the gestures (only with gestures on): an arrow
     * key drags the picture keyStep units its way, + and - zoom as one notch
     * of the wheel does, Page Up and Page Down turn as one notch of the wheel
     * with Shift does (Page Down clockwise). False for any other key.
     */
    bool key(int key);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

signals:
    void loaded();
    void failed(const QString &why);
    /** A tap on the picture (no drag): for the screen, as a tap anywhere else on it. */
    void tapped();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    bool sceneEvent(QEvent *event) override;

private:
    QTransform startTransform() const;
    /** Takes presses on the picture as it stands when gestures are on (the keyboard's target). */
    void updateHitArea();
    bool onPicture(QPointF local) const;
    bool touch(QEvent *event);
    /** A pointer went down on the picture at `scenePos`: a tap until it moves or stays too long. */
    void pressAt(QPointF scenePos);
    /** The pointer is at `scenePos`: once past the slop, the picture follows it. */
    void moveTo(QPointF scenePos);
    /** The pointer went up: tapped() when it was a tap. */
    void releaseAt();

    QImage m_image;
    QRectF m_rect;
    Start m_start;
    bool m_enabled = false;
    bool m_held = false;
    QPointF m_grab;
    bool m_down = false;     // a pointer (mouse or one finger) is down on the picture
    bool m_maybeTap = false; // ... and has not yet moved past the slop
    bool m_multi = false;    // two fingers were down since the first one was
    QPointF m_pressScene;
    qint64 m_pressMs = 0;
    QLineF m_fingers; // the two fingers' last positions, in scene units
    int m_loadId = 0;
};
