#pragma once

class DisplayObject;
class Stage;

/**
 * The app for screen readers (AT-SPI on Linux, through Qt's accessibility
 * bridge). The window is drawn as items on one view; these interfaces give
 * the view as children the controls a tap can press (buttons, with their
 * texts or names and a press action that does what a tap does) and the texts
 * on the screen, in reading order, and tell the reader when the screen, a
 * dialog, the status line or the keyboard focus changes.
 */
namespace Accessible {

/** Installs the interfaces for `stage` and its items and the keyboard road; once per stage. */
void install(Stage *stage);

/** A new screen is in front: the reader reads it from its top. */
void screenChanged(Stage *stage);
/** A dialog came up over the screen. */
void dialogShown(DisplayObject *dialog);
/** A text of the status line or another live text changed. */
void textChanged(DisplayObject *text);

} // namespace Accessible
