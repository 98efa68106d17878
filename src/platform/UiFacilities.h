#pragma once

// The facilities of this platform that open windows of their own or speak:
// they need Qt Widgets, Multimedia and TextToSpeech, which only the user
// interface links. The layers below it reach them through the interfaces of
// Platform.h and Voice.h, once the user interface has installed them.

#include "platform/Platform.h"

#include <memory>

namespace platform {

/** The desktop's media picker: the gallery's file dialog and the camera's capture view. */
std::unique_ptr<MediaPicker> createMediaPicker();

/**
 * Makes this platform's window and voice facilities the defaults: the media
 * picker of createMediaPicker() and the speech side's voice (DesktopVoice).
 * The app's root object calls it when it is made; a double that a test
 * installed before stays in place. Calling it again changes nothing.
 */
void installUiFacilities();

} // namespace platform
