// Prints: load time of a 5 MB page through the page editor against a bare view, the ratio,
// DocumentHTML time (right after the load and once the page is idle, with its parts) and the
// time of one object model round trip. Runs alternate between the bare view and the editor,
// so that both meet the same machine load. BENCH_RUNS sets the number of runs (default 3);
// BENCH_DIAG adds a bare view that loads through the editor's local-page scheme.
#include "platform/dhtmledit/DHTMLEdit.h"
#include "platform/dhtmledit/HtmlForms.h"
#include "platform/webbrowser/LocalPages.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace platform;

namespace {

bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double ms(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

// The page's own account of its load (BENCH_DIAG): when the response began and ended, when
// parsing ended, when the load event was over, and how long after that the signal came, all
// in ms from the start of the navigation.
const char *kPhasesScript =
    "(function () { const n = performance.getEntriesByType('navigation')[0];"
    " return [n.responseStart, n.responseEnd, n.domInteractive, n.domContentLoadedEventEnd, n.loadEventEnd,"
    " performance.timeOrigin + n.loadEventEnd]; })()";

void printPhases(const QVariant &v, qint64 signalAt)
{
    const QVariantList l = v.toList();
    if (l.size() < 6)
        return;
    std::printf("       response %.0f..%.0f, parsed %.0f, DOMContentLoaded done %.0f, load event done %.0f,"
                " signal %.0f ms later\n",
                l[0].toDouble(), l[1].toDouble(), l[2].toDouble(), l[3].toDouble(), l[4].toDouble(),
                double(signalAt) - l[5].toDouble());
}

// A bare view on the given profile (the default one when null): load time of the URL.
double bareLoad(QWebEngineProfile *profile, const QUrl &url)
{
    QWebEngineView view;
    QWebEnginePage *page = profile ? new QWebEnginePage(profile, &view) : nullptr;
    if (page)
        view.setPage(page);
    view.resize(800, 600);
    bool done = false;
    QObject::connect(&view, &QWebEngineView::loadFinished, [&](bool) { done = true; });
    view.setHtml("<html><body></body></html>");
    waitFor([&] { return done; }, 60000);
    done = false;
    qint64 signalAt = 0;
    QObject::connect(&view, &QWebEngineView::loadFinished, [&](bool) { signalAt = QDateTime::currentMSecsSinceEpoch(); });
    QElapsedTimer t;
    t.start();
    view.load(url);
    waitFor([&] { return done; }, 120000);
    const double took = ms(t);
    if (qEnvironmentVariableIsSet("BENCH_DIAG")) {
        bool got = false;
        view.page()->runJavaScript(kPhasesScript, QWebEngineScript::ApplicationWorld, [&](const QVariant &v) {
            printPhases(v, signalAt);
            got = true;
        });
        waitFor([&] { return got; }, 60000);
    }
    return took;
}

// Runs a script in the editor's page and gives its answer.
QVariant runInPage(DHTMLEdit &ed, const QString &script)
{
    bool got = false;
    QVariant answer;
    ed.view()->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant &v) {
        answer = v;
        got = true;
    });
    waitFor([&] { return got; }, 60000);
    return answer;
}

std::map<std::string, std::vector<double>> g_figures;

void note(const char *name, int run, double value)
{
    g_figures[name].push_back(value);
    std::printf("run %d  %-40s %9.1f ms\n", run, name, value);
    std::fflush(stdout);
}

void editorRun(const QString &path, int run, bool last)
{
    DHTMLEdit ed;
    ed.resize(800, 600);
    ed.waitReady();
    bool done = false;
    qint64 signalAt = 0;
    QObject::connect(&ed, &DHTMLEditInterface::DocumentComplete, [&] {
        done = true;
        signalAt = QDateTime::currentMSecsSinceEpoch();
    });
    QElapsedTimer t;
    t.start();
    ed.LoadDocument(path);
    waitFor([&] { return done; }, 120000);
    note("LoadDocument to DocumentComplete", run, ms(t));
    if (qEnvironmentVariableIsSet("BENCH_DIAG"))
        printPhases(runInPage(ed, kPhasesScript), signalAt);

    t.restart();
    QString text = ed.DocumentHTML();
    note("DocumentHTML right after the load", run, ms(t));
    if (text.size() < 5 * 1024 * 1024)
        std::printf("DocumentHTML came back short: %lld characters\n", (long long)text.size());
    t.restart();
    text = ed.DocumentHTML();
    note("DocumentHTML on the idle page", run, ms(t));

    // its parts: the page's serialization, the text's way to the program, the rewriter
    note("  the page's own serialization", run,
         runInPage(ed, "(function () { const t0 = performance.now(); __zav.documentHtml();"
                       " return performance.now() - t0; })()").toDouble());
    runInPage(ed, "window.__zavText = __zav.documentHtml(); true");
    t.restart();
    const QString raw = runInPage(ed, "window.__zavText").toString();
    note("  the text's way to the program", run, ms(t));
    runInPage(ed, "delete window.__zavText; true");
    t.restart();
    const QString again = dhtml::rewrite(raw, dhtml::Form::F);
    note("  the rewriter", run, ms(t));
    if (again != text)
        std::printf("the rewriter's output differs from DocumentHTML\n");

    if (last) {
        DomObject doc = ed.DOM();
        const int n = 500;
        t.restart();
        for (int i = 0; i < n; ++i)
            (void)doc.title();
        g_figures["round trip"].push_back(ms(t) / n);
    }
}

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);

    QTemporaryDir dir;
    const QString path = dir.path() + "/big.html";
    {
        QByteArray page = "<!DOCTYPE html>\n<html><head><title>Big</title></head><body>\n";
        int i = 0;
        while (page.size() < 5 * 1024 * 1024) {
            page += "<p class=\"p\">Paragraph " + QByteArray::number(++i)
                    + " with <b>bold</b>, <a href=\"page.html\">a link</a> and &amp; text.</p>\n";
            if (i % 50 == 0)
                page += "<table border=1><tr><td>a</td><td>b</td></tr></table>\n";
        }
        page += "</body></html>\n";
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(page) != page.size())
            return 1;
    }
    const int runs = qEnvironmentVariableIsSet("BENCH_RUNS") ? qEnvironmentVariableIntValue("BENCH_RUNS") : 3;
    QWebEngineProfile schemeProfile;
    localpages::installOn(&schemeProfile);

    for (int r = 1; r <= runs; ++r) {
        note("bare view load", r, bareLoad(nullptr, QUrl::fromLocalFile(path)));
        if (qEnvironmentVariableIsSet("BENCH_DIAG"))
            note("bare view load, local-page scheme", r, bareLoad(&schemeProfile, localpages::urlForFile(path)));
        editorRun(path, r, r == runs);
    }

    auto m = [](const char *name) { return median(g_figures[name]); };
    const double bare = m("bare view load"), editor = m("LoadDocument to DocumentComplete");
    std::printf("\n5 MB page, median of %d runs\n", runs);
    std::printf("bare view load:                     %8.1f ms\n", bare);
    std::printf("LoadDocument to DocumentComplete:   %8.1f ms\n", editor);
    std::printf("ratio:                              %8.2f (limit 1.20)\n", editor / bare);
    std::printf("DocumentHTML (form F), after load:  %8.1f ms (limit 300)\n", m("DocumentHTML right after the load"));
    std::printf("DocumentHTML (form F), idle page:   %8.1f ms (limit 300)\n", m("DocumentHTML on the idle page"));
    std::printf("DOM round trip:                     %8.3f ms (limit 1)\n", m("round trip"));
    return 0;
}
