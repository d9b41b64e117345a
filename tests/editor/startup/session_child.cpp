// The program's own run, driven for a test: the page named first opens as the executable opens
// it, the second one after it, and a word is typed into each page editor before the test hears
// "READY" on the standard output. With a third argument "question" the main window is closed
// as well, so that the question about the first page stands open by then.
#include "docwindows/frmDOCHTML.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "platform/dhtmledit/DHTMLEdit.h"
#include "platform/dhtmledit/DomObject.h"
#include "platform/webbrowser/WebBrowser.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/modPRGMAIN.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

#include <cstdio>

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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    const bool question = args.size() > 3 && args[3] == "question";
    return modPRGMAIN::Run(app, args[1], [&] {
        if (!typeIntoActivePage("FIRSTTYPED") || !svc::clsDOCUMENTS->DocumentOpenType(args[2])
            || !typeIntoActivePage("SECONDTYPED")) {
            say("FAILED");
            return;
        }
        if (!question) {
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
