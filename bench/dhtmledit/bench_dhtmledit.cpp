// The page editor on a big page against the bare engine: bench_dhtmledit PAGE
//
// Prints, as medians of the runs (BENCH_RUNS, default 5), the bare engine and the editor taking
// turns so that both meet the same machine load:
//   load editor: LoadDocument to DocumentComplete of a page editor
//   load bare: loadFinished of a bare view on the same file
//   switch F7, switch F6, switch F8: the page window's view switches on the page, nothing
//     changed in between, each until the view shows the page (drawn; the preview loaded)
//   key: a key typed into the page window's editor until the page has drawn it
//   key bare: the same in a bare view of the page in design mode, page scripts off as in the
//     editor, its keys typed before the editor's
//   memory after load, memory after three rounds: PSS of this process and its children after
//     the page was opened, and after three rounds of F7, F6, F8, F6
// Run it on its own, on a real display or Xvfb (QT_QPA_PLATFORM=xcb), or offscreen.
// bench/dhtmledit/make_page.py makes a real-looking page of the size wanted.
#include "../common/benchfigures.h"
#include "docwindows/frmDOCHTML.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/MainWindow.h"
#include "platform/dhtmledit/DHTMLEdit.h"
#include "platform/webbrowser/LocalPages.h"
#include "platform/webbrowser/WebBrowser.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/modTEXTLIB.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

using namespace platform;

namespace {

bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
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
        for (const QByteArray &line : f.readAll().split('\n'))
            if (line.startsWith("Pss:"))
                kb += line.mid(4).trimmed().split(' ').value(0).toDouble();
    }
    return kb / 1024.0;
}

std::map<std::string, std::vector<double>> g_figures;

void note(const char *name, int run, double value)
{
    g_figures[name].push_back(value);
    std::printf("run %d  %-12s %9.1f ms\n", run, name, value);
    std::fflush(stdout);
}

void settle(int msIdle)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < msIdle)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The page's own account of its load (BENCH_DIAG): when its response began and ended, when
// parsing ended and when the load event was over, in ms from the start of the navigation. Before
// it, when the page had been drawn after the load, in ms from the load's start.
void printPhases(QWebEnginePage *page, const char *who)
{
    const QVariantList l = js(page, "(function () { const n = performance.getEntriesByType('navigation')[0];"
                                    " return [n.responseStart, n.responseEnd, n.domInteractive, n.loadEventEnd]; })()")
                               .toList();
    if (l.size() == 4)
        std::printf("       %s: response %.0f..%.0f, parsed %.0f, load event done %.0f\n", who, l[0].toDouble(),
                    l[1].toDouble(), l[2].toDouble(), l[3].toDouble());
}

// An empty page beside the page: both views load it first, so that each measures the load of
// the page by a renderer that runs already, not the start of one.
QString g_blank;

double bareLoad(const QString &path, QWebEngineProfile *profile = nullptr, const QUrl &url = QUrl(),
                const char *who = "bare")
{
    QWebEngineView view;
    if (profile)
        view.setPage(new QWebEnginePage(profile, &view));
    view.resize(1200, 800);
    view.show();
    bool done = false;
    QObject::connect(&view, &QWebEngineView::loadFinished, [&](bool) { done = true; });
    view.load(profile ? localpages::urlForFile(g_blank) : QUrl::fromLocalFile(g_blank));
    waitFor([&] { return done; }, 60000);
    done = false;
    QElapsedTimer t;
    t.start();
    view.load(url.isValid() ? url : QUrl::fromLocalFile(path));
    waitFor([&] { return done; }, 120000);
    const double took = ms(t);
    if (qEnvironmentVariableIsSet("BENCH_DIAG")) {
        drawn(view.page());
        std::printf("       %s: drawn %.0f ms\n", who, ms(t));
        printPhases(view.page(), who);
    }
    return took;
}

