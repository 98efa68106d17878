#pragma once

#include <QObject>

class MainScreen_handler;

/**
 * The background loader: puts the current background picture
 * (AppVars.backgroundurl, or the built-in fallback when it cannot be read)
 * stretched to 480 × 800 into a new layer at the very bottom of the manager.
 */
class PictureLoader : public QObject {
    Q_OBJECT
public:
    explicit PictureLoader(MainScreen_handler *manager);
    /** Replaces the manager's background layer by one showing AppVars.backgroundurl. */
    void loadIMG();

private:
    MainScreen_handler *m_manager;
};
