#include "Items/Alerts/Alert_Photo_Neu.h"

#include "Items/Alerts/Alert_Delete.h"
#include "MyGraphics/MyDarken.h"
#include "Sprache/Lang.h"
#include "display/Picture.h"
#include "eigeneKlasse/AppVars.h"
#include "myItems/Deletebtn.h"
#include "myItems/Mapsbtn.h"
#include "myItems/Sharebtn.h"
#include "pictures/PictureFile.h"

Alert_Photo_Neu::Alert_Photo_Neu(QGraphicsItem *parent) : DisplayObject(parent) {}

Alert_Photo_Neu::~Alert_Photo_Neu() = default;

void Alert_Photo_Neu::onAddedToStage()
{
    // The picture's own size, read once from its header, as it is seen: a
    // phone held upright stores its photo lying with an EXIF turn, so the turn
    // is applied first. At least as high as wide is upright, anything else
    // lies. A picture that cannot be read shows the upright fallback.
    // Only the header, and only of a regular file: the path may name a pipe.
    const QSize size = PictureFile::probe(url).fullSize;
    m_upright = !size.isValid() || size.height() >= size.width();

    auto *backdrop = new MyDarken;
    backdrop->setSize(480, 800);
    backdrop->setAlpha(0.92);
    addChild(backdrop);

    // The picture layer takes every tap that no icon takes: it closes the viewer.
    auto *holder = new DisplayObject;
    holder->setHitArea({0, 0, 480, 800});
    // What a press on it does, for the screen reader: it leaves the viewer as the back key does.
    holder->setAccessibleName(Lang::back);
    addChild(holder);
    connect(holder, &DisplayObject::clicked, this, &Alert_Photo_Neu::onHolder_Click);

    m_picture = new Picture;
    m_picture->setFallback(QStringLiteral(":/assets/icons/Fotopng.svg"));
    if (m_upright) {
        m_picture->setSize(480, 800, Picture::Scale::Fit);
        m_picture->load(url);
        holder->addChild(m_picture);
    } else {
        // Lying: turned by 90 degrees so that it fills the upright screen.
        auto *turned = new DisplayObject;
        turned->setPos(480, 0);
        turned->setRotation(90);
        m_picture->setSize(800, 480, Picture::Scale::Fit);
        m_picture->load(url);
        turned->addChild(m_picture);
        holder->addChild(turned);
    }

    auto *bar = new MyDarken;
    del_btn = new Deletebtn;
    maps_btn = new Mapsbtn;
    share_btn = new Sharebtn;
    if (m_upright) {
        bar->setSize(480, 100);
        bar->setAlpha(0.3);
        addChild(bar);
        del_btn->setPos(60, 25);
        maps_btn->setPos(215, 25);
        share_btn->setPos(370, 25);
    } else {
        bar->setSize(100, 800);
        bar->setX(380);
        bar->setAlpha(0.3);
        addChild(bar);
        del_btn->setPos(405, 40);
        for (DisplayObject *b :
             {static_cast<DisplayObject *>(maps_btn), static_cast<DisplayObject *>(share_btn)})
            b->setRotation(90);
        maps_btn->setPos(455, 600);
        share_btn->setPos(455, 700);
    }
    addChild(del_btn);
    addChild(maps_btn);
    addChild(share_btn);
    connect(maps_btn, &DisplayObject::clicked, this, [this] {
        emit on_maps_Click(index);
        onHolder_Click();
    });
    connect(share_btn, &DisplayObject::clicked, this, [this] { emit on_share_Click(index); });
    connect(del_btn, &DisplayObject::clicked, this, &Alert_Photo_Neu::askDelete);
}

void Alert_Photo_Neu::askDelete()
{
    if (alert_Delete) return;
    del_btn->setVisible(false);
    auto *q = new Alert_Delete;
    alert_Delete = q;
    if (m_upright) {
        q->setPos(20, 315);
    } else {
        q->setRotation(90);
        q->setPos(325, 180);
    }
    connect(q, &Alert_Delete::on_no_click, this, [this] {
        if (alert_Delete) discardChild(alert_Delete);
        del_btn->setVisible(true);
    });
    connect(q, &Alert_Delete::on_yes_click, this, [this] {
        emit on_delete_Click(index);
        onHolder_Click();
    });
    addChild(q);
}

void Alert_Photo_Neu::onHolder_Click()
{
    if (m_closed) return;
    m_closed = true;
    m_openFlag.lower();
    if (auto *p = dynamic_cast<DisplayObject *>(parentItem())) p->discardChild(this);
}
