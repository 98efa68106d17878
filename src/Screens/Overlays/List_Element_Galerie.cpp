#include "Screens/Overlays/List_Element_Galerie.h"

#include "MyGraphics/MySmallButton.h"
#include "display/Picture.h"
#include "eigeneKlasse/AppVars.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcGalerieElement, "pinvale.strip")

List_Element_Galerie::List_Element_Galerie(int i, const QString &url, bool own,
                                           QGraphicsItem *parent)
    : DisplayObject(parent), index(i), img_url(url), loeschbar(own)
{
    pic = new Picture;
    pic->setPos(0, picTop);
    pic->setSize(picWidth, picHeight, Picture::Scale::Background);
    addChild(pic);
    connect(pic, &Picture::loaded, this, [this](bool ok) {
        // No fallback: a picture that cannot be read leaves its place empty.
        if (!ok) qCDebug(lcGalerieElement) << "strip picture" << img_url << "cannot be read";
        emit on_Image_load_complete();
    });

    select_btn = new MySmallButton(picWidth);
    select_btn->setText(QStringLiteral("Select"));
    select_btn->set_text_color(QColor(AppVars::green));
    select_btn->setPos(0, picTop + picHeight + 5);
    addChild(select_btn);
    connect(select_btn, &DisplayObject::clicked, this,
            [this] { emit on_lie_Clicked(QString::number(index)); });

    if (loeschbar) {
        delete_btn = new MySmallButton(picWidth);
        delete_btn->setText(QStringLiteral("Delete"));
        delete_btn->set_text_color(QColor(AppVars::red));
        delete_btn->setPos(0, picTop);
        addChild(delete_btn);
        connect(delete_btn, &DisplayObject::clicked, this,
                [this] { emit on_delete_Clicked(QString::number(index)); });
    }
}

List_Element_Galerie::~List_Element_Galerie() = default;

void List_Element_Galerie::onAddedToStage()
{
    // Decoded once, off the UI thread, at the size the 120 × 200 box has on
    // this screen: only on the stage is that size known (before, the screen's
    // would be guessed, and a second scaling would follow on the UI thread).
    if (m_loadStarted) return;
    m_loadStarted = true;
    pic->loadAsync(img_url);
}
