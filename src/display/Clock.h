#pragma once

#include <QtGlobal>

#include <functional>

/** Milliseconds of the app's clock: the steady clock, or a test's manual clock. */
namespace Clock {
qint64 nowMs();
/** Replaces the time source (an empty function restores the steady clock). */
void setSource(std::function<qint64()> source);
} // namespace Clock
