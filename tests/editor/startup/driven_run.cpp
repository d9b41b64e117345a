// The program's own run, driven for a test that watches its standard output: the page named
// first opens as the executable opens it; what follows depends on the first argument (below).
#include "docwindows/frmDOCHTML.h"
#include "docwindows/frmDOCTXT.h"
#include "docwindows/frmGOTOLINE.h"
#include "documents/DocumentWindow.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "platform/dhtmledit/DHTMLEdit.h"
#include "platform/dhtmledit/DomObject.h"
#include "platform/webbrowser/WebBrowser.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsLIBRARY.h"
#include "startup/modPRGMAIN.h"
#include "stylesheets/frmCSSMGR.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

void say(const char *line)
{
    std::puts(line);
    std::fflush(stdout);
}

void view(const char *menuItem)
{
    if (QAction *a = Form<mdiPRGMAIN>()->Item(menuItem))
        a->trigger();
}

// Types a word at the end of the active page, as a user would, and waits for its mark; then
// a look at the preview, which reads the page's working copy, and back to the page editor.
bool typeIntoActivePage(const QString &word)
{
    auto *page = qobject_cast<frmDOCHTML *>(Form<mdiPRGMAIN>()->ActiveForm());
    auto *editor = page ? qobject_cast<platform::DHTMLEdit *>(page->dhtmlEDITOR) : nullptr;
    if (!editor || !editor->waitReady(60000) || !QTest::qWaitForWindowExposed(page->dhtmlEDITOR, 60000))
        return false;
    editor->DOM().parentWindow().focus();
    platform::DomObject range = editor->DOM().body().createTextRange();
    range.collapse(false);
    range.select();
    QTest::keyClicks(editor->view()->focusProxy(), word);
    if (!QTest::qWaitFor([&] { return editor->DocumentHTML().contains(word); }, 60000)
        || !QTest::qWaitFor([&] { return page->blnDOCUNSAVED; }, 60000))
        return false;
    view("mnuVIEWPAGEPREVIEW");
    if (!QTest::qWaitFor([&] { return page->webPREVIEW->LocationURL().endsWith(".tmpfl"); }, 60000))
        return false;
    view("mnuVIEWPAGEEDITOR");
    return editor->waitReady(60000);
}

// Each modal window that opens, a message or a question, is read out on the standard output
// ("MODAL " and its texts, " | " between them, a line break as a space) and closed.
void reportModalWindows(QObject *owner)
{
    auto *watch = new QTimer(owner);
    QObject::connect(watch, &QTimer::timeout, watch, [] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        QStringList texts;
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                texts << QString(label->text()).replace('\n', ' ');
        say(("MODAL " + texts.join(" | ")).toUtf8().constData());
        dialog->reject();
    });
    watch->start(20);
}

// One key pressed or released, by its symbol, with the modifiers held (an X modifier mask).
struct TypedKey {
    xcb_keysym_t symbol;
    uint16_t modifiers;
    bool press;
};

// Key presses and releases as the X server hands typed keys to the window with its focus:
// queued for the program before anything it asks for after this.
bool sendKeyEvents(QWidget *window, const QList<TypedKey> &keys)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c || !window->windowHandle())
        return false;
    const xcb_setup_t *setup = xcb_get_setup(c);
    const int first = setup->min_keycode, count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t *map =
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, count), nullptr);
    if (!map)
        return false;
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(map);
    const xcb_window_t target = xcb_window_t(window->windowHandle()->winId());
    const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
    bool all = true;
    for (const TypedKey &key : keys) {
        int code = 0;
        for (int k = 0; k < count && !code; ++k)
            if (syms[k * map->keysyms_per_keycode] == key.symbol)
                code = first + k;
        all = all && code;
        xcb_key_press_event_t e{};
        e.response_type = key.press ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
        e.detail = xcb_keycode_t(code);
        e.root = root;
        e.event = target;
        e.state = key.modifiers;
        e.same_screen = 1;
        xcb_send_event(c, 0, target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&e));
    }
    std::free(map);
    xcb_flush(c);
    return all;
}

