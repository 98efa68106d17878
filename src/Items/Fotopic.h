#pragma once

#include "display/DisplayObject.h"

#include <QString>

class Picture;

/**
 * The photo button: when it comes onto the stage it shows the photo at `url`
 * stretched to 50 × 50, or the camera icon when `url` is empty, names no
 * existing file or cannot be read. The owner handles clicked().
 */
class Fotopic : public DisplayObject {
    Q_OBJECT
public:
    explicit Fotopic(QGraphicsItem *parent = nullptr);

    /** File path or file URL of the photo; set it before adding the button. */
    QString url;

    /** Whether the photo (not the camera icon) is shown. */
    bool showsPhoto() const;

    static constexpr double thumbSize = 50;

    /**
     * Whether the camera icon, too, is drawn at thumbSize (the photo always
     * is): a position row keeps either in the same 50 × 50 place. Set it
     * before adding the button.
     */
    bool cameraAtThumbSize = false;

    /** The picture shown (null until the button has been on the stage). */
    Picture *bg = nullptr;

protected:
    void onAddedToStage() override;

private:
    bool m_photo = false;
};
