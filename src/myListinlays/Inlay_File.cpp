/*
 * Builds a catalogue row and runs its preview through two stages. startPreview() downloads the
 * bytes with a ServerLoader, then hands them to the picture for decoding. A failed download ends
 * in onPreviewFailed(), while a decoded or undecodable picture ends in the handler of
 * Picture::loaded; both set m_previewDone and emit previewDone(), which tells the owner that the
 * row is finished.
 */
#include "myListinlays/Inlay_File.h"

#include "MyGraphics/MyDarken.h"
#include "MyGraphics/MyLine.h"
#include "MyGraphics/MySmallButton.h"
#include "display/Picture.h"
#include "eigeneKlasse/AppVars.h"
#include "eigeneKlasse/ServerAbfrage.h"
#include "pictures/ServerLoader.h"

#include <QLoggingCategory>
#include <QTransform>
#include <QUrl>

#include <algorithm>

Q_LOGGING_CATEGORY(lcInlayFile, "pinvale.catalogue.row")

Inlay_File::Inlay_File(const QString &url, QGraphicsItem *parent)
    : DisplayObject(parent), img_url(url)
{
    m_backdrop = new MyDarken;
    m_backdrop->setSize(rowWidth, rowHeight);
    m_backdrop->setAlpha(0);
    addChild(m_backdrop);

    insert_btn = new MySmallButton;
    insert_btn->setText(QStringLiteral("install"));
    insert_btn->setPos(20, 55);
    addChild(insert_btn);
    connect(insert_btn, &DisplayObject::clicked, this, [this] { emit on_Install_Click(); });

    progbar = new MyDarken;
    progbar->setSize(barWidth, barHeight);
    progbar->setTintColor(QColor(AppVars::yellow));
    progbar->setTintStrength(1);
    progbar->setPos(20, 125);
    addChild(progbar);
    setProgress(0);

    pic = new Picture;
    pic->setSize(picWidth, picHeight, Picture::Scale::Stretch);
    // This gives (335, 5): 5 free at the right edge, and 5 above and below.
    pic->setPos(rowWidth - picWidth - 5, (rowHeight - picHeight) / 2);
    addChild(pic);
    connect(pic, &Picture::loaded, this, [this](bool ok) {
        m_previewDone = true;
        if (!ok) qCDebug(lcInlayFile) << "the picture" << img_url << "cannot be shown";
        emit previewDone(ok);
    });

    m_line = new MyLine;
    m_line->setY(rowHeight - 1);
    m_line->to_x = rowWidth;
    m_line->color_line = QColor(AppVars::white);
    addChild(m_line);
}

Inlay_File::~Inlay_File() = default;

void Inlay_File::setProgress(double f)
{
    // Values outside 0..1 are clamped, so the bar never leaves its track: 0.25 shows 70 of the
    // 280, and 1.4 shows all of it.
    progbar->setTransform(QTransform::fromScale(std::clamp(f, 0.0, 1.0), 1));
}

double Inlay_File::progress() const
{
    // The bar's transform is the only store of the fraction, so this returns the clamped value.
    return progbar->transform().m11();
}

bool Inlay_File::previewPending() const
{
    return !m_previewDone;
}

void Inlay_File::startPreview()
{
    // The flag stays set after a failure too, so a row does not try again.
    if (m_previewStarted) return;
    m_previewStarted = true;
    // The picture itself is the preview: fetched like a download, within the
    // same bounds, and decoded on a worker at 120 × 200.
    m_preview = new ServerLoader(this);
    m_preview->setMaxBytes(ServerAbfrage::maxPictureBytes);
    // A preview that trickles in would hold its place in the browser's queue.
    m_preview->setTotalTimeoutMs(previewTotalMs);
    connect(m_preview, &ServerLoader::complete, this, [this] {
        // The bytes are taken out before the loader is given up. It is deleted later, not at once,
        // because this code runs inside its own signal.
        const QByteArray bytes = m_preview->data();
        m_preview->deleteLater();
        m_preview = nullptr;
        // The preview still counts as pending here; previewDone() follows once the decoding has
        // ended.
        pic->loadBytesAsync(bytes, img_url);
    });
    connect(m_preview, &ServerLoader::ioError, this, &Inlay_File::onPreviewFailed);
    m_preview->get(QUrl(img_url));
}

void Inlay_File::onPreviewFailed(const QString &why)
{
    qCDebug(lcInlayFile) << "the picture" << img_url << "cannot be fetched:" << why;
    if (m_preview) m_preview->deleteLater();
    m_preview = nullptr;
    // Set before the signal, so that a slot asking previewPending() already gets false.
    m_previewDone = true;
    emit previewDone(false);
}