// Each key by its symbol pressed and released.
bool sendTypedKeys(QWidget *window, const QList<xcb_keysym_t> &keys)
{
    QList<TypedKey> events;
    for (const xcb_keysym_t key : keys)
        events << TypedKey{key, 0, true} << TypedKey{key, 0, false};
    return sendKeyEvents(window, events);
}

// The keys of a script in one go: characters, "Return", and "M-" (Alt) or "C-" (Ctrl) before a
// character for the chord, blanks between.
bool sendKeyScript(QWidget *window, const QString &script)
{
    QList<TypedKey> events;
    for (const QString &word : script.split(' ', Qt::SkipEmptyParts)) {
        const bool alt = word.startsWith("M-"), ctrl = word.startsWith("C-");
        const QString name = alt || ctrl ? word.mid(2) : word;
        const xcb_keysym_t key = name == "Return" ? 0xff0d : xcb_keysym_t(name.at(0).toLatin1());
        const xcb_keysym_t modifier = alt ? 0xffe9 : 0xffe3;   // Alt_L, Control_L
        const uint16_t held = alt ? XCB_MOD_MASK_1 : ctrl ? XCB_MOD_MASK_CONTROL : 0;
        if (held)
            events << TypedKey{modifier, 0, true};
        events << TypedKey{key, held, true} << TypedKey{key, held, false};
        if (held)
            events << TypedKey{modifier, held, false};
    }
    return sendKeyEvents(window, events);
}

// The same for lower-case letters, after the keys named first.
bool sendTypedKeys(QWidget *window, const QByteArray &letters, QList<xcb_keysym_t> keys = {})
{
    for (const char letter : letters)
        keys << xcb_keysym_t(letter);
    return sendTypedKeys(window, keys);
}

// A time of the X server later than that of every event it has sent so far: read off property
// changes on a connection of our own until the server's clock has moved on.
xcb_timestamp_t serverTimeAfterNow(xcb_connection_t *c, xcb_window_t w)
{
    const auto change = [c, w]() -> xcb_timestamp_t {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 1, "t");
        xcb_flush(c);
        while (xcb_generic_event_t *e = xcb_wait_for_event(c)) {
            const bool notify = (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
            const xcb_timestamp_t time = notify ? reinterpret_cast<xcb_property_notify_event_t *>(e)->time : 0;
            std::free(e);
            if (notify)
                return time;
        }
        return 0;
    };
    const xcb_timestamp_t first = change();
    xcb_timestamp_t later = first;
    while (later == first)
        later = change();
    return later;
}

// The text of a line of text or a combo box.
QString textOf(QWidget *box)
{
    if (auto *combo = qobject_cast<QComboBox *>(box))
        return combo->currentText();
    auto *line = qobject_cast<QLineEdit *>(box);
    return line ? line->text() : QString();
}

// The active page editor, ready, in the active main window, with the focus; null (and said)
// when it does not come to that.
platform::DHTMLEdit *focusedPage(mdiPRGMAIN *main)
{
    auto *page = qobject_cast<frmDOCHTML *>(main->ActiveForm());
    auto *editor = page ? qobject_cast<platform::DHTMLEdit *>(page->dhtmlEDITOR) : nullptr;
    if (!editor || !editor->waitReady(60000) || !QTest::qWaitForWindowActive(main, 60000)) {
        say("FAILED no page");
        return nullptr;
    }
    editor->DOM().parentWindow().focus();
    editor->view()->setFocus();
    if (!QTest::qWaitFor([&] { return editor->view()->isAncestorOf(QApplication::focusWidget()); }, 30000)) {
        say("FAILED no focus");
        return nullptr;
    }
    return editor;
}

// The same, then "FOCUSED" and a line read from the standard input (the test's go).
platform::DHTMLEdit *focusedPageAndGo(mdiPRGMAIN *main)
{
    platform::DHTMLEdit *editor = focusedPage(main);
    if (!editor)
        return nullptr;
    say("FOCUSED");
    char line[16];
    if (!std::fgets(line, sizeof line, stdin)) {
        say("FAILED no go");
        return nullptr;
    }
    return editor;
}

} // namespace

