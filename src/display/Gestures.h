#pragma once

#include <QLineF>
#include <QPoint>
#include <QPointF>

/**
 * The arithmetic of the picture gestures, kept apart from any event so that
 * the photo screen, the background editor and the tests share it. Every
 * function is pure: it takes the holder's current value and the gesture's
 * amount and returns the holder's new value.
 *
 * Touch screens give real two-finger gestures (pinchFactor(), twistDegrees()
 * from the two touch points); a mouse has the wheel instead: the wheel zooms
 * like a pinch, the wheel with Shift held turns like a twist.
 */
namespace Gestures {

/** Smallest and largest scale a pinch or the wheel may leave on a picture. */
constexpr double minScale = 0.05;
constexpr double maxScale = 40;

/** The pointer's offset from the holder's origin at the moment of pressing (scene units). */
QPointF grabOffset(QPointF pointer, QPointF holderPos);
/** Where the holder goes while dragged: the grab offset from the pointer stays the same. */
QPointF dragPosition(QPointF pointer, QPointF grabOffset);

/**
 * The holder's scale after a pinch whose vertical scale factor is `factor`
 * (both axes get it, so the picture keeps its proportions). A factor that is
 * not a positive finite number leaves the scale alone; the result stays
 * within minScale..maxScale.
 */
double pinchScale(double scale, double factor);
/** The holder's rotation after a twist of `degrees`; the result lies in [0, 360). */
double twistRotation(double rotation, double degrees);
/** The holder's rotation after the quarter-turn button: 90° more, in [0, 360). */
double quarterTurn(double rotation);

/** The pinch factor between two positions of two fingers: the ratio of their distances. */
double pinchFactor(const QLineF &before, const QLineF &now);
/** The twist between two positions of two fingers, in degrees, in (-180, 180], clockwise positive.
 */
double twistDegrees(const QLineF &before, const QLineF &now);

/**
 * The pinch factor of a turn of the mouse wheel: one notch (120 eighths of a
 * degree) zooms by 10 %, up or down; the same turn back undoes it exactly.
 */
double wheelZoomFactor(QPoint angleDelta);
/** The twist of a turn of the mouse wheel with Shift: 15° per notch, clockwise when turned down. */
double wheelTwistDegrees(QPoint angleDelta);

} // namespace Gestures
