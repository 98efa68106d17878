#include "Items/Fotopic.h"

#include "Items/Assets.h"
#include "display/Picture.h"
#include "files/OwnFiles.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QUrl>

Q_LOGGING_CATEGORY(lcFotopic, "pinvale.fotopic")

namespace {
QString localFile(const QString &url)
{
    if (url.startsWith(QLatin1String("file:"))) return QUrl(url).toLocalFile();
    return url;
}
} // namespace

Fotopic::Fotopic(QGraphicsItem *parent) : DisplayObject(parent) {}

bool Fotopic::showsPhoto() const
{
    return m_photo;
}

void Fotopic::onAddedToStage()
{
    if (bg) {
        discardChild(bg);
        bg = nullptr;
    }
    bg = new Picture;
    const QString file = localFile(url);
    // Only a picture of this app is shown: a record from another phone names
    // a path of that phone, which here may be anything at all.
    if (!file.isEmpty() && QFileInfo(file).isFile() && OwnFiles::mayDelete(file)) {
        // A photo that exists but cannot be decoded shows the camera as well.
        bg->setFallback(Assets::Fotopng);
        bg->setSize(thumbSize, thumbSize, Picture::Scale::Stretch);
        // Decoded off the UI thread: a long list refills often, and a photo
        // path may name any file at all.
        m_photo = true;
        connect(bg, &Picture::loaded, this, [this, file](bool ok) {
            if (ok) return;
            qCDebug(lcFotopic) << "photo cannot be shown, camera instead:" << file;
            m_photo = false;
            if (!cameraAtThumbSize) bg->setNaturalSize();
            setHitArea(bg->pictureRect());
        });
        bg->loadAsync(url);
    } else {
        m_photo = false;
        if (!url.isEmpty()) qCDebug(lcFotopic) << "photo is gone, camera instead:" << file;
        if (cameraAtThumbSize) bg->setSize(thumbSize, thumbSize, Picture::Scale::Fit);
        bg->load(Assets::Fotopng);
    }
    addChild(bg);
    setHitArea(bg->pictureRect());
}
