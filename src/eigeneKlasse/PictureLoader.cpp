#include "eigeneKlasse/PictureLoader.h"

#include "Screens/MainScreen_handler.h"
#include "display/Picture.h"
#include "eigeneKlasse/AppVars.h"

PictureLoader::PictureLoader(MainScreen_handler *manager) : QObject(manager), m_manager(manager) {}

void PictureLoader::loadIMG()
{
    auto *layer = new DisplayObject;
    // Below every other layer of the manager, whatever was added before it.
    layer->setZValue(-1);
    auto *pic = new Picture;
    pic->setFallback(AppVars::backgroundurl_alternativ);
    pic->setSize(480, 800, Picture::Scale::Stretch);
    // Decoded off the UI thread: the background may be any file the store
    // names, and a large one once held up every start.
    pic->loadAsync(AppVars::backgroundurl);
    layer->addChild(pic);
    if (m_manager->background_holder)
        m_manager->discardChild(m_manager->background_holder);
    m_manager->background_holder = layer;
    m_manager->addChild(layer);
}
