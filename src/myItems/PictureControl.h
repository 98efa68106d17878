#pragma once

#include "display/DisplayObject.h"

class Picture;

/**
 * A control that shows one picture of the asset set and is pressed like a
 * button: a press and release on the picture emits clicked(). The picture
 * lies with its top left corner on the origin (shifted by an offset where a
 * control needs it) or centred on the origin.
 */
class PictureControl : public DisplayObject {
    Q_OBJECT
public:
    enum class Anchor { Corner, Centre };

    ~PictureControl() override;

    /** Draws the picture at `w` × `h` instead of its natural size; the hit area follows. */
    void setSize(double w, double h);
    double width() const;
    double height() const;
    Anchor anchor() const { return m_anchor; }

    /** The picture. */
    Picture *bg = nullptr;

protected:
    PictureControl(const QString &asset, Anchor anchor, QPointF offset = {},
                   QGraphicsItem *parent = nullptr);

private:
    void place();

    Anchor m_anchor;
    QPointF m_offset;
};
