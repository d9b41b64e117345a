// The page editor on a big page against a bare view of the engine: bench_dhtmledit PAGE
//
// Prints one figure a line, each the median of its runs (BENCH_RUNS, default 5), the bare view
// and the editor taking turns so that both meet the same machine load:
//   key: a key typed into the page window's editor until the view has shown it
//   key bare: the same in a bare view of the page in design mode
//   click then key: a click into the text of a paragraph outside any table of the page window's
//     editor, a key 100 ms after it, from the key until the page has drawn it
//   first sight: LoadDocument of a page editor on show until a frame with the top of the page
//     (a screenful of it, or all of a shorter page) has been drawn
//   first sight bare: the same for a bare view on show loading the page
//   memory after load, memory after three rounds: PSS of a program's process tree (the program
//     and the engine's processes) with the page opened in its page window as the user has it,
//     and after three rounds of F7, F6, F8, F6 on it
//   memory bare window: PSS of a program's process tree that shows the page in a bare view
//     (and on stderr the same with the bare view in design mode, focused, a caret in it: what
//     the engine itself holds for a page that is to be typed into; and the bare window with the
//     program's graphics set-up)
//   load editor: LoadDocument of the page editor on show of first sight until DocumentComplete
//   load bare: the bare view's load of first sight until its end
//   F7, F6 after F7, F6 after F8: the view switches of the memory rounds, from the menu item
//     until the view is on show and drawn (F8 itself, to the preview loaded and drawn, on stderr)
// On stderr also, of the keys, the medians of their times inside the page: the page's own
// handlers, the engine's edit, and from the input until the frame that shows it.
// The bare views run with page scripts off, as the editor does. Each memory figure comes from a
// program of its own (this one, started again), so that no other view's memory is counted.
// What each run gave goes to stderr.
// BENCH_PARTS=keys,sight,memory (all unless told) picks the parts to run; the view switches
// come with the memory.
// BENCH_MEMORY_DETAIL=1 also gives each process's share of a memory figure on stderr, and the
// memory private to it.
// Run it on its own, on a real display or Xvfb (QT_QPA_PLATFORM=xcb), or offscreen.
// bench/dhtmledit/make_page.py makes a real-looking page of the size wanted.
#include "../common/benchfigures.h"
#include "controls/buttons/htmlcol/HTMLCol.h"
#include "docwindows/frmDOCHTML.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/MainWindow.h"
#include "platform/dhtmledit/DHTMLEdit.h"
#include "platform/webbrowser/PageGraphics.h"
#include "platform/webbrowser/WebBrowser.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/modPRGMAIN.h"
#include "startup/modTEXTLIB.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

using namespace platform;

namespace {

// One turn of the event loop, as the program's own loop makes it. This program drives the page
// window from main(), outside QApplication::exec(), and there Qt never delivers a deferred delete
// posted by a call made from main() itself: the engine's page widget that a released preview
// gives up, with its drawing buffers, stayed for good at every visit of the preview, where the
// program's loop deletes it at its next turn.
void turn(int maxMs)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, maxMs);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        turn(5);
    return done();
}

using bench::median;
double ms(const QElapsedTimer &t) { return bench::msSince(t); }

QVariant js(QWebEnginePage *page, const QString &script)
{
    bool got = false;
    QVariant answer;
    page->runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant &v) {
        answer = v;
        got = true;
    });
    waitFor([&] { return got; }, 60000);
    return answer;
}

// Waits until the page has drawn a frame after this moment: the second animation frame from
// now begins only once the first has been drawn.
bool drawn(QWebEnginePage *page)
{
    js(page, "window.__benchDrawn = false; requestAnimationFrame(() => requestAnimationFrame(() => {"
             " window.__benchDrawn = true; })); true");
    return waitFor([&] { return js(page, "window.__benchDrawn === true").toBool(); }, 20000);
}

