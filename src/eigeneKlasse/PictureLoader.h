#pragma once

#include <QObject>

class MainScreen_handler;
class Picture;

/**
 * The background loader: puts the current background picture
 * (AppVars.backgroundurl, or the built-in fallback when it cannot be read)
 * stretched to 480 × 800 into a new layer at the very bottom of the manager.
 */
class PictureLoader : public QObject {
    Q_OBJECT
public:
    explicit PictureLoader(MainScreen_handler *manager);
    /**
     * Replaces the manager's background layer by one showing
     * AppVars.backgroundurl; on_Bild_geladen() follows once it shows.
     */
    void loadIMG();
    /** The picture of the current background layer (null before the first loadIMG()). */
    Picture *picture() const { return m_picture; }
    /**
     * The background layer's picture when it shows `url` (the picture, or
     * the fallback when `url` cannot be read) and the file behind `url` is
     * still the one it was read from; null otherwise (still decoding, another
     * background, the file replaced or removed since). A dialog that stands
     * over the current background shows this one (Picture::showSameAs())
     * instead of reading and decoding the file once more.
     */
    const Picture *shownPicture(const QString &url) const;

signals:
    /**
     * The background of the latest loadIMG() is shown: the picture itself,
     * the fallback, or (when neither could be read) nothing. Emitted in every
     * case, so that a screen waiting for it never waits for good.
     */
    void on_Bild_geladen();

private:
    MainScreen_handler *m_manager;
    Picture *m_picture = nullptr;
};