double editorLoad(const QString &path)
{
    DHTMLEdit ed;
    ed.resize(1200, 800);
    ed.show();
    ed.waitReady();
    bool done = false;
    QObject::connect(&ed, &DHTMLEditInterface::DocumentComplete, [&] { done = true; });
    ed.LoadDocument(g_blank);
    waitFor([&] { return done; }, 60000);
    done = false;
    QElapsedTimer t;
    t.start();
    ed.LoadDocument(path);
    waitFor([&] { return done; }, 120000);
    const double took = ms(t);
    if (qEnvironmentVariableIsSet("BENCH_DIAG")) {
        drawn(ed.view()->page());
        std::printf("       editor: drawn %.0f ms\n", ms(t));
        printPhases(ed.view()->page(), "editor");
    }
    return took;
}

// The caret goes into the text of a paragraph half way down the page, on show.
const char *kCaretScript =
    "(function () { const ps = document.body.getElementsByTagName('p'); const p = ps[Math.floor(ps.length / 2)];"
    " p.scrollIntoView(); const t = p.firstChild && p.firstChild.nodeType === 3 ? p.firstChild : p;"
    " const r = document.createRange(); r.setStart(t, 0); r.collapse(true);"
    " const s = getSelection(); s.removeAllRanges(); s.addRange(r); return true; })()";

// Typing is done when the page has taken the character and drawn it.
const char *kWatchScript =
    "window.__benchTyped = false; document.addEventListener('input', function () {"
    " requestAnimationFrame(() => requestAnimationFrame(() => { window.__benchTyped = true; })); }, true); true";

double typeOne(QWebEngineView *view, QWebEnginePage *page)
{
    js(page, "window.__benchTyped = false; true");
    view->setFocus();
    QWidget *to = view->focusProxy() ? view->focusProxy() : view;
    QElapsedTimer t;
    t.start();
    QTest::keyPress(to, 'x');
    QTest::keyRelease(to, 'x');
    waitFor([&] { return js(page, "window.__benchTyped === true").toBool(); }, 20000);
    return ms(t);
}

