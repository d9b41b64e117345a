/*
 * Holds a single flag for the whole process, which notice() updates from each key event passed to
 * it and on() returns as last left.
 */
#include "CapsLock.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace zavgrid::CapsLock {

namespace {
bool s_on = false;
constexpr quint32 X11LockMask = 0x2;
} // namespace

void notice(const QKeyEvent *e)
{
    if (e->key() == Qt::Key_CapsLock) {
        // The event's own state is from before the press.
        if (e->type() == QEvent::KeyPress && !e->isAutoRepeat())
            s_on = !s_on;
        return;
    }
    static const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    if (x11) {
        s_on = e->nativeModifiers() & X11LockMask;
        return;
    }
    // Upper case without Shift, or lower case with it, means on: "A" typed without Shift sets the
    // flag. Caseless letters and shortcuts leave it alone.
    const QString t = e->text();
    const Qt::KeyboardModifiers m = e->modifiers();
    if (t.size() == 1 && t[0].isLetter() && t[0].isUpper() != t[0].isLower()
        && !(m & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        s_on = t[0].isUpper() != bool(m & Qt::ShiftModifier);
}

bool on() { return s_on; }

} // namespace zavgrid::CapsLock