// PSS of this process and of every process below it, in MiB.
double treePssMiB()
{
    std::map<int, int> parent;
    for (const QString &name : QDir("/proc").entryList(QDir::Dirs)) {
        bool ok = false;
        const int pid = name.toInt(&ok);
        if (!ok)
            continue;
        QFile f("/proc/" + name + "/stat");
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray s = f.readAll();
        const int close = s.lastIndexOf(')');
        const QList<QByteArray> rest = s.mid(close + 2).split(' ');
        if (rest.size() > 1)
            parent[pid] = rest[1].toInt();
    }
    std::vector<int> tree = {int(::getpid())};
    for (size_t i = 0; i < tree.size(); ++i)
        for (const auto &[pid, ppid] : parent)
            if (ppid == tree[i])
                tree.push_back(pid);
    double kb = 0;
    for (int pid : tree) {
        QFile f(QString("/proc/%1/smaps_rollup").arg(pid));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        double own = 0, alone = 0;
        auto kbOf = [](const QByteArray &line) {
            return line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toDouble();
        };
        for (const QByteArray &line : f.readAll().split('\n'))
            if (line.startsWith("Pss:"))
                own = kbOf(line);
            else if (line.startsWith("Private_Clean:") || line.startsWith("Private_Dirty:"))
                alone += kbOf(line);
        kb += own;
        // The private part is the process's own: unlike its share of the libraries, other
        // programs running meanwhile do not change it.
        if (qEnvironmentVariableIsSet("BENCH_MEMORY_DETAIL"))
            std::fprintf(stderr, "  pid %d %s %8.1f MiB, private %8.1f MiB\n", pid,
                         pid == int(::getpid()) ? "program" : "engine ", own / 1024.0, alone / 1024.0);
    }
    return kb / 1024.0;
}

std::map<std::string, std::vector<double>> g_figures;

void note(const char *name, int run, double value, const char *unit = "ms")
{
    g_figures[name].push_back(value);
    std::fprintf(stderr, "run %2d  %-26s %9.1f %s\n", run, name, value, unit);
}

void settle(int msIdle)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < msIdle)
        turn(20);
}

void scriptsOff(QWebEngineView *view)
{
    view->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
}

extern const char *kCaretScript;

// ---- first sight ----

// Marks, on the page's clock as milliseconds since the epoch, the end of the first frame that
// showed the top of the page: once the laid-out page reaches past the bottom of the view (or
// has loaded whole), the frame after that is drawn.
const char *kSightScript =
    "(function () {"
    " if (window.__benchSight !== undefined) return; window.__benchSight = 0;"
    " function frame() {"
    "  const root = document.documentElement;"
    "  const full = document.body && (root.scrollHeight > innerHeight || document.readyState === 'complete');"
    "  if (full) requestAnimationFrame(function () { window.__benchSight = performance.timeOrigin + performance.now(); });"
    "  else requestAnimationFrame(frame);"
    " }"
    " requestAnimationFrame(frame);"
    "})();";

void watchSight(QWebEnginePage *page)
{
    QWebEngineScript s;
    s.setName("bench-sight");
    s.setWorldId(QWebEngineScript::ApplicationWorld);
    s.setInjectionPoint(QWebEngineScript::DocumentCreation);
    s.setRunsOnSubFrames(false);
    s.setSourceCode(kSightScript);
    page->scripts().insert(s);
}

// The moment the page showed its top, in ms from `from` (ms since the epoch); waits for it.
double sightAfter(QWebEnginePage *page, qint64 from)
{
    double at = 0;
    waitFor([&] {
        at = js(page, "window.__benchSight || 0").toDouble();
        if (at <= 0)
            settle(20);
        return at > 0;
    }, 120000);
    return at > 0 ? at - double(from) : -1;
}

// An empty page beside the page: every view loads it first, so that each measures the load of
// the page by a renderer that runs already, not the start of one.
QString g_blank;

