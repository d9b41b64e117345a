#include "TypeAhead.h"

#include "platform/webbrowser/SyncWait.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputEvent>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QShortcutEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <deque>
#include <memory>

namespace platform {

namespace {

// Key presses the X connection has read, and those handed over to a window since (each is
// offered as a shortcut first): more read than handed over are waiting in the toolkit's queue,
// addressed to the window that had the focus when they were read.
int g_pressesRead = 0;
int g_pressesHandedOver = 0;
// The X time of the last key read.
xcb_timestamp_t g_lastKeyTime = 0;

class NewWindowKeys;
NewWindowKeys *g_newWindowKeys = nullptr;

// The toolkit's own connection to the X server (none off X).
xcb_connection_t *xConnection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The toolkit hands a key to the window that has the X focus, whatever window the server
// addressed it to. A modal window that came up has the focus only once the desktop gives it;
// keys read until then go to the window it blocks, which drops them. Those keys are kept as the
// server sent them and sent to the program again, in their order, once the focus is on a window
// that takes keys; the keys read while they are on their way wait behind them.
class BlockedKeys
{
public:
    // Whether the key stays here; a key of ours that comes back goes on as it is now.
    bool keep(xcb_key_press_event_t *key)
    {
        const bool ours = (key->response_type & 0x80) && key->pad0 == Mark;
        if (ours) {
            key->pad0 = 0;
            --m_sent;
            if (mustWait()) {
                // another modal window came up meanwhile: it goes before the keys read since
                m_kept.insert(m_kept.begin() + m_keptOurs++, *key);
                watchModal();
                return true;
            }
            // those read while it was on its way follow it
            if (m_sent == 0)
                sendIfFree();
            return false;
        }
        if (m_sent == 0 && m_kept.empty() && !mustWait())
            return false;
        m_kept.push_back(*key);
        watchModal();
        sendIfFree();
        return true;
    }

    // The keys kept go to the focus window once a modal window no longer blocks it.
    void sendIfFree()
    {
        QWindow *to = m_to && m_to->isVisible() && handedOver() ? m_to.data() : QGuiApplication::focusWindow();
        if (m_sent > 0 || m_kept.empty() || mustWait() || !to || !to->handle())
            return;
        xcb_connection_t *c = xConnection();
        if (!c)
            return;
        for (xcb_key_press_event_t key : m_kept) {
            key.event = xcb_window_t(to->winId());
            key.pad0 = Mark;
            xcb_send_event(c, 0, key.event, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&key));
            ++m_sent;
        }
        m_kept.clear();
        m_keptOurs = 0;
        m_keptEarly = 0;
        xcb_flush(c);
    }

    // The focus goes from the window `from` to its owner `to`. The keys read before (waiting in
    // the toolkit's queue) and those read until the server says the focus has arrived are handed
    // to `from` by the toolkit, and `from` stays open and would keep them (the sheet opened, the
    // keys typed on went into the manager's name box): they go to `to`, in their order.
    void handOver(QWindow *from, QWindow *to)
    {
        if (from != m_from)
            QObject::connect(from, &QWindow::visibleChanged, from, [this] { sendIfFree(); });
        m_from = from;
        m_to = to;
        m_readBefore = g_lastKeyTime;
        m_early = std::max(0, g_pressesRead - g_pressesHandedOver);
        m_focusArrived = false;
        m_handing.start();
        QTimer::singleShot(HandOverMs, qGuiApp, [this] { sendIfFree(); });
    }

    // The server's word that the focus went to a window.
    void focusIn(xcb_window_t window)
    {
        if (!m_from || m_focusArrived || !m_from->handle() || window == xcb_window_t(m_from->winId()))
            return;
        m_focusArrived = true;
        sendIfFree();
    }

    // Whether a key read before the hand-over that the toolkit delivers to the window left
    // goes on to its owner instead.
    bool deliveredEarly(QObject *window, const QKeyEvent *key) const
    {
        return m_from && window == m_from.data() && xcb_timestamp_t(key->timestamp()) <= m_readBefore && handing();
    }

