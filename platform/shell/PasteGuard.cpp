/*
 * Keeps a paste from reaching a text widget when the clipboard or mouse selection offers no
 * formats or its holder stays silent. An application-wide event filter spots paste keys and
 * middle-button releases, classifies the receiving widget and swallows the event if the check for
 * that kind fails. The check probes the holder over a short-lived X connection first, and only
 * then is the toolkit's clipboard read. Nothing is guarded until Install has run with an
 * application object.
 */
#include "PasteGuard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <xcb/xcb.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <poll.h>

namespace platform::pasteguard {

namespace {

// Only Silent makes Readable refuse; None and Unknown let the paste go on, so a failed probe does
// not disable pasting.
enum class Owner { Answers, Silent, None, Unknown };

xcb_atom_t atomOf(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
    std::free(r);
    return a;
}

// Asks the program that holds the selection for the formats it offers, on an X connection of
// our own, and waits at most waitMs for its answer.
Owner askOwner(const QByteArray &display, const char *selection, int waitMs)
{
    xcb_connection_t *c = xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
    const auto done = [c](Owner o) {
        xcb_disconnect(c);
        return o;
    };
    // xcb_connect returns an object even when it fails, so done still has to disconnect it.
    if (xcb_connection_has_error(c))
        return done(Owner::Unknown);
    const xcb_atom_t sel = atomOf(c, selection), targets = atomOf(c, "TARGETS"), into = atomOf(c, "PELORIN_PASTE_PROBE");
    if (!sel || !targets || !into)
        return done(Owner::Unknown);
    xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, sel), nullptr);
    const xcb_window_t held = owner ? owner->owner : xcb_window_t(XCB_NONE);
    std::free(owner);
    if (held == XCB_NONE)
        return done(Owner::None);
    const xcb_window_t asker = xcb_generate_id(c);
    xcb_create_window(c, 0, asker, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    // The formats themselves are not read: a notify that refuses the request shows just as well
    // that the holder responds.
    xcb_convert_selection(c, asker, sel, targets, into, XCB_CURRENT_TIME);
    xcb_flush(c);
    const QDeadlineTimer deadline(waitMs);
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    for (;;) {
        // xcb may already have queued the event, where poll on the socket would not see it, so the
        // queue is drained before each wait.
        while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
            // The top bit marks an event sent by another client, as this one is: 159 & 0x7f gives
            // 31, SelectionNotify.
            const bool answer = (e->response_type & 0x7f) == XCB_SELECTION_NOTIFY
                                && reinterpret_cast<xcb_selection_notify_event_t *>(e)->requestor == asker;
            std::free(e);
            if (answer)
                return done(Owner::Answers);
        }
        if (xcb_connection_has_error(c))
            return done(Owner::Unknown);
        // Recomputed each round so that unrelated events do not prolong the wait: woken after 120
        // of 300 ms, it sleeps at most 180 more.
        const int left = int(deadline.remainingTime());
        const int ready = left > 0 ? ::poll(&fd, 1, left) : 0;
        if (ready == 0 || (ready < 0 && errno != EINTR))
            return done(Owner::Silent);
    }
}

// Where a paste into o goes: a text box (its viewport takes the mouse), or a line of text.
enum class Target { None, Box, Line };

Target targetOf(QObject *o)
{
    if (qobject_cast<QLineEdit *>(o) || qobject_cast<QAbstractSpinBox *>(o))
        return Target::Line;
    if (auto *combo = qobject_cast<QComboBox *>(o); combo && combo->isEditable())
        return Target::Line;
    for (QObject *w = o; w; w = w->parent()) {
        if (qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w))
            return Target::Box;
        // Only o and its direct parent are tested: enough for a viewport, while deeper children
        // are left alone.
        if (w != o)
            break;
    }
    return Target::None;
}

// Whether a paste into the target is kept from it: a text box must have something to read, a
// line of text only an answer.
bool keptFrom(Target t, QClipboard::Mode mode)
{
    switch (t) {
    case Target::Box: return !HasData(mode);
    case Target::Line: return !Readable(mode);
    default: return false;
    }
}

class Filter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto *k = static_cast<QKeyEvent *>(e);
            const bool paste = k->matches(QKeySequence::Paste)
                               || (k->key() == Qt::Key_Insert && k->modifiers() == Qt::ShiftModifier);
            // The key is tested first, so ordinary typing never triggers a probe.
            return paste && keptFrom(targetOf(o), QClipboard::Clipboard);
        }
        case QEvent::MouseButtonRelease: {
            auto *m = static_cast<QMouseEvent *>(e);
            return m->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()
                   && keptFrom(targetOf(o), QClipboard::Selection);
        }
        default:
            return false;
        }
    }
};

} // namespace

bool Readable(QClipboard::Mode mode)
{
    const QClipboard *cb = QGuiApplication::clipboard();
    // Our own clipboard is read without asking anyone; without X there is no one else to ask.
    if (QGuiApplication::platformName() != QLatin1String("xcb")
        || (mode == QClipboard::Selection ? cb->ownsSelection() : cb->ownsClipboard()))
        return true;
    return askOwner(qgetenv("DISPLAY"), mode == QClipboard::Selection ? "PRIMARY" : "CLIPBOARD", kOwnerAnswerMs)
           != Owner::Silent;
}

bool HasData(QClipboard::Mode mode)
{
    // Must precede mimeData, which would block on a silent holder; a clipboard nobody owns passes
    // here and is caught by the empty format list.
    if (!Readable(mode))
        return false;
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(mode);
    return data && !data->formats().isEmpty();
}

QString Text(QClipboard::Mode mode)
{
    return Readable(mode) ? QGuiApplication::clipboard()->text(mode) : QString();
}

void Install(QCoreApplication *app)
{
    // A null app leaves this unset, so a later call can still install; after that, further calls
    // do nothing.
    static Filter *installed = nullptr;
    if (installed || !app)
        return;
    installed = new Filter(app);
    app->installEventFilter(installed);
}

}
