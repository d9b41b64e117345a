#pragma once
// Caps Lock as the key events show it, since the toolkit has no query for the key's state:
// the X server's lock bit where the events carry it, else the case of a typed letter against
// the Shift key, and every press of Caps Lock itself. Shared by the whole process, as the
// key's state is.
class QKeyEvent;

namespace zavgrid::CapsLock {
void notice(const QKeyEvent *e);
bool on();
} // namespace zavgrid::CapsLock
