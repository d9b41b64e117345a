/*
 * Keeps a table of windows, each with its current procedure and its own size limits, and turns Qt
 * events into the layer's two messages. SetWindowProc enters a window in the table, puts the
 * shared event filter on it and queues a first size query; later Show and Resize events repeat the
 * query through UpdateSizeLimits. Destruction marks the entry as dying, sends the last message and
 * then drops the entry. The table has no locking, so it belongs to the GUI thread.
 */
#include "WindowMessages.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>

namespace zavsizeguard {

namespace {

struct WindowEntry {
    WNDPROC proc;
    // Each query starts from these, so limits given by an earlier procedure do not pile up.
    QSize ownMin; // the window's own limits, before any procedure changed them
    QSize ownMax;
    bool dying = false;
    // Set while a query runs: applying new limits can resize the window, and that Resize event
    // would start the query again.
    bool applying = false;
};

QHash<QWidget *, WindowEntry> &windows()
{
    static QHash<QWidget *, WindowEntry> t;
    return t;
}

qint32 clip(int v) { return qint32(std::clamp(v, 0, QWIDGETSIZE_MAX)); }

class MessagePump : public QObject
{
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show || e->type() == QEvent::Resize) {
            if (auto *w = qobject_cast<QWidget *>(o))
                UpdateSizeLimits(w);
        }
        return false;
    }

    // By now the QWidget part of the object is gone, so w serves only as a key. The entry is
    // marked first so that procedures running during the message cannot lead to calls on the
    // window, and it is removed by key because they may have changed the table.
    void destroyed(QWidget *w)
    {
        auto it = windows().find(w);
        if (it == windows().end())
            return;
        it->dying = true;
        SendMessage(w, WM_NCDESTROY, 0, 0);
        windows().remove(w);
    }
};

// Lives as long as the process: windows may outlive any one library object.
MessagePump *pump()
{
    static MessagePump *p = new MessagePump;
    return p;
}

WindowEntry &entryFor(QWidget *w)
{
    auto it = windows().find(w);
    if (it != windows().end())
        return *it;
    WindowEntry e;
    e.proc = DefWindowProc;
    e.ownMin = w->minimumSize();
    e.ownMax = w->maximumSize();
    w->installEventFilter(pump());
    QObject::connect(w, &QObject::destroyed, pump(), [w] { pump()->destroyed(w); });
    return *windows().insert(w, e);
}

bool live(QWidget *w)
{
    auto it = windows().constFind(w);
    return it != windows().constEnd() && !it->dying;
}

} // namespace

WNDPROC GetWindowProc(QWidget *hWnd)
{
    if (!hWnd)
        return WNDPROC();
    auto it = windows().constFind(hWnd);
    return it == windows().constEnd() ? WNDPROC(DefWindowProc) : it->proc;
}

WNDPROC SetWindowProc(QWidget *hWnd, WNDPROC proc)
{
    if (!hWnd || !proc)
        return WNDPROC();
    auto it = windows().find(hWnd);
    if (it != windows().end() && it->dying) {
        // The window is going: only the table changes.
        WNDPROC old = it->proc;
        it->proc = std::move(proc);
        return old;
    }
    WindowEntry &e = entryFor(hWnd);
    WNDPROC old = e.proc;
    e.proc = std::move(proc);
    // Deferred: the window may be in the middle of its own destruction (children go first).
    QMetaObject::invokeMethod(pump(), [hWnd] { if (live(hWnd)) UpdateSizeLimits(hWnd); }, Qt::QueuedConnection);
    return old;
}

qintptr CallWindowProc(const WNDPROC &proc, QWidget *hWnd, int Msg, qintptr wParam, qintptr lParam)
{
    return proc ? proc(hWnd, Msg, wParam, lParam) : 0;
}

qintptr SendMessage(QWidget *hWnd, int Msg, qintptr wParam, qintptr lParam)
{
    // A copy: the procedure may replace itself while it runs.
    const WNDPROC proc = GetWindowProc(hWnd);
    return CallWindowProc(proc, hWnd, Msg, wParam, lParam);
}

qintptr DefWindowProc(QWidget *, int, qintptr, qintptr) { return 0; }

void UpdateSizeLimits(QWidget *hWnd)
{
    if (!live(hWnd))
        return;
    WindowEntry &e = windows()[hWnd];
    if (e.applying)
        return;
    e.applying = true;
    MINMAXINFO mmi;
    const QScreen *s = hWnd->screen() ? hWnd->screen() : QGuiApplication::primaryScreen();
    const QSize avail = s ? s->availableSize() : QSize();
    mmi.ptMaxSize = {clip(avail.width()), clip(avail.height())};
    mmi.ptMinTrackSize = {clip(e.ownMin.width()), clip(e.ownMin.height())};
    mmi.ptMaxTrackSize = {clip(e.ownMax.width()), clip(e.ownMax.height())};
    SendMessage(hWnd, WM_GETMINMAXINFO, 0, reinterpret_cast<qintptr>(&mmi));
    if (live(hWnd)) {
        const QSize min(clip(mmi.ptMinTrackSize.x), clip(mmi.ptMinTrackSize.y));
        // The minimum wins a conflict: a minimum width of 300 with a maximum of 200 gives 300 for
        // both.
        const QSize max(std::max(clip(mmi.ptMaxTrackSize.x), min.width()), std::max(clip(mmi.ptMaxTrackSize.y), min.height()));
        if (hWnd->minimumSize() != min)
            hWnd->setMinimumSize(min);
        if (hWnd->maximumSize() != max)
            hWnd->setMaximumSize(max);
        // Looked up afresh, since the procedure may have added windows and moved the entries that
        // e refers to.
        windows()[hWnd].applying = false;
    }
}

} // namespace zavsizeguard
