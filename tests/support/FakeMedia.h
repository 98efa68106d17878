#pragma once

// Doubles of the camera, the gallery picker and the accelerometer, which this
// machine lacks. A request waits until the test answers it: pick() hands over
// a real file (as a phone's gallery hands over a media item), cancel() is the
// user giving up, failToStart() a picker that cannot be opened.

#include "platform/Platform.h"

#include <QStringList>

struct FakeMediaPicker final : platform::MediaPicker {
    bool camera = true;
    /** "camera" or "gallery", one per request, in order. */
    QStringList requests;
    /** Whether a request is waiting for its answer. */
    bool pending = false;

    bool hasCamera() const override { return camera; }
    void browseImage() override;
    void takePhoto() override;

    /** Answers the waiting request with `file`. */
    void pick(const QString &file);
    void cancel();
    void failToStart(const QString &why = QStringLiteral("no picker"));
};

struct FakeAccelerometer final : platform::Accelerometer {
    bool supported = false;
    bool running = false;
    bool isSupported() const override { return supported; }
    void start() override { running = supported; }
    void stop() override { running = false; }
    /** One reading of `x` m/s² along the device's x axis, when running. */
    void tilt(double x);
};