// A bare view on show loads the page.
void sightBare(const QString &path, int run)
{
    QWebEngineView view;
    scriptsOff(&view);
    view.resize(1200, 800);
    view.show();
    bool done = false;
    QObject::connect(&view, &QWebEngineView::loadFinished, [&](bool) { done = true; });
    view.load(QUrl::fromLocalFile(g_blank));
    waitFor([&] { return done; }, 60000);
    watchSight(view.page());
    done = false;
    QElapsedTimer t;
    t.start();
    const qint64 from = QDateTime::currentMSecsSinceEpoch();
    view.load(QUrl::fromLocalFile(path));
    const double sight = sightAfter(view.page(), from);
    waitFor([&] { return done; }, 120000);
    note("first sight bare", run, sight);
    note("load bare", run, ms(t));
}

// A page editor on show loads the page.
void sightEditor(const QString &path, int run)
{
    DHTMLEdit ed;
    ed.resize(1200, 800);
    ed.show();
    ed.waitReady();
    bool done = false;
    QObject::connect(&ed, &DHTMLEditInterface::DocumentComplete, [&] { done = true; });
    ed.LoadDocument(g_blank);
    waitFor([&] { return done; }, 60000);
    watchSight(ed.view()->page());
    done = false;
    QElapsedTimer t;
    t.start();
    const qint64 from = QDateTime::currentMSecsSinceEpoch();
    ed.LoadDocument(path);
    const double sight = sightAfter(ed.view()->page(), from);
    waitFor([&] { return done; }, 120000);
    note("first sight", run, sight);
    note("load editor", run, ms(t));
}

// ---- keys ----

// The caret goes into the text of a paragraph half way down the page, on show.
extern const char *kCaretScript;
const char *kCaretScript =
    "(function () { const ps = document.body.getElementsByTagName('p'); const p = ps[Math.floor(ps.length / 2)];"
    " p.scrollIntoView(); const t = p.firstChild && p.firstChild.nodeType === 3 ? p.firstChild : p;"
    " const r = document.createRange(); r.setStart(t, 0); r.collapse(true);"
    " const s = getSelection(); s.removeAllRanges(); s.addRange(r); return true; })()";

// Typing is done when the page has taken the character and drawn it. On the way each key's
// times inside the page are kept: the page's own handlers stand on the document between a
// listener on the window and one on the root element, for keydown, beforeinput, input and keyup.
const char *kWatchScript =
    "window.__benchTyped = false; window.__benchKeys = []; let T = null, t0 = 0;"
    " const at = (k) => { if (T) T[k] = performance.now() - t0; };"
    " window.addEventListener('keydown', () => { t0 = performance.now(); T = {}; }, true);"
    " for (const type of ['keydown', 'beforeinput', 'input', 'keyup']) {"
    "  window.addEventListener(type, () => at(type + '0'), true);"
    "  document.documentElement.addEventListener(type, () => at(type + '1'), true); }"
    " window.addEventListener('input', function () { const R = T;"
    "  requestAnimationFrame(() => { window.__benchFrameAt = performance.timeOrigin + performance.now(); requestAnimationFrame(() => {"
    "   const own = ['keydown', 'beforeinput', 'input', 'keyup'].reduce((s, k) => s + ((R[k + '1'] || 0) - (R[k + '0'] || 0)), 0);"
    "   window.__benchKeys.push([own, R.input0 - R.beforeinput1, performance.now() - t0 - R.input1]);"
    "   window.__benchTyped = true; }); }); }, false); true";

// The medians of the keys' times inside the page, on stderr.
void keyTimesInPage(const char *name, QWebEnginePage *page)
{
    std::vector<double> own, edit, drawn;
    for (const QVariant &v : js(page, "window.__benchKeys").toList()) {
        const QVariantList l = v.toList();
        if (l.size() != 3)
            continue;
        own.push_back(l[0].toDouble());
        edit.push_back(l[1].toDouble());
        drawn.push_back(l[2].toDouble());
    }
    std::fprintf(stderr, "(%s, inside the page: handlers %.1f ms, the edit %.1f ms, from the input to the frame %.1f ms)\n",
                 name, median(own), median(edit), median(drawn));
}

