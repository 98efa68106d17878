/*
 * Notes each gallery or camera request and leaves it pending until the test answers; answers clear
 * the flag before emitting, so a slot that asks again at once stays pending.
 */
#include "FakeMedia.h"

void FakeMediaPicker::browseImage()
{
    requests.append(QStringLiteral("gallery"));
    pending = true;
}

void FakeMediaPicker::takePhoto()
{
    requests.append(QStringLiteral("camera"));
    pending = true;
}

void FakeMediaPicker::pick(const QString &file)
{
    pending = false;
    emit picked(file);
}

void FakeMediaPicker::cancel()
{
    pending = false;
    emit cancelled();
}

void FakeMediaPicker::failToStart(const QString &why)
{
    pending = false;
    emit notStarted(why);
}

void FakeAccelerometer::tilt(double x)
{
    if (running) emit reading(x, 0, 9.81);
}
