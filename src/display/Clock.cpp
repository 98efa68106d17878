/*
 * Answers both time queries from replaceable functions kept in function-local statics, falling
 * back to a steady timer or the system clock while they are empty.
 */
#include "display/Clock.h"

#include <QElapsedTimer>

namespace {
std::function<qint64()> &source()
{
    static std::function<qint64()> s;
    return s;
}
std::function<QDateTime()> &wallSource()
{
    static std::function<QDateTime()> s;
    return s;
}
} // namespace

qint64 Clock::nowMs()
{
    if (source()) return source()();
    // Starts on the first call that gets here, so readings count from that moment.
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

QDateTime Clock::wallNow()
{
    return wallSource() ? wallSource()() : QDateTime::currentDateTime();
}

void Clock::setWallSource(std::function<QDateTime()> s)
{
    wallSource() = std::move(s);
}