// Where to click: the middle of the first line of a paragraph on show that stands in no table,
// its n-th from the top (of those on show), in the view's coordinates. Paragraphs whose parent
// holds no table come first.
QPoint paragraphOnShow(QWebEnginePage *page, int n)
{
    const QVariantList l =
        js(page, QString("(function () { const apart = [], any = [];"
                         " for (const p of document.body.getElementsByTagName('p')) {"
                         "  if (p.closest('table')) continue;"
                         "  const r = p.getClientRects()[0];"
                         "  if (!r || r.top < 0 || r.bottom > innerHeight || r.width < 40) continue;"
                         "  const at = [Math.round(r.left + Math.min(r.width, 200) / 2), Math.round(r.top + r.height / 2)];"
                         "  any.push(at);"
                         "  if (!p.parentElement.querySelector('table')) apart.push(at);"
                         " }"
                         " const found = apart.length ? apart : any;"
                         " return found.length ? found[%1 % found.length] : [-1, -1]; })()")
                     .arg(n))
            .toList();
    return l.size() == 2 ? QPoint(l[0].toInt(), l[1].toInt()) : QPoint(-1, -1);
}

QWidget *input(QWebEngineView *view) { return view->focusProxy() ? view->focusProxy() : view; }

// How long after a click its key comes.
constexpr int kClickToKeyMs = 100;

double epochMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The moments at which a widget is painted.
class PaintTimes : public QObject
{
public:
    std::vector<double> at;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            at.push_back(epochMs());
        return false;
    }
};

// A key typed into the view, from the key press until the view shows it: the first paint of
// the view once the page has begun the frame that holds the letter (its first animation frame
// after the input). How soon this program's loop hears that the page has made that frame does
// not count: it may be busy with what the editor does once the letter is shown.
// With a click given, the click comes first and the key a moment after it, as a quick user
// types: from a timer, so that the key comes in whatever the program does with the click meanwhile.
double typeOne(QWebEngineView *view, QWebEnginePage *page, const std::function<void()> &click = {})
{
    js(page, "window.__benchTyped = false; true");
    view->setFocus();
    QWidget *to = input(view);
    PaintTimes paints;
    to->installEventFilter(&paints);
    QElapsedTimer t;
    double keyAt = 0;
    auto key = [&] {
        t.start();
        keyAt = epochMs();
        QTest::keyPress(to, 'x');
        QTest::keyRelease(to, 'x');
    };
    if (click) {
        click();
        QTimer::singleShot(kClickToKeyMs, key);
        waitFor([&] { return t.isValid(); }, 20000);
    } else {
        key();
    }
    waitFor([&] { return js(page, "window.__benchTyped === true").toBool(); }, 20000);
    const double frameAt = js(page, "window.__benchFrameAt").toDouble();
    auto shown = [&] {
        for (double p : paints.at)
            if (p >= frameAt)
                return p;
        return 0.0;
    };
    waitFor([&] { return shown() > 0; }, 2000);
    to->removeEventFilter(&paints);
    return shown() > 0 ? shown() - keyAt : ms(t);
}

void trigger(const char *item)
{
    if (QAction *a = MainWindowForm()->Item(item))
        a->trigger();
}

// The main window with the page opened in its page window, as the user has it.
frmDOCHTML *openInPageWindow(const QString &source)
{
    svc::CreateAll();
    modTEXTLIB::TextLibraryLoad();
    frmDOCHTMLRegister();
    MainWindow *main = MainWindowForm();
    main->resize(1400, 900);
    main->show();
    main->activateWindow();
    svc::clsDOCUMENTS->DocumentOpenType(source);
    auto *w = qobject_cast<frmDOCHTML *>(main->ActiveForm());
    auto *ed = w ? qobject_cast<DHTMLEdit *>(w->dhtmlEDITOR) : nullptr;
    if (!ed || !ed->waitReady(120000))
        return nullptr;
    drawn(ed->view()->page());
    return w;
}

// ---- memory, each in a program of its own ----

