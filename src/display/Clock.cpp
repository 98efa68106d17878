#include "display/Clock.h"

#include <QElapsedTimer>

namespace {
std::function<qint64()> &source()
{
    static std::function<qint64()> s;
    return s;
}
} // namespace

qint64 Clock::nowMs()
{
    if (source()) return source()();
    static QElapsedTimer steady = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return steady.elapsed();
}

void Clock::setSource(std::function<qint64()> s)
{
    source() = std::move(s);
}