void trigger(const char *item)
{
    if (QAction *a = MainWindowForm()->Item(item))
        a->trigger();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_dhtmledit PAGE\n");
        return 2;
    }
    // The program's settings and folders go to a folder of the run's own.
    QTemporaryDir home;
    const QByteArray h = home.path().toLocal8Bit();
    qputenv("HOME", h);
    qputenv("XDG_CONFIG_HOME", h + "/.config");
    qputenv("XDG_DATA_HOME", h + "/.local/share");
    qputenv("XDG_CACHE_HOME", h + "/.cache");
    qputenv("XDG_RUNTIME_DIR", h + "/runtime");
    QDir().mkpath(home.path() + "/runtime");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QString source = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    if (!QFileInfo(source).isFile()) {
        std::fprintf(stderr, "no such page: %s\n", argv[1]);
        return 2;
    }
    const int runs = qEnvironmentVariableIsSet("BENCH_RUNS") ? qMax(1, qEnvironmentVariableIntValue("BENCH_RUNS")) : 5;
    QTemporaryFile blank(QFileInfo(source).absolutePath() + "/.bench-blank-XXXXXX.html");
    if (!blank.open() || blank.write("<html><head></head><body></body></html>") < 0 || !blank.flush()) {
        std::fprintf(stderr, "cannot write beside the page\n");
        return 2;
    }
    g_blank = blank.fileName();

    // Loads, the bare view and the editor taking turns (and turns about who goes first).
    QWebEngineProfile schemeProfile;
    localpages::installOn(&schemeProfile);
    for (int r = 1; r <= runs; ++r) {
        if (qEnvironmentVariableIsSet("BENCH_DIAG"))
            note("load scheme", r, bareLoad(source, &schemeProfile, localpages::urlForFile(source), "scheme"));
        if (r % 2) {
            note("load bare", r, bareLoad(source));
            note("load editor", r, editorLoad(source));
        } else {
            note("load editor", r, editorLoad(source));
            note("load bare", r, bareLoad(source));
        }
    }

    // The page window over the same page, in the main window as the user has it.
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
    if (!ed || !ed->waitReady(120000)) {
        std::fprintf(stderr, "the page window did not open the page\n");
        return 1;
    }
    drawn(ed->view()->page());
    settle(2000);
    const double memoryLoaded = treePssMiB();

    auto editorShown = [&] {
        return ed->waitReady(120000) && waitFor([&] { return w->strTABSEL == "Page Editor"; }, 1000)
               && drawn(ed->view()->page());
    };
    for (int round = 1; round <= 3; ++round) {
        QElapsedTimer t;
        t.start();
        trigger("mnuVIEWSOURCEEDITOR");
        QCoreApplication::processEvents();
        note("switch F7", round, ms(t));

        t.restart();
        trigger("mnuVIEWPAGEEDITOR");
        editorShown();
        note("switch F6", round, ms(t));

        t.restart();
        trigger("mnuVIEWPAGEPREVIEW");
        waitFor([&] { return !w->webPREVIEW->isLoading(); }, 120000);
        drawn(w->webPREVIEW->page());
        note("switch F8", round, ms(t));

        t.restart();
        trigger("mnuVIEWPAGEEDITOR");
        editorShown();
        note("switch F6", round, ms(t));
    }
    settle(2000);
    const double memoryRounds = treePssMiB();

    // Keys in a bare view in design mode, then in the page window's editor. The bare view lies
    // over the page window inside the main window, at the editor's size, so that both take keys
    // in the same active window; it stays shown and focused for all of its keys.
    QWebEngineView bare(main);
    bare.settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    bare.setGeometry(QRect(ed->view()->mapTo(main, QPoint(0, 0)), ed->view()->size()));
    bare.show();
    bare.raise();
    bool bareLoaded = false;
    QObject::connect(&bare, &QWebEngineView::loadFinished, [&](bool) { bareLoaded = true; });
    bare.load(QUrl::fromLocalFile(source));
    waitFor([&] { return bareLoaded; }, 120000);
    bare.setFocus();
    // The window is active already: the view is told that it has the focus, which a view shown
    // in an active window does not learn otherwise.
    if (QWidget *proxy = bare.focusProxy()) {
        QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(proxy, &in);
    }
    js(bare.page(), "document.designMode = 'on'; true");
    js(bare.page(), kCaretScript);
    // Design mode takes typed text only after a first edit at the caret: one is made and taken
    // back before the first key, and drawn before the keys are watched.
    js(bare.page(), "document.execCommand('insertText', false, 'Q'); document.execCommand('delete'); true");
    drawn(bare.page());
    js(bare.page(), kWatchScript);
    const int keys = 3 * runs;
    for (int k = 1; k <= keys; ++k) {
        settle(50);
        note("key bare", k, typeOne(&bare, bare.page()));
    }
    bare.hide();
    js(ed->view()->page(), kCaretScript);
    js(ed->view()->page(), kWatchScript);
    for (int k = 1; k <= keys; ++k) {
        main->activateWindow();
        main->raise();
        settle(50);
        note("key", k, typeOne(ed->view(), ed->view()->page()));
    }

    auto m = [](const char *name) { return median(g_figures[name]); };
    std::printf("\n%s, %lld bytes; medians of %d runs (keys: %d)\n", qPrintable(QFileInfo(source).fileName()),
                (long long)QFileInfo(source).size(), runs, keys);
    for (const char *name : {"load editor", "load bare", "switch F7", "switch F6", "switch F8", "key", "key bare"})
        std::printf("%s: %.1f ms\n", name, m(name));
    std::printf("memory after load: %.0f MiB\n", memoryLoaded);
    std::printf("memory after three rounds: %.0f MiB\n", memoryRounds);
    std::fflush(stdout);
    // The windows are not closed: a close would ask about the typed keys.
    ::_exit(0);
}
