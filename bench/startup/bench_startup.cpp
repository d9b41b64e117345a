// Start-up and first openings: bench_startup PAGE
//
// Starts fresh processes, each with a settings folder of its own, the program and a bare engine
// window taking turns (BENCH_RUNS rounds, default 5), and prints medians:
//   start to page drawn: from the process start to the page drawn in the program's page editor,
//     watched from before the program's start code runs, so a page drawn while that code still
//     works counts when it is drawn
//   start to editor idle: from the process start to the start code done and the page drawn, when
//     the program takes the user's keys
//   bare engine window: from the process start to the page drawn in a window that is one bare
//     engine view of the page (with the program's choice of graphics)
//   spelling, replace, print preview: the first opening of each in the program, from the
//     command to the window drawn
//   exit: from File > Exit to the process gone
// The difference of the first two is the program's own share of its start. Run it on a display
// or Xvfb (QT_QPA_PLATFORM=xcb), or offscreen. Give it a page with a misspelt word, so that
// Spelling opens its dialog (bench/dhtmledit/make_page.py FOLDER 0.02 makes one).
#include "../common/benchfigures.h"
#include "docwindows/frmDOCHTML.h"
#include "mainwindow/MainWindow.h"
#include "platform/dhtmledit/DHTMLEdit.h"
#include "platform/webbrowser/PageGraphics.h"
#include "startup/Forms.h"
#include "startup/modASSSET.h"
#include "startup/modPRGMAIN.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using bench::median;
double ms(const QElapsedTimer &t) { return bench::msSince(t); }

// ---- in the child processes ----

void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// Calls done once the page has drawn a frame after it finished loading: the second animation
// frame begins only when the first one has been drawn. Watches of their own keep their own mark.
void whenDrawn(QWebEnginePage *page, std::function<void()> done)
{
    static int watches = 0;
    const QString mark = QStringLiteral("window.__benchDrawn%1").arg(++watches);
    page->runJavaScript(mark + " = false; requestAnimationFrame(() => requestAnimationFrame(() => {" + mark
                            + " = true; })); true",
                        QWebEngineScript::ApplicationWorld);
    auto *poll = new QTimer(page);
    poll->setInterval(2);
    // Answers still on their way when the poll has gone (a wait of the program's own deletes it
    // early) find it gone.
    QPointer<QTimer> alive(poll);
    QObject::connect(poll, &QTimer::timeout, page, [page, alive, done, mark] {
        page->runJavaScript(mark + " === true", QWebEngineScript::ApplicationWorld,
                            [alive, done](const QVariant &v) {
                                if (!v.toBool() || !alive || !alive->isActive())
                                    return;
                                alive->stop();
                                alive->deleteLater();
                                done();
                            });
    });
    poll->start();
}

int bareChild(const QString &page)
{
    auto *view = new QWebEngineView;
    QObject::connect(view, &QWebEngineView::loadFinished, view, [view](bool) {
        whenDrawn(view->page(), [] {
            say("drawn");
            ::_exit(0);
        });
    });
    view->load(QUrl::fromLocalFile(page));
    view->showMaximized();
    return qApp->exec();
}

// The page window's editor once it has its page, or nullptr.
platform::DHTMLEdit *loadedEditor()
{
    MainWindow *m = MainWindowIfLoaded();
    auto *w = m ? qobject_cast<frmDOCHTML *>(m->ActiveForm()) : nullptr;
    auto *ed = w ? qobject_cast<platform::DHTMLEdit *>(w->dhtmlEDITOR) : nullptr;
    return ed && ed->waitReady(0) && w->windowTitle().endsWith(QLatin1String(".html")) ? ed : nullptr;
}

void whenPageDrawn(std::function<void()> done)
{
    auto *poll = new QTimer(qApp);
    poll->setInterval(2);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, done] {
        platform::DHTMLEdit *ed = loadedEditor();
        if (!ed)
            return;
        poll->stop();
        poll->deleteLater();
        whenDrawn(ed->view()->page(), done);
    });
    poll->start();
}

// The first paint of a window of the class named after the command, and the window closed
// again; any message box that comes after it is closed as well.
class FirstOpening : public QObject
{
public:
    explicit FirstOpening(const char *windowClass) : m_class(windowClass) { qApp->installEventFilter(this); }
    ~FirstOpening() override { qApp->removeEventFilter(this); }
    double run(const char *item)
    {
        QAction *a = MainWindowForm()->Item(item);
        if (!a)
            return -1;
        QTimer closer;
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, [this] {
            if (m_at < 0)
                return;
            if (QWidget *modal = QApplication::activeModalWidget())
                if (auto *d = qobject_cast<QDialog *>(modal))
                    d->reject();
            if (m_window && m_window->isVisible() && !m_window->isModal())
                m_window->close();
        });
        closer.start();
        m_clock.start();
        a->trigger();
        QElapsedTimer wait;
        wait.start();
        while ((m_at < 0 || QApplication::activeModalWidget()) && wait.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return m_at;
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (m_at < 0 && e->type() == QEvent::Paint && o->isWidgetType()) {
            QWidget *w = static_cast<QWidget *>(o)->window();
            if (w->inherits(m_class)) {
                m_at = ms(m_clock);
                m_window = w;
            }
        }
        return false;
    }

private:
    const char *m_class;
    QElapsedTimer m_clock;
    double m_at = -1;
    QPointer<QWidget> m_window;
};

