// Prints: load time of a 5 MB page through the page editor against a bare view, the ratio,
// DocumentHTML time and the time of one object model round trip.
#include "platform/dhtmledit/DHTMLEdit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebEngineView>
#include <algorithm>
#include <cstdio>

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
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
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
    const int runs = qEnvironmentVariableIsSet("BENCH_RUNS") ? qEnvironmentVariableIntValue("BENCH_RUNS") : 1;

    std::vector<double> bare;
    for (int r = 0; r < runs; ++r) {
        QWebEngineView view;
        view.resize(800, 600);
        bool done = false;
        QObject::connect(&view, &QWebEngineView::loadFinished, [&](bool) { done = true; });
        view.setHtml("<html><body></body></html>");
        waitFor([&] { return done; }, 60000);
        done = false;
        QElapsedTimer t;
        t.start();
        view.load(QUrl::fromLocalFile(path));
        waitFor([&] { return done; }, 120000);
        bare.push_back(t.nsecsElapsed() / 1e6);
        std::printf("bare run %d: %.1f ms\n", r + 1, bare.back());
        std::fflush(stdout);
    }

    std::vector<double> editor, html;
    double roundTrip = 0;
    for (int r = 0; r < runs; ++r) {
        DHTMLEdit ed;
        ed.resize(800, 600);
        ed.waitReady();
        bool done = false;
        QObject::connect(&ed, &DHTMLEditInterface::DocumentComplete, [&] { done = true; });
        QElapsedTimer t;
        t.start();
        ed.LoadDocument(path);
        waitFor([&] { return done; }, 120000);
        editor.push_back(t.nsecsElapsed() / 1e6);
        std::printf("editor run %d: %.1f ms\n", r + 1, editor.back());
        std::fflush(stdout);

        t.restart();
        const QString text = ed.DocumentHTML();
        html.push_back(t.nsecsElapsed() / 1e6);
        std::printf("DocumentHTML run %d: %.1f ms\n", r + 1, html.back());
        std::fflush(stdout);
        if (text.size() < 5 * 1024 * 1024)
            std::printf("DocumentHTML came back short: %lld characters\n", (long long)text.size());

        if (r == runs - 1) {
            DomObject doc = ed.DOM();
            const int n = 500;
            t.restart();
            for (int i = 0; i < n; ++i)
                (void)doc.title();
            roundTrip = t.nsecsElapsed() / 1e6 / n;
        }
    }

    const double b = median(bare), e = median(editor);
    std::printf("5 MB page, median of %d runs\n", runs);
    std::printf("bare view load:          %8.1f ms\n", b);
    std::printf("LoadDocument to complete: %8.1f ms\n", e);
    std::printf("ratio:                    %8.2f (limit 1.20)\n", e / b);
    std::printf("DocumentHTML (form F):    %8.1f ms (limit 300)\n", median(html));
    std::printf("DOM round trip:           %8.3f ms (limit 1)\n", roundTrip);
    return 0;
}
