#include "display/Tween.h"

#include "display/DisplayObject.h"

#include <QGraphicsColorizeEffect>
#include <QGraphicsObject>
#include <QPair>
#include <QParallelAnimationGroup>
#include <QPointer>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace Tween {
namespace {

constexpr const char *kTweenTag = "pinvale_tween";

// A timer on the animation clock. Not a QPauseAnimation: while only pauses
// run, Qt times them with a wall-clock timer instead of the animation
// clock, so a test's clock would never reach them.
class Wait final : public QAbstractAnimation {
public:
    explicit Wait(int ms) : m_ms(ms) {}
    int duration() const override { return m_ms; }

protected:
    void updateCurrentTime(int) override {}

private:
    int m_ms;
};

// Tweens are children of their target, marked so killTweensOf() finds them.
template <typename A> A *owned(A *anim, QObject *target)
{
    anim->setParent(target);
    anim->setProperty(kTweenTag, true);
    return anim;
}

void finish(QAbstractAnimation *anim, std::function<void()> done)
{
    QObject::connect(anim, &QAbstractAnimation::finished, anim, [anim, done = std::move(done)] {
        anim->deleteLater();
        if (done) done();
    });
}

QPropertyAnimation *prop(QGraphicsObject *t, const char *name, double to, int ms,
                         const QEasingCurve &ease)
{
    auto *a = new QPropertyAnimation(t, name);
    a->setDuration(std::max(ms, 0));
    a->setEndValue(to);
    a->setEasingCurve(ease);
    return a;
}

// The object and property a tint animates: a display object's own tint
// strength, or the strength of a colorize effect on any other item. The
// colour is set at once, so a highlight and a pulse of the same object share
// one tint, the colour of the latest.
QPair<QObject *, QByteArray> tintTarget(QGraphicsObject *t, const QColor &c)
{
    if (auto *d = qobject_cast<DisplayObject *>(t)) {
        d->setTintColor(c);
        return {d, QByteArrayLiteral("tintStrength")};
    }
    auto *e = qobject_cast<QGraphicsColorizeEffect *>(t->graphicsEffect());
    if (!e) {
        e = new QGraphicsColorizeEffect;
        e->setStrength(0);
        t->setGraphicsEffect(e);
    }
    e->setColor(c);
    return {e, QByteArrayLiteral("strength")};
}

// The endless back-and-forth of a pulse, in steps of pulseStepMs: a slow tint
// looks the same at 25 steps a second, and every step it skips is a repaint
// of the pulsing control saved, for as long as the control is shown.
class PulseAnimation : public QAbstractAnimation {
public:
    PulseAnimation(QObject *obj, QByteArray name, double amount, int msEachWay)
        : m_obj(obj), m_name(std::move(name)), m_amount(amount), m_each(std::max(msEachWay, 1))
    {
        setLoopCount(-1);
    }
    int duration() const override { return 2 * m_each; }

protected:
    void updateCurrentTime(int ms) override
    {
        if (!m_obj) return;
        const int t = ms - ms % pulseStepMs;
        const double way = t <= m_each ? double(t) / m_each : double(2 * m_each - t) / m_each;
        const double v = m_amount * m_ease.valueForProgress(std::clamp(way, 0.0, 1.0));
        m_obj->setProperty(m_name.constData(), v);
    }

private:
    QPointer<QObject> m_obj;
    QByteArray m_name;
    double m_amount;
    int m_each;
    QEasingCurve m_ease{QEasingCurve::InOutQuad};
};

} // namespace

QAbstractAnimation *to(QGraphicsObject *target, int ms, const Props &p, const QEasingCurve &ease,
                       std::function<void()> done)
{
    auto *group = owned(new QParallelAnimationGroup, target);
    if (p.x) group->addAnimation(prop(target, "x", *p.x, ms, ease));
    if (p.y) group->addAnimation(prop(target, "y", *p.y, ms, ease));
    if (p.alpha) group->addAnimation(prop(target, "opacity", *p.alpha, ms, ease));
    if (p.scale) group->addAnimation(prop(target, "scale", *p.scale, ms, ease));
    if (p.rotation) group->addAnimation(prop(target, "rotation", *p.rotation, ms, ease));
    if (group->animationCount() == 0) group->addAnimation(new Wait(std::max(ms, 0)));
    finish(group, std::move(done));
    group->start();
    return group;
}