    // Such a key goes with the others, before those read since.
    void keepDelivered(const QKeyEvent *key)
    {
        xcb_key_press_event_t k{};
        k.response_type = key->type() == QEvent::KeyPress ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
        k.detail = xcb_keycode_t(key->nativeScanCode());
        k.time = xcb_timestamp_t(key->timestamp());
        k.event = xcb_window_t(m_from->winId());
        k.state = uint16_t(key->nativeModifiers());
        k.same_screen = 1;
        if (xcb_connection_t *c = xConnection())
            k.root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        m_kept.insert(m_kept.begin() + m_keptOurs + m_keptEarly++, k);
        if (key->type() == QEvent::KeyPress && m_early > 0)
            --m_early;
        sendIfFree();
    }

private:
    // Marks the keys sent again (in a byte the server hands on as it is).
    static constexpr uint8_t Mark = 0x5a;
    // A focus asked for with the server's current time arrives at once; a desktop that takes it
    // back meanwhile leaves the keys where the focus is after this.
    static constexpr int HandOverMs = 2000;

    bool mustWait() const { return focusBlocked() || handingOver(); }

    // Keys to the window left are on their way to its owner: the focus has not arrived, or keys
    // read before are still to be delivered.
    bool handingOver() const
    {
        if (!m_from || !m_to || !m_from->isVisible() || !handing())
            return false;
        return !m_focusArrived || m_early > 0;
    }

    // The focus window is blocked by a modal window: the toolkit would drop its keys.
    static bool focusBlocked()
    {
        QWindow *modal = QGuiApplication::modalWindow();
        QWindow *focus = QGuiApplication::focusWindow();
        if (!modal || !focus || focus == modal || !modal->isVisible() || QApplication::activePopupWidget())
            return false;
        for (QWindow *p = focus->transientParent(); p; p = p->transientParent())
            if (p == modal)
                return false;
        if (modal->modality() != Qt::WindowModal)
            return true;
        for (QWindow *p = modal->transientParent(); p; p = p->transientParent())
            if (p == focus)
                return true;
        return false;
    }

    // A modal window that goes before it has the focus leaves the focus where it was.
    void watchModal()
    {
        QWindow *modal = QGuiApplication::modalWindow();
        if (!modal || modal == m_modal)
            return;
        m_modal = modal;
        QObject::connect(modal, &QWindow::visibleChanged, modal, [this] { sendIfFree(); });
    }

    std::deque<xcb_key_press_event_t> m_kept;
    int m_keptOurs = 0;   // the first of m_kept: sent again once already
    int m_keptEarly = 0;  // after those: delivered to the window left before the hand-over
    int m_sent = 0;       // sent again and not back yet
    QPointer<QWindow> m_modal;
    // the hand-over of the focus to an owner
    QPointer<QWindow> m_from, m_to;
    QElapsedTimer m_handing;
    xcb_timestamp_t m_readBefore = 0;  // the last key read before it
    int m_early = 0;                   // presses read before it, not yet delivered
    bool m_focusArrived = false;

    bool handing() const { return m_handing.isValid() && m_handing.elapsed() < HandOverMs; }
    bool handedOver() const { return handing() && m_focusArrived; }
};
BlockedKeys g_blockedKeys;

class TypeAheadFilter : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        auto *e = static_cast<xcb_generic_event_t *>(message);
        const int kind = e->response_type & ~0x80;
        if (kind == XCB_FOCUS_IN)
            g_blockedKeys.focusIn(reinterpret_cast<xcb_focus_in_event_t *>(e)->event);
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE)
            return false;
        // A key press and a key release have the same layout.
        auto *key = reinterpret_cast<xcb_key_press_event_t *>(e);
        if (g_blockedKeys.keep(key))
            return true;
        g_lastKeyTime = key->time;
        if (kind == XCB_KEY_PRESS)
            ++g_pressesRead;
        if (QWindow *to = TypeAheadTarget(key->event))
            key->event = xcb_window_t(to->winId());
        return false;
    }
};

