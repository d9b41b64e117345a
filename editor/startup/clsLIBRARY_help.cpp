// Opening the Help Center at a page.
#include "clsLIBRARY.h"

#include "mainwindow/MainWindow.h"
#include "platform/webbrowser/WebBrowser.h"
#include "startup/Forms.h"
#include "startup/ProgramFolder.h"
#include "status/frmHELPDLOG.h"

void clsLIBRARY::HelpCenterOpen(const QString &context)
{
    // F1 in a window the open Help Center does not block (it is modal to the main window only)
    // shows the page in it: its modal loop is not entered twice.
    const bool open = FormLoaded<frmHELPDLOG>() && FormIfLoaded<frmHELPDLOG>()->isVisible();
    frmHELPDLOG *help = Form<frmHELPDLOG>();
    // A page that does not exist still shows the Help Center, with what the browser shows.
    help->webWINDOW->Navigate2(ProgramFolder::Join(ProgramFolder::Join(ProgramFolder::path(), "help"), context));
    if (open) {
        help->raise();
        help->activateWindow();
        return;
    }
    if (MainWindow *main = MainWindowIfLoaded())
        help->setParent(main, help->windowFlags());
    help->setWindowModality(Qt::WindowModal);
    help->exec();
    FormUnload<frmHELPDLOG>();
}
