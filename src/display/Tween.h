#pragma once

#include <QColor>
#include <QEasingCurve>

#include <functional>
#include <optional>

class QAbstractAnimation;
class QGraphicsObject;
class QObject;

/**
 * Value tweens over Qt's animation framework. Every tween, timer and the
 * per-frame tick run on the one animation clock, so tests can drive the app
 * deterministically. A tween belongs to its target: it is deleted when it
 * ends or when the target goes, and killTweensOf() stops all tweens of one.
 */
namespace Tween {

/** The values to tween to; unset members are left alone. */
struct Props {
    std::optional<double> x{}, y{}, alpha{}, scale{}, rotation{};
};

/** The default ease: quadratic ease-out. */
inline QEasingCurve defaultEase()
{
    return QEasingCurve(QEasingCurve::OutQuad);
}

/** Tweens `target` to `props` over `ms` milliseconds, then calls `done` (if any). */
QAbstractAnimation *to(QGraphicsObject *target, int ms, const Props &props,
                       const QEasingCurve &ease = defaultEase(), std::function<void()> done = {});

/** Sets `props` on `target` and tweens back to the values it had before (a "from" tween). */
QAbstractAnimation *from(QGraphicsObject *target, int ms, const Props &props,
                         const QEasingCurve &ease = defaultEase(), std::function<void()> done = {});

/** Stops and deletes every tween whose target is `target` (completions are not called). */
void killTweensOf(QObject *target);

/** Tints `target` towards `color` by `amount` (0..1) over `ms`; amount 0 removes the tint. */
QAbstractAnimation *tint(QGraphicsObject *target, const QColor &color, double amount, int ms);

/** How often a pulse changes its tint, in milliseconds: 25 times a second. */
constexpr int pulseStepMs = 40;

/**
 * Tints `target` towards `color` by `amount` and back, `msEachWay` each way
 * (in-out quadratic), endlessly, changing every pulseStepMs.
 */
QAbstractAnimation *pulse(QGraphicsObject *target, const QColor &color, double amount,
                          int msEachWay = 800);

/** Calls `fn` after `ms` on the animation clock; the timer dies with `owner`. */
QAbstractAnimation *delay(QObject *owner, int ms, std::function<void()> fn);

/** Parameters of a velocity-based throw of one coordinate. */
struct ThrowParams {
    double velocity = 0;                         ///< units per second at release
    double resistance = 200;                     ///< units per second per second
    double min = 0, max = 0;                     ///< rest range of the coordinate
    double minDuration = 0.25, maxDuration = 10; ///< seconds
    double overshootTime = 1; ///< extra seconds allowed to come back from beyond the range
};

/** The planned end point and duration (seconds) of a throw from `start`. */
struct ThrowPlan {
    double end;
    double duration;
    double overshootTo; ///< equals end when the throw does not overshoot
    double backDuration;
};
ThrowPlan planThrow(double start, const ThrowParams &p);

/** Throws the `y` of `target` (fifth-power ease-out), ending inside the rest range. */
QAbstractAnimation *throwY(QGraphicsObject *target, const ThrowParams &p,
                           std::function<void()> done = {});
/** Throws the `x` of `target` in the same way (the picture strip glides sideways). */
QAbstractAnimation *throwX(QGraphicsObject *target, const ThrowParams &p,
                           std::function<void()> done = {});

} // namespace Tween