// Arguments: what to do, then the page for the command line and maybe a second one.
//   edit      type into both pages, then READY
//   question  the same, then the main window's close, READY once its question stands
//   messages  READY once the windows stand; then each modal window is read out and closed
//   toolkeys  "FOCUSED" once the page has the focus; after a line on the standard input, the
//             menu item named third, with keys typed as the window it opens is shown ("SHOWN"),
//             which the desktop has yet to make the active window: "TOOL " and the text of
//             the box with the focus there, "PAGE " and the page's body
//   commandkeys "FOCUSED" once the page has the focus; after a line on the standard input, the
//             key script named third (sendKeyScript) typed in one go, a command's keys and what
//             follows them; once the box with the focus holds the fourth argument and the page's
//             body the fifth (or a while passed): "BOX " and that box's text, "PAGE " and the body
//   modalkeys "FOCUSED" once the page has the focus; after a line on the standard input, the
//             menu item named third, which opens a modal window, with the key script named fourth
//             typed as the window is shown ("SHOWN"), which the desktop has yet to make the active
//             window; once the box with the focus there holds the fifth argument (unless the keys
//             end with Return), or the keys closed the window, or a while passed: "BOX " and that
//             box's text; the window is closed then, and "FILES " names the pages in the page's
//             folder (once a page named as the box is there, or a while passed)
//   ownerfocus the text document named first; the window named third (GoTo, StyleSheetOpen: the
//             style sheet manager with the sheet named fourth), and once it is the active window
//             the focus is given to it once more, later than every event the program has read;
//             then it hands the focus back to the main window (Find Line on line 3, Open):
//             "ACTIVE " and whether the main window has become the active window (or a while
//             passed); then for Go To "CARET " and the caret, else "DOCUMENT " and the file of the
//             active document
//   handbackkeys the style sheet manager, active, with the sheet named third in its name box:
//             "READY"; after a line on the standard input, Alt+O (Open as Document) with the key
//             script named fourth typed on in one go; once the sheet's file holds the fifth
//             argument (or a while passed): "BOX " and the manager's name box, "FILE " and the
//             sheet's file
//   closekeys the menu item named third opens a tool window; Esc and a word typed on at once
//             there: "PAGE " and the page's body
//   paste     the text file named first, then the page named second: each way to paste into
//             the text box, the page and the page's title box, then "TEXT ", "PAGE " and
//             "TITLE " with what they hold; "KEPT " and the clipboard's text after it was kept
//             and given back
//   placement once the desktop has framed the main window and the frame lies inside the
//             screen's free area (or a long while passed): "FRAME x y w h AREA x y w h"
int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    const QString mode = args[1];
    return modPRGMAIN::Run(app, args[2], [&] {
        if (mode == "placement") {
            QWidget *main = Form<mdiPRGMAIN>();
            const auto margins = [main] { return main->windowHandle() ? main->windowHandle()->frameMargins() : QMargins(); };
            const QRect area = main->screen()->availableGeometry();
            if (!QTest::qWaitFor([&] { return !margins().isNull(); }, 30000)) {
                say("FAILED no frame");
                return;
            }
            (void)QTest::qWaitFor([&] { return area.contains(main->frameGeometry()); }, 5000);
            const QRect f = main->frameGeometry();
            say(QString("FRAME %1 %2 %3 %4 AREA %5 %6 %7 %8")
                    .arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height())
                    .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height())
                    .toUtf8().constData());
            return;
        }
        if (mode == "paste") {
            mdiPRGMAIN *main = Form<mdiPRGMAIN>();
            auto *doc = qobject_cast<frmDOCTXT *>(main->ActiveForm());
            QPlainTextEdit *box = doc ? doc->TextBox() : nullptr;
            if (!box || !QTest::qWaitForWindowActive(main, 60000)) {
                say("FAILED no text window");
                return;
            }
            box->setFocus();
            box->moveCursor(QTextCursor::End);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
            view("mnuEDITPASTE");
            QTest::mouseClick(box->viewport(), Qt::MiddleButton, {}, QPoint(4, 4));
            say(("TEXT " + box->toPlainText().simplified()).toUtf8().constData());
            if (!svc::clsDOCUMENTS->DocumentOpenType(args.value(3))) {
                say("FAILED no page");
                return;
            }
            platform::DHTMLEdit *editor = focusedPage(main);
            if (!editor)
                return;
            QWidget *page = editor->view()->focusProxy();
            // Each key and click reaches the page in turn: once a word typed after them is in,
            // they have all been handled.
            const auto typed = [&](const QString &word) {
                QTest::keyClicks(page, word);
                return QTest::qWaitFor([&] { return editor->DocumentHTML().contains(word); }, 60000);
            };
            QTest::keyClick(page, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(page, Qt::Key_Insert, Qt::ShiftModifier);
            const bool keys = typed("KEYS");
            view("mnuEDITPASTE");
            QTest::mouseClick(page, Qt::MiddleButton, {}, QPoint(page->width() / 2, page->height() / 2));
            if (!keys || !typed("CLICK")) {
                say("FAILED page");
                return;
            }
            say(("PAGE " + editor->DOM().body().innerHTML().simplified()).toUtf8().constData());
            auto *title = qobject_cast<frmDOCHTML *>(main->ActiveForm())->txtTITLE;
            title->setFocus();
            QTest::keyClick(title, Qt::Key_V, Qt::ControlModifier);
            QTest::mouseClick(title, Qt::MiddleButton, {}, QPoint(4, 4));
            say(("TITLE " + title->text()).toUtf8().constData());
            // What carries text through the clipboard keeps the user's clipboard around it.
            svc::clsLIBRARY->ClipboardStore();
            svc::clsLIBRARY->ClipboardRestore();
            say(("KEPT " + QGuiApplication::clipboard()->text()).toUtf8().constData());
            return;
        }
        if (mode == "toolkeys") {
            mdiPRGMAIN *main = Form<mdiPRGMAIN>();
            // The test holds the desktop back meanwhile, so that the window is shown and not yet
            // made active, and lets it go on once the keys are typed.
            platform::DHTMLEdit *editor = focusedPageAndGo(main);
            if (!editor)
                return;
            bool typed = false;
            QPointer<QWidget> tool;
            struct Showing : QObject {
                std::function<void(QWidget *)> shown;
                bool eventFilter(QObject *o, QEvent *e) override
                {
                    auto *w = qobject_cast<QWidget *>(o);
                    if (e->type() == QEvent::Show && w && w->isWindow() && w != Form<mdiPRGMAIN>() && shown) {
                        shown(w);
                        shown = nullptr;
                    }
                    return false;
                }
            } showing;
            showing.shown = [&](QWidget *w) {
                tool = w;
                typed = sendTypedKeys(main, "hello");
                say("SHOWN");
            };
            qApp->installEventFilter(&showing);
            view(args.value(3).toUtf8().constData());
            qApp->removeEventFilter(&showing);
            if (!typed || !tool || !QTest::qWaitForWindowActive(tool, 30000)) {
                say("FAILED no tool window");
                return;
            }
            // Each key goes to one window: once the tool window's box holds them all, the page has
            // none.
            const auto box = [] { return qobject_cast<QLineEdit *>(QApplication::focusWidget()); };
            (void)QTest::qWaitFor([&] { return box() && box()->text() == "hello"; }, 10000);
            say(("TOOL " + (box() ? box()->text() : QString())).toUtf8().constData());
            say(("PAGE " + editor->DOM().body().innerHTML().simplified()).toUtf8().constData());
            return;
        }
        if (mode == "commandkeys") {
            mdiPRGMAIN *main = Form<mdiPRGMAIN>();
            platform::DHTMLEdit *editor = focusedPageAndGo(main);
            if (!editor)
                return;
            if (!sendKeyScript(main, args.value(3))) {
                say("FAILED no keys");
                return;
            }
            const auto box = [] { return textOf(QApplication::focusWidget()); };
            const auto body = [editor] { return editor->DOM().body().innerHTML().simplified(); };
            (void)QTest::qWaitFor([&] { return box() == args.value(4) && body().contains(args.value(5)); }, 10000);
            say(("BOX " + box()).toUtf8().constData());
            say(("PAGE " + body()).toUtf8().constData());
            return;
        }
        if (mode == "modalkeys") {
            mdiPRGMAIN *main = Form<mdiPRGMAIN>();
            platform::DHTMLEdit *editor = focusedPageAndGo(main);
            if (!editor)
                return;
            QPointer<QWidget> modal;
            // the box with the focus in the modal window (also as it hides)
            const auto box = [&modal] { return textOf(modal ? modal->focusWidget() : nullptr); };
            bool typed = false;
            QString boxText;
            struct Watch : QObject {
                std::function<void(QWidget *, QEvent *)> seen;
                bool eventFilter(QObject *o, QEvent *e) override
                {
                    auto *w = qobject_cast<QWidget *>(o);
                    if (w && w->isWindow() && w != Form<mdiPRGMAIN>())
                        seen(w, e);
                    return false;
                }
            } watch;
            watch.seen = [&](QWidget *w, QEvent *e) {
                if (e->type() == QEvent::Show && !modal) {
                    modal = w;
                    typed = sendKeyScript(main, args.value(4));
                    say("SHOWN");
                } else if (e->type() == QEvent::Hide && w == modal && boxText.isNull()) {
                    boxText = box();
                }
            };
            // While the modal window runs: once its box holds what the keys type (or a while
            // after it is active), it is closed. Keys that end with Return close it themselves:
            // the Return may be read after the box's last letter.
            const bool keysClose = args.value(4).endsWith("Return");
            QTimer poll;
            QElapsedTimer active;
            QObject::connect(&poll, &QTimer::timeout, [&] {
                if (!modal || !modal->isVisible() || !modal->isActiveWindow())
                    return;
                if (!active.isValid())
                    active.start();
                if ((!keysClose && box() == args.value(5)) || active.elapsed() > 10000) {
                    boxText = box();
                    if (auto *dialog = qobject_cast<QDialog *>(modal.data()))
                        dialog->reject();
                    else
                        modal->close();
                }
            });
            poll.start(20);
            qApp->installEventFilter(&watch);
            view(args.value(3).toUtf8().constData());
            qApp->removeEventFilter(&watch);
            poll.stop();
            if (!typed) {
                say("FAILED no modal window");
                return;
            }
            say(("BOX " + boxText).toUtf8().constData());
            const QString folder = QFileInfo(args.value(2)).absolutePath();
            if (boxText.endsWith(".html"))
                (void)QTest::qWaitFor([&] { return QFileInfo::exists(folder + "/" + boxText); }, 10000);
            say(("FILES " + QDir(folder).entryList({"*.html"}, QDir::Files, QDir::Name).join(' ')).toUtf8().constData());
            return;
        }
        if (mode == "ownerfocus") {
            mdiPRGMAIN *main = Form<mdiPRGMAIN>();
            auto *doc = qobject_cast<frmDOCTXT *>(main->ActiveForm());
            if (!doc || !QTest::qWaitForWindowActive(main, 60000)) {
                say("FAILED no text window");
                return;
            }
            doc->TextBox()->setFocus();
            // The window of ours that will hand the focus back, and the way it does.
            const QString way = args.value(3);
            QWidget *window = nullptr;
            std::function<void()> handBack;
            if (way == "GoTo") {
                view("mnuEDITGOTO");
                frmGOTOLINE *dialog = Form<frmGOTOLINE>();
                window = dialog;
                handBack = [dialog] {
                    dialog->cboGOTOLINE->setEditText("3");
                    dialog->btnFINDLINE_Click();
                };
            } else if (way == "StyleSheetOpen") {
                frmCSSMGR::ManagerShow();
                frmCSSMGR *manager = Form<frmCSSMGR>();
                window = manager;
                const QString sheet = args.value(4);
                handBack = [manager, sheet] {
                    manager->txtSELCT->setText(sheet);
                    manager->btnOPEN_Click();
                };
            }
            if (!window || !QTest::qWaitForWindowActive(window, 30000)) {
                say("FAILED no window");
                return;
            }
            // As the desktop does when it focuses the window after the keys that will close it
            // were typed: the server ignores a focus older than that.
            xcb_connection_t *c = xcb_connect(nullptr, nullptr);
            const xcb_window_t w = xcb_generate_id(c);
            const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_create_window(c, 0, w, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root, 0, 0, 1, 1, 0,
                              XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
            xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, xcb_window_t(window->windowHandle()->winId()),
                                serverTimeAfterNow(c, w));
            std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
            xcb_disconnect(c);
            handBack();
            const bool active = QTest::qWaitFor([main] { return main->isActiveWindow(); }, 10000);
            say(active ? "ACTIVE yes" : "ACTIVE no");
            if (way == "GoTo")
                say(("CARET " + QByteArray::number(doc->TextBox()->textCursor().position())).constData());
            else if (DocumentWindow *shown = AsDocumentWindow(main->ActiveForm()))
                say(("DOCUMENT " + QFileInfo(shown->Caption()).fileName()).toUtf8().constData());
            return;
        }
        if (mode == "handbackkeys") {
            mdiPRGMAIN *main = Form<mdiPRGMAIN>();
            if (!focusedPage(main))
                return;
            frmCSSMGR::ManagerShow();
            frmCSSMGR *manager = Form<frmCSSMGR>();
            const QString sheet = args.value(3);
            if (!QTest::qWaitForWindowActive(manager, 30000)) {
                say("FAILED no manager");
                return;
            }
            manager->txtSELCT->setText(sheet);
            manager->txtSELCT->setFocus();
            say("READY");
            char line[16];
            if (!std::fgets(line, sizeof line, stdin)) {
                say("FAILED no go");
                return;
            }
            // Read with Alt+O, the keys after it wait in the toolkit's queue, addressed to the
            // manager, while Open hands the focus to the main window.
            if (!sendKeyScript(manager, "M-o " + args.value(4))) {
                say("FAILED no keys");
                return;
            }
            const auto saved = [&] {
                QFile f(sheet);
                return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).simplified() : QString();
            };
            (void)QTest::qWaitFor([&] { return saved().contains(args.value(5)); }, 10000);
            say(("BOX " + manager->txtSELCT->text()).toUtf8().constData());
            say(("FILE " + saved()).toUtf8().constData());
            return;
        }
        if (mode == "closekeys") {
            mdiPRGMAIN *main = Form<mdiPRGMAIN>();
            platform::DHTMLEdit *editor = focusedPage(main);
            if (!editor)
                return;
            view(args.value(3).toUtf8().constData());
            QWidget *tool = QApplication::activeWindow();
            if (!tool || tool == main || !QTest::qWaitForWindowActive(tool, 30000)) {
                say("FAILED no tool window");
                return;
            }
            // Esc and a word typed on at once: the keys after Esc are read before the X server
            // says that the focus has left the window Esc closed.
            const xcb_keysym_t escape = 0xff1b;
            if (!sendTypedKeys(tool, "hello", {escape})) {
                say("FAILED no keys");
                return;
            }
            (void)QTest::qWaitFor([&] { return editor->DocumentHTML().contains("hello"); }, 10000);
            say(("PAGE " + editor->DOM().body().innerHTML().simplified()).toUtf8().constData());
            return;
        }
        if (mode == "messages") {
            say("READY");
            reportModalWindows(&app);
            return;
        }
        if (!typeIntoActivePage("FIRSTTYPED") || !svc::clsDOCUMENTS->DocumentOpenType(args.value(3))
            || !typeIntoActivePage("SECONDTYPED")) {
            say("FAILED");
            return;
        }
        if (mode != "question") {
            say("READY");
            return;
        }
        auto *watch = new QTimer(&app);
        QObject::connect(watch, &QTimer::timeout, watch, [watch] {
            if (QApplication::activeModalWidget()) {
                watch->stop();
                say("READY");
            }
        });
        watch->start(20);
        QTimer::singleShot(0, &app, [] { Form<mdiPRGMAIN>()->close(); });
    });
}
