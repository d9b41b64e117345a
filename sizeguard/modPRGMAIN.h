#pragma once
// The registry of subclassed windows: one entry per window, holding the Subclass that owns
// it and the procedure the window had before; SubclassWindowProc is installed on each.
#include "WindowMessages.h"

class Subclass;

namespace zavsizeguard::modPRGMAIN {

// Registers the window for owner (a window registered before loses its old entry first).
void SubclassAttach(QWidget *hWnd, Subclass *owner);
// Gives the window its previous procedure back and removes its entry.
void SubclassDetach(QWidget *hWnd);
// The procedure installed on every registered window: listed messages go to the owner's
// WndProc, others to the previous procedure; the last message detaches. 0 for a window
// without an entry.
qintptr SubclassWindowProc(QWidget *hWnd, int Msg, qintptr wParam, qintptr lParam);
// The previous procedure's answer for a registered window; 0 without an entry.
qintptr CallOldWndProc(QWidget *hWnd, int &Msg, qintptr &wParam, qintptr &lParam);

// The registered windows, in order.
QList<QWidget *> SubclassedWindows();

} // namespace zavsizeguard::modPRGMAIN
