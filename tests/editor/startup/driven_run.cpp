// The program's own run, driven for a test that watches its standard output: the page named
// first opens as the executable opens it; what follows depends on the first argument (below).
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
#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <QWindow>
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

} // namespace

// Arguments: what to do, then the page for the command line and maybe a second one.
//   edit      type into both pages, then READY
//   question  the same, then the main window's close, READY once its question stands
//   messages  READY once the windows stand; then each modal window is read out and closed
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
