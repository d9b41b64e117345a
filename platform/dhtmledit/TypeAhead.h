#pragma once
// Keys typed while a dialog closes. The X server hands keys to the window it gives the focus,
// and goes on doing so until the window manager has moved the focus after the dialog's window
// went: keys typed right after the key that closed a dialog (Enter on File > New's blank page,
// then a word) are addressed to that dialog. By the time the program reads them the dialog's
// window is hidden or gone, and they would be lost. Such keys go to the window that has the
// focus now, in the order they were typed.
#include <QtGlobal>

class QWidget;
class QWindow;

namespace platform {

// Installs the redirection once for the application; nothing on a display other than X.
void TypeAheadInstall();

// The window a key addressed to the native window `addressed` goes to instead: the focus window,
// else the window the hidden one belonged to; null when the key stays where it was addressed
// (a window in sight, or none to take it).
QWindow *TypeAheadTarget(quintptr addressed);

// A window shown beside another that the user types on in at once: until the desktop has made
// it the active window, the X server hands the keys to the window below. Asks for the activation
// and holds the keys and clicks typed meanwhile (a second at most) so that they go to it. A
// window that a modal one blocks cannot become active and is left as it is.
void TypeAheadActivate(QWidget *window);

}
