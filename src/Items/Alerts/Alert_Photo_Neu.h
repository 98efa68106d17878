#pragma once

#include "Items/Alerts/OpenFlag.h"
#include "display/DisplayObject.h"

#include <QPointer>

class Alert_Delete;
class Deletebtn;
class Mapsbtn;
class Picture;
class Sharebtn;

/**
 * The photo of a stored position, full screen: an upright picture (at least
 * as high as wide once its EXIF orientation is applied) as it is, any other
 * turned by 90 degrees, with a translucent bar of delete, map and share
 * icons. A tap on the picture closes the viewer.
 */
class Alert_Photo_Neu : public DisplayObject {
    Q_OBJECT
public:
    explicit Alert_Photo_Neu(QGraphicsItem *parent = nullptr);
    ~Alert_Photo_Neu() override;

    QString url;
    int index = 0;

    /** Ties the flag of `dialog` (AppVars::pic_is_shown) to the viewer: true now, false once it
     * closes or is gone. */
    void setOpenFlag(AppDialog dialog) { m_openFlag.raise(dialog); }

    /** Closes the viewer (a tap on the picture, the back key). */
    void onHolder_Click();

    bool isUpright() const { return m_upright; }
    Picture *picture() const { return m_picture; }
    Deletebtn *del_btn = nullptr;
    Mapsbtn *maps_btn = nullptr;
    Sharebtn *share_btn = nullptr;
    QPointer<Alert_Delete> alert_Delete;

signals:
    void on_maps_Click(int index);
    void on_share_Click(int index);
    void on_delete_Click(int index);

protected:
    void onAddedToStage() override;

private:
    void askDelete();
    bool m_upright = true;
    bool m_closed = false;
    OpenFlag m_openFlag;
    Picture *m_picture = nullptr;
};