// Keys the toolkit read before a window handed the focus to its owner and delivers to that window
// afterwards go to the owner with those read since.
class LeftWindowKeys : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride: {
            // no shortcut of the window left: the key is tried again where it goes
            auto *widget = watched->isWidgetType() ? static_cast<QWidget *>(watched) : nullptr;
            QObject *in = widget ? widget->window()->windowHandle() : watched;
            if (!g_blockedKeys.deliveredEarly(in, static_cast<QKeyEvent *>(event)))
                return false;
            event->accept();
            return true;
        }
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (!event->spontaneous() || !g_blockedKeys.deliveredEarly(watched, static_cast<QKeyEvent *>(event)))
                return false;
            g_blockedKeys.keepDelivered(static_cast<QKeyEvent *>(event));
            return true;
        default:
            return false;
        }
    }
};

// The window that takes the keys addressed to a window out of sight: the focus window, else the
// window the hidden or gone one belonged to.
QWindow *heirOf(QWindow *window, QWindow *owner)
{
    QWindow *to = QGuiApplication::focusWindow();
    if ((!to || !to->isVisible() || to == window) && owner)
        to = owner;
    return to && to->isVisible() && to->handle() && to != window ? to : nullptr;
}

// The native windows destroyed lately, with the windows they belonged to: a dialog whose OK took
// a while (a page reloaded) is gone by the time the keys typed after OK are read, and no window
// may have the focus yet, so nothing else tells where they go.
struct GoneWindow {
    quintptr id;
    QPointer<QWindow> owner;
};
std::deque<GoneWindow> g_gone;

class GoneWindows : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::PlatformSurface
            || static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType() != QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
            return false;
        auto *window = qobject_cast<QWindow *>(watched);
        if (window && window->handle() && window->transientParent()) {
            g_gone.push_back({window->winId(), window->transientParent()});
            if (g_gone.size() > 8)
                g_gone.pop_front();
        }
        return false;
    }
};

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
        QWindow *to = heirOf(window, window->transientParent());
        if (!to)
            return false;
        QCoreApplication::sendEvent(to, event);
        return true;
    }
};

// The keys typed on while a window comes up over the active one are held until it is active, and
// then go to it (see the header).
class NewWindowKeys : public QObject
{
public:
    explicit NewWindowKeys(QObject *parent) : QObject(parent)
    {
        // while keys are held: whether the desktop has put the window on show yet
        m_watch.setInterval(100);
        connect(&m_watch, &QTimer::timeout, this, [this] { settle(); });
    }
    // A window that comes up again (shown already) over the active one.
    void holdFor(QWidget *window)
    {
        if (comesUpOverTheActiveOne(window))
            hold(window);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (watched->isWidgetType() && comesUpOverTheActiveOne(static_cast<QWidget *>(watched)))
                hold(static_cast<QWidget *>(watched));
            return false;
        case QEvent::WindowActivate:
        case QEvent::Hide:
            if (watched != m_window.data())
                return false;
            // once active, the keys are its, also when another window is made active soon after
            m_activated = m_activated || event->type() == QEvent::WindowActivate;
            m_held.empty() ? settle() : settleSoon();
            return false;
        default:
            break;
        }
        // What the window system hands over; a window of the program's own that a widget hands
        // its keys on to (the page's) is no part of this.
        if (!watched->isWindowType() || !event->spontaneous())
            return false;
        if (event->type() == QEvent::ShortcutOverride)
            ++g_pressesHandedOver;
        if (!m_holding || m_releasing)
            return false;
        const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress
                         || event->type() == QEvent::KeyRelease;
        if (key && m_activated && !m_draining && !syncWaitInProgress()) {
            // typed once the window was active: the held keys go first, then this one as it is
            release();
            return false;
        }
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // A held key is no one's shortcut yet; it is tried as it goes to the new window.
            event->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            m_held.push_back({true, nullptr, std::unique_ptr<QInputEvent>(static_cast<QKeyEvent *>(event)->clone())});
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            // Read with the keys while the window comes up: it waits behind them, for the
            // window it was made in. A click on the window once it stands comes after the keys.
            if (m_draining) {
                m_held.push_back({false, watched, std::unique_ptr<QInputEvent>(static_cast<QInputEvent *>(event)->clone())});
                return true;
            }
            if (event->type() != QEvent::MouseMove && !m_held.empty())
                release();
            return false;
        default:
            return false;
        }
    }

