#pragma once

#include <QPaintDevice>
#include <QPainter>
#include <QRect>
#include <QRectF>

#include <algorithm>

/**
 * Large plain operations (a full-width fill, the background picture) drawn
 * as horizontal bands of at most `bandRows` device rows.
 *
 * Qt's raster engine splits every fill or blend that spans more than about
 * 96 rows into jobs for its thread pool and waits for them. For the few
 * large, simple operations of a frame (a memory copy or one multiply per
 * pixel) handing the work over costs several times the work itself, and a
 * frame of the list has a handful of them. Each band is clipped to whole
 * device pixels, so every pixel is computed exactly as in one undivided
 * operation.
 */
namespace Bands {

constexpr int bandRows = 64;

/**
 * Calls `draw()` once per band of `deviceArea` (device pixels; the caller's
 * bounds of what `draw` touches), each time with the painter clipped to the
 * band. The painter's state is restored afterwards.
 */
template <typename Draw> void paint(QPainter *painter, const QRectF &deviceArea, Draw &&draw)
{
    // Bands of whole device pixels; on a scaled device draw in one piece.
    if (painter->device() && painter->device()->devicePixelRatio() != 1) {
        draw();
        return;
    }
    const QTransform world = painter->worldTransform();
    QRect area = deviceArea.toAlignedRect();
    if (painter->hasClipping()) area &= world.mapRect(painter->clipBoundingRect()).toAlignedRect();
    if (area.isEmpty()) return;
    if (area.height() <= bandRows) {
        draw();
        return;
    }
    for (int top = area.top(); top <= area.bottom(); top += bandRows) {
        const QRect band(area.left(), top, area.width(),
                         std::min(bandRows, area.bottom() + 1 - top));
        painter->save();
        painter->resetTransform();
        painter->setClipRect(band, Qt::IntersectClip); // in device pixels
        painter->setTransform(world);
        draw();
        painter->restore();
    }
}

} // namespace Bands