int memoryEditor(const QString &source)
{
    frmDOCHTML *w = openInPageWindow(source);
    if (!w)
        return 1;
    auto *ed = qobject_cast<DHTMLEdit *>(w->dhtmlEDITOR);
    settle(3000);
    std::printf("memory after load %.1f\n", treePssMiB());
    std::fflush(stdout);
    auto editorShown = [&] {
        return ed->waitReady(120000) && waitFor([&] { return w->strTABSEL == "Page Editor"; }, 1000)
               && drawn(ed->view()->page());
    };
    // Each switch's time, from the menu item until the view is on show and drawn.
    auto timed = [](const char *name, const std::function<void()> &toShow) {
        QElapsedTimer t;
        t.start();
        toShow();
        std::printf("%s %.1f\n", name, ms(t));
        std::fflush(stdout);
    };
    for (int round = 1; round <= 3; ++round) {
        timed("F7", [&] {
            trigger("mnuVIEWSOURCEEDITOR");
            QWidget *box = w->srcTEXT->shownBox()->viewport();
            box->repaint();
        });
        settle(200);
        timed("F6 after F7", [&] {
            trigger("mnuVIEWPAGEEDITOR");
            editorShown();
        });
        timed("F8", [&] {
            trigger("mnuVIEWPAGEPREVIEW");
            waitFor([&] { return !w->webPREVIEW->isLoading(); }, 120000);
            drawn(w->webPREVIEW->page());
        });
        timed("F6 after F8", [&] {
            trigger("mnuVIEWPAGEEDITOR");
            editorShown();
        });
    }
    settle(3000);
    std::printf("memory after three rounds %.1f\n", treePssMiB());
    std::fflush(stdout);
    ::_exit(0);
}

int memoryBare(const QString &source, bool editable)
{
    QWebEngineView view;
    scriptsOff(&view);
    view.resize(1400, 900);
    view.show();
    bool done = false;
    QObject::connect(&view, &QWebEngineView::loadFinished, [&](bool) { done = true; });
    view.load(QUrl::fromLocalFile(source));
    waitFor([&] { return done; }, 120000);
    if (editable) {
        // as a page is to be typed into: in design mode, with the focus and a caret in it
        view.setFocus();
        js(view.page(), "document.designMode = 'on'; document.body.focus(); true");
        js(view.page(), kCaretScript);
    }
    drawn(view.page());
    settle(3000);
    std::printf("memory %.1f\n", treePssMiB());
    std::fflush(stdout);
    ::_exit(0);
}

// This program again, in the given mode; the figures it printed, a name and a number a line.
std::map<std::string, std::vector<double>> runAgain(const char *mode, const QString &source)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode), source});
    p.waitForFinished(600000);
    std::map<std::string, std::vector<double>> figures;
    for (const QByteArray &line : p.readAllStandardOutput().split('\n'))
        if (const int sp = line.lastIndexOf(' '); sp > 0)
            figures[line.left(sp).toStdString()].push_back(line.mid(sp + 1).toDouble());
    return figures;
}

constexpr int kBlock = 3;