int programChild(const QString &page, bool dialogs)
{
    QApplication::setApplicationName("Pelorin HTML");
    QApplication::setOrganizationName("ZAV Software Dev.");
    // The watch runs in the start code's own waits as well.
    static bool drawn = false, idle = false;
    whenPageDrawn([dialogs] {
        say("drawn");
        drawn = true;
        if (idle && !dialogs)
            ::_exit(0);
    });
    modPRGMAIN::Main(page);
    modASSSET::InstanceWindowRegister(MainWindowIfLoaded());
    modASSSET::AssociationSetup();
    whenPageDrawn([dialogs] {
        say("idle");
        idle = true;
        if (drawn && !dialogs)
            ::_exit(0);
        QTimer::singleShot(300, qApp, [] {
            for (const auto &[item, window] : {std::pair{"mnuTOOLSSPELLING", "frmSPELLING"},
                                               std::pair{"mnuEDITREPLACE", "frmFINDREPL"},
                                               std::pair{"mnuFILEPRINTPREVIEW", "frmPRNTPRVW"}}) {
                FirstOpening opening(window);
                const double took = opening.run(item);
                std::printf("%s %.1f\n", window, took);
                std::fflush(stdout);
                QElapsedTimer pause;
                pause.start();
                while (pause.elapsed() < 300)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            }
            say("exit");
            if (QAction *a = MainWindowForm()->Item("mnuFILEEXIT"))
                a->trigger();
        });
    });
    return qApp->exec();
}

// ---- in the parent ----

struct Child {
    double drawnAt = -1, idleAt = -1, exitAskedAt = -1, endedAt = -1;
    std::map<std::string, double> lines;
};

Child runChild(const QString &self, const QString &mode, const QString &page)
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *v : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        env.remove(v);
    env.insert("HOME", home.path());
    env.insert("XDG_RUNTIME_DIR", home.path() + "/runtime");
    QDir().mkpath(home.path() + "/runtime");
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    Child c;
    QElapsedTimer t;
    QObject::connect(&p, &QProcess::readyReadStandardOutput, [&] {
        while (p.canReadLine()) {
            const QByteArray line = p.readLine().trimmed();
            if (line == "drawn")
                c.drawnAt = ms(t);
            else if (line == "idle")
                c.idleAt = ms(t);
            else if (line == "exit")
                c.exitAskedAt = ms(t);
            else if (const int sp = line.indexOf(' '); sp > 0)
                c.lines[line.left(sp).toStdString()] = line.mid(sp + 1).toDouble();
        }
    });
    t.start();
    p.start(self, {mode, page});
    p.waitForStarted();
    QElapsedTimer limit;
    limit.start();
    while (p.state() != QProcess::NotRunning && limit.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    c.endedAt = ms(t);
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
    }
    return c;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    const QString mode = argc > 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == "--bare" || mode == "--program" || mode == "--dialogs") {
        // As the program's own start does; the bare window takes the program's graphics too,
        // so that what the program adds to a start is its own.
        if (mode != "--bare")
            modPRGMAIN::MemorySetup();
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        QApplication app(argc, argv);
        platform::pageGraphicsSetup();
        const QString page = QString::fromLocal8Bit(argv[2]);
        return mode == "--bare" ? bareChild(page) : programChild(page, mode == "--dialogs");
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_startup PAGE\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    const QString page = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString self = QCoreApplication::applicationFilePath();
    const int runs = qEnvironmentVariableIsSet("BENCH_RUNS") ? qMax(1, qEnvironmentVariableIntValue("BENCH_RUNS")) : 5;
    std::map<std::string, std::vector<double>> f;
    auto note = [&](const char *name, int run, double v) {
        f[name].push_back(v);
        std::printf("run %d  %-20s %8.1f ms\n", run, name, v);
        std::fflush(stdout);
    };
    for (int r = 1; r <= runs; ++r) {
        const bool bareFirst = r % 2;
        for (int k = 0; k < 2; ++k) {
            if ((k == 0) == bareFirst) {
                note("bare engine window", r, runChild(self, "--bare", page).drawnAt);
            } else {
                const Child c = runChild(self, "--program", page);
                note("start to page drawn", r, c.drawnAt);
                note("start to editor idle", r, c.idleAt);
            }
        }
        const Child d = runChild(self, "--dialogs", page);
        for (const auto &[window, name] : {std::pair{"frmSPELLING", "spelling"}, std::pair{"frmFINDREPL", "replace"},
                                           std::pair{"frmPRNTPRVW", "print preview"}}) {
            const auto it = d.lines.find(window);
            note(name, r, it == d.lines.end() ? -1 : it->second);
        }
        note("exit", r, d.exitAskedAt < 0 ? -1 : d.endedAt - d.exitAskedAt);
    }
    std::printf("\n%s, medians of %d runs\n", qPrintable(QFileInfo(page).fileName()), runs);
    for (const char *name : {"start to page drawn", "start to editor idle", "bare engine window", "spelling", "replace", "print preview", "exit"})
        std::printf("%s: %.1f ms\n", name, median(f[name]));
    return 0;
}
