#include "TypeAhead.h"

#include "platform/webbrowser/SyncWait.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <xcb/xproto.h>

namespace platform {

namespace {

class TypeAheadFilter : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        auto *e = static_cast<xcb_generic_event_t *>(message);
        const int kind = e->response_type & ~0x80;
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE)
            return false;
        // A key press and a key release have the same layout.
        auto *key = reinterpret_cast<xcb_key_press_event_t *>(e);
        if (QWindow *to = TypeAheadTarget(key->event))
            key->event = xcb_window_t(to->winId());
        return false;
    }
};

// The window that takes the keys addressed to a window out of sight (or none found): the focus
// window, else the window the hidden one belonged to.
QWindow *heirOf(QWindow *window)
{
    QWindow *to = QGuiApplication::focusWindow();
    if ((!to || !to->isVisible() || to == window) && window)
        to = window->transientParent();
    return to && to->isVisible() && to->handle() && to != window ? to : nullptr;
}

// Until the X server's word that the focus has left a window that just went out of sight
// arrives, the toolkit still hands the keys read meanwhile to that window, where they are
// lost (its native window may be gone already): they go to its heir.
class HiddenWindowKeys : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        auto *window = qobject_cast<QWindow *>(watched);
        if (!window || window->isVisible())
            return false;
        QWindow *to = heirOf(window);
        if (!to)
            return false;
        QCoreApplication::sendEvent(to, event);
        return true;
    }
};

} // namespace

QWindow *TypeAheadTarget(quintptr addressed)
{
    QWindow *window = nullptr;
    for (QWindow *w : QGuiApplication::allWindows())
        if (w->handle() && w->winId() == addressed) {
            window = w;
            break;
        }
    // A modal dialog that came up after the keys were typed takes those addressed to the window
    // it blocks, where they would be dropped.
    if (window && window->isVisible()) {
        QWindow *modal = QGuiApplication::modalWindow();
        if (!modal || modal == window || !modal->isVisible() || !modal->handle())
            return nullptr;
        for (QWindow *p = window->transientParent(); p; p = p->transientParent())
            if (p == modal)
                return nullptr;
        return modal;
    }
    return heirOf(window);
}

void TypeAheadActivate(QWidget *window)
{
    if (!window)
        return;
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != window->window() && !modal->isAncestorOf(window))
        return;
    window->activateWindow();
    const QPointer<QWidget> w(window);
    waitUntil([w] { return !w || !w->isVisible() || w->isActiveWindow(); }, 1000);
}

void TypeAheadInstall()
{
    static TypeAheadFilter *filter = nullptr;
    if (filter || !QCoreApplication::instance() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    filter = new TypeAheadFilter;
    QCoreApplication::instance()->installNativeEventFilter(filter);
    QCoreApplication::instance()->installEventFilter(new HiddenWindowKeys(QCoreApplication::instance()));
}

} // namespace platform
