#include "display/Gestures.h"

#include <algorithm>
#include <cmath>

namespace Gestures {
namespace {

constexpr double kNotch = 120;          // one wheel notch, in eighths of a degree
constexpr double kZoomPerNotch = 1.1;   // a notch zooms by 10 %
constexpr double kDegreesPerNotch = 15; // a notch turns by 15°

double normalised(double degrees)
{
    if (!std::isfinite(degrees)) return 0;
    double r = std::fmod(degrees, 360.0);
    if (r < 0) r += 360;
    // fmod of a tiny negative value can give exactly 360 after the addition.
    return r >= 360 ? 0 : r;
}

// The wheel's one axis that turned. Some systems report the wheel with Shift
// (or Alt) held as a horizontal turn, so either axis counts.
double wheelNotches(QPoint angleDelta)
{
    const int d = angleDelta.y() != 0 ? angleDelta.y() : angleDelta.x();
    return d / kNotch;
}

} // namespace

QPointF grabOffset(QPointF pointer, QPointF holderPos)
{
    return pointer - holderPos;
}

QPointF dragPosition(QPointF pointer, QPointF offset)
{
    return pointer - offset;
}

double pinchScale(double scale, double factor)
{
    if (!std::isfinite(factor) || factor <= 0) return scale;
    return std::clamp(scale * factor, minScale, maxScale);
}

double twistRotation(double rotation, double degrees)
{
    if (!std::isfinite(degrees)) return normalised(rotation);
    return normalised(rotation + degrees);
}

double quarterTurn(double rotation)
{
    return normalised(rotation + 90);
}

double pinchFactor(const QLineF &before, const QLineF &now)
{
    const double b = before.length();
    if (!(b > 0)) return 1;
    return now.length() / b;
}

double twistDegrees(const QLineF &before, const QLineF &now)
{
    if (before.length() <= 0 || now.length() <= 0) return 0;
    // QLineF::angle() counts counter-clockwise with y up; the screen's y runs
    // down, so a clockwise turn on the screen is a decreasing angle.
    double d = before.angle() - now.angle();
    while (d > 180)
        d -= 360;
    while (d <= -180)
        d += 360;
    return d;
}

double wheelZoomFactor(QPoint angleDelta)
{
    return std::pow(kZoomPerNotch, wheelNotches(angleDelta));
}

double wheelTwistDegrees(QPoint angleDelta)
{
    // Turning the wheel down (towards the user) gives a negative delta.
    return -wheelNotches(angleDelta) * kDegreesPerNotch;
}

} // namespace Gestures
