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

// Installs the type-ahead once for the application: the keys typed on while a window comes up
// and after a mnemonic (below) on every display, the redirection of keys addressed to a window
// gone or blocked under X.
//
// A window that comes up over the active one (a dialog or tool window that a menu item, a
// toolbar button or a key opens, modal or not) takes the keys typed after the command: the
// window system has read them with it, addressed to the window typed into, and would hand them
// to that window, which a modal dialog blocks and has drop them. From its showing until it is
// the active window, keys reaching any window are held; then they go to its focus widget in
// their order, each where the focus is by then. A click made meanwhile comes after them. Keys
// read while a modal window that came up has not yet got the X focus, which the toolkit hands to
// the window that has it and that window drops, are read again once the focus has moved.
//
// A mnemonic (Alt and a letter) on a button, check box or option acts at once: the keys typed
// after it find its click done.
void TypeAheadInstall();

// The window a key addressed to the native window `addressed` goes to instead: the focus window,
// else the window the hidden or destroyed one belonged to; null when the key stays where it was
// addressed (a window in sight, or none to take it).
QWindow *TypeAheadTarget(quintptr addressed);

// The same hold for a window already shown that its command brings to the front again: the
// keys typed from now until it is the active window go to it.
void TypeAheadHoldFor(QWidget *window);

// A window shown beside another that the user types on in at once: until the desktop has made
// it the active window, the X server hands the keys to the window below. Asks for the activation
// and holds the keys and clicks typed meanwhile (a second at most) so that they go to it. A
// window that a modal one blocks cannot become active and is left as it is.
void TypeAheadActivate(QWidget *window);

// Makes the window that owns the active one (the main window of a tool window) the active window
// again, also where the desktop focused the owned window after the keys that ask for this. The
// keys typed on after those, which the toolkit would hand to the owned window until the focus has
// arrived, go to the owner.
void TypeAheadActivateOwner(QWidget *window);

}