private:
    struct Held {
        bool key;                   // goes to the new window's focus
        QPointer<QObject> window;   // the window the mouse was used in
        std::unique_ptr<QInputEvent> event;
    };
    // A window on show this long and not made active will not be; one not on show this long
    // will not be shown (another workspace, say).
    static constexpr int ActiveMs = 2000, ShowMs = 15000;

    static bool comesUpOverTheActiveOne(QWidget *w)
    {
        if (!w->isWindow() || (w->windowType() != Qt::Window && w->windowType() != Qt::Dialog)
            || w->testAttribute(Qt::WA_ShowWithoutActivating) || (w->windowFlags() & Qt::WindowDoesNotAcceptFocus))
            return false;
        QWidget *active = QApplication::activeWindow();
        if (!active || active == w)
            return false;
        // a window nothing in which takes the keyboard (a pause's speck) takes no keys either
        if (w->focusPolicy() != Qt::NoFocus)
            return true;
        const QList<QWidget *> inside = w->findChildren<QWidget *>();
        return std::any_of(inside.begin(), inside.end(), [](QWidget *c) { return c->focusPolicy() != Qt::NoFocus; });
    }

    void hold(QWidget *window)
    {
        if (!m_holding)
            m_below = QApplication::activeWindow();
        m_holding = true;
        // A window that comes up while held keys are handed over takes the rest of them.
        m_releasing = false;
        ++m_generation;
        m_window = window;
        m_activated = false;
        m_since.start();
        m_onShow.invalidate();
        connect(window, &QObject::destroyed, this, &NewWindowKeys::settleSoon, Qt::UniqueConnection);
        m_watch.start();
        // The keys read already but waiting in the toolkit's queue go now, while the window
        // below still takes them: shown modal, the new window would have it drop them.
        if (m_draining || g_pressesRead <= g_pressesHandedOver)
            return;
        m_draining = true;
        pendingInputRun();
        m_draining = false;
        // what none took (a window blocked) is not waited for again
        g_pressesHandedOver = g_pressesRead;
    }

    void settleSoon() { QTimer::singleShot(0, this, [this] { settle(); }); }

    // Hands the keys over once the window is active (or gone), never inside a wait for a page or
    // inside another window's coming up. The desktop puts a window on show before it makes it
    // active, and on a busy machine may take seconds over both: the keys wait for it. A window on
    // show a while and still not made active, or not on show after a long while, takes them as
    // it is.
    void settle()
    {
        if (!m_holding || m_releasing || m_draining)
            return;
        if (m_window && !m_onShow.isValid() && m_window->windowHandle() && m_window->windowHandle()->isExposed())
            m_onShow.start();
        const bool due = !m_window || !m_window->isVisible() || m_activated || m_window->isActiveWindow()
                         || (m_onShow.isValid() && m_onShow.elapsed() >= ActiveMs) || m_since.elapsed() >= ShowMs;
        if (!due)
            return;
        if (syncWaitInProgress() && !m_held.empty()) {
            QTimer::singleShot(1, this, [this] { settle(); });
            return;
        }
        release();
    }

    // The widget a window gives the focus to as it becomes active: the one it had, else the
    // first that the Tab key reaches.
    static QWidget *focusOnActivation(QWidget *window)
    {
        if (QWidget *f = window->focusWidget())
            return f;
        for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window) && w->window() == window)
                return w;
        return window;
    }

    // Where the next key goes: the focus, once the new window has been made active (a key may
    // move it on, to another window too); the new window's own focus while the desktop has not
    // made it active; the window it came up over once it has gone.
    QObject *keyReceiver(bool activated) const
    {
        QWidget *focus = QApplication::focusWidget();
        if (m_window && m_window->isVisible() && (!activated || !focus))
            return focusOnActivation(m_window);
        if (focus && focus->window()->isVisible())
            return focus;
        if (m_below && m_below->isVisible())
            return m_below->focusWidget() ? m_below->focusWidget() : m_below.data();
        return nullptr;
    }

    void release()
    {
        m_releasing = true;
        const int generation = m_generation;
        const bool activated = m_window && m_window->isActiveWindow();
        // One at a time: a key may move the focus, close the window or open another one.
        while (!m_held.empty() && generation == m_generation) {
            Held h = std::move(m_held.front());
            m_held.pop_front();
            QObject *to = h.key ? keyReceiver(activated) : h.window.data();
            if (to)
                QCoreApplication::sendEvent(to, h.event.get());
        }
        if (generation != m_generation)
            return;   // the rest are the window that came up meanwhile
        m_releasing = false;
        m_holding = false;
        m_watch.stop();
        m_window = nullptr;
        m_below = nullptr;
    }

    std::deque<Held> m_held;
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_below;
    QTimer m_watch;
    QElapsedTimer m_since;
    QElapsedTimer m_onShow;   // since the window is on show
    int m_generation = 0;
    bool m_holding = false;
    bool m_activated = false;
    bool m_releasing = false;
    bool m_draining = false;
};

