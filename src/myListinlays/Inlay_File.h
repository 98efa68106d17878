#pragma once

#include "display/DisplayObject.h"

class MyDarken;
class MyLine;
class MySmallButton;
class Picture;
class ServerLoader;

/**
 * A picture of the catalogue, 460 × 210: the "install" button and under it
 * the progress bar `progbar` (yellow, 280 × 30, its horizontal scale the
 * fraction loaded) on the left, the picture itself stretched to 120 × 200
 * on the right, on an invisible backdrop with a white line at its foot.
 *
 * The row fetches its picture from `img_url` when its owner asks
 * (startPreview(): the browser asks for the rows in the list's window, a few
 * at a time) and decodes it off the UI thread at the size shown; a picture
 * that cannot be had leaves the place empty (debug trace only).
 */
class Inlay_File : public DisplayObject {
    Q_OBJECT
public:
    explicit Inlay_File(const QString &url, QGraphicsItem *parent = nullptr);
    ~Inlay_File() override;

    QString img_url;
    MySmallButton *insert_btn = nullptr;
    MyDarken *progbar = nullptr;
    Picture *pic = nullptr;

    /** Shows the fraction `f` (0..1) on the progress bar. */
    void setProgress(double f);
    /** The fraction the progress bar shows. */
    double progress() const;
    /** The preview is still to come (not asked for yet, downloading or decoding). */
    bool previewPending() const;
    /** Whether the preview has been asked for. */
    bool previewStarted() const { return m_previewStarted; }
    /** Fetches and decodes the preview; once only. */
    void startPreview();
    /** Milliseconds a preview download may take in all. */
    static inline int previewTotalMs = 60'000;

    static constexpr double rowWidth = 460, rowHeight = 210;
    static constexpr double picWidth = 120, picHeight = 200;
    static constexpr double barWidth = 280, barHeight = 30;

signals:
    void on_Install_Click();
    /** The preview has ended: shown (true) or left empty (false). */
    void previewDone(bool ok);

private:
    void onPreviewFailed(const QString &why);

    ServerLoader *m_preview = nullptr;
    MyDarken *m_backdrop = nullptr;
    MyLine *m_line = nullptr;
    bool m_previewStarted = false;
    bool m_previewDone = false;
};
