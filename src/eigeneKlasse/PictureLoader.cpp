#include "eigeneKlasse/PictureLoader.h"

#include "Screens/MainScreen_handler.h"
#include "display/Picture.h"
#include "eigeneKlasse/AppVars.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcPictureLoader, "pinvale.background")

PictureLoader::PictureLoader(MainScreen_handler *manager) : QObject(manager), m_manager(manager) {}

void PictureLoader::loadIMG()
{
    auto *layer = new DisplayObject;
    // Below every other layer of the manager, whatever was added before it.
    layer->setZValue(-1);
    auto *pic = new Picture;
    pic->setFallback(AppVars::backgroundurl_alternativ);
    pic->setSize(480, 800, Picture::Scale::Background);
    layer->addChild(pic);
    if (m_manager->background_holder) m_manager->discardChild(m_manager->background_holder);
    m_manager->background_holder = layer;
    m_picture = pic;
    m_manager->addChild(layer);
    m_manager->fitBackdrop();

    const QString wanted = AppVars::backgroundurl;
    QPointer<Picture> guard(pic);
    connect(pic, &Picture::loaded, this, [this, guard, wanted](bool ok) {
        // A later loadIMG() has replaced this layer: its own completion counts.
        if (!guard || guard != m_picture) return;
        if (!ok && guard->isLoaded())
            qCDebug(lcPictureLoader) << "background" << wanted
                                     << "cannot be read; showing the fallback" << guard->fallback();
        else if (!ok)
            qCDebug(lcPictureLoader) << "neither the background" << wanted << "nor the fallback"
                                     << guard->fallback() << "can be read; no background";
        // No item cache: the picture already draws a pixmap scaled once to
        // the device size, 1:1 and in bands (Picture::paint); a cache would
        // only be blitted again in one piece.
        emit on_Bild_geladen();
    });
    // Decoded off the UI thread: the background may be any file the store
    // names, and a large one once held up every start.
    pic->loadAsync(wanted);
}

const Picture *PictureLoader::shownPicture(const QString &url) const
{
    if (!m_picture || m_picture->isPending() || !m_picture->isLoaded() ||
        m_picture->source() != url || !m_picture->sourceUnchanged())
        return nullptr;
    return m_picture;
}