void keys(const QString &source, DHTMLEdit *ed, int runs)
{
    MainWindow *main = MainWindowForm();
    settle(2000);

    // Keys in a bare view in design mode and in the page window's editor, a block of each in
    // turn. The bare view lies over the page window inside the main window, at the editor's
    // size, so that both take keys in the same active window.
    QWebEngineView bare(main);
    scriptsOff(&bare);
    bare.setGeometry(QRect(ed->view()->mapTo(main, QPoint(0, 0)), ed->view()->size()));
    bare.show();
    bare.raise();
    bool bareLoaded = false;
    QObject::connect(&bare, &QWebEngineView::loadFinished, [&](bool) { bareLoaded = true; });
    bare.load(QUrl::fromLocalFile(source));
    waitFor([&] { return bareLoaded; }, 120000);
    auto focusBare = [&] {
        bare.show();
        bare.raise();
        bare.setFocus();
        // The window is active already: the view is told that it has the focus, which a view
        // shown in an active window does not learn otherwise.
        if (QWidget *proxy = bare.focusProxy()) {
            QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(proxy, &in);
        }
        drawn(bare.page());
    };
    auto focusEditor = [&] {
        bare.hide();
        main->activateWindow();
        main->raise();
        ed->setFocus();
        drawn(ed->view()->page());
    };
    focusBare();
    js(bare.page(), "document.designMode = 'on'; true");
    js(bare.page(), kCaretScript);
    // Design mode takes typed text only after a first edit at the caret: one is made and taken
    // back before the first key, and drawn before the keys are watched.
    js(bare.page(), "document.execCommand('insertText', false, 'Q'); document.execCommand('delete'); true");
    drawn(bare.page());
    js(bare.page(), kWatchScript);
    js(ed->view()->page(), kCaretScript);
    js(ed->view()->page(), kWatchScript);
    const int block = kBlock;
    int k = 0, c = 0, cb = 0;
    for (int r = 1; r <= runs; ++r) {
        focusBare();
        for (int i = 0; i < block; ++i) {
            settle(100);
            note("key bare", ++k, typeOne(&bare, bare.page()));
        }
        // What a click costs the key after it in the engine itself, on stderr.
        for (int i = 0; i < block; ++i) {
            settle(700);
            const QPoint at = paragraphOnShow(bare.page(), cb++);
            if (at.x() < 0)
                break;
            note("(click then key bare)", cb, typeOne(&bare, bare.page(), [&] {
                QTest::mouseClick(input(&bare), Qt::LeftButton, {}, at);
            }));
        }

        focusEditor();
        for (int i = 0; i < block; ++i) {
            settle(100);
            note("key", k - block + i + 1, typeOne(ed->view(), ed->view()->page()));
        }
        // A click into a paragraph outside any table, then the key at once. The clicks go to
        // paragraphs apart and are far apart in time, so no two make a double click.
        for (int i = 0; i < block; ++i) {
            settle(700);
            const QPoint at = paragraphOnShow(ed->view()->page(), c++);
            if (at.x() < 0) {
                std::fprintf(stderr, "no paragraph on show\n");
                break;
            }
            note("click then key", c, typeOne(ed->view(), ed->view()->page(), [&] {
                QTest::mouseClick(input(ed->view()), Qt::LeftButton, {}, at);
            }));
        }
    }
    keyTimesInPage("key bare and click then key bare", bare.page());
    keyTimesInPage("key and click then key", ed->view()->page());
}

} // namespace

