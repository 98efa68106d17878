/*
 * Wraps one picture in an item that takes the presses, and keeps the item's hit area equal to the
 * rectangle the picture covers.
 */
#include "myItems/PictureControl.h"

#include "display/Picture.h"

PictureControl::PictureControl(const QString &asset, Anchor anchor, QPointF offset,
                               QGraphicsItem *parent)
    : DisplayObject(parent), m_anchor(anchor), m_offset(offset)
{
    bg = new Picture;
    bg->setAnchor(anchor == Anchor::Centre ? Picture::Anchor::Centre : Picture::Anchor::TopLeft);
    bg->load(asset);
    bg->setPos(offset);
    addChild(bg);
    place();
}

PictureControl::~PictureControl() = default;

void PictureControl::setSize(double w, double h)
{
    bg->setSize(w, h, Picture::Scale::Stretch);
    place();
}

double PictureControl::width() const
{
    return bg->width();
}

double PictureControl::height() const
{
    return bg->height();
}

void PictureControl::place()
{
    // The hit area is a copy in this item's coordinates, so place() must run after each change of
    // the picture's size or position. A 100 wide picture with its corner at -50 is pressed from x
    // -50 to 50.
    setHitArea(bg->mapRectToParent(bg->pictureRect()));
}
