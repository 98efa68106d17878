#pragma once

#include <QDateTime>
#include <QtGlobal>

#include <functional>

/** Milliseconds of the app's clock: the steady clock, or a test's manual clock. */
namespace Clock {
qint64 nowMs();
/** Replaces the time source (an empty function restores the steady clock). */
void setSource(std::function<qint64()> source);
/** The date and time of day shown to the user: the system's, or a test's fixed one. */
QDateTime wallNow();
/** Replaces the wall time source (an empty function restores the system clock). */
void setWallSource(std::function<QDateTime()> source);
} // namespace Clock