// The toolkit shows a button reached by its mnemonic pressed for a moment and clicks it
// afterwards: the keys typed on meanwhile went in before the click (the next keyword into the
// box that Add empties, Return on OK before the option chosen). The click happens at once.
class MnemonicClicks : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (!button || static_cast<QShortcutEvent *>(event)->isAmbiguous())
            return false;
        if (button->isEnabled()) {
            // as the toolkit's own click by mnemonic: an option or check box takes the focus
            if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
                button->setFocus(Qt::ShortcutFocusReason);
            button->click();
        }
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
    QWindow *owner = window ? window->transientParent() : nullptr;
    if (!window)
        for (auto gone = g_gone.rbegin(); gone != g_gone.rend() && !owner; ++gone)
            if (gone->id == addressed)
                owner = gone->owner;
    return heirOf(window, owner);
}

void TypeAheadHoldFor(QWidget *window)
{
    if (g_newWindowKeys && window)
        g_newWindowKeys->holdFor(window);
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

void TypeAheadActivateOwner(QWidget *window)
{
    if (!window)
        return;
    window = window->window();
    window->activateWindow();
    QWindow *own = window->windowHandle();
    QWindow *focus = QGuiApplication::focusWindow();
    if (!own || !own->handle() || !focus || focus == own || !own->isAncestorOf(focus))
        return;
    // The toolkit gives the focus to a window that owns the focus window itself, with the time of
    // the last event it read; the server ignores a focus older than the last change of it, and the
    // desktop's focusing of the owned window, asked for as it came up, may well be later than
    // the keys that made us hand the focus back. The focus is handed over now.
    if (xcb_connection_t *c = xConnection()) {
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, xcb_window_t(own->winId()), XCB_CURRENT_TIME);
        xcb_flush(c);
        g_blockedKeys.handOver(focus, own);
    }
}

void TypeAheadInstall()
{
    static bool installed = false;
    QCoreApplication *app = QCoreApplication::instance();
    if (installed || !app)
        return;
    installed = true;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        app->installNativeEventFilter(new TypeAheadFilter);
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, [] { g_blockedKeys.sendIfFree(); });
        app->installEventFilter(new HiddenWindowKeys(app));
        app->installEventFilter(new LeftWindowKeys(app));
    }
    app->installEventFilter(new GoneWindows(app));
    // Installed last, seen first: while a window comes up, the keys for a window gone (a menu
    // closed by the command) are held with the others rather than handed to the one below.
    g_newWindowKeys = new NewWindowKeys(app);
    app->installEventFilter(g_newWindowKeys);
    app->installEventFilter(new MnemonicClicks(app));
}

} // namespace platform
