#pragma once

#include <QColor>
#include <QImage>

/**
 * The colour tint of highlights and pulses, the look of Qt's colorize effect:
 * the picture grey-scaled, then screened with the tint colour, keeping the
 * picture's alpha; shown over the picture by the tint strength.
 *
 * The fully tinted copy does not depend on the strength, so it is made once
 * and drawn over the picture at an opacity of the strength: for opaque pixels
 * this is the very blend the effect computes on every frame.
 */
namespace Tint {

/** The fully tinted copy of `picture` (premultiplied ARGB, or RGB32 for an opaque picture). */
QImage tinted(const QImage &picture, const QColor &color);

/** `base` (an opaque colour) tinted towards `color` by `strength`, as the effect blends it. */
QColor tinted(const QColor &base, const QColor &color, double strength);

} // namespace Tint