QAbstractAnimation *from(QGraphicsObject *target, int ms, const Props &p, const QEasingCurve &ease,
                         std::function<void()> done)
{
    Props back;
    if (p.x) {
        back.x = target->x();
        target->setX(*p.x);
    }
    if (p.y) {
        back.y = target->y();
        target->setY(*p.y);
    }
    if (p.alpha) {
        back.alpha = target->opacity();
        target->setOpacity(*p.alpha);
    }
    if (p.scale) {
        back.scale = target->scale();
        target->setScale(*p.scale);
    }
    if (p.rotation) {
        back.rotation = target->rotation();
        target->setRotation(*p.rotation);
    }
    return to(target, ms, back, ease, std::move(done));
}

void killTweensOf(QObject *target)
{
    if (!target) return;
    const auto kids = target->findChildren<QAbstractAnimation *>(Qt::FindDirectChildrenOnly);
    for (QAbstractAnimation *a : kids) {
        if (!a->property(kTweenTag).toBool()) continue;
        a->disconnect();
        a->stop();
        a->deleteLater();
    }
}

QAbstractAnimation *tint(QGraphicsObject *target, const QColor &color, double amount, int ms)
{
    const auto [obj, name] = tintTarget(target, color);
    auto *a = owned(new QPropertyAnimation(obj, name), target);
    a->setDuration(ms);
    a->setEndValue(std::clamp(amount, 0.0, 1.0));
    finish(a, {});
    a->start();
    return a;
}

QAbstractAnimation *pulse(QGraphicsObject *target, const QColor &color, double amount,
                          int msEachWay)
{
    const auto [obj, name] = tintTarget(target, color);
    auto *p = owned(new PulseAnimation(obj, name, amount, msEachWay), target);
    p->start();
    return p;
}

QAbstractAnimation *delay(QObject *owner, int ms, std::function<void()> fn)
{
    auto *p = new Wait(std::max(ms, 0));
    p->setParent(owner);
    p->setProperty(kTweenTag, true);
    finish(p, std::move(fn));
    p->start();
    return p;
}

ThrowPlan planThrow(double start, const ThrowParams &p)
{
    const double v = p.velocity;
    const double res = std::max(p.resistance, 1e-9);
    // Natural flight: the velocity falls by `resistance` per second.
    double duration = std::abs(v) / res;
    double natural = start + (v * std::abs(v)) / (2 * res);

    ThrowPlan plan{};
    const double lo = std::min(p.min, p.max), hi = std::max(p.min, p.max);
    plan.end = std::clamp(natural, lo, hi);
    plan.overshootTo = plan.end;
    plan.backDuration = 0;

    const bool startOutside = start < lo || start > hi;
    if (natural != plan.end && !startOutside) {
        // Past the range: fly on a little beyond the limit, then come back
        // within at most `overshootTime`.
        const double excess = natural - plan.end;
        const double allowance =
            std::min(std::abs(excess), 0.1 * std::abs(v)) * (excess < 0 ? -1 : 1);
        plan.overshootTo = plan.end + allowance;
        // Time to reach the limit at the throw's pace, no less than the minimum.
        const double dist = std::abs(plan.overshootTo - start);
        const double full = std::abs(natural - start);
        duration = full > 0 ? duration * std::sqrt(dist / full) : duration;
        plan.backDuration = std::abs(allowance) > 0 ? std::min(p.overshootTime, 0.5) : 0;
    }
    plan.duration = std::clamp(duration, p.minDuration, p.maxDuration);
    return plan;
}

static QAbstractAnimation *throwAlong(const char *axis, double start, QGraphicsObject *target,
                                      const ThrowParams &p, std::function<void()> done)
{
    const ThrowPlan plan = planThrow(start, p);
    auto *seq = owned(new QSequentialAnimationGroup, target);
    seq->addAnimation(prop(target, axis, plan.overshootTo, int(plan.duration * 1000),
                           QEasingCurve(QEasingCurve::OutQuint)));
    if (plan.overshootTo != plan.end)
        seq->addAnimation(prop(target, axis, plan.end, int(plan.backDuration * 1000),
                               QEasingCurve(QEasingCurve::OutQuad)));
    finish(seq, std::move(done));
    seq->start();
    return seq;
}

QAbstractAnimation *throwY(QGraphicsObject *target, const ThrowParams &p,
                           std::function<void()> done)
{
    return throwAlong("y", target->y(), target, p, std::move(done));
}

QAbstractAnimation *throwX(QGraphicsObject *target, const ThrowParams &p,
                           std::function<void()> done)
{
    return throwAlong("x", target->x(), target, p, std::move(done));
}

} // namespace Tween