int main(int argc, char **argv)
{
    const bool child = argc == 3 && argv[1][0] == '-';
    // The program's own memory and graphics set-up, as it starts; a bare window's program
    // keeps the allocator and the graphics as they come (the one of --memory-bare-graphics
    // takes the program's graphics).
    const bool asItComes = child && qstrncmp(argv[1], "--memory-bare", 13) == 0;
    if (!asItComes)
        modPRGMAIN::MemorySetup();
    if (argc < 2 || (argc != 2 && !child)) {
        std::fprintf(stderr, "usage: bench_dhtmledit PAGE\n");
        return 2;
    }
    const char *page = argv[argc - 1];
    // The program's settings and folders go to a folder of the run's own.
    QTemporaryDir home;
    const QByteArray h = home.path().toLocal8Bit();
    qputenv("HOME", h);
    qputenv("XDG_CONFIG_HOME", h + "/.config");
    qputenv("XDG_DATA_HOME", h + "/.local/share");
    qputenv("XDG_CACHE_HOME", h + "/.cache");
    qputenv("XDG_RUNTIME_DIR", h + "/runtime");
    QDir().mkpath(home.path() + "/runtime");
    QFile::setPermissions(home.path() + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (!asItComes || qstrcmp(argv[1], "--memory-bare-graphics") == 0)
        platform::pageGraphicsSetup();
    QApplication::setQuitOnLastWindowClosed(false);
    const QString source = QFileInfo(QString::fromLocal8Bit(page)).absoluteFilePath();
    if (!QFileInfo(source).isFile()) {
        std::fprintf(stderr, "no such page: %s\n", page);
        return 2;
    }
    if (child && qstrcmp(argv[1], "--memory-editor") == 0)
        return memoryEditor(source);
    if (child && (qstrcmp(argv[1], "--memory-bare") == 0 || qstrcmp(argv[1], "--memory-bare-graphics") == 0))
        return memoryBare(source, false);
    if (child && qstrcmp(argv[1], "--memory-bare-editable") == 0)
        return memoryBare(source, true);
    if (child)
        return 2;

    const int runs = qEnvironmentVariableIsSet("BENCH_RUNS") ? qMax(1, qEnvironmentVariableIntValue("BENCH_RUNS")) : 5;
    QTemporaryFile blank(QFileInfo(source).absolutePath() + "/.bench-blank-XXXXXX.html");
    if (!blank.open() || blank.write("<html><head></head><body></body></html>") < 0 || !blank.flush()) {
        std::fprintf(stderr, "cannot write beside the page\n");
        return 2;
    }
    g_blank = blank.fileName();

    const QStringList parts = qEnvironmentVariableIsSet("BENCH_PARTS")
                                  ? qEnvironmentVariable("BENCH_PARTS").split(',')
                                  : QStringList{"keys", "sight", "memory"};
    // Memory first, each program on its own while this one holds no page yet.
    for (int r = 1; r <= runs && parts.contains("memory"); ++r) {
        auto editor = runAgain("--memory-editor", source);
        auto bare = runAgain("--memory-bare", source);
        auto editable = runAgain("--memory-bare-editable", source);
        auto graphics = runAgain("--memory-bare-graphics", source);
        for (const char *name : {"memory after load", "memory after three rounds"})
            for (double v : editor[name])
                note(name, r, v, "MiB");
        for (const char *name : {"F7", "F6 after F7", "F8", "F6 after F8"})
            for (double v : editor[name])
                note(name, r, v);
        for (double v : bare["memory"])
            note("memory bare window", r, v, "MiB");
        for (double v : editable["memory"])
            note("(memory bare editable)", r, v, "MiB");
        for (double v : graphics["memory"])
            note("(memory bare, program's graphics)", r, v, "MiB");
    }

    // First sight, the bare view and the editor taking turns (and turns about who goes first).
    for (int r = 1; r <= runs && parts.contains("sight"); ++r) {
        if (r % 2) {
            sightBare(source, r);
            sightEditor(source, r);
        } else {
            sightEditor(source, r);
            sightBare(source, r);
        }
    }

    frmDOCHTML *w = parts.contains("keys") ? openInPageWindow(source) : nullptr;
    auto *ed = w ? qobject_cast<DHTMLEdit *>(w->dhtmlEDITOR) : nullptr;
    if (!ed && parts.contains("keys")) {
        std::fprintf(stderr, "the page window did not open the page\n");
        return 1;
    }
    if (ed)
        keys(source, ed, runs);

    auto m = [](const char *name) { return median(g_figures[name]); };
    std::fprintf(stderr, "\n%s, %lld bytes; medians of %d runs (keys: %d of each)\n",
                 qPrintable(QFileInfo(source).fileName()), (long long)QFileInfo(source).size(), runs, runs * kBlock);
    if (!g_figures["(click then key bare)"].empty())
        std::fprintf(stderr, "(click then key bare: %.1f ms)\n", m("(click then key bare)"));
    if (!g_figures["F8"].empty())
        std::fprintf(stderr, "(F8: %.1f ms)\n", m("F8"));
    if (!g_figures["(memory bare, program's graphics)"].empty())
        std::fprintf(stderr, "(memory bare window with the program's graphics set-up: %.0f MiB)\n",
                     m("(memory bare, program's graphics)"));
    if (!g_figures["(memory bare editable)"].empty())
        std::fprintf(stderr, "(memory bare window in design mode with a caret: %.0f MiB)\n", m("(memory bare editable)"));
    for (const char *name : {"key", "key bare", "click then key", "first sight", "first sight bare", "load editor",
                             "load bare", "F7", "F6 after F7", "F6 after F8"})
        if (!g_figures[name].empty())
            std::printf("%s: %.1f ms\n", name, m(name));
    for (const char *name : {"memory after load", "memory after three rounds", "memory bare window"})
        if (!g_figures[name].empty())
            std::printf("%s: %.0f MiB\n", name, m(name));
    std::fflush(stdout);
    // The windows are not closed: a close would ask about the typed keys.
    ::_exit(0);
}
